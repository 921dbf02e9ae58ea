// The state of one pass-two run: output, scanner, symbol table and the parser's switches.
// The grammar actions are methods of Translator, one call per action.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "c_text.h"
#include "emitter.h"
#include "pass2_lexer.h"
#include "scan_core.h"
#include "value_arena.h"
#include "decl.h"
#include "symtab.h"
#include "var_ref.h"

namespace xlat2 {

// The bounds of an integer's value in C.
struct Span {
  long low, high;
};
constexpr Span kInt16{-32768, 32767};
constexpr Span kInt32{-2147483647L - 1, 2147483647L};

// An expression: its C text and its Pascal type.
struct Expr {
  CText text;
  Sym* type = nullptr;
  std::string width;  // width text of a write or str argument; empty when none
  // The result of an integer operation, which may leave the bounds of its operands' type.
  bool computed = false;
  // The bounds of an integer's value in C.  Turbo Pascal computes in 16 bits: where the C value
  // may have left -32768..32767, the Pascal value is its lowest 16 bits, which Translator::narrow
  // takes where they matter.  Sums and products stay in C's int while they fit in it, so that
  // one cut serves a whole chain of them.
  Span span = kInt16;
  // A value of the later versions' 32-bit arithmetic: a longint or a word, a constant beyond
  // 16 bits, or an operation with such an operand.  Its C value may leave the 32 bits (an
  // int64_t); narrow then takes its lowest 32 bits.
  bool wide = false;
  // The value of an integer constant expression (Turbo Pascal's, in 16 bits); its text then
  // has this value in C as well.
  std::optional<long> value;
  // The text is one C operand (a name, a call, a parenthesised expression): a cast can go in
  // front of it without parentheses.
  bool primary = false;
  // chr(code): the code's text, which ord gives back whole (chr cuts nothing in an expression).
  const std::string* chr_code = nullptr;
  Span chr_span = kInt16;
  // As an actual parameter: how many calls of the program's functions (and operations that
  // may end the program) had been read when the parameter was complete
  // (Translator::program_calls).
  long calls_seen = 0;
  // A variable's designator, not a value computed from it.
  bool designator = false;
};

// The actual parameters of a call, in order.
using ExprList = std::vector<Expr*>;

// The kind of a type with its aliases followed.
Kind base_kind(Sym* type);
// Integers, bytes and their subranges: the values Turbo Pascal computes with in 16 bits.
bool integral(Sym* type);
// The C type of an integer type ("short", "int32_t", "uint16_t", "int8_t", "unsigned char"),
// a subrange's from its bounds; empty for other types.
std::string int_c_type(Sym* type);
// longint, word and subranges beyond 16 bits: computed in 32 bits.
bool wide_type(Sym* type);
// The values of an integral type's C objects.
Span type_span_of(Sym* type);
// A real literal too small for Turbo Pascal's real (below 2^-128, about 2.9E-39) becomes 0.
void zero_tiny_real(std::string* text);
// Whether a built-in routine is one of those named.
bool builtin_named(const Sym* routine, std::initializer_list<std::string_view> names);
// The character code of a C character constant: 'a', '\\' or '\101'.
int char_code(const std::string& text);
// The bounds of an ordinal type a range check may compare with (none for integer).
struct Bounds {
  long low, high;
};
std::optional<Bounds> ordinal_bounds(Sym* type);
// The declared length of a string type as C text (255 when it has none).
std::string string_capacity(const Sym* string_type);
// A set type stored in fewer than 32 bytes (a TURBOSETn, its first and last byte in low and
// high), or null.
Sym* small_set(Sym* type);
// Both set types are small sets of the same bytes (the same C type).
bool same_set_bytes(Sym* a, Sym* b);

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
  bool program_done = false;   // the program's final "." has been read
  bool syntax_failed = false;  // a syntax error was reported before it
  std::string write_position();

  // -g: C line directives that name the Turbo Pascal source, from pass one's line maps (NAME.map
  // beside each file read: "LINE FILE" for each of its lines).  The C text that starts a line
  // after a token is read is preceded by the source line of that token's line.
  void use_line_maps();
  void source_line_of_token();
  struct LineMap {
    std::string name;                             // the file read
    std::vector<std::pair<int, int>> lines;       // source line, source_names_ entry
  };
  std::vector<LineMap> line_maps_;
  std::vector<std::string> source_names_;
  size_t current_map_ = 0;

  // Pass2Hooks
  int classify(std::string_view word, scanner::TokenValue& v) override;
  [[noreturn]] void fatal(const std::string& message) override;

  // Owned values handed up the parser's stack, made in arenas (see value_arena.h).
  std::string* save(std::string text) { return texts_.make(std::move(text)); }
  // The text of a left-recursive list or operator chain grows where it is: the action owns
  // the text on its left, and a copy per element would make a long list cost its square.
  std::string* extend(std::string* text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text->append(part);
    return text;
  }
  Expr* new_expr() { return exprs_.make(); }
  VarRef* new_ref() { return refs_.make(); }
  ExprList* new_args() { return args_.make(); }
  // A statement or declaration list opens; one more of its items has been reduced (with
  // `lookahead` the parser's look-ahead token, whose value must survive); the list closes.
  void open_list();
  void list_item_done(int lookahead);
  void close_list();
  Expr* expr(std::string text, Sym* type);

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
  int compound_depth = 0;       // compound statements open (the main body's own counts)
  int main_body_depth = 0;      // compound_depth inside the main body's own, else 0
  Sym* current_routine = nullptr;
  Sym* result_symbol = nullptr;
  VarRef* result_ref = nullptr;
  SymList statics_list;           // globals the statics initialiser assigns
  SymList* string_value_params = nullptr;
  int type_depth = 0;
  int anon_type_counter = 0;     // numbers INTER_ENUM, INTER_ARR and INTER_REC names
  scanner::SyntaxReport syntax;

  // The program has named a type of the later versions or written a constant beyond 16 bits:
  // pass one took it for one of those versions before {$XLT later}, which stands before the
  // main body, is read.
  bool later_values = false;
  bool later_mode() const { return later_values || lexer.later_version; }

  bool assign_target = false;
  bool static_result = false;
  bool forward_warning = false;

  // Registers of the constant just read
  Sym* const_type = nullptr;
  bool has_const_value = false;   // the constant was written as the name of another
  std::string const_value;
  std::string const_text;         // its text for evaluation: literal, character code, value

  DeclWriter decl{*this};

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
  void typed_constant(Sym* sym, Sym* type, std::string* value);
  // The type of the typed constant's value being read: an array or record constant opens,
  // a record's field is named, either closes.
  void tc_open();
  void tc_field(Sym* name);
  void tc_close();
  void var_group_start(SymList* names);
  SymList* var_group(SymList* names, Sym* type);
  void var_declaration(SymList* names);
  void absolute_declaration(SymList* names, std::string* target);
  std::string* absolute_variable(Sym* var);
  std::string* absolute_address(Expr* segment, Expr* offset);

  // Routines
  void param_group_start(SymList* names);
  SymList* param_group(SymList* names, Sym* type);
  SymList* var_params(SymList* group);
  SymList* const_params(SymList* group);
  Sym* open_array_type(Sym* element);
  int formal_type_depth = -1;  // the type depth of a parameter's type while it is read
  std::string open_array_args(const Sym* open, Expr* actual);
  Expr* open_array_bound(Sym* fn, ExprList* args);
  static bool open_array(const Sym* type) { return type && type->kind == Kind::array && type->open; }
  Sym* routine_heading(Sym* routine, SymList* params, Sym* result);
  std::string result_c_type(Sym* routine);
  void routine_start(Sym* routine, bool enter_scope_first);
  void routine_header(Sym* routine);
  void forward_declaration(Sym* routine);
  void external_declaration(Sym* routine);
  void routine_compound_start();
  void routine_compound_end();
  std::string routine_return() const;
  std::string string_target(const Expr* e) const;
  // Stops with "Type mismatch" when one of two types is a string or character and the other a
  // number, which Turbo Pascal refuses and C would not notice.
  void check_mix(Sym* a, Sym* b);
  void routine_body_end();
  void routine_block_start();
  void routine_block_end();
  void routine_end();
  void routine_declaration_end();

  // Types
  Sym* alias_of(Sym* type);
  Sym* forward_pointer(Sym* target);
  Sym* string_type(std::string* length);
  Sym* set_type(Sym* base);
  void set_value(Expr* e);
  std::string set_as(Expr* e, Sym* type);
  std::string set_initialiser(Sym* type, const std::string& text);
  std::string string_initialiser(Sym* string_type, const std::string& text);
  std::string constant_initialiser(Sym* type, const std::string& text);
  Sym* file_type(Sym* element);
  // Layout tables of typed files' components (layouts.cpp)
  std::string file_layout(Sym* element);
  // The layout of a variable's type written in place (a compound literal), when the variable's
  // bytes in Turbo Pascal differ from its C bytes (reals, strings, pointers); else empty.
  std::string block_layout(Sym* type);
  std::string c_type_name(Sym* type);
  Sym* subrange_type(std::string* low, std::string* high);
  Sym* name_enumeration(Sym* type);
  Sym* name_array(Sym* type);
  Sym* name_record(Sym* type);
  int record_start();
  Sym* record_type(SymList* fields, int saved_in_var_section);
  SymList* variant_tag(SymList* tag, Sym* tag_type);
  Sym* variant(std::string* label, SymList* fields);
  SymList* variant_part(SymList* tag, SymList* members);
  SymList* tag_field(Sym* word, bool known);
  void type_definition(Sym* name, Sym* type);

  // Constants
  std::string* sign_text(char sign);
  std::string* const_number(std::string* literal, Sym* type);
  std::string* const_signed(std::string* sign, std::string* number);
  std::string* const_char(std::string* literal);
  std::string* const_string(std::string* text);
  std::string* const_set(std::string* text);
  std::string* const_named(std::string* sign, Sym* constant);
  std::string* string_merge(std::string* a, bool a_char, std::string* b, bool b_char);
  std::string* set_make(std::string* elements);
  std::string* join(std::string* a, std::string* b);
  std::string* set_range(std::string* low, std::string* high);
  std::string* braces(std::string* text);

  // Designators and expressions
  VarRef* entire(Sym* sym, RefKind kind);
  VarRef* designator(VarRef* ref);
  std::string index_text(Sym* arrtype, Sym** elemtype, const std::string& indexes);
  Sym* index_declared_ = nullptr;  // the element type index_text reached, as declared
  std::string string_at_;          // the index of a string that index_text left to the caller
  VarRef* indexed(VarRef* head, std::string* indexes);
  VarRef* field_of(VarRef* head, Sym* field);
  VarRef* deref(VarRef* head);
  VarRef* result_designator(Sym* function, bool field_follows);
  Expr* variable_expr(VarRef* ref);
  Expr* mem_address(Expr* address, Expr* offset);
  Expr* memory(bool word, Expr* address);
  Expr* port(bool word, Expr* address);
  std::string* literal(std::string* text, Sym* type);
  Expr* literal_expr(std::string* text);
  Expr* parenthesised(Expr* e);
  Expr* size_of(Expr* e);
  Expr* size_of_type(Sym* type);
  Expr* type_cast(Sym* type, Expr* e);
  Expr* set_expr(std::string* text);
  Expr* signed_expr(std::string* sign, Expr* e);
  Expr* not_expr(Expr* e);
  Expr* multiply(Expr* l, int op, Expr* r);
  void narrow(Expr* e);
  void narrow32(Expr* e);
  // The type of a 32-bit result.
  void make_wide(Expr* e) {
    e->wide = true;
    if (integral(e->type) || !e->type) e->type = syms.t_longint;
  }
  void shift(Expr* l, bool left, Expr* r);
  void shift32(Expr* l, bool left, Expr* r);
  void arithmetic(Expr* l, int op, Expr* r);
  void bitwise(Expr* l, int op, Expr* r);
  void divide(Expr* l, int op, Expr* r);
  void real_operation(Expr* l, const char* call, Expr* r);
  Expr* add(Expr* l, int op, Expr* r);
  Expr* compare(Expr* l, int op, Expr* r);
  Expr* in_set(Expr* element, Expr* set);
  Expr* function_call(Sym* fn, ExprList* args);
  ExprList* arg_add(ExprList* list, Expr* e);
  std::string* write_format(Expr* width, Expr* decimals);
  Expr* with_width(Expr* e, std::string* width);

  // Calls
  std::string bi_letters(Sym* type);
  // `line_end` false leaves out the line end of writeln and readln (an item of a writeln
  // written on its own).
  std::string bi_args(Sym* routine, ExprList* args, bool line_end = true);
  Expr* bi_call(Sym* routine, ExprList* args);
  bool writes_after_calls(const ExprList* items) const;

  // Side effects of the routine being translated, so that a write whose items call functions
  // with effects can write its items in order (see bi_call).
  void note_effect() {
    if (current_routine) current_routine->effects = true;
  }
  bool changes_outside(const VarRef* target) const;
  bool effectful(const Sym* routine) const { return routine->effects || routine == current_routine; }
  VarRef* target_ref = nullptr;  // the designator of the assignment being read
  long write_start_calls = 0;    // program_calls when the last write or writeln was read
  std::string io_format;
  int io_items = 0;

  // Range checks under {$R+} (range_checks.cpp)
  bool range_checks() const { return lexer.range_checks; }
  std::optional<long> constant_value(const std::string& text);
  std::string checked_index(const std::string& piece, long lo, const std::string& hi);
  std::string checked_value(const Expr* value, Sym* to);
  std::string checked_result(const std::string& value, Bounds b);
  void range_check_result(const Sym* routine, const ExprList* args, Expr* call);

  // Statements
  int simple_statement_end(int label_wrote, int statement_wrote);
  int structured_statement_end();
  int label_prefix(std::string* label);
  std::string* number_label(std::string* digits);
  void assignment(Expr* target, Expr* value);
  Expr* result_target();
  void procedure_call(Sym* proc, ExprList* args);
  void goto_statement(std::string* label);
  void if_header(Expr* condition);
  void else_header();
  void while_header(Expr* condition);
  void nested_end();
  void case_head(Expr* selector);
  void case_label(std::string* constant);
  int case_range_start(std::string* low);
  void case_range_end(int low, std::string* low_text, std::string* high);
  void case_element_start();
  void case_element_end();
  void case_end();
  void case_else_start();
  void case_else_end();
  void repeat_start();
  void repeat_end(Expr* condition);
  void for_variable(const VarRef* ref);
  void for_header(std::string* var, Expr* first, Expr* last, bool down);
  void for_end(std::string* var, bool down);
  bool statement_pending = false;
  struct ForLoop {
    bool narrow;   // the control variable may not go past the final value: the loop ends at it
    int limit;     // the number of its UPPER_LIMIT variable
    bool integer;  // an integer control variable (else a byte, char, boolean or enumeration)
    Span values = kInt16;  // an integer control variable's values (a word's 0..65535)
  };
  std::vector<ForLoop> for_loops_;  // the open for statements, innermost last
  // The open loops, innermost last, for break and continue.  C's own break serves where no
  // switch of a CASE lies between it and its loop and nothing follows the loop's C statement;
  // else, and for a continue that must reach a for loop's end test, a goto jumps to a label
  // of the loop's own.
  enum class LoopKind { while_, repeat, for_plain, for_narrow };
  struct Loop {
    LoopKind kind;
    int id;
    int switches = 0;              // CASE statements open inside it
    bool break_label = false;      // a goto needs the label after the loop
    bool continue_label = false;   // or the one before its end test
  };
  std::vector<Loop> loops_;
  int loop_counter_ = 0;
  void loop_open(LoopKind kind) { loops_.push_back({kind, ++loop_counter_}); }
  void break_label(const Loop& loop);
  std::string loop_jump(bool is_break);
  void while_end();
  bool strlen_flag = false;
  int for_limit_counter = 0;

 private:
  std::string io_item(Expr* a, bool reading, std::string& text);
  std::string layout_row(Sym* type, const std::string& at);
  std::string layout_table(const std::string& rows);
  std::string record_layout(Sym* record, const std::string& prefix);
  int layout_counter_ = 0;     // numbers the XLT_layout tables
  bool layout_in_place_ = false;  // layout_table gives a compound literal instead of a table
  bool io_typed_file_ = false;  // the write or read being translated is one of a typed file
  void header(const std::string& text);
  const char* ind() const;

  struct ArenaMark {
    size_t texts, exprs, refs, args;
  };
  scanner::ValueArena<std::string> texts_;
  scanner::TokenValue token_value_;  // the token being read
  scanner::ValueArena<Expr> exprs_;
  scanner::ValueArena<VarRef> refs_;
  scanner::ValueArena<ExprList> args_;
  // Calls of the program's own functions read so far, and operations that may end the
  // program with a run-time error (real arithmetic, round, trunc, exp ..., copy, concat,
  // string '+'): the items of a write before them are written first.
  long program_calls = 0;
  std::vector<ArenaMark> list_marks_;  // one for each open list, innermost last
  size_t block_lists_ = 0;             // symbol lists made before the current routine block
  int variant_counter_ = 0;
  SymList forward_list_;  // pointer targets not yet declared, oldest first
  struct ConstPlace {
    Sym* type;      // the type of the value at this place, null when unknown
    size_t taken;   // an array's indexes already given by the enclosing lists
  };
  std::vector<ConstPlace> const_places_;
  void const_place_push(Sym* type, size_t taken);
};

// Runs xlat2 with the given arguments (argv[0] is the program name); returns the exit status.
int xlat2_main(int argc, char** argv, FILE* std_out, FILE* std_err);

}  // namespace xlat2
