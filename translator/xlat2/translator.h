// The state of one pass-two run: output, scanner, symbol table and the parser's switches.
// The grammar actions are methods of Translator, one call per action.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <string>

#include "emitter.h"
#include "pass2_lexer.h"
#include "scan_core.h"
#include "symtab.h"
#include "var_ref.h"

namespace xlat2 {

// An expression: its C text and its Pascal type.
struct Expr {
  std::string text;
  Sym* type = nullptr;
  std::string width;  // width text of a write or str argument; empty when none
};

// Index expressions collected inside brackets.
struct IndexList {
  std::string text;
  int count = 0;
};

class Translator : public scanner::Pass2Hooks {
 public:
  // `out` receives the C text, `messages` the progress lines and diagnostics.
  Translator(FILE* out, FILE* messages);

  // Reads `in` (display name `name`) to the end and writes the C program.
  void translate(FILE* in, bool owned, const std::string& name);

  // Diagnostics
  void report_warning(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  [[noreturn]] void report_fatal(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void report_syntax(const char* message, const char* expected);
  std::string write_position();

  // Pass2Hooks
  int classify(const std::string& word, scanner::TokenValue& v) override;
  [[noreturn]] void fatal(const std::string& message) override;

  // Owned values handed up the parser's stack live as long as the run.
  std::string* save(std::string text) { return &texts_.emplace_back(std::move(text)); }
  Expr* new_expr() { return &exprs_.emplace_back(); }
  VarRef* new_ref() { return &refs_.emplace_back(); }
  IndexList* new_index() { return &indexes_.emplace_back(); }

  scanner::Emitter out;
  scanner::ScanCore core;
  scanner::Pass2Lexer lexer;
  SymTab syms;
  FILE* messages;

  // Parser state
  bool global_section = false;
  bool in_var_section = false;
  bool local_level = false;
  bool main_prologue_pending = false;
  Sym* current_routine = nullptr;
  Sym* result_symbol = nullptr;
  VarRef* result_ref = nullptr;
  SymList* statics_list = nullptr;
  int type_depth = 0;
  bool syntax_list_open = false;

  bool assign_target = false;
  bool static_result = false;
  bool forward_warning = false;

  // The parser
  int parse();
  int next_token(void* value);  // yylex: fills the parser's value

  // Grammar actions: program level
  void program_heading(Sym* name, SymList* params);
  void mark_main1();
  void compound_open();
  void compound_close();

  // Declarations
  void section_start(bool global, bool var);
  void section_end();
  Sym* set_kind(Sym* sym, Kind kind);
  void plain_constant(Sym* sym, std::string* value);
  void typed_constant_value_start(Sym* type);
  void typed_constant(Sym* sym, Sym* type);
  void var_group_start(SymList* names);
  SymList* var_group(SymList* names, Sym* type);

  // Routines
  void param_group_start(SymList* names);
  SymList* param_group(SymList* names, Sym* type);
  SymList* var_params(SymList* group);
  Sym* routine_heading(Sym* routine, SymList* params, Sym* result);
  void routine_start(Sym* routine, bool enter_scope_first);
  void routine_compound_start();
  void routine_compound_end();
  void routine_body_end();
  void routine_block_end();
  void routine_end();
  void routine_declaration_end();

  // Types
  Sym* alias_of(Sym* type);
  Sym* forward_pointer(Sym* target);
  Sym* string_type(std::string* length);
  Sym* set_type();
  Sym* file_type(Sym* element);
  Sym* subrange_type(std::string* low, std::string* high);
  int record_start();
  Sym* record_type(SymList* fields, int saved_in_var_section);
  SymList* variant_tag(SymList* tag, Sym* tag_type);
  Sym* variant(std::string* label, SymList* fields);
  SymList* variant_part(SymList* tag, SymList* members);
  void type_definition(Sym* name, Sym* type);
  std::string* const_text_of(Sym* constant);

  // Designators
  VarRef* entire(Sym* sym, RefKind kind);
  VarRef* designator(VarRef* ref);
  VarRef* indexed(VarRef* head, IndexList* indexes);
  VarRef* field_of(VarRef* head, Sym* field);
  VarRef* deref(VarRef* head);
  VarRef* result_designator(bool field_follows);
  IndexList* index_add(IndexList* list);
  IndexList* index_join(IndexList* a, IndexList* b);

 private:
  std::deque<std::string> texts_;
  std::deque<Expr> exprs_;
  std::deque<VarRef> refs_;
  std::deque<IndexList> indexes_;
  int variant_counter_ = 0;
  SymList forward_list_;  // pointer targets not yet declared, oldest first
};

// Runs xlat2 with the given arguments (argv[0] is the program name); returns the exit status.
int xlat2_main(int argc, char** argv, FILE* std_out, FILE* std_err);

}  // namespace xlat2
