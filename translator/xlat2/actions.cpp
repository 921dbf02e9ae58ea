// Grammar actions of the program, declaration, routine, type and designator productions.
#include <cstdio>
#include <cstdlib>

#include "runtime_names.h"
#include "translator.h"

namespace xlat2 {

// program_heading -> PROGRAM Identifier program_params ";"
// The program's name and parameters never reach the C text.
void Translator::program_heading(Sym* name, SymList* params) {
  if (params)
    for (Sym* p : *params) syms.del(p);
  syms.del(name);
}

// block -> declarations_opt «mark_main1» main_body: the last global declaration is behind us.
void Translator::mark_main1() {
  if (!statics_list.empty()) {
    out.put(
        "\n\n/*\n"
        " *    This function initialises static (global) variables\n"
        " *    such as strings and sets.\n"
        " *    This is needed as C cannot initialise variables with\n"
        " *    the result of a function which is required in order\n"
        " *    to emulate constant sets (and possibly strings).\n"
        " */\n"
        "static void XLT_initialise_statics()\n{\n");
    for (Sym* s : statics_list)
      out.emit("   %s =\n      %s;\n", s->cname.c_str(),
               (s->kind == Kind::variable && !s->abs_text.empty() ? s->abs_text : s->text).c_str());
    out.put("}\n\n\n");
  }
  out.put("int main (argc,argv)\nint argc;\nchar *argv[];\n");
  main_prologue_pending = true;
  local_level = true;
}

// main_compound -> BEGN «mc_mark» statement_list ENDB
void Translator::compound_open() {
  out.emit("%s{\n", out.indent().c_str());
  ++compound_depth;
  if (!main_prologue_pending) return;
  main_body_depth = compound_depth;
  out.put("XLT_paramcount = argc - 1;\nXLT_paramstr = argv;\n");
  if (!statics_list.empty()) out.emit("%s();\n", rt::kInitialiseStatics);
  out.emit("%s();\n", rt::kSetupDelay);
  if (lexer.later_version) out.put("XLT_later_layouts = 1;\n");
  main_prologue_pending = false;
  if (!lexer.pending_cflag.empty()) {
    out.emit("CFLAG = %s;\n", lexer.pending_cflag.c_str());
    lexer.pending_cflag.clear();
  }
}

// The main body ends the program with status 0 (the value the library's main gives back too).
void Translator::compound_close() {
  if (compound_depth == main_body_depth) {
    out.put("return 0;\n");
    main_body_depth = 0;
  }
  --compound_depth;
  out.emit("%s}\n", out.indent().c_str());
}

// Section flags: set after CONST, TYPE or VAR, cleared when the section ends.
void Translator::section_start(bool global, bool var) {
  if (global) global_section = true;
  if (var) in_var_section = true;
}

void Translator::section_end() {
  global_section = false;
  in_var_section = false;
}

Sym* Translator::set_kind(Sym* sym, Kind kind) {
  sym->kind = kind;
  return sym;
}

// plain_constant_def -> new_constant_name «pc_mark» EQ constant
// A set constant is a static variable; any other constant a macro with an upper-case name.
void Translator::plain_constant(Sym* sym, std::string* value) {
  sym->text = *value;
  sym->cname = upr(sym->cname);
  sym->type = const_type;
  Sym* b = SymTab::base(const_type);
  if (b && b->kind == Kind::set) {
    decl.write(sym);
    out.put(";\n");
  } else {
    out.emit("\n#define \t%s\t\t(%s)\n", sym->cname.c_str(), value->c_str());
  }
  if (has_const_value) sym->text = const_value;
  syms.declaring = true;
}

// typed_constant_def -> new_constant_name ":" type_denoter EQ «tc_mark2» typed_const_value
void Translator::typed_constant_value_start(Sym* type) {
  syms.declaring = false;
  const_places_.clear();
  const_place_push(type, 0);
}

void Translator::const_place_push(Sym* type, size_t taken) {
  const_places_.push_back({type, taken});
  Sym* b = SymTab::base(type);
  lexer.string_context = b && b->kind == Kind::string;
}

// "(": the elements of an array (the next index of a multi-dimensional one), or a record.
void Translator::tc_open() {
  const ConstPlace top = const_places_.empty() ? ConstPlace{nullptr, 0} : const_places_.back();
  Sym* t = SymTab::base(top.type);
  if (t && t->kind == Kind::array) {
    size_t indexes = t->list ? t->list->size() : 1;
    if (top.taken + 1 < indexes)
      const_place_push(t, top.taken + 1);
    else
      const_place_push(t->type, 0);
  } else if (t && t->kind == Kind::records) {
    const_place_push(t, 0);
  } else {
    const_place_push(nullptr, 0);
  }
}

void Translator::tc_field(Sym* name) {
  Sym* record = const_places_.empty() ? nullptr : SymTab::base(const_places_.back().type);
  Sym* f = name ? syms.field(record, name->name) : nullptr;
  const_place_push(f ? f->type : nullptr, 0);
}

void Translator::tc_close() {
  if (!const_places_.empty()) const_places_.pop_back();
  Sym* b = const_places_.empty() ? nullptr : SymTab::base(const_places_.back().type);
  lexer.string_context = b && b->kind == Kind::string;
}

void Translator::typed_constant(Sym* sym, Sym* type, std::string* value) {
  // A small set keeps its own bytes of the constructor's value; the sets inside a record or
  // an array are written as their bytes.
  const Kind k = base_kind(type);
  if (small_set(type))
    sym->text = set_as(expr(*value, syms.t_set), type);
  else if ((k == Kind::records || k == Kind::array) &&
           (value->find(rt::kSetMake) != std::string::npos || value->find('"') != std::string::npos))
    sym->text = constant_initialiser(type, *value);
  else if (k == Kind::string)
    sym->text = constant_initialiser(type, *value);
  else
    sym->text = *value;
  sym->typed = true;
  sym->type = type;
  sym->cname = lwr(sym->cname);
  lexer.string_context = false;
  const_places_.clear();
  decl.write(sym);
  out.put(";\n");
  syms.declaring = true;
}

// var_decl_core -> identifier_list «vd_mark» ":" type_denoter
void Translator::var_group_start(SymList* names) {
  syms.make_vars(names, nullptr);
  syms.declaring = false;
}

SymList* Translator::var_group(SymList* names, Sym* type) {
  syms.set_type(type, names);
  syms.declaring = true;
  if (forward_warning) {
    forward_warning = false;
    out.put("\n\t/* WARNING assuming record forward reference */\n");
  }
  return names;
}

void Translator::var_declaration(SymList* names) {
  for (Sym* s : *names) decl.write(s);
}

// var_declaration -> var_decl_core ABSOLUTE «abs_mark» absolute_target
// An absolute variable is a pointer initialised with the address.
void Translator::absolute_declaration(SymList* names, std::string* target) {
  for (Sym* s : *names) {
    s->abs_text = *target;
    s->indirect = true;
    decl.write(s);
  }
  syms.declaring = true;
}

std::string* Translator::absolute_variable(Sym* var) {
  if (var->kind == Kind::variable && var->indirect) return save(var->cname);
  return save("&" + var->cname);
}

std::string* Translator::absolute_address(Expr* segment, Expr* offset) {
  return save("XLTH_ptr(" + segment->text + "," + offset->text + ")");
}

// formal_group -> identifier_list «fs_mark» formal_type_opt
// A parameter spelled like a visible type would turn the old-style heading's name list into a
// prototype: it takes the prefix of the C words.
void Translator::param_group_start(SymList* names) {
  syms.make_vars(names, nullptr);
  syms.declaring = false;
  if (!names) return;
  for (Sym* s : *names)
    for (const Sym* o = s->older_same; o; o = o->older_same)
      if ((o->kind < Kind::procedure || o->kind == Kind::file) && o->cname == s->cname) {
        s->cname = "USR_" + s->cname;
        break;
      }
}

SymList* Translator::param_group(SymList* names, Sym* type) {
  syms.set_type(type, names);
  syms.declaring = true;
  // Each open array parameter has a type of its own, which names the C parameter holding
  // its high bound (the element count - 1).
  if (open_array(type) && names)
    for (Sym* s : *names) {
      Sym* t = syms.make_array(type->type, type->list);
      t->open = true;
      t->text = s->cname + "_high";
      s->type = t;
    }
  return names;
}

// structured_type -> ARRAY OF «open_mark» type_denoter: an open array, a parameter's type only.
Sym* Translator::open_array_type(Sym* element) {
  if (type_depth != formal_type_depth) report_fatal("ARRAY OF is only the type of a parameter");
  Sym* t = syms.make_array(element, syms.list_add(nullptr, syms.t_integer));
  t->open = true;
  syms.declaring = true;
  return t;
}

// formal_section -> CONST formal_group: read only.  A string, record or array is passed by
// its address, with no copy; other types as values.
SymList* Translator::const_params(SymList* group) {
  for (Sym* s : *group) {
    s->const_param = true;
    Kind k = base_kind(s->type);
    if (k == Kind::string || k == Kind::array || k == Kind::records || k == Kind::var_records) s->indirect = true;
  }
  return group;
}

// formal_section -> VAR formal_group: passed as a pointer
SymList* Translator::var_params(SymList* group) {
  for (Sym* s : *group) s->indirect = true;
  return group;
}

// Parameters leave the chain; they are found through the routine from now on.  A function
// of a set type returns its value as a TURBOSET, as set expressions are.
Sym* Translator::routine_heading(Sym* routine, SymList* params, Sym* result) {
  routine->list = params;
  routine->type = small_set(result) ? syms.t_set : result;
  syms.unlink(params);
  if (result) syms.declaring = true;
  return routine;
}

// The C type of a function's result: strings and arrays are returned as pointers.
std::string Translator::result_c_type(Sym* routine) {
  Sym* t = routine->type;
  if (!t) return "void";
  if (t->kind == Kind::string) return "char*";
  if (t->kind == Kind::array) {
    Sym* b = SymTab::base(t);
    Sym* elem = b ? b->type : nullptr;
    return (elem ? elem->cname : std::string()) + "*";
  }
  return t->cname;
}

// The C function header: old style, parameter names first, their declarations after.
void Translator::routine_header(Sym* r) {
  out.emit("\nstatic %s %s(", result_c_type(r).c_str(), r->cname.c_str());
  const SymList* params = r->list;
  if (params)
    for (size_t i = 0; i < params->size(); ++i) {
      Sym* p = (*params)[i];
      out.emit("%s%s", i ? ", " : "", p->cname.c_str());
      if (open_array(p->type)) out.emit(", %s", p->type->text.c_str());
    }
  out.put(")\n");
  if (params)
    for (Sym* p : *params) {
      decl.write(p);
      if (open_array(p->type)) out.emit("%s %s; \n", syms.t_integer->cname.c_str(), p->type->text.c_str());
    }
  string_value_params = r->list;
}

void Translator::forward_declaration(Sym* r) {
  r->effects = true;  // until its body says otherwise
  if (r->type)
    out.emit("\nstatic %s %s();", result_c_type(r).c_str(), r->cname.c_str());
  else
    out.emit("\nstatic void %s();\n", r->cname.c_str());
}

void Translator::external_declaration(Sym* r) {
  r->effects = true;
  if (r->type) {
    report_warning("WARNING EXTERNAL not supported");
    out.emit("\nextern %s %s();\n", result_c_type(r).c_str(), r->cname.c_str());
  } else {
    report_warning("WARNING EXTERNAL not supported.");
    out.emit("\nextern void %s();", r->cname.c_str());
  }
}

void Translator::routine_start(Sym* routine, bool enter_scope_first) {
  if (enter_scope_first) {
    syms.scope_enter();
  } else {
    routine->code = 0;
  }
  routine_header(routine);
  current_routine = routine;
  routine->effects = false;
  syms.set_params(routine->list);
  if (!enter_scope_first) syms.scope_enter();
}

// routine_compound -> BEGN «rc_mark» statement_list ENDB
// A function's result travels in Fretval; string value parameters get private copies.
void Translator::routine_compound_start() {
  result_symbol = nullptr;
  result_ref = nullptr;
  Sym* r = current_routine;
  if (r && r->type) {
    result_symbol = syms.add("Fretval", "Fretval", Kind::variable);
    result_symbol->type = r->type;
    Sym* b = SymTab::base(r->type);
    if (b && b->kind == Kind::array) {
      static_result = true;
      out.put(" static ");
    }
    decl.write(result_symbol);
    if (b && b->kind == Kind::string) out.put("Fretval[0] = '\\0';\n");
    result_ref = new_ref();
    result_ref->refkind = RefKind::VAR_ID;
    result_ref->sym = result_symbol;
    result_ref->type = SymTab::base(r->type);
  }
  bool first = true;
  if (string_value_params)
    for (Sym* p : *string_value_params) {
      Sym* b = SymTab::base(p->type);
      if (!p->indirect && open_array(b))
        out.emit("XLT_ARR_PASS_BY_VALUE(%s,(%s+1)*sizeof(%s[0]));\n", p->cname.c_str(), b->text.c_str(),
                 p->cname.c_str());
      else if (!p->indirect && b && b->kind == Kind::array && p->type)
        out.emit("XLT_ARR_PASS_BY_VALUE(%s,sizeof(%s));\n", p->cname.c_str(), p->type->cname.c_str());
      if (p->indirect || !b || b->kind != Kind::string) continue;
      if (first) out.emit("%s;\n", rt::kInitStrPassByValue);
      first = false;
      out.emit("%s(%s,(%s+1));\n", rt::kStrPassByValue, p->cname.c_str(), b->text.c_str());
    }
  out.put("\n");
}

// A string result is copied out of the frame: each call has a value of its own, so two calls
// in one expression and recursive calls do not share it.
void Translator::routine_compound_end() {
  std::string leave = routine_return();
  out.put(leave == "return" ? "}\n" : leave + ";\n}\n");
  static_result = false;
}

// How the routine being translated returns: with its result when it is a function (exit
// leaves it the same way as its end).  The main program's body is an int function whose
// value the library's main does not use: exit there ends the program with status 0, as the
// end of the body does.
std::string Translator::routine_return() const {
  if (!current_routine) return "return 0";
  Sym* result = SymTab::base(current_routine->type);
  if (!result) return "return";
  return result->kind == Kind::string ? "return(XLTS_result(Fretval))" : "return(Fretval)";
}

void Translator::routine_body_end() {
  syms.declaring = true;
  if (result_symbol) syms.del(result_symbol);
  result_symbol = nullptr;
}

void Translator::routine_block_start() {
  local_level = true;
  block_lists_ = syms.lists_made();
  out.change_indent(+1);
}

void Translator::routine_block_end() {
  local_level = false;
  syms.release_lists(block_lists_);
  out.change_indent(-1);
}

void Translator::routine_end() {
  syms.scope_leave();
  current_routine = nullptr;
  result_ref = nullptr;
}

void Translator::routine_declaration_end() {
  out.put("\n\n");
  syms.set_params(nullptr);
}

}  // namespace xlat2
