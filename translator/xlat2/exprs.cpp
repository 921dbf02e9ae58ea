// Grammar actions of designators and expressions: each expression is a C text together with
// the Pascal type of its value, and the type chooses the C form of string, set, boolean and
// real operations.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "runtime_names.h"
#include "translator.h"

namespace xlat2 {

namespace p2 = scanner::p2;

// The C text of an operator token.  The second character identifies the operator in the
// rules below; " D " marks real division.
const char* operator_text(int op) {
  switch (op) {
    case p2::EQ: return " == ";
    case p2::NE: return " != ";
    case p2::GE: return " >= ";
    case p2::LE: return " <= ";
    case p2::GT: return " > ";
    case p2::LT: return " < ";
    case '+': return " + ";
    case '-': return " - ";
    case p2::OR: return " | ";
    case p2::XOR: return " ^ ";
    case '*': return " * ";
    case '/': return " D ";
    case p2::DIV: return " / ";
    case p2::MOD: return " % ";
    case p2::AND: return " & ";
    case p2::SHL: return " << ";
    case p2::SHR: return " >> ";
    default: return " ? ";
  }
}

static Kind kind_of(const Sym* type) { return type ? type->kind : Kind::untyped; }

namespace {

constexpr long kIntMin = -2147483647L - 1, kIntMax = 2147483647L;

// Turbo Pascal's 16-bit value of v.
long wrap16(long v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }
// A longint's 32-bit value of v.
long wrap32(long v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

std::string number_text(long v) { return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v); }

bool in_16_bits(Span s) { return s.low >= kInt16.low && s.high <= kInt16.high; }
bool in_int(Span s) { return s.low >= kIntMin && s.high <= kIntMax; }

// The values of a type: a byte's or a character's 0..255, an integer's 16 bits, the later
// versions' types theirs.
Span type_span(Sym* type) {
  Kind k = base_kind(type);
  if (k == Kind::byte_type || k == Kind::charac) return Span{0, 255};
  const std::string c = int_c_type(type);
  if (c == "int32_t") return kInt32;
  if (c == "uint16_t") return {0, 65535};
  if (c == "int8_t") return {-128, 127};
  return kInt16;
}

// The span of a constant.
void constant(Expr* e, long v) {
  e->value = v;
  e->span = {v, v};
}

// A bitwise operation of two values within -2^b .. 2^b-1 (0 .. 2^b-1 when neither is negative)
// stays within them: the smallest such span that holds both operands'.
Span bitwise_span(Span a, Span b) {
  if (a.low >= 0 && b.low >= 0) {
    long top = 1;
    while (top <= std::max(a.high, b.high)) top <<= 1;
    return {0, top - 1};
  }
  long top = 1;
  while (-top > std::min(a.low, b.low) || top <= std::max(a.high, b.high)) top <<= 1;
  return {-top, top - 1};
}

}  // namespace

Span type_span_of(Sym* type) { return type_span(type); }

std::string int_c_type(Sym* type) {
  Sym* t = SymTab::range_base(type);
  if (!t) return std::string();
  switch (t->kind) {
    case Kind::integer: return t->cname;
    case Kind::byte_type: return "unsigned char";
    case Kind::subrange:
      if (t->type) return std::string();  // characters
      if (t->low >= kInt16.low && t->high <= kInt16.high) return "short";
      if (t->low >= 0 && t->high <= 65535) return "uint16_t";
      return "int32_t";
    default: return std::string();
  }
}

bool wide_type(Sym* type) {
  const std::string c = int_c_type(type);
  return c == "int32_t" || c == "uint16_t";
}

Expr* Translator::expr(std::string text, Sym* type) {
  Expr* e = new_expr();
  e->text = std::move(text);
  e->type = type;
  e->span = type_span(type);
  e->wide = wide_type(type);
  return e;
}

// Integer arithmetic is Turbo Pascal's, on 16 bits.  C computes in int, which holds every
// sum and product of two 16-bit values: an expression whose C value may have left the 16
// bits is cut back to them (a cast to the 16-bit integer type) where its value is used as a
// number -- an operand of div, mod, shr or a comparison, a value written or converted to a
// real -- and not where the cut would change nothing: an operand of +, -, * (while the C
// value fits in int), and, or, xor, not, and a value stored in an integer, byte or char.
void Translator::narrow(Expr* e) {
  if (e->wide) return narrow32(e);
  if (in_16_bits(e->span) || !integral(e->type)) return;
  const std::string cast = "(" + syms.t_integer->cname + ")";
  if (e->primary) {
    e->text.prepend(cast);
  } else {
    e->text.prepend(cast + "(").append(")");
  }
  e->span = kInt16;
  e->primary = true;
}

// The 32-bit arithmetic of the later versions: a value whose C value may have left the 32
// bits (an int64_t) is cut back to them where its value is used, as narrow does to 16 bits.
void Translator::narrow32(Expr* e) {
  if (in_int(e->span) || !integral(e->type)) return;
  if (e->primary) {
    e->text.prepend("(int32_t)");
  } else {
    e->text.prepend("(int32_t)(").append(")");
  }
  e->span = kInt32;
  e->primary = true;
}

// The result of an operation of integer constants: `exact` its value in C's arithmetic, which
// its text `e` computes, and `v` Turbo Pascal's value (its lowest bits), written as a number
// where the two differ.
static void constant_wrapped(Expr* e, long exact, long v) {
  if (v != exact) {
    e->text = number_text(v);
    e->primary = true;
  }
  constant(e, v);
}

// The 16 bits of integer arithmetic, and the 32 of the later versions' longint arithmetic.
static void constant_result(Expr* e, long exact) { constant_wrapped(e, exact, wrap16(exact)); }
static void constant_result32(Expr* e, long exact) { constant_wrapped(e, exact, wrap32(exact)); }

// The span of l op r (+, - or *) in C.
static Span arithmetic_span(Span a, int op, Span b) {
  if (op == '+') return {a.low + b.low, a.high + b.high};
  if (op == '-') return {a.low - b.high, a.high - b.low};
  long c[] = {a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high};
  return {*std::min_element(c, c + 4), *std::max_element(c, c + 4)};
}

// l op r (+, - or *) in C's int: a sum or product stays there while it fits; an operand that
// would take it further is cut to 16 bits first.
void Translator::arithmetic(Expr* l, int op, Expr* r) {
  if (l->wide || r->wide) {
    // With a longint or word operand the operation is the later versions' 32-bit one: the
    // operands' 32-bit values, the result in int64_t where it may leave int's 32 bits.  An
    // integer operand keeps its exact value, as Free Pascal computes it.
    narrow32(l);
    narrow32(r);
    const Span s = arithmetic_span(l->span, op, r->span);
    std::optional<long> lv = l->value;
    if (!in_int(s)) l->text.prepend(l->primary ? "(int64_t)" : "(int64_t)(").append(l->primary ? "" : ")");
    l->text.append(operator_text(op)).append(r->text);
    l->span = s;
    l->primary = false;
    l->value.reset();
    l->computed = true;
    make_wide(l);
    if (lv && r->value) constant_result32(l, op == '+' ? *lv + *r->value : op == '-' ? *lv - *r->value : *lv * *r->value);
    return;
  }
  if (!in_int(arithmetic_span(l->span, op, r->span))) {
    auto size = [](Span s) { return std::max(-s.low, s.high); };
    Expr* wider = size(l->span) >= size(r->span) ? l : r;
    narrow(wider);
    if (!in_int(arithmetic_span(l->span, op, r->span))) narrow(wider == l ? r : l);
  }
  std::optional<long> lv = l->value;
  l->text.append(operator_text(op)).append(r->text);
  l->span = arithmetic_span(l->span, op, r->span);
  l->primary = false;
  l->value.reset();
  l->computed = true;
  if (lv && r->value) constant_result(l, op == '+' ? *lv + *r->value : op == '-' ? *lv - *r->value : *lv * *r->value);
}

// and, or, xor of integers.
void Translator::bitwise(Expr* l, int op, Expr* r) {
  const bool wide = l->wide || r->wide;
  if (wide) {
    narrow32(l);
    narrow32(r);
  }
  std::optional<long> lv = l->value;
  l->text.prepend("(").append(operator_text(op)).append(r->text).append(")");
  Span s = bitwise_span(l->span, r->span);
  if (op == p2::AND && (l->span.low >= 0 || r->span.low >= 0))  // no more than a positive operand
    s = {0, std::min(l->span.low >= 0 ? l->span.high : kIntMax, r->span.low >= 0 ? r->span.high : kIntMax)};
  l->span = s;
  l->primary = true;
  l->value.reset();
  l->computed = true;
  if (wide) make_wide(l);
  if (lv && r->value) {
    const long v = op == p2::AND ? *lv & *r->value : op == p2::OR ? *lv | *r->value : *lv ^ *r->value;
    if (wide)
      constant_result32(l, v);
    else
      constant_result(l, v);
  }
}

// div and mod, on the 16-bit values of their operands.  By a divisor known only at run time
// the division is a call of the library's (turbo.h) that also stops -32768 div -1, which
// leaves the 16 bits (the 8086 reports it as a division by zero, run-time error 02).
void Translator::divide(Expr* l, int op, Expr* r) {
  const bool wide = l->wide || r->wide;
  if (wide) {
    narrow32(l);
    narrow32(r);
  } else {
    narrow(l);
    narrow(r);
  }
  const bool div = op == p2::DIV;
  std::optional<long> lv = l->value, rv = r->value;
  l->value.reset();
  l->computed = true;
  if (rv && *rv != 0 && *rv != -1) {
    l->text.append(div ? " / " : " % ").append(r->text);
    l->primary = false;
    const long d = *rv;
    const long m = std::labs(d) - 1;
    if (div)
      l->span = {std::min(l->span.low / d, l->span.high / d), std::max(l->span.low / d, l->span.high / d)};
    else
      l->span = {l->span.low >= 0 ? 0 : std::max(l->span.low, -m), std::min(std::max(l->span.high, 0L), m)};
    if (wide) make_wide(l);
    if (lv) {
      if (wide)
        constant_result32(l, div ? *lv / d : *lv % d);
      else
        constant_result(l, div ? *lv / d : *lv % d);
    }
    return;
  }
  ++program_calls;  // the division may stop the program
  if (wide) {
    l->text.prepend(div ? "XLT_LDIV(" : "XLT_LMOD(").append(", ").append(r->text).append(")");
    l->span = kInt32;
    l->primary = true;
    make_wide(l);
    return;
  }
  l->text.prepend(div ? "XLT_DIV(" : "XLT_MOD(").append(", ").append(r->text).append(")");
  l->span = kInt16;
  l->primary = true;
}

// shl and shr of a longint or word: on 32 bits, shr bringing in zeros.  A constant count
// whose result fits is C's shift; else the library's XLT_LSHL and XLT_LSHR (turbo.h).
void Translator::shift32(Expr* l, bool left, Expr* r) {
  narrow32(l);
  narrow(r);
  std::optional<long> lv = l->value, n = r->value;
  l->value.reset();
  l->computed = true;
  make_wide(l);
  l->primary = true;
  if (n && *n >= 0 && *n <= 31) {
    const long k = *n;
    if (left && l->span.low >= 0 && l->span.high <= (kInt32.high >> k)) {
      l->text.prepend("(").append(" << ").append(r->text).append(")");
      l->span = {l->span.low << k, l->span.high << k};
    } else if (!left && l->span.low >= 0) {
      l->text.prepend("(").append(" >> ").append(r->text).append(")");
      l->span = {l->span.low >> k, l->span.high >> k};
    } else if (left) {
      l->text.prepend("XLT_LSHL(").append(", ").append(r->text).append(")");
      l->span = kInt32;
    } else if (k > 0) {
      l->text.prepend("(int32_t)((uint32_t)(").append(") >> ").append(r->text).append(")");
      l->span = {0, 4294967295L >> k};
    }
    if (lv) {
      const long v = wrap32(left ? *lv << k : static_cast<long>(static_cast<uint32_t>(*lv) >> k));
      l->text = number_text(v);
      constant(l, v);
    }
    return;
  }
  l->text.prepend(left ? "XLT_LSHL(" : "XLT_LSHR(").append(", ").append(r->text).append(")");
  l->span = left ? kInt32 : Span{0, 4294967295L};
}

// shl and shr, on 16 bits: a count outside 0..15 leaves 0, shr brings in zeros from the left.
// A constant count is written as C's shift (shr of the value's 16 bits taken unsigned);
// a count known only at run time calls the library's XLT_SHL or XLT_SHR (turbo.h).
void Translator::shift(Expr* l, bool left, Expr* r) {
  if (l->wide) return shift32(l, left, r);
  narrow(r);
  std::optional<long> lv = l->value, n = r->value;
  l->value.reset();
  l->computed = true;
  if (n && *n >= 0 && *n <= 15) {
    if (left) {
      if (!in_int({l->span.low * (1L << *n), l->span.high * (1L << *n)})) narrow(l);
      l->text.prepend("(").append(" << ").append(r->text).append(")");
      l->span = {l->span.low * (1L << *n), l->span.high * (1L << *n)};
      if (lv) constant_result(l, *lv * (1L << *n));
    } else {
      // A value that is never negative (a byte's) is shifted as it is.
      if (l->span.low < 0 || l->span.high > 65535) {
        if (l->primary)
          l->text.prepend("(unsigned short)");
        else
          l->text.prepend("(unsigned short)(").append(")");
        l->span = {0, 65535};
      }
      l->text.prepend("(").append(" >> ").append(r->text).append(")");
      l->span = {l->span.low >> *n, l->span.high >> *n};
      if (lv) constant_result(l, (*lv & 0xFFFF) >> *n);
    }
  } else {
    l->text.prepend(left ? "XLT_SHL(" : "XLT_SHR(").append(", ").append(r->text).append(")");
    l->span = kInt16;
    if (lv && n) {
      long v = *n < 0 || *n > 15 ? 0 : left ? wrap16(*lv << *n) : (*lv & 0xFFFF) >> *n;
      l->text = number_text(v);
      constant(l, v);
    }
  }
  l->primary = true;
}

// Designators: each piece knows the type of what it designates.
VarRef* Translator::entire(Sym* sym, RefKind kind) {
  VarRef* r = new_ref();
  r->refkind = kind;
  r->sym = sym;
  r->type = SymTab::base(sym->type);
  r->declared = SymTab::range_base(sym->type);
  return r;
}

VarRef* Translator::designator(VarRef* ref) {
  syms.field_owner = ref;
  return ref;
}

// The index suffix of one indexed designator: lower bounds become offsets, a string's 1-based
// index 0-based, and index "0" of a string is its length.
std::string Translator::index_text(Sym* arrtype, Sym** elemtype, const std::string& indexes) {
  if (!arrtype || (arrtype->kind != Kind::array && arrtype->kind != Kind::string))
    report_fatal("Trying to access non_existent array!!!");
  std::string result;
  size_t pos = 0;
  Sym* current = arrtype;
  *elemtype = index_declared_ = current;
  while (pos < indexes.size()) {
    if (current && current->kind == Kind::string) {
      std::string piece = index_split(indexes, pos);
      std::string checked = piece == "0" || !range_checks() ? piece : checked_index(piece, 0, string_capacity(current));
      if (piece == "0")
        strlen_flag = true;
      else if (piece.find_first_not_of(" 0123456789") == std::string::npos)
        result += "[(" + piece + ")-1]";
      else
        string_at_ = checked;  // may be 0 at run time: the length, see ref_text
      current = index_declared_ = syms.t_char;
    } else if (open_array(current)) {
      // An open array parameter is indexed from 0 to its high bound, a C variable.
      std::string piece = index_split(indexes, pos);
      std::optional<long> v = constant_value(piece);
      if (range_checks() && !(v && *v == 0)) {  // an array has at least one element
        std::string checked = checked_index(piece, 0, current->text);
        if (checked != piece) ++program_calls;  // the check may stop the program (error 90)
        piece = checked;
      }
      result += "[" + piece + "]";
      index_declared_ = SymTab::range_base(current->type);
      current = SymTab::base(current->type);
    } else if (current && current->kind == Kind::array) {
      const SymList* dims = current->list;
      size_t n = dims ? dims->size() : 0;
      for (size_t d = 0; d < n; ++d) {
        // Fewer indexes than dimensions designate a whole sub-array: its type is an array
        // of the dimensions left over.
        if (pos >= indexes.size()) {
          SymList* rest = syms.new_list();
          rest->assign(dims->begin() + static_cast<long>(d), dims->end());
          *elemtype = index_declared_ = syms.make_array(current->type, rest);
          return result;
        }
        {
          Sym* index = (*dims)[d];
          std::string piece = index_split(indexes, pos);
          Sym* b = SymTab::range_base(index);
          std::string term = "(" + piece + ")";
          if (range_checks()) {
            // Characters and booleans index only what their types hold.
            std::optional<Bounds> bounds = ordinal_bounds(b);
            if (bounds && b->kind != Kind::charac && b->kind != Kind::bool_) {
              std::string checked = checked_index(piece, bounds->low, std::to_string(bounds->high));
              if (checked != piece) {
                piece = term = checked;
                ++program_calls;  // the check may stop the program (error 90)
              }
            }
          }
          if (b && b->kind == Kind::subrange && b->low > 0)
            result += "[" + term + "-" + std::to_string(b->low) + "]";
          else if (b && b->kind == Kind::subrange && b->low < 0)
            result += "[" + term + "+" + std::to_string(-b->low) + "]";
          else
            result += "[" + piece + "]";
        }
      }
      index_declared_ = SymTab::range_base(current->type);
      current = SymTab::base(current->type);
    } else {
      report_fatal("Too many dimensions for array/string");
    }
    *elemtype = current;
  }
  return result;
}

// indexed_variable -> indexed_head «idx_mark» index_brackets
VarRef* Translator::indexed(VarRef* head, std::string* indexes) {
  VarRef* r = new_ref();
  r->owner = head;
  r->index = index_text(SymTab::base(head->type), &r->type, *indexes);
  r->string_at = std::move(string_at_);
  string_at_.clear();
  r->declared = index_declared_;
  r->refkind = RefKind::ARR_REF;
  if (strlen_flag && !assign_target) {
    r->refkind = RefKind::LEN_REF;
    strlen_flag = false;
  }
  return r;
}

VarRef* Translator::field_of(VarRef* head, Sym* field) {
  VarRef* r = new_ref();
  r->refkind = RefKind::REC_REF;
  r->owner = head;
  r->field = field;
  r->type = SymTab::base(field->type);
  r->declared = SymTab::range_base(field->type);
  return r;
}

VarRef* Translator::deref(VarRef* head) {
  VarRef* r = new_ref();
  r->refkind = RefKind::PTR_REF;
  r->owner = head;
  Sym* t = SymTab::base(head->type);
  // "^" follows a pointer (or a file, whose buffer it names); anything else Turbo Pascal refuses.
  if (t && t->kind != Kind::pointer && t->kind != Kind::file && t->kind != Kind::untyped &&
      t->kind != Kind::forward_ref)
    report_fatal("Pointer variable expected");
  r->type = t ? t->type : nullptr;
  r->declared = SymTab::range_base(r->type);
  return r;
}

// The function's own name before "[", "." or "^" designates its result variable.
// Anywhere else a function's name cannot designate a variable.
VarRef* Translator::result_designator(Sym* function, bool field_follows) {
  if (!result_ref || function != current_routine) report_fatal("Unknown identifier (%s).", function->cname.c_str());
  if (field_follows) syms.field_owner = result_ref;
  return result_ref;
}

// variable_or_port -> variable: the designator becomes an expression.
Expr* Translator::variable_expr(VarRef* ref) {
  syms.field_owner = nullptr;
  if (assign_target) target_ref = ref;  // the last one before := is the target
  Expr* e = expr(ref_text(ref), SymTab::base(ref->type));
  e->designator = true;
  // A name, or a VAR parameter's (*name), takes a cast as it is.
  const std::string& t = e->text.str();
  size_t from = t.rfind("(*", 0) == 0 && t.back() == ')' ? 2 : 0, to = from ? t.size() - 1 : t.size();
  e->primary = to > from && std::all_of(t.begin() + from, t.begin() + to, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  // A constant's value (a typed constant is a variable).
  const Sym* c = ref->refkind == RefKind::CON_ID && !ref->owner ? ref->sym : nullptr;
  if (c && c->kind == Kind::constant && !c->typed && !c->text.empty() && integral(e->type)) {
    char* end = nullptr;
    long v = std::strtol(c->text.c_str(), &end, 10);
    if (end != c->text.c_str() && *end == '\0' && v == wrap16(v)) constant(e, v);
    if (end != c->text.c_str() && *end == '\0' && v != wrap16(v) && v == wrap32(v)) {
      constant(e, v);
      make_wide(e);
    }
  }
  return e;
}

// mem_address -> expression | expression ":" simple_expression
Expr* Translator::mem_address(Expr* address, Expr* offset) {
  if (offset) return expr("XLT_LONG_PTR(" + address->text + "," + offset->text + ")", syms.t_integer);
  if (kind_of(address->type) == Kind::pointer) return expr("XLT_ptol(" + address->text + ")", syms.t_integer);
  return address;
}

Expr* Translator::memory(bool word, Expr* address) {
  Expr* e = expr((word ? "XLT_memw_array[" : "XLT_mem_array[") + address->text + "]",
                 word ? syms.t_integer : syms.t_byte);
  if (word) e->span = {0, 4294967295L};  // the word array's elements are wider than an integer
  e->primary = true;
  return e;
}

Expr* Translator::port(bool word, Expr* address) {
  report_warning(word ? "WARNING: PortW unsupported.\n" : "WARNING: Port unsupported.\n");
  return expr("XLT_port[" + address->text + "]", word ? syms.t_integer : syms.t_byte);
}

void zero_tiny_real(std::string* text) {
  double v = std::strtod(text->c_str(), nullptr);
  if (v != 0 && std::fabs(v) < 0x1p-128) *text = "0.0";
}

// literal: the token's text; the constant registers say its type.  NIL is a pointer.
std::string* Translator::literal(std::string* text, Sym* type) {
  const_type = type;
  if (type == syms.t_real) zero_tiny_real(text);
  return text;
}

Expr* Translator::literal_expr(std::string* text) {
  Expr* e = expr(*text, SymTab::base(const_type));
  if (const_type == syms.t_integer) {
    char* end = nullptr;
    long v = std::strtol(text->c_str(), &end, 10);
    // 32768 stays -32768 (the 16-bit value after a minus sign) in a Turbo Pascal 3 program.
    if (end && *end == '\0' && v != wrap16(v) && v == wrap32(v) && (v != 32768 || later_mode())) {
      if (v != 32768) later_values = true;
      // A constant beyond 16 bits is a longint (pass one keeps such values only in programs
      // of the later versions).
      e->type = syms.t_longint;
      e->wide = true;
      constant(e, v);
    } else if (end && *end == '\0') {
      // 32768 (after a minus sign) is -32768 in 16 bits.
      if (v != wrap16(v)) e->text = number_text(wrap16(v));
      constant(e, wrap16(v));
    }
  }
  e->primary = true;
  return e;
}

Expr* Translator::parenthesised(Expr* e) {
  e->text.prepend("(").append(")");
  e->primary = true;
  return e;
}

Expr* Translator::size_of(Expr* e) {
  if (open_array(e->type))  // its element count times the element's size
    e->text = "(int)((" + e->type->text + "+1)*sizeof(" + e->text + "[0]))";
  else
    e->text.prepend("sizeof(").append(")");
  e->type = syms.t_integer;
  e->width.clear();
  e->span = kInt16;
  e->wide = false;
  e->value.reset();
  e->primary = true;
  return e;
}

Expr* Translator::size_of_type(Sym* type) { return expr("sizeof(" + type->cname + ")", syms.t_integer); }

Expr* Translator::type_cast(Sym* type, Expr* e) {
  e->text.prepend("((" + type->cname + ")(").append("))");
  e->type = SymTab::base(type);
  e->width.clear();
  e->span = type_span(e->type);
  e->wide = wide_type(e->type);
  e->value.reset();
  e->primary = true;
  return e;
}

Expr* Translator::set_expr(std::string* text) { return expr(*text, syms.t_set); }

Expr* Translator::signed_expr(std::string* sign, Expr* e) {
  // -32768 is an integer in every version: the literal 32768 of a later program after a minus.
  if (sign->find('-') != std::string::npos && e->wide && e->value == 32768 && e->text.str() == "32768") {
    e->text = number_text(-32768);
    e->type = syms.t_integer;
    e->wide = false;
    constant(e, -32768);
    e->computed = true;
    e->primary = true;
    return e;
  }
  e->text.prepend(*sign);
  if (sign->find('-') != std::string::npos) {
    e->computed = true;
    e->primary = false;
    if (integral(e->type)) {
      // -(-32768) is -32768 in 16 bits.
      e->span = {-e->span.high, -e->span.low};
      if (e->wide) {
        make_wide(e);
        if (e->value) constant_result32(e, -*e->value);
      } else if (e->value) {
        constant_result(e, -*e->value);
      }
    }
  }
  return e;
}

// NOT: logical for the predeclared boolean, bitwise otherwise.
Expr* Translator::not_expr(Expr* e) {
  if (e->wide) {
    // not of a word is a word; of a longint, 32 bits.
    const bool word = int_c_type(e->type) == "uint16_t";
    narrow32(e);
    e->text.prepend(word ? "((uint16_t)~(" : "~(").append(word ? "))" : ")");
    e->span = word ? Span{0, 65535} : Span{-e->span.high - 1, -e->span.low - 1};
    e->computed = true;
    e->primary = true;
    if (e->value) constant_result32(e, word ? ~*e->value & 0xFFFF : ~*e->value);
    return e;
  }
  e->text.prepend(e->type == syms.t_boolean ? "!(" : "~(").append(")");
  e->computed = e->type != syms.t_boolean;
  e->primary = true;
  if (e->value) constant_result(e, ~*e->value);
  return e;
}

static bool is_real(const Expr* e) { return kind_of(e->type) == Kind::real; }

// A real operation as a call of the checking function `call` ("XLT_RADD(" ...) with both
// operands; the result is a real.
void Translator::real_operation(Expr* l, const char* call, Expr* r) {
  narrow(l);
  narrow(r);
  l->text.prepend(call).append(", ").append(r->text).append(")");
  l->value.reset();
  l->primary = true;
  l->type = syms.t_real;
  ++program_calls;  // it may overflow
}

// term -> term multiplying_op not_factor: the left operand's type decides.
Expr* Translator::multiply(Expr* l, int op, Expr* r) {
  check_mix(l->type, r->type);
  switch (kind_of(l->type)) {
    case Kind::bool_:
      if (op != p2::AND) report_fatal("Type error - boolean operation incorrect.\n");
      l->text.prepend("(").append(" && ").append(r->text).append(")");
      break;
    case Kind::set:
      if (op != '*') report_fatal("Type error - set operation incorrect.\n");
      set_value(l);
      set_value(r);
      l->text.prepend("XLTSOP_tsinter(").append(",").append(r->text).append(")");
      break;
    default:
      if (op == '/' || (op == '*' && (is_real(l) || is_real(r)))) {
        // Real products and quotients are checked against the range of Turbo Pascal's real
        // (turbo.h); the call's parameters convert integral operands.
        real_operation(l, op == '/' ? "XLT_RDIV(" : "XLT_RMUL(", r);
      } else if (op == p2::SHL || op == p2::SHR) {
        shift(l, op == p2::SHL, r);
      } else if (op == p2::DIV || op == p2::MOD) {
        divide(l, op, r);
      } else if (op == p2::AND) {
        bitwise(l, op, r);
      } else {
        arithmetic(l, op, r);
      }
      l->computed = true;
  }
  if (r->type == syms.t_real) l->type = syms.t_real;
  return l;
}

// simple_expression -> simple_expression adding_op term: the right operand's type decides.
Expr* Translator::add(Expr* l, int op, Expr* r) {
  check_mix(l->type, r->type);
  const char* optext = operator_text(op);
  Kind rk = kind_of(r->type);
  l->designator = false;
  if (rk == Kind::bool_ && (op == p2::XOR || op == p2::OR)) {
    if (op == p2::XOR)
      l->text.prepend("((!").append(") ^ (!").append(r->text).append("))");
    else
      l->text.prepend("(").append(" || ").append(r->text).append(")");
    l->type = syms.t_boolean;
    return l;
  }
  if ((rk == Kind::charac || rk == Kind::string) && op == '+') {
    if (kind_of(l->type) == Kind::charac) l->text.prepend("XLTS_ch2str(").append(")");
    l->text.prepend("XLTST_concat(2,").append(",");
    if (rk == Kind::charac || rk == Kind::integer)
      l->text.append("XLTS_ch2str(").append(r->text).append(")");
    else
      l->text.append(r->text);
    l->text.append(")");
    l->type = syms.t_string;
    ++program_calls;  // a result over 255 characters stops the program (see function_call)
    return l;
  }
  if ((rk == Kind::charac || rk == Kind::string) && op == '-') {
    l->text.append(optext).append(r->text);
    return l;
  }
  if (rk == Kind::set) {
    if (op == p2::OR || op == p2::XOR) report_fatal("Incorrect operator on sets. ");
    set_value(l);
    set_value(r);
    l->text.prepend(op == '+' ? "XLTSOP_tsunion(" : "XLTSOP_tsdiff(").append(",").append(r->text).append(")");
    l->type = syms.t_set;
    return l;
  }
  if (op == p2::OR || op == p2::XOR)
    bitwise(l, op, r);
  else if (is_real(l) || is_real(r))
    real_operation(l, op == '+' ? "XLT_RADD(" : "XLT_RSUB(", r);
  else
    arithmetic(l, op, r);
  l->computed = true;
  if (r->type == syms.t_real) l->type = syms.t_real;
  return l;
}

// The C type name of an array of characters, or null.
static const Sym* char_array(const Sym* type) {
  if (!type || type->kind != Kind::array) return nullptr;
  const Sym* elem = SymTab::base(type->type);
  return elem && elem->kind == Kind::charac ? type : nullptr;
}

// expression -> expression relational_op simple_expression: the left operand's type decides.
// An array of characters compares its characters with the other operand's.
Expr* Translator::compare(Expr* l, int op, Expr* r) {
  check_mix(l->type, r->type);
  narrow(l);
  narrow(r);
  l->value.reset();
  l->primary = false;
  std::string optext = operator_text(op);
  Kind rk = kind_of(r->type);
  const Sym* left_chars = char_array(l->type);
  const Sym* right_chars = char_array(r->type);
  if (left_chars || right_chars) {
    bool swap = !left_chars;
    Expr* a = swap ? r : l;
    Expr* b = swap ? l : r;
    const Sym* t = swap ? right_chars : left_chars;
    std::string other = b->text;
    if (kind_of(b->type) == Kind::charac) other = "XLTS_ch2str(" + other + ")";
    std::string size = open_array(t) ? "(" + t->text + "+1)"
                       : "sizeof(" + (t->cname.empty() ? a->text.str() : t->cname) + ")";
    std::string call = "XLTS_chars_cmp(" + a->text + "," + size + "," + other +
                       (char_array(b->type) ? ",1)" : ",0)");
    l->text = "(" + std::string(swap ? "-" : "") + call + optext + "0)";
    l->type = syms.t_boolean;
    l->computed = false;
    return l;
  }
  switch (kind_of(l->type)) {
    case Kind::charac:
      if (rk == Kind::string)
        l->text.prepend("(strcmp(XLTS_ch2str(").append("),").append(r->text).append(")").append(optext).append("0)");
      else
        l->text.prepend("(").append(optext).append(r->text).append(")");
      break;
    case Kind::string:
      if (rk == Kind::charac)
        l->text.prepend("(strcmp(").append(",XLTS_ch2str(").append(r->text).append("))").append(optext).append("0)");
      else
        l->text.prepend("(strcmp(").append(",").append(r->text).append(")").append(optext).append("0)");
      break;
    case Kind::set: {
      const char* fn = "XLTSOP_tsgrteq(";
      if (optext[1] == '=') fn = "XLTSOP_tseq(";
      if (optext[1] == '!') fn = "XLTSOP_tsnoteq(";
      if (optext[1] == '<') fn = "XLTSOP_tslesseq(";
      set_value(l);
      set_value(r);
      l->text.prepend(fn).append(",").append(r->text).append(")");
      break;
    }
    default: l->text.append(optext).append(r->text);
  }
  l->type = syms.t_boolean;
  l->computed = false;
  return l;
}

// An element is looked up in a small set's own bytes.
Expr* Translator::in_set(Expr* element, Expr* set) {
  narrow(element);
  element->value.reset();
  element->primary = true;
  if (Sym* small = small_set(set->type))
    element->text.prepend("XLT_SET_IN((int)").append(", ").append(set->text).append(", " + std::to_string(small->low) + ")");
  else
    element->text.prepend("XLTSOP_tsincl((int)").append(",").append(set->text).append(")");
  element->type = syms.t_boolean;
  element->computed = false;
  return element;
}

// Built-in functions that change what a later call would find: reading input, the I/O
// status, the random sequence.
static bool changes_state(const Sym* builtin) {
  return builtin_named(builtin, {"eof", "eoln", "seekeof", "seekeoln", "ioresult", "random", "keypressed"});
}

// Whether an assignment to `target` changes something outside the routine being translated:
// a variable that is not its own (a global, a typed constant, a VAR parameter) or anything
// reached through a pointer.
bool Translator::changes_outside(const VarRef* target) const {
  for (const VarRef* r = target; r; r = r->owner) {
    if (r == result_ref) return false;
    if (r->refkind == RefKind::PTR_REF) return true;
    if (!r->owner) {
      const Sym* s = r->sym;
      if (r->refkind != RefKind::VAR_ID || !s || s->indirect) return true;
      if (s->level > 0) return false;  // a local variable
      // The parameters are entered before the routine's scope: a value parameter is its own.
      const SymList* params = current_routine ? current_routine->list : nullptr;
      return !params || std::find(params->begin(), params->end(), s) == params->end();
    }
  }
  return true;
}

// function_call -> function_identifier actual_parameters_opt
Expr* Translator::function_call(Sym* fn, ExprList* args) {
  if (fn == current_routine && static_result) report_warning("WARNING recursive function returning array/string.");
  if (fn->code == 0 && effectful(fn)) {
    ++program_calls;
    note_effect();
  } else if (changes_state(fn)) {
    // ioresult ends the suspension of I/O after an error: the items before it are written
    // (or skipped) first.
    if (builtin_named(fn, {"ioresult"})) ++program_calls;
    note_effect();
  } else if (builtin_named(fn, {"round", "trunc", "exp", "ln", "sqrt", "sqr"})) {
    ++program_calls;  // they may end the program with a run-time error
  } else if (builtin_named(fn, {"wherex", "wherey"})) {
    ++program_calls;  // the cursor stands after the items before it
  }
  // copy and concat stop the program on an index outside 1..255 or a result over 255
  // characters: a write shows the items before such a call first, as Turbo Pascal does
  // (the same holds for a string '+').
  if (builtin_named(fn, {"copy", "concat"})) ++program_calls;
  if (builtin_named(fn, {"high", "low"})) {
    if (Expr* e = open_array_bound(fn, args)) return e;
    report_fatal("%s is known here only of an open array parameter", fn->name.c_str());
  }
  return bi_call(fn, args);
}

// high and low of an open array parameter: its high bound's C variable, and 0; null for any
// other argument.
Expr* Translator::open_array_bound(Sym* fn, ExprList* args) {
  Expr* a = args && args->size() == 1 ? (*args)[0] : nullptr;
  if (!a || !open_array(a->type)) return nullptr;
  if (fn->name == "low") {
    Expr* e = expr("0", syms.t_integer);
    constant(e, 0);
    e->primary = true;
    return e;
  }
  Expr* e = expr(a->type->text, syms.t_integer);
  e->primary = true;
  return e;
}

ExprList* Translator::arg_add(ExprList* list, Expr* e) {
  if (!list) list = new_args();
  e->calls_seen = program_calls;
  list->push_back(e);
  return list;
}

// ":w:d" after a write or str argument: "w.d" when both are unsigned numbers, written into
// the format; else "@w,d", passed as arguments.
std::string* Translator::write_format(Expr* width, Expr* decimals) {
  auto number = [](const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
  };
  const std::string& w = width->text.str();
  const std::string& d = decimals->text.str();
  if (number(w) && number(d)) return save(w + "." + d);
  return save("@" + w + "," + d);
}

Expr* Translator::with_width(Expr* e, std::string* width) {
  if (width) e->width = *width;
  return e;
}

}  // namespace xlat2
