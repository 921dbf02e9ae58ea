// Grammar actions of the program, declaration, routine, type and designator productions.
#include <cstdio>
#include <cstdlib>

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
  if (statics_list && !statics_list->empty()) {
    out.put(
        "\n\n/*\n"
        " *    This function initialises static (global) variables\n"
        " *    such as strings and sets.\n"
        " *    This is needed as C cannot initialise variables with\n"
        " *    the result of a function which is required in order\n"
        " *    to emulate constant sets (and possibly strings).\n"
        " */\n"
        "static int XLT_initialise_statics()\n{\n");
    for (Sym* s : *statics_list)
      out.emit("   %s =\n      %s;\n", s->cname.c_str(),
               (s->kind == Kind::variable && !s->abs_text.empty() ? s->abs_text : s->text).c_str());
    out.put("}\n\n\n");
  }
  out.put("main (argc,argv)\nint argc;\nchar *argv[];\n");
  main_prologue_pending = true;
  local_level = true;
}

// main_compound -> BEGN «mc_mark» statement_list ENDB
void Translator::compound_open() {
  out.emit("%s{\n", out.indent().c_str());
  if (!main_prologue_pending) return;
  out.put("XLT_paramcount = argc - 1;\nXLT_paramstr = argv;\n");
  if (statics_list && !statics_list->empty()) out.put("XLT_initialise_statics();\n");
  out.put("XLT_setup_delay();\n");
  main_prologue_pending = false;
  if (!lexer.pending_cflag.empty()) {
    out.emit("CFLAG = %s;\n", lexer.pending_cflag.c_str());
    lexer.pending_cflag.clear();
  }
}

void Translator::compound_close() { out.emit("%s}\n", out.indent().c_str()); }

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
void Translator::plain_constant(Sym* sym, std::string* value) {
  sym->text = value ? *value : std::string();
  sym->cname = upr(sym->cname);
  syms.declaring = true;
}

// typed_constant_def -> new_constant_name ":" type_denoter EQ «tc_mark2» typed_const_value
void Translator::typed_constant_value_start(Sym* type) {
  syms.declaring = false;
  Sym* base = SymTab::base(type);
  if (base && base->kind == Kind::string) lexer.string_context = true;
}

void Translator::typed_constant(Sym* sym, Sym* type) {
  sym->type = type;
  sym->cname = lwr(sym->cname);
  lexer.string_context = false;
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
  forward_warning = false;
  return names;
}

// formal_group -> identifier_list «fs_mark» formal_type_opt
void Translator::param_group_start(SymList* names) {
  syms.make_vars(names, nullptr);
  syms.declaring = false;
}

SymList* Translator::param_group(SymList* names, Sym* type) {
  syms.set_type(type, names);
  syms.declaring = true;
  return names;
}

// formal_section -> VAR formal_group: passed as a pointer
SymList* Translator::var_params(SymList* group) {
  for (Sym* s : *group) s->indirect = true;
  return group;
}

// Parameters leave the chain; they are found through the routine from now on.
Sym* Translator::routine_heading(Sym* routine, SymList* params, Sym* result) {
  routine->list = params;
  routine->type = result;
  syms.unlink(params);
  if (result) syms.declaring = true;
  return routine;
}

void Translator::routine_start(Sym* routine, bool enter_scope_first) {
  if (enter_scope_first) syms.scope_enter();
  if (!enter_scope_first) routine->code = 0;
  current_routine = routine;
  syms.params = routine->list;
  if (!enter_scope_first) syms.scope_enter();
}

// routine_compound -> BEGN «rc_mark» statement_list ENDB
void Translator::routine_compound_start() {
  result_symbol = nullptr;
  result_ref = nullptr;
  Sym* r = current_routine;
  if (!r || !r->type) return;
  result_symbol = syms.add("Fretval", "Fretval", Kind::variable);
  result_symbol->type = r->type;
  static_result = r->type->kind == Kind::array || r->type->kind == Kind::string;
  result_ref = new_ref();
  result_ref->refkind = RefKind::VAR_ID;
  result_ref->sym = result_symbol;
  result_ref->type = SymTab::base(r->type);
}

void Translator::routine_compound_end() { static_result = false; }

void Translator::routine_body_end() {
  syms.declaring = true;
  if (result_symbol) syms.del(result_symbol);
  result_symbol = nullptr;
}

void Translator::routine_block_end() {
  local_level = false;
  out.change_indent(-1);
}

void Translator::routine_end() {
  syms.scope_leave();
  current_routine = nullptr;
  result_ref = nullptr;
}

void Translator::routine_declaration_end() { syms.params = nullptr; }

// type_or_type_id -> type_identifier: the definition only renames another type.
Sym* Translator::alias_of(Sym* type) {
  Sym* a = syms.add("", "", Kind::alias);
  a->type = type;
  return a;
}

// pointer_type -> "^" «ptr_mark2» Identifier: the target is declared later.
Sym* Translator::forward_pointer(Sym* target) {
  forward_list_.push_back(target);
  target->kind = Kind::forward_ref;
  Sym* p = syms.make_pointer(target);
  syms.declaring = true;
  forward_warning = true;
  return p;
}

Sym* Translator::string_type(std::string* length) {
  Sym* s = syms.add("", "", Kind::string);
  s->text = length ? *length : std::string();
  return s;
}

// Every set is the one set type; outside a VAR section a type of its own names it.
Sym* Translator::set_type() { return in_var_section ? syms.t_set : alias_of(syms.t_set); }

Sym* Translator::file_type(Sym* element) {
  Sym* f = syms.add("file", "FILE_INFO", Kind::file);
  f->type = element;
  return f;
}

// A bound written as a name stands for that constant's value.
Sym* Translator::subrange_type(std::string* low, std::string* high) {
  auto value_of = [this](const std::string& text) -> std::string {
    unsigned char c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    if (c && !isdigit(c) && !ispunct(c)) return syms.find(text)->text;
    return text;
  };
  return syms.make_subrange(value_of(*low), value_of(*high));
}

// record_type -> RECORD «rec_mark» field_list ENDB: fields are declared like variables.
int Translator::record_start() {
  syms.declaring = true;
  int saved = in_var_section;
  in_var_section = true;
  return saved;
}

Sym* Translator::record_type(SymList* fields, int saved_in_var_section) {
  Sym* r = syms.make_record(fields);
  in_var_section = saved_in_var_section;
  return r;
}

// variant_part -> CASE tag_field_opt «vp_mark1» type_identifier «vp_mark2» OF variant_list
SymList* Translator::variant_tag(SymList* tag, Sym* tag_type) {
  syms.declaring = false;
  if (tag) syms.make_vars(tag, tag_type);
  return tag;
}

// variant -> variant_labels «var_mark2» ":" "(" field_list ")" semicolon_opt
Sym* Translator::variant(std::string* label, SymList* fields) {
  const std::string& l = *label;
  int code = -1;
  if (!l.empty() && l[0] == '\'' && l.size() > 1) {
    code = static_cast<signed char>(l[1]);
    if (l[1] == '\\' && l.size() > 2 && l[2] != '\\') code = static_cast<int>(strtol(l.c_str() + 2, nullptr, 8));
  }
  char name[64];
  std::string record_name, member_name;
  if (code >= 1) {
    snprintf(name, sizeof name, "VNT%d_case_%d_type", variant_counter_, code);
    record_name = name;
    snprintf(name, sizeof name, "VNTcase_%d", code);
    member_name = name;
  } else {
    record_name = "VNT" + std::to_string(variant_counter_) + "_case_" + l + "_type";
    member_name = "VNTcase_" + l;
  }
  ++variant_counter_;
  Sym* rec = syms.make_record(fields);
  rec->cname = record_name;
  syms.set_name(rec, record_name);
  Sym* member = syms.add(member_name, member_name, Kind::variable);
  member->type = rec;
  syms.declaring = false;
  return member;
}

SymList* Translator::variant_part(SymList* tag, SymList* members) {
  Sym* u = syms.make_record(members);
  u->kind = Kind::var_records;
  std::string name = "VARIANT_type" + std::to_string(variant_counter_++);
  u->cname = name;
  syms.set_name(u, name);
  for (Sym* m : *members)
    if (m->type && m->type->list)
      for (Sym* f : *m->type->list) f->cname = "variant_part." + m->cname + "." + f->cname;
  Sym* part = syms.add("variant_part", "variant_part", Kind::variable);
  part->type = u;
  syms.declaring = true;
  return syms.list_add(tag, part);
}

// type_definition -> new_type_name «td_mark» EQ type_or_type_id
void Translator::type_definition(Sym* name, Sym* type) {
  // The bare word file gives the shared file type; its definition gets a record of its own.
  if (type == syms.t_file) type = alias_of(type);
  type->cname = name->cname;
  syms.set_name(type, name->name);
  if (forward_warning) {
    forward_warning = false;
    report_warning("WARNING assuming record forward reference.");
  }
  if (name->kind == Kind::untyped) syms.del(name);
  for (auto it = forward_list_.begin(); it != forward_list_.end(); ++it) {
    if ((*it)->cname == type->cname) {
      syms.resolve(*it, type);
      forward_list_.erase(it);
      break;
    }
  }
}

std::string* Translator::const_text_of(Sym* constant) { return save(constant->cname); }

// Designators: each piece knows the type of what it designates.
VarRef* Translator::entire(Sym* sym, RefKind kind) {
  VarRef* r = new_ref();
  r->refkind = kind;
  r->sym = sym;
  r->type = SymTab::base(sym->type);
  return r;
}

VarRef* Translator::designator(VarRef* ref) {
  syms.field_owner = ref;
  return ref;
}

// The element type after `count` indexes: each consumes one dimension of an array, and an
// index into a string gives a character.
static Sym* element_type(const SymTab& syms, Sym* type, int count) {
  size_t dims_used = 0;
  for (int i = 0; i < count && type; ++i) {
    type = SymTab::base(type);
    if (!type) break;
    if (type->kind == Kind::string) return syms.t_char;
    if (type->kind != Kind::array) return type;
    size_t dims = type->list && !type->list->empty() ? type->list->size() : 1;
    if (++dims_used >= dims) {
      type = type->type;
      dims_used = 0;
    }
  }
  return SymTab::base(type);
}

VarRef* Translator::indexed(VarRef* head, IndexList* indexes) {
  VarRef* r = new_ref();
  r->refkind = RefKind::ARR_REF;
  r->owner = head;
  r->index = indexes->text;
  r->type = element_type(syms, head->type, indexes->count);
  return r;
}

VarRef* Translator::field_of(VarRef* head, Sym* field) {
  VarRef* r = new_ref();
  r->refkind = RefKind::REC_REF;
  r->owner = head;
  r->field = field;
  r->type = SymTab::base(field->type);
  return r;
}

VarRef* Translator::deref(VarRef* head) {
  VarRef* r = new_ref();
  r->refkind = RefKind::PTR_REF;
  r->owner = head;
  Sym* t = SymTab::base(head->type);
  r->type = t ? SymTab::base(t->type) : nullptr;
  return r;
}

// The function's own name before "[", "." or "^" designates its result variable.
VarRef* Translator::result_designator(bool field_follows) {
  VarRef* r = result_ref;
  if (!r) r = new_ref();  // outside its own body the name designates nothing typed
  if (field_follows) syms.field_owner = r;
  return r;
}

IndexList* Translator::index_add(IndexList* list) {
  if (!list) list = new_index();
  ++list->count;
  return list;
}

IndexList* Translator::index_join(IndexList* a, IndexList* b) {
  a->count += b->count;
  return a;
}

}  // namespace xlat2
