// The state of one pass-one run: output streams, scanner, symbol table, the parser's switches
// and the nesting of routines.  The grammar actions are methods of Translator.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "emitter.h"
#include "pass1_lexer.h"
#include "scan_core.h"
#include "value_arena.h"
#include "symtab.h"
#include "var_ref.h"

namespace xlat1 {

struct ConstValue;

class Translator : public scanner::Pass1Hooks {
 public:
  // `out` receives the normalised Pascal, `progress` the start line, the line count and the
  // closing line, `errors` every diagnostic.
  Translator(FILE* out, FILE* progress, FILE* errors);
  ~Translator() override;

  // Reads `in` (display name `name`) to the end and writes the normalised program.
  void translate(FILE* in, bool owned, const std::string& name);

  // Diagnostics
  std::string position();
  void p1_message(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  [[noreturn]] void p1_fatal(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void p1_syntax(const char* message, const char* expected);

  // Pass1Hooks
  int classify(std::string_view word, scanner::TokenValue& v) override;
  [[noreturn]] void fatal(const std::string& message) override;
  void include_output_changed(FILE* out, bool opened, const std::string& name) override;

  // The parser
  int parse();
  void refuse_later_construct();
  void refuse_later_word(const std::string& name);
  [[noreturn]] void refuse_later(const char* what);
  int next_token(void* value);
  // Line map (xlat1 -m): the source line of the text written is the newest token's, or, for
  // a statement reduced with a look-ahead token read (`lookahead`), the token's before it.
  void statement_line(bool lookahead);
  int file_index(const std::string& name);
  std::vector<std::string> source_files;   // the line map's FILE numbers
  std::vector<std::string> output_files;   // the include outputs written
  bool describe_errors = false;            // -m: notes for the driver after a syntax error
  // Owned values handed up the parser's stack, made in arenas (see value_arena.h).
  std::string* save(std::string text) { return texts_.make(std::move(text)); }
  // The text of a left-recursive list or operator chain grows where it is: the action owns
  // the text on its left, and a copy per element would make a long list cost its square.
  std::string* extend(std::string* text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text->append(part);
    return text;
  }
  VarRef* new_ref() { return refs_.make(); }
  // A statement or declaration list opens; one more of its items has been reduced (with
  // `lookahead` the parser's look-ahead token, whose value must survive); the list closes.
  void open_list();
  void list_item_done(int lookahead);
  void close_list();

  scanner::Emitter out;  // p1_out
  scanner::ScanCore core;
  scanner::Pass1Lexer lexer;
  SymTab syms;
  FILE* errors;

  // Parser state
  int routine_count = 0;
  bool hoisting = false;
  bool external_seen = false;
  bool redeclared_heading = false;
  scanner::SyntaxReport syntax;
  bool program_done = false;   // the program's final "." has been read
  bool syntax_failed = false;  // a syntax error was reported before it

  // Writing
  void put(std::string_view text) { out.put(text); }
  static std::string join(const SymList* list, const char* separator);

  // Program and sections
  void program_heading(Sym* name, SymList* params);

  // Units (units.cpp).  The units of the program's own are read where a USES clause first
  // names them, as their files come: each unit's text is written into the program's
  // translation before the declarations that follow the clause.  Its level-0 names are
  // written with the unit's prefix; its implementation's names are seen by no other text; its
  // interface's names are seen by the texts that use it, where their own names hide them.
  // Interface routines are declared FORWARD, and the initialisation part becomes a routine
  // that the program's body calls first, in the order the units were read to their ends.
  void uses_clause(Sym* word, SymList* units);  // the program's (its first word is USES)
  void unit_uses(SymList* units);               // a unit's
  void unit_listed(Sym* name);                  // a name of a USES clause has been read
  void unit_heading(Sym* name);
  void interface_routine(Sym* routine);
  void unit_implementation();
  void unit_init_begin();
  void unit_end();
  void body_begun();  // a compound statement's BEGIN has been written
  Sym* long_string();
  Sym* long_string_result();
  Sym* open_array(Sym* element, const std::string& element_text);
  SymList* const_params(SymList* group);
  void section_hoist(const char* keyword);
  void section_end();

  // Declarations.  A name declared twice in one scope stops the run; so does a field named
  // twice in one record (its variants included), whose fields are a scope of their own.
  void declare(Sym* sym, const Sym* read_as = nullptr);
  [[noreturn]] void duplicate(const Sym* sym, const Sym* read_as = nullptr);
  void declare(const SymList* names);
  void field_scope_open() {
    field_scopes_.emplace_back();
    ++syms.record_depth;
  }
  void field_scope_close() {
    if (!field_scopes_.empty()) field_scopes_.pop_back();
    if (syms.record_depth > 0) --syms.record_depth;
  }
  void declare_fields(const SymList* names);
  Sym* new_constant(Sym* sym);
  Sym* new_type(Sym* sym);
  Sym* redeclared_type_name(Sym* old);
  void type_definition(Sym* name, Sym* type);
  std::string* label_decl_name(Sym* sym);
  std::string* sign_join(std::string* sign, const std::string& text);
  std::string* named_value(std::string* sign, Sym* constant);
  std::string* char_bound(std::string* literal);
  Sym* named_type(Sym* type, const std::string& oname, Kind kind, Sym* element);
  Sym* enumeration(SymList* names);
  Sym* variant_tag_type(SymList* tag, Sym* type);
  SymList* variant_part(SymList* tag, SymList* variants);
  SymList* tag_field(Sym* name);
  Sym* tag_type = nullptr;  // the tag type of the variant part being read

  // Routines and their nesting
  void nest_open(bool function);
  Sym* routine_name_new(Sym* sym);
  Sym* routine_name_known(Sym* old, bool function);
  void routine_heading(Sym* routine, SymList* params, Sym* result, bool known);
  static bool same_heading(const Sym* routine, const SymList* params, const Sym* result);
  void forward_body(Sym* function);
  void nest_begin(Sym* routine);
  void nest_merge(Sym* routine, bool declaration_only = false);
  void routine_stack_pop();
  void note_uplevel(Sym* variable);
  int nest_depth = 0;

  // Statements and expressions
  std::string ref_text(const VarRef* ref);
  VarRef* entire(Sym* sym, RefKind kind);
  VarRef* designator(VarRef* ref);
  VarRef* indexed(VarRef* head, std::string* indexes);
  VarRef* field_of(VarRef* head, Sym* field);
  VarRef* deref(VarRef* head);
  VarRef* parenthesised(std::string* expression);
  // Type casts: T(e) (cast_head); as a factor, a value (T's C cast) or, of a variable whose
  // bytes T takes (an untyped VAR parameter, a structured type on either side), that variable
  // seen as T; before a selector or ":=", always the variable seen as T (cast_variable).
  CastHead* cast_head(Sym* type, std::string* expression);
  std::string* cast_factor(CastHead* cast);
  VarRef* cast_variable(CastHead* cast);
  std::string* variable_text(VarRef* ref);
  std::string* call_text(Sym* routine, std::string* params);
  void with_push(VarRef* ref);
  // A name of the later versions is used: the program is one of theirs.
  void later_use(const Sym* sym) {
    if (syms.later_name(sym)) later_version_ = true;
  }
  int loop_depth = 0;  // the loops open around the statement being read
  void with_end();
  int with_depth = 0;
  void routine_body_start();
  void with_note_assigned(const std::string& target) { with_event(target, false); }
  void main_body_start();
  void program_end();
  void var_type_start();
  void var_type_end(Sym* type);

  // Constant expressions and low/high (consts.cpp)
  std::string* const_value(std::string* text, bool by_value);
  std::string* const_nil();
  void note_record_size(const std::string& params);
  void note_constant(Sym* c);
  void note_typed_constant(Sym* c) { typed_constants_.insert(c); }
  void note_factor(const std::string& text, Sym* type, bool is_type, int taken = 0);
  std::string* low_high(Sym* routine, std::string* params);
  std::optional<ConstValue> const_name_value(const std::string& oname);
  const Sym* const_enum_type(const std::string& name);
  std::optional<int64_t> const_sizeof(const std::string& name);
  Sym* subrange(const std::string& low, const std::string& high);
  std::optional<int64_t> const_ordinal(const std::string& text);

 private:
  struct Level {
    FILE* stream = nullptr;    // the stream that was current when this level was left
    std::string temp_name;     // the temporary file of the routines at this level
    FILE* temp = nullptr;      // open from the first routine at this level to the end
    char* text = nullptr;      // what `temp` holds (it writes into memory)
    size_t text_size = 0;
    Sym* routine = nullptr;    // the routine whose heading was read at this level
    char range_switch = 0;     // the lexer's R switch when that heading was complete
  };
  static constexpr int kMaxNest = 16;
  Level levels_[kMaxNest + 1];
  std::vector<int> routine_levels_;  // scope level of each routine on the stack
  struct RoutineNames {
    bool filled = false;
    std::unordered_set<std::string> set;
  };
  std::vector<RoutineNames> routine_names_;  // of each routine on the stack, for note_uplevel
  std::vector<std::unordered_set<std::string>> field_scopes_;  // of the records being read
  // Where the new names that may repeat a name of their scope were read, for the diagnostic
  // if they do (it is given once the declaration is complete).
  std::unordered_map<const Sym*, std::string> name_positions_;

  // The output of an outermost routine (its nested routines, its own text and the sections
  // hoisted meanwhile) is held in memory until it is complete: only then are the added
  // parameters of every routine inside it known, for headings and calls alike.  Markers stand
  // for them: "\1" index kind ... "\2", kind H a heading's added parameters (the held
  // character follows "\3"), F a FORWARD declaration if one is needed, P and N a call with and
  // without parameters (they follow "\3"), T the type written in place in a routine's VAR
  // section, D the place of its TYPE definition, written when a routine nested in that one
  // receives a variable of the type as a parameter and so needs the type's name.
  struct RoutineInfo {
    int depth = 0;                // nesting depth of its heading, 1 for the outermost
    int scope_level = 0;          // scope level of its parameters and locals
    std::vector<Sym*> callees;    // routines nested in an outermost routine that it calls
    bool called_open = false;     // called from a routine nested in it: needs a FORWARD
    std::string forward_text;     // that FORWARD declaration
    long body_offset = -1;        // where its body starts in its temporary file
  };
  // A WITH on a designator that may reach another record later (a[i], p^) is written with
  // markers (kinds W, V and E); when the body is complete and may have changed the designator
  // (it assigns or passes one of its names, or calls a routine of the program), the record is
  // found once through a pointer variable, else the designator is repeated as usual.
  struct WithTemp {
    std::string text;                 // the designator
    std::string decls;                // the variables that keep it
    std::string setup;                // their assignments
    std::string bound;                // the designator through them
    std::unordered_set<std::string> names;  // the words of the designator
    int depth = 0;                    // the WITH depth that it belongs to
    bool needed = false;
    bool open = true;
  };
  std::vector<WithTemp> with_temps_;
  std::vector<size_t> body_with_temps_;  // those of the body being read
  // The variables that type casts of variables make in the body being read: "T|v" to its name.
  std::unordered_map<std::string, Sym*> cast_temps_;
  std::deque<CastHead> cast_heads_;
  size_t cast_count_ = 0;  // the casts' variables of the bodies read before
  struct IncludeContext {
    bool hoisting;  // a CONST or TYPE section was being written when the include began
    int depth;      // at this nesting depth
    std::string name;  // its output
    FILE* stream;      // open until the include ends
  };
  std::vector<IncludeContext> open_includes_;
  // The include outputs written while output is held: their markers are resolved with the
  // held output, from the offset where the held part begins.
  struct HeldInclude {
    std::string name;
    FILE* stream;  // null once the include has ended
    long from;
  };
  std::vector<HeldInclude> held_includes_;
  void hold_open_includes();
  void resolve_held_includes();
  std::string with_temp_section();
  void with_event(const std::string& text, bool any);
  bool with_binding(VarRef* ref, const std::string& text, const std::string& temp, WithTemp& w);
  std::unordered_map<const Sym*, RoutineInfo> routine_info_;
  std::vector<Sym*> call_targets_;  // the routines (or types) that markers name, by index
  size_t var_type_marker_ = SIZE_MAX;  // the T marker of the VAR declaration being read
  std::string var_type_text_;       // its type as written
  std::unordered_map<const Sym*, std::string> type_texts_;  // in-place types that may need a name
  std::unordered_map<const Sym*, std::string> type_names_;  // and the names given
  int type_count_ = 0;
  Sym* long_string_type_ = nullptr;    // the type name for functions that return STRING
  bool later_version_ = false;         // a construct of the later Turbo versions was met
  std::unordered_map<std::string, Sym*> constants_;  // the program's constants by spelling
  std::unordered_set<const Sym*> typed_constants_;
  int const_depth_ = 0;
  std::string last_factor_text_;
  Sym* last_factor_type_ = nullptr;
  bool last_factor_is_type_ = false;
  int last_factor_taken_ = 0;  // of the array's indexes
  const Sym* constant_named(const std::string& oname);
  static std::string literal_of(const ConstValue& v);
  // Units: each one met, by number less one; the texts being read (the program first, then
  // each unit whose text is open, innermost last); the routines that start the units.
  struct UnitInfo {
    std::string name;      // lower case
    std::string spelling;  // as the first clause that names it spells it
    std::string file;      // its file's display name
    enum class State { interface, implementation, done } state = State::interface;
    std::vector<Sym*> interface;  // its interface's names, newest first
  };
  struct UsesEntry {
    Sym* name;
    int line;
  };
  struct ModuleFrame {
    int16_t unit = 0;               // 0: the program
    std::vector<Sym*> hidden;       // its user's names, out of the chain while it is read
    std::vector<UsesEntry> queue;   // the units its clause being read names, and the next
    size_t next = 0;
    std::string clause_file;        // where that clause is
    scanner::Pass1Lexer::Switches switches;  // its user's switches
    char range_switch = 0;
    bool control_chars = true;
    Sym* init = nullptr;            // its initialisation routine, while its body is read
    std::vector<std::string> used;  // the units its clauses name, and itself: qualifiers
  };
  std::deque<UnitInfo> units_;
  std::vector<ModuleFrame> frames_;
  std::vector<std::string> init_calls_;
  bool main_body_open_ = false;      // the program's BEGIN is the next one written
  std::unordered_map<const Sym*, int> unit_lines_;  // of the names in the clause being read
  std::string program_dir_;          // where the program is, and its units
  void uses_names(SymList* units);
  int qualified(std::string_view word, scanner::TokenValue& v);
  void advance_uses();
  void open_unit(UnitInfo& unit);
  void use_interface(const UnitInfo& unit);
  std::string unit_file(const std::string& name) const;
  std::string spelling(const std::string& file, int line, const std::string& name) const;
  [[noreturn]] void unit_fatal(const std::string& file, int line, const std::string& message);
  long params_start_ = -1;             // where a redeclared heading's parameter list begins
  FILE* params_stream_ = nullptr;      // in this stream
  static bool needs_type_name(const Sym* type);
  FILE* block_out_ = nullptr;       // the memory stream of the open outermost routine
  char* block_buf_ = nullptr;
  size_t block_size_ = 0;
  FILE* block_dest_ = nullptr;      // where it goes when complete
  std::string marker(char kind, Sym* r, const std::string& inside);
  // The buffer of a closed memory stream, given back to the C library when done with.
  struct HeldText {
    std::unique_ptr<char, decltype(&free)> buffer{nullptr, &free};
    size_t size = 0;
    std::string_view view() const { return buffer ? std::string_view(buffer.get(), size) : std::string_view(); }
  };
  HeldText take_held_output();
  std::string added_params(Sym* r, int& held, bool warn);
  std::string resolved(std::string_view text);
  void put_resolved(std::string_view text);
  size_t resolve_from(std::string_view text, size_t i, std::string& out, bool inner);
  std::string final_call(Sym* r, const std::string* params);
  void flush_block();
  std::vector<const VarRef*> ref_pieces_;      // ref_text's work list, kept for its capacity
  std::vector<int> with_depths_;     // the WITH depth of each entry of the WITH list
  struct ArenaMark {
    size_t texts, refs;
  };
  scanner::ValueArena<std::string> texts_;
  scanner::TokenValue token_value_;  // the token being read
  int last_token_ = 0;               // the newest token read
  int prev_token_ = 0;               // and the one before it
  int last_line_ = 0, prev_line_ = 0;  // their source lines
  int last_file_ = 0, prev_file_ = 0;  // and files (source_files numbers)
  // The designator that the newest variable factor was made from, and its text.
  VarRef* factor_ref_ = nullptr;
  const std::string* factor_text_ = nullptr;
  std::string factor_copy_;
  scanner::ValueArena<VarRef> refs_;
  std::vector<ArenaMark> list_marks_;  // one for each open list, innermost last
};

// Removes the temporary files that exist now; safe in a signal handler.
void remove_temporary_files();

// Runs xlat1 with the given arguments (argv[0] is the program name); returns the exit status.
int xlat1_main(int argc, char** argv, FILE* std_out, FILE* std_err);

}  // namespace xlat1
