// Calls of built-in and program routines, turned into one C expression text.
#include <cstdio>

#include "translator.h"

namespace xlat2 {

Kind base_kind(Sym* type) {
  Sym* b = SymTab::base(type);
  return b ? b->kind : Kind::untyped;
}

bool builtin_named(const Sym* routine, std::initializer_list<std::string_view> names) {
  if (routine->code == 0) return false;
  for (std::string_view n : names)
    if (routine->name == n) return true;
  return false;
}

// Integers of every size and their subranges take the integer versions of abs, sqr and random.
bool integral(Sym* type) {
  switch (base_kind(type)) {
    case Kind::integer:
    case Kind::byte_type:
    case Kind::subrange: return true;
    default: return false;
  }
}

namespace {

enum class Family { number, text, other };

// Subranges and enumerations stay out: only types whose family is certain are compared.
Family family(Sym* type) {
  switch (base_kind(type)) {
    case Kind::integer:
    case Kind::byte_type:
    case Kind::real: return Family::number;
    case Kind::string:
    case Kind::charac: return Family::text;
    default: return Family::other;
  }
}

// The built-in's template with its %c and %s filled in order.
std::string fill(const std::string& tmpl, char letter, const std::string& args) {
  std::string out;
  bool letter_used = false;
  bool args_used = false;
  for (size_t i = 0; i < tmpl.size(); ++i) {
    if (tmpl[i] == '%' && i + 1 < tmpl.size() && tmpl[i + 1] == 'c' && !letter_used) {
      out += letter;
      letter_used = true;
      ++i;
    } else if (tmpl[i] == '%' && i + 1 < tmpl.size() && tmpl[i + 1] == 's' && !args_used) {
      out += args;
      args_used = true;
      ++i;
    } else {
      out += tmpl[i];
    }
  }
  return out;
}

// Built-ins whose arguments are numbers although their modes let anything through.
bool number_argument(const Sym* r) {
  return builtin_named(r, {"round", "trunc", "odd", "chr", "hi", "lo", "swap", "delay", "sound", "gotoxy",
                           "abs", "sqr", "random", "halt"});
}

}  // namespace

void Translator::check_mix(Sym* a, Sym* b) {
  Family fa = family(a), fb = family(b);
  if (fa != Family::other && fb != Family::other && fa != fb) report_fatal("Type mismatch");
}

// bi_letters: the conversion of a write, read or str argument.
std::string Translator::bi_letters(Sym* type) {
  Sym* b = SymTab::base(type);
  switch (b ? b->kind : Kind::untyped) {
    case Kind::integer:
    case Kind::bool_:
    case Kind::byte_type:
    case Kind::scalar:
    case Kind::subrange: return "d";
    case Kind::charac: return "c";
    case Kind::real: return "lf";
    case Kind::string: return "s";
    case Kind::array: return base_kind(b->type) == Kind::charac ? ".*s" : "A";
    default: return "?";
  }
}

// One argument of write, writeln, read or readln: a conversion in the format, and the
// argument with its width in front.
std::string Translator::io_item(Expr* a, bool reading, std::string& text) {
  if (!reading) narrow(a);
  std::string letters = bi_letters(a->type);
  if (!reading && !io_typed_file_ && base_kind(a->type) == Kind::bool_) {
    letters = "s";
    a->text = "((" + a->text + ")?\"TRUE\":\"FALSE\")";
  }
  bool as_is = letters == "A";
  if (as_is) letters = "?";
  ++io_items;
  bool real = base_kind(a->type) == Kind::real;
  const std::string& width = a->width;
  if (!width.empty() && width[0] == '#') {
    if (real) letters = reading ? "le" : ".10le";
    io_format += "%*" + letters;
    text += width.substr(1) + ",";
  } else if (!width.empty() && width[0] == '@') {
    if (real) letters = "lf";
    io_format += "%*.*" + letters;
    text += width.substr(1) + ",";
  } else if (!width.empty()) {
    io_format += "%" + width + letters;
  } else {
    if (real) letters = reading ? "18le" : "18.10le";
    io_format += "%" + letters;
  }
  if (letters[0] == '.' && width.empty()) {
    Sym* t = a->type;
    text += open_array(t) ? "(" + t->text + "+1)," : "sizeof(" + (t ? t->cname : std::string()) + "),";
  }
  // A byte takes one byte, an integer two: the number read is stored through an unsigned char
  // or a short pointer.
  // A longint takes four ("ld"), a word two unsigned ("hu"), a shortint one.
  if (reading && integral(a->type) && io_format.size() >= 1 && io_format.back() == 'd') {
    const std::string c = int_c_type(a->type);
    if (c == "uint16_t")
      io_format.back() = 'u';
    io_format.insert(io_format.size() - 1,
                     c == "unsigned char" || c == "int8_t" ? "hh" : c == "int32_t" ? "l" : "h");
  }
  if (reading && letters[0] == 's') return string_target(a);
  if (reading) return as_is ? a->text.str() : "&(" + a->text + ")";
  return letters[0] == '?' && !as_is ? "&(" + a->text + ")" : a->text.str();
}

// A string parameter arrives as a pointer, whose declared length C cannot see: where a
// string is written, the parameter is named through its declared type, so that writes are
// cut to that length as for any string variable.
std::string Translator::string_target(const Expr* e) const {
  const std::string& text = e->text.str();
  if (!current_routine || !current_routine->list || base_kind(e->type) != Kind::string) return text;
  for (const Sym* p : *current_routine->list) {
    if (p->cname != text) continue;
    Sym* b = SymTab::base(p->type);
    if (!b || b->kind != Kind::string) return text;
    return "(*(char (*)[(" + b->text + ")+1])" + text + ")";
  }
  return text;
}

// bi_args: the argument text of a call (a single blank when there is none), with the
// conversions the built-in's parameter modes or the routine's formal parameters ask for.
std::string Translator::bi_args(Sym* r, ExprList* args, bool line_end) {
  const int code = r->code;
  const bool builtin = code != 0;
  const std::string modes = builtin ? r->text + std::string(20, '.') : std::string();
  const SymList* formals = builtin ? nullptr : r->list;
  const bool io = code >= 1 && code <= 4;
  const bool reading = code == 3 || code == 4;
  if (io) {
    io_format = "\"";
    io_items = 0;
  }
  std::string text = " ";
  bool appended = false;
  auto append = [&](const std::string& piece) {
    if (!appended) text.clear();
    appended = true;
    text += piece;
  };
  const size_t n = args ? args->size() : 0;
  size_t i = 0;
  std::string layout;  // the layout table of a typed file's component, for reset and rewrite
  for (;; ++i) {
    if (code == 13 && i == 1) {
      Sym* file = SymTab::base((*args)[0]->type);
      Sym* elem = file ? file->type : nullptr;
      // An untyped file is a file of 128-byte records: seek, filepos and filesize count them.
      const Kind elem_kind = base_kind(elem);
      if (r->name != "append" && syms.untyped_file((*args)[0]->type))
        append(",128");
      else if (file != syms.t_text && file != syms.t_file &&
               (elem_kind == Kind::charac || elem_kind == Kind::byte_type))
        // A file of one-byte elements (file of char, file of byte) is marked: the run time
        // could not tell it from a text by its element size.
        append(",XLT_BYTE_FILE(sizeof(" + elem->cname + "))");
      else
        append(",sizeof(" + (elem ? c_type_name(elem) : std::string()) + ")");
      // A typed file is read and written in Turbo Pascal's bytes, through its component's layout.
      if (file && file->kind == Kind::file && r->name != "append") layout = file->text;
    }
    // blockread and blockwrite of a variable whose bytes in Turbo Pascal differ from its C
    // bytes move them through its layout, which comes last.
    if (code == 12 && i == 1 && i < n) layout = block_layout((*args)[i]->type);
    if ((code == 12 || code == 13) && static_cast<long>(i) == r->nparams) {
      if (code == 12 && !layout.empty())
        append(std::string(",") + (i < n ? "1|XLT_LAYOUT" : "XLT_LAYOUT"));
      else
        append(std::string(1, i > 0 ? ',' : ' ') +
               (i < n ? "1" : layout.empty() ? "0,0L" : "XLT_LAYOUT," + layout));
    }
    if (i >= n) {
      if (code == 12 && !layout.empty()) append("," + layout);
      break;
    }
    if (appended) append(",");
    Expr* a = (*args)[i];
    const Sym* formal = formals && i < formals->size() ? (*formals)[i] : nullptr;
    char mode = builtin ? modes[i < modes.size() ? i : modes.size() - 1] : '.';
    if (r->name == "concat") mode = 's';  // any number of strings
    const Kind formal_kind = formal ? base_kind(formal->type) : Kind::untyped;
    Kind kind = base_kind(a->type);
    if (mode == 's' || mode == 'R' || number_argument(r))
      check_mix(mode == 's' ? syms.t_string : syms.t_real, a->type);
    if (formal) check_mix(formal->type, a->type);
    if ((mode == 's' || formal_kind == Kind::string) && kind == Kind::charac) {
      a->text = "XLTS_ch2str(" + a->text + ")";
      a->type = syms.t_string;
      a->designator = false;
    } else if ((mode == 'R' || formal_kind == Kind::real) && kind != Kind::real) {
      narrow(a);
      a->text = "(double)(" + a->text + ")";
      a->type = syms.t_real;
    } else if (formal_kind == Kind::charac && kind == Kind::string) {
      a->text = "XLTS_str2ch(" + a->text + ")";
      a->type = syms.t_char;
    }
    if (formal && formal_kind == Kind::set) {
      // A set value parameter receives the value in its own bytes; a VAR parameter is the
      // address of a set stored like its own.
      if (!formal->indirect)
        a->text = set_as(a, formal->type);
      else if ((small_set(formal->type) || small_set(a->type)) && !same_set_bytes(formal->type, a->type))
        report_fatal("Type mismatch");
    }
    kind = base_kind(a->type);
    std::string value;
    if (builtin && ((r->name == "insert" && i == 1) || (r->name == "delete" && i == 0)))
      a->text = string_target(a);
    if (formal && open_array(SymTab::base(formal->type))) {
      value = open_array_args(SymTab::base(formal->type), a);
    } else if (formal && formal->const_param && formal_kind == Kind::string && !a->designator &&
               a->text.str().rfind('"', 0) != 0) {
      value = "XLT_CONST_STR(" + a->text + ")";  // a temporary string, see turbo.h
    } else if (mode == 'V' || (formal && formal->indirect)) {
      value = kind == Kind::string || kind == Kind::array ? a->text.str() : "&(" + a->text + ")";
      // An untyped VAR parameter (char *) takes any variable, and an untyped one may be passed
      // on as a typed one: the address is converted, as C wants it said.
      if (formal && formal_kind != kind && kind != Kind::string &&
          (formal_kind == Kind::untyped || kind == Kind::untyped))
        value = "(void *)" + value;
    } else if (io) {
      std::string before;
      value = io_item(a, reading, before);
      value = before + value;
    } else {
      value = a->text;
    }
    append(value);
  }
  if (!builtin && formals && i != formals->size()) report_warning("WARNING incorrect number of parameters.");
  if ((code == 2 || code == 4) && line_end) io_format += "\\n";
  if (io) io_format += "\"";
  return text;
}

// The two C arguments of an open array parameter of type `open`: the address of the first
// element and the high bound, an array's element count - 1.
std::string Translator::open_array_args(const Sym* open, Expr* actual) {
  Sym* t = SymTab::base(actual->type);
  auto same = [](Sym* a, Sym* b) {
    a = SymTab::base(a);
    b = SymTab::base(b);
    if (a == b) return true;
    if (!a || !b || a->kind != b->kind) return false;
    if (a->kind == Kind::string) return string_capacity(a) == string_capacity(b);
    return !a->cname.empty() && a->cname == b->cname;
  };
  if (!t || t->kind != Kind::array || !same(open->type, t->type) || (!t->open && (!t->list || t->list->size() != 1)))
    report_fatal("Type mismatch");
  if (t->open) return actual->text + "," + t->text;
  long count = std::strtol(decl.dim_text((*t->list)[0]).c_str(), nullptr, 10);
  return actual->text + "," + std::to_string(count - 1);
}

// Whether the items of a write (two or more) call functions of the program that have effects
// or hold operations that may end the program.
bool Translator::writes_after_calls(const ExprList* items) const {
  if (!items || items->size() < 2) return false;
  return items->back()->calls_seen != write_start_calls;
}

// bi_call: a call of `r` with its actual parameters as one C expression.
Expr* Translator::bi_call(Sym* r, ExprList* args) {
  Expr* result = new_expr();
  const int code = r->code;
  const bool function = r->kind == Kind::function;
  Sym* type = function ? SymTab::base(r->type) : syms.t_integer;
  const size_t n = args ? args->size() : 0;
  const std::string& tmpl = r->cname;

  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4: {
      std::string file = code <= 2 ? "XLT_CON" : "XLT_KBD";
      io_typed_file_ = false;
      if (n > 0 && base_kind((*args)[0]->type) == Kind::file) {
        Sym* f = SymTab::base((*args)[0]->type);
        io_typed_file_ = f != syms.t_text && f != syms.t_file && !f->text.empty();
        file = (*args)[0]->text;
        args->erase(args->begin());
      }
      auto call = [&](ExprList* items, bool line_end, bool part = false) {
        std::string a = bi_args(r, items, line_end);
        return tmpl + (part ? "_part" : "") + "(&" + file + "," + io_format + "," + std::to_string(io_items) + "," +
               (a == " " ? std::string("0L") : a) + ")";
      };
      if (code <= 2 && writes_after_calls(args)) {
        // Turbo Pascal writes each item before it evaluates the next; C would evaluate all
        // the arguments of one call first (in any order).  One call per item keeps the order
        // of what the program's functions write themselves; all but the last are parts, which
        // leave an I/O error to the write's end.
        std::string text;
        for (size_t k = 0; k < args->size(); ++k) {
          ExprList one{(*args)[k]};
          const bool last = k + 1 == args->size();
          text += (k > 0 ? ", " : "") + call(&one, last, !last);
        }
        result->text = text;
      } else {
        result->text = call(args, true);
      }
      break;
    }
    case 5: {
      if (function && !r->type && n > 0) type = SymTab::base((*args)[0]->type);
      Expr* arg = n > 0 ? (*args)[0] : nullptr;
      const bool whole = arg && integral(arg->type);
      const bool step = r->name == "succ" || r->name == "pred";
      if (step && whole && (arg->span.low < -1073741824L || arg->span.high > 1073741823L)) narrow(arg);
      // ord gives back the code given to chr whole: chr cuts nothing in an expression.
      if (r->name == "ord" && arg && arg->chr_code) {
        arg->text = *arg->chr_code;
        arg->span = arg->chr_span;
      }
      // The ordinal value of a character, boolean or enumeration is a byte's.
      const Span arg_span = !arg ? kInt16 : integral(arg->type) || arg->chr_code ? arg->span : Span{0, 255};
      std::string a = bi_args(r, args);
      if (function && type == syms.t_boolean && r->name == "pred")
        result->text = "XLT_PRED_BOOL(" + a + ")";
      else if (r->name == "exit")
        result->text = routine_return();
      else if (r->name == "halt" && a == " ")
        result->text = fill(tmpl, ' ', "0");
      else
        result->text = fill(tmpl, ' ', a);
      if (step && whole) {  // succ(32767) is -32768
        const long d = r->name == "succ" ? 1 : -1;
        result->span = {arg_span.low + d, arg_span.high + d};
      }
      if (r->name == "ord" && arg) result->span = arg_span;
      if (r->name == "ord" && arg && arg->wide) type = syms.t_longint;
      result->primary = function;
      if (r->name == "chr" && arg && !range_checks()) {
        result->chr_code = save(a);
        result->chr_span = arg->span;
      }
      if (range_checks() && function) range_check_result(r, args, result);
      break;
    }
    case 9: {
      char letter = 'R';
      if (function) type = syms.t_real;
      if (n > 0 && integral((*args)[0]->type)) {
        letter = 'I';
        if (function) type = syms.t_integer;
        narrow((*args)[0]);
        // abs and sqr of a longint or word: the 32-bit versions; random(n) of one a longint.
        if ((*args)[0]->wide) {
          if (r->name != "random") letter = 'L';
          if (function) type = syms.t_longint;
        }
      }
      result->text = fill(tmpl, letter, bi_args(r, args));
      break;
    }
    case 10: {
      // val reads into an integer or a real, with an integer code, as Turbo Pascal demands
      // (a byte, char or boolean would be written over with an integer or a real).
      Kind value = n > 1 ? base_kind((*args)[1]->type) : Kind::integer;
      Kind code = n > 2 ? base_kind((*args)[2]->type) : Kind::integer;
      if (value != Kind::integer && value != Kind::subrange && value != Kind::real)
        report_fatal("Integer variable expected");
      if (code != Kind::integer && code != Kind::subrange) report_fatal("Integer variable expected");
      char letter = n > 1 && integral((*args)[1]->type) ? 'I' : 'R';
      if (letter == 'I' && int_c_type((*args)[1]->type) == "int32_t") letter = 'L';
      if (letter == 'I' && int_c_type((*args)[1]->type) == "uint16_t") letter = 'W';
      result->text = fill(tmpl, letter, bi_args(r, args));
      break;
    }
    case 11: {
      Sym* pointer = n > 0 ? SymTab::base((*args)[0]->type) : nullptr;
      Sym* target = pointer ? pointer->type : nullptr;
      if (!target) report_fatal("Expecting pointer type parameter.");
      const std::string& var = (*args)[0]->text;
      result->text = var + " = (" + target->cname + " *)malloc(sizeof(" + target->cname + "))";
      break;
    }
    case 14: {
      if (n == 0) report_fatal("No parameters to STR.\n");
      if (n == 1) report_fatal("No destination for STR.");
      Expr* value = (*args)[0];
      narrow(value);
      const std::string dest = string_target((*args)[1]);
      std::string letters = bi_letters(value->type);
      const std::string& width = value->width;
      if (!width.empty() && width[0] == '#')
        result->text = "sprintf(" + dest + ",\"%*" + letters + "\"," + width.substr(1) + "," + value->text + ")";
      else if (!width.empty() && width[0] == '@')
        result->text = "sprintf(" + dest + ",\"%*.*" + letters + "\"," + width.substr(1) + "," + value->text + ")";
      else
        result->text = "sprintf(" + dest + ",\"%" + width + letters + "\"," + value->text + ")";
      break;
    }
    case 15: {
      // inc and dec: the variable's own C operator, so that its designator is evaluated
      // once and the value wraps at the variable's size.
      if (n < 1 || n > 2) report_fatal("Wrong number of parameters for %s.", r->name.c_str());
      Expr* target = (*args)[0];
      if (!integral(target->type) && base_kind(target->type) != Kind::charac &&
          base_kind(target->type) != Kind::scalar && base_kind(target->type) != Kind::bool_)
        report_fatal("Ordinal variable expected");
      if (n == 2 && !integral((*args)[1]->type)) report_fatal("Type mismatch");
      // Under {$R+} a variable with bounds (a subrange, byte, char or enumeration) has its new
      // value checked, as an assignment's.
      std::optional<Bounds> bounds = range_checks() ? ordinal_bounds(target->type) : std::nullopt;
      if (bounds) {
        std::string step = n == 1 ? "1" : (*args)[1]->text.str();
        result->text = "XLT_STEP(" + target->text.str() + "," + (tmpl == "-" ? "-(" + step + ")" : step) + "," +
                       std::to_string(bounds->low) + "," + std::to_string(bounds->high) + ")";
      } else if (n == 1) {
        result->text = tmpl + tmpl + target->text.str();
      } else {
        result->text = target->text.str() + " " + tmpl + "= " + (*args)[1]->text.str();
      }
      break;
    }
    case 16:
      result->text = loop_jump(r->name == "break");
      break;
    case 0:
    case 8:
    case 12:
    case 13:
      result->text = tmpl + "(" + bi_args(r, args) + ")";
      result->primary = true;
      // hi, lo and swap of a longint: its words.
      if (builtin_named(r, {"hi", "lo", "swap"}) && n == 1 && int_c_type((*args)[0]->type) == "int32_t") {
        result->text = (r->name == "hi" ? "XLTM_L_hi(" : r->name == "lo" ? "XLTM_L_lo(" : "XLTM_L_swap(") +
                       bi_args(r, args) + ")";
        type = r->name == "swap" ? syms.t_longint : syms.t_word;
        break;
      }
      // swap of a word is a word.
      if (builtin_named(r, {"swap"}) && n == 1 && int_c_type((*args)[0]->type) == "uint16_t") {
        result->text = "((uint16_t)" + result->text + ")";
        type = syms.t_word;
        break;
      }
      // Results of a byte's size.
      if (builtin_named(r, {"hi", "lo", "length", "pos", "wherex", "wherey"})) result->span = {0, 255};
      // A file's size and position in elements are integers: the library's count may be more.
      if (builtin_named(r, {"filesize", "filepos"})) result->span = {-2147483647L - 1, 2147483647L};
      break;
    default:
      report_warning("WARNING %s not supported.", tmpl.c_str());
      result->text = tmpl + "(/* >>> Not yet implemented <<<*/)";
      break;
  }
  result->type = type;
  if (wide_type(type) && integral(type)) {
    result->wide = true;
    if (result->span.low == kInt16.low && result->span.high == kInt16.high) result->span = type_span_of(type);
  }
  return result;
}

}  // namespace xlat2
