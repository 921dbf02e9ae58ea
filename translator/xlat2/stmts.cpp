// Grammar actions of statements: each statement is written as soon as it is recognised, a
// structured statement's header when its controlling expression has been read.
#include <cstdio>

#include "translator.h"

namespace xlat2 {

const char* Translator::ind() const { return out.indent().c_str(); }

// statement -> label_prefix_opt simple_statement
int Translator::simple_statement_end(int label_wrote, int statement_wrote) {
  if (label_wrote || statement_wrote || statement_pending) out.put(";\n");
  statement_pending = false;
  return label_wrote || statement_wrote;
}

int Translator::structured_statement_end() {
  statement_pending = false;
  return 1;
}

// label_prefix_opt: a pending {$I+-} becomes an IFLAG assignment before the statement.
int Translator::label_prefix(std::string* label) {
  bool wrote = false;
  if (!lexer.pending_iflag.empty()) {
    out.emit("%sIFLAG = %s;\n", ind(), lexer.pending_iflag.c_str());
    lexer.pending_iflag.clear();
    wrote = true;
  }
  if (label) {
    out.emit("%s%s:\n", ind(), label->c_str());
    wrote = true;
  }
  return wrote;
}

std::string* Translator::number_label(std::string* digits) { return save("LB" + *digits); }

// assignment -> «as_mark1» assign_target ASS «as_mark2» expression
void Translator::assignment(Expr* target, Expr* value) {
  // A CONST parameter, or a part of one, is read only (what a pointer in it reaches is not).
  for (const VarRef* r = target_ref; r; r = r->owner) {
    if (r->refkind == RefKind::PTR_REF) break;
    if (!r->owner && r->sym && r->sym->const_param)
      report_fatal("A CONST parameter cannot be assigned (%s)", r->sym->name.c_str());
  }
  // A constant is no variable (a typed constant is one).
  if (target_ref && !target_ref->owner && target_ref->sym && target_ref->sym->kind == Kind::constant &&
      !target_ref->sym->typed)
    report_fatal("A constant cannot be assigned (%s)", target_ref->sym->name.c_str());
  if (target->text.str() != "Fretval" && (!target_ref || changes_outside(target_ref))) note_effect();
  Sym* t = SymTab::base(target->type);
  Kind tk = t ? t->kind : Kind::untyped;
  Kind vk = value->type ? value->type->kind : Kind::untyped;
  check_mix(t, value->type);
  if (open_array(t) || open_array(value->type)) report_fatal("An open array cannot be assigned as a whole");
  // A store into an integer, byte or character keeps the low bits of a computed value, as
  // Turbo Pascal's 16-bit arithmetic does; a real (and a range check) takes its 16-bit value.
  if (tk == Kind::real || (range_checks() && tk != Kind::integer)) narrow(value);
  const std::string target_text = string_target(target);
  const char* x = target_text.c_str();
  const char* e = value->text.c_str();
  if (target_ref && target_ref->refkind == RefKind::ARR_REF && !target_ref->string_at.empty()) {
    // A character of a string at an index known only at run time: index 0 sets the length.
    VarRef string_ref = *target_ref;
    string_ref.string_at.clear();
    std::string v = vk == Kind::string || vk == Kind::array ? "XLTS_str2ch(" + value->text.str() + ")"
                    : range_checks() ? checked_value(value, t) : value->text.str();
    out.emit("%sXLT_STR_PUT(%s,%s,%s)", ind(), ref_text(&string_ref).c_str(), target_ref->string_at.c_str(), v.c_str());
  } else if (tk == Kind::charac && (vk == Kind::string || vk == Kind::array)) {
    out.emit("%s%s= XLTS_str2ch(%s)", ind(), x, e);
  } else if (tk == Kind::string) {
    if (vk == Kind::charac)
      out.emit("%sXLTA_str_assign(%s,XLTS_ch2str(%s))", ind(), x, e);
    else
      out.emit("%sXLTA_str_assign(%s,%s)", ind(), x, e);
  } else if (Sym* small = small_set(t)) {
    // A set of fewer than 32 bytes keeps its own bytes of the value.
    if (same_set_bytes(value->type, t)) {
      out.emit("%s%s = %s", ind(), x, e);
    } else {
      set_value(value);
      out.emit("%sXLT_SET_PUT(%s, %d, %s)", ind(), x, small->low, value->text.c_str());
    }
  } else if (tk == Kind::set) {
    set_value(value);
    out.emit("%s%s =XLTSOP_tsassign(%s,%s)", ind(), x, x, value->text.c_str());
  } else if (tk == Kind::array) {
    // An array type without a name (a row of a bigger array) is measured by the target.
    const char* size = t->cname.empty() ? x : t->cname.c_str();
    out.emit("%sXLTA_arr_assign(%s,%s,sizeof(%s))", ind(), x, e, size);
  } else if (strlen_flag) {
    out.emit("%sXLT_change_strlen(%s,%s)", ind(), x, e);
    strlen_flag = false;
  } else if (range_checks()) {
    // A subrange of char is known from the target's designator; its value is a char.
    Sym* declared = target_ref && SymTab::base(target_ref->declared) == t ? target_ref->declared : t;
    if (!target_ref && current_routine && target->text.str() == "Fretval") declared = SymTab::range_base(current_routine->type);
    out.emit("%s%s = %s", ind(), x, checked_value(value, declared).c_str());
  } else {
    out.emit("%s%s = %s", ind(), x, e);
  }
}

// assign_target -> function_identifier: the function's result.
Expr* Translator::result_target() {
  syms.field_owner = nullptr;
  Sym* type = current_routine ? SymTab::base(current_routine->type) : nullptr;
  return expr("Fretval", type);
}

void Translator::procedure_call(Sym* proc, ExprList* args) {
  if (proc->code == 0 ? effectful(proc) : proc->name != "exit") note_effect();
  Expr* call = bi_call(proc, args);
  out.emit("%s%s", ind(), call->text.c_str());
}

void Translator::goto_statement(std::string* label) { out.emit("%sgoto %s", ind(), label->c_str()); }

// A header after which a C statement must follow, one level deeper.
void Translator::header(const std::string& text) {
  out.emit("%s%s\n", ind(), text.c_str());
  statement_pending = true;
  out.change_indent(+1);
}

void Translator::if_header(Expr* condition) { header("if (" + condition->text + ")"); }
void Translator::else_header() { header("else "); }
void Translator::while_header(Expr* condition) {
  header("while (" + condition->text + ")");
  loop_open(LoopKind::while_);
}

void Translator::while_end() {
  nested_end();
  if (!loops_.empty()) {
    break_label(loops_.back());
    loops_.pop_back();
  }
}

void Translator::break_label(const Loop& loop) {
  if (loop.break_label) out.emit("%sxlt_break%d: ;\n", ind(), loop.id);
}

// break and continue of the innermost loop (pass one has checked that there is one).
std::string Translator::loop_jump(bool is_break) {
  if (loops_.empty()) report_fatal("%s outside a loop.", is_break ? "BREAK" : "CONTINUE");
  Loop& loop = loops_.back();
  if (is_break) {
    if (loop.switches == 0 && loop.kind != LoopKind::for_plain) return "break";
    loop.break_label = true;
    return "goto xlt_break" + std::to_string(loop.id);
  }
  if (loop.kind != LoopKind::for_narrow) return "continue";
  loop.continue_label = true;
  return "goto xlt_continue" + std::to_string(loop.id);
}
void Translator::nested_end() { out.change_indent(-1); }

// case_head -> CASE expression OF
void Translator::case_head(Expr* selector) {
  narrow(selector);
  out.emit("%sswitch ((int)(%s)) {\n", ind(), selector->text.c_str());
  if (!loops_.empty()) ++loops_.back().switches;
  out.change_indent(+1);
}

void Translator::case_label(std::string* constant) { out.emit("%scase (int)%s:\n", ind(), constant->c_str()); }

// A range lo..hi lists every value.  Bounds are evaluated like subrange bounds, so that a
// negative bound counts from its value; equal bounds give one label.
int Translator::case_range_start(std::string* low) {
  case_label(low);
  return SymTab::bound_value(const_text);
}

void Translator::case_range_end(int low, std::string* low_text, std::string* high) {
  int h = SymTab::bound_value(const_text);
  for (int j = low + 1; j <= h - 1; ++j) out.emit("%scase %d:\n", ind(), j);
  if (h == low && *high == *low_text) return;
  case_label(high);
}

void Translator::case_element_start() { out.change_indent(+1); }

void Translator::case_element_end() {
  out.emit("%sbreak;\n", ind());
  out.change_indent(-1);
}

void Translator::case_end() {
  if (!loops_.empty()) --loops_.back().switches;
  out.change_indent(-1);
  out.emit("%s} \n", ind());
}

void Translator::case_else_start() {
  out.emit("%sdefault:\n", ind());
  out.change_indent(+1);
}

void Translator::case_else_end() {
  out.emit("%sbreak;\n", ind());
  if (!loops_.empty()) --loops_.back().switches;
  out.change_indent(-2);
  out.emit("%s}\n", ind());
}

// repeat_statement -> REPEAT «rep_mark» statement_list UNTIL expression
void Translator::repeat_start() {
  out.emit("%sdo\n", ind());
  out.change_indent(+1);
  out.emit("%s{\n", ind());
  loop_open(LoopKind::repeat);
}

void Translator::repeat_end(Expr* condition) {
  out.emit("%s}\n", ind());
  out.change_indent(-1);
  out.emit("%swhile (!(%s));\n", ind(), condition->text.c_str());
  if (!loops_.empty()) {
    break_label(loops_.back());
    loops_.pop_back();
  }
}

// for_statement: the final value is evaluated once, before the loop; after the loop the
// variable is brought back to the last value the body saw.  A byte, char, enumeration or boolean
// variable cannot go past 255 (or below 0) to end the loop, nor an integer past 32767 (below -32768): its loop
// ends after the body has seen the final value.
void Translator::for_variable(const VarRef* ref) {
  if (!ref || changes_outside(ref)) note_effect();
  Kind k = base_kind(ref ? ref->type : nullptr);
  const bool integer = k == Kind::integer || k == Kind::subrange;
  // Enumerations and booleans are single bytes as well.
  for_loops_.push_back({integer || k == Kind::byte_type || k == Kind::charac || k == Kind::scalar || k == Kind::bool_, 0,
                        integer, integer ? type_span_of(ref->type) : kInt16});
}

// The value of a limit written as a number or a character literal; -1 when it is not one.
static long literal_value(const std::string& text) {
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() < 9)
    return std::stol(text);
  if (text.size() >= 3 && text.size() <= 6 && text.front() == '\'' && text.back() == '\'') return char_code(text);
  return -1;
}

void Translator::for_header(std::string* var, Expr* first, Expr* last, bool down) {
  narrow(last);
  int n = for_limit_counter++;
  out.emit("%s{\n%sint UPPER_LIMIT%d = %s;\n", ind(), ind(), n, last->text.c_str());
  const char* v = var->c_str();
  out.emit("%sfor (%s = %s; %s %s UPPER_LIMIT%d; %s%s)\n", ind(), v, first->text.c_str(), v,
           down ? ">=" : "<=", n, down ? "--" : "++", v);
  statement_pending = true;
  out.change_indent(+1);
  if (for_loops_.empty()) for_loops_.push_back({false, 0, false});
  for_loops_.back().limit = n;
  // A literal final value inside the range ends the loop the usual way: below 255 (above 0)
  // for a byte or character, below 32767 (above -32768) for an integer, inside the bounds of a
  // longint, word or shortint.
  if (for_loops_.back().integer) {
    const Span values = for_loops_.back().values;
    if (last->value && (down ? *last->value > values.low : *last->value < values.high)) for_loops_.back().narrow = false;
  } else {
    long final_value = literal_value(last->text.str());
    if (final_value >= 0 && (down ? final_value > 0 : final_value < 255)) for_loops_.back().narrow = false;
  }
  if (for_loops_.back().narrow) out.emit("%s{\n", ind());
  loop_open(for_loops_.back().narrow ? LoopKind::for_narrow : LoopKind::for_plain);
}

void Translator::for_end(std::string* var, bool down) {
  ForLoop loop = for_loops_.empty() ? ForLoop{false, 0, false} : for_loops_.back();
  if (!for_loops_.empty()) for_loops_.pop_back();
  Loop jumps = loops_.empty() ? Loop{LoopKind::for_plain, 0} : loops_.back();
  if (!loops_.empty()) loops_.pop_back();
  if (loop.narrow) {
    if (jumps.continue_label) out.emit("%sxlt_continue%d: ;\n", ind(), jumps.id);
    out.emit("%sif (%s == UPPER_LIMIT%d) break;\n%s}\n", ind(), var->c_str(), loop.limit, ind());
    out.change_indent(-1);
    break_label(jumps);
    out.emit("%s}\n", ind());
    return;
  }
  out.change_indent(-1);
  // A break leaves the variable at the value the body saw.
  out.emit("%s%s%s;\n", ind(), var->c_str(), down ? "++" : "--");
  break_label(jumps);
  out.emit("%s}\n", ind());
}

}  // namespace xlat2
