#include "translator.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <cstring>

namespace xlat1 {

// The names of the temporary files that exist, for a signal handler: fixed storage, written
// before a file is made and cleared after it is removed.
namespace {
constexpr int kTempSlots = 17;
char temp_names[kTempSlots][16];
volatile sig_atomic_t temp_used[kTempSlots];
}  // namespace

void remove_temporary_files() {
  for (int i = 0; i < kTempSlots; ++i)
    if (temp_used[i]) unlink(temp_names[i]);
}

Translator::Translator(FILE* main_out, FILE* progress, FILE* errors)
    : out(main_out), core(out, progress), lexer(core, *this), errors(errors) {
  syms.routine_name = &core.routine_name;
  syms.message = [this](const std::string& text) { p1_message("%s", text.c_str()); };
  syms.note_uplevel = [this](Sym* v) { note_uplevel(v); };
  syms.read_char = [this] { return lexer.read_char(); };
  syms.unread_char = [this](int c) { lexer.unread_char(c); };
  core.input_read = [this](std::string_view block) { syms.prefetch(block); };
  levels_[0].stream = main_out;
  lexer.whole_constants = &later_version_;
}

// Temporary files of routines still open when the run ends early are closed and removed.
Translator::~Translator() {
  // Output still held when the run ends early is written as far as it goes.  The current
  // stream stays as it is: the scanner closes the include output it finds there.
  if (block_out_) {
    fclose(block_out_);
    block_out_ = nullptr;
    try {
      std::string text = resolved(std::string(block_buf_ ? block_buf_ : "", block_size_));
      if (block_dest_) fwrite(text.data(), 1, text.size(), block_dest_);
    } catch (...) {
    }
  }
  free(block_buf_);
  for (int d = 1; d <= kMaxNest; ++d) {
    if (levels_[d].temp) fclose(levels_[d].temp);
    free(levels_[d].text);
    if (!levels_[d].temp_name.empty()) unlink(levels_[d].temp_name.c_str());
    if (d < kTempSlots) temp_used[d] = 0;
  }
}

void Translator::translate(FILE* in, bool owned, const std::string& name) {
  size_t slash = name.rfind('/');
  program_dir_ = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
  frames_.assign(1, ModuleFrame{});
  core.open_main(in, owned, name);
  fputs("Pass one - Translating.\n", core.messages());
  syms.predeclare();
  parse();
}

// The position prefix: file and line, then up to 20 characters of the current token.
std::string Translator::position() {
  std::string prefix = "file (" + core.file_name() + ") line " + std::to_string(core.diagnostic_line());
  std::string near = core.near_text();
  // For the driver (-m): the token's column.
  if (describe_errors && !near.empty()) prefix += " column " + std::to_string(core.diagnostic_column());
  if (!near.empty()) prefix += " near \"" + near + "\"";
  return prefix + ": ";
}


void Translator::p1_message(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = position() + scanner::format_text(fmt, ap);
  va_end(ap);
  fputs(text.c_str(), errors);
}

void Translator::p1_fatal(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = "[fatal error] " + position() + scanner::format_text(fmt, ap) + "\n";
  va_end(ap);
  throw scanner::FatalError(text);
}

void Translator::fatal(const std::string& message) { p1_fatal("%s", message.c_str()); }

// A message alone; or, name by name, the "expecting:" list closed by a call with neither.
// A syntax error fails the run, except in text after the program's final "." (which Turbo
// Pascal ignores).
void Translator::p1_syntax(const char* message, const char* expected) {
  if (!program_done) syntax_failed = true;
  syntax.report(errors, [this] { return "[error] " + position(); }, message, expected);
  // Named for the driver (-m): a name that nothing declares, where a declared one is expected.
  if (describe_errors && !program_done && !message && !expected && last_token_ == scanner::p1::Identifier && token_value_.sym)
    fprintf(errors, "[note] %sundeclared name\n", position().c_str());
}

void Translator::statement_line(bool lookahead) {
  if (lookahead) out.set_source_line(prev_line_, prev_file_);
}

int Translator::file_index(const std::string& name) {
  if (static_cast<size_t>(last_file_) < source_files.size() && source_files[last_file_] == name) return last_file_;
  for (size_t i = 0; i < source_files.size(); ++i)
    if (source_files[i] == name) return static_cast<int>(i);
  source_files.push_back(name);
  return static_cast<int>(source_files.size() - 1);
}

int Translator::classify(std::string_view word, scanner::TokenValue& v) {
  // A name right after a designator's "." must be one of its record's fields.
  if (syms.field_owner && !syms.declaring && !(syms.routine_name && *syms.routine_name) &&
      !SymTab::field(SymTab::base(syms.ref_type(syms.field_owner)), word) && word != "integer" &&
      word != "char" && word != "real" && word != "boolean")
    p1_fatal("Unknown field (%s).", std::string(word).c_str());
  // A unit's name and "." before a name: the name as that unit's interface declares it.
  if (frames_.size() > 0 && !frames_.back().used.empty() && !syms.declaring && !syms.field_owner &&
      !(syms.routine_name && *syms.routine_name))
    for (const std::string& unit : frames_.back().used)
      if (unit == word) {
        if (int token = qualified(word, v)) return token;
        break;
      }
  Sym* sym = nullptr;
  int token = syms.classify(word, &sym);
  v.sym = sym;
  // Naming an integer type of the later versions (or maxlongint) makes the program one of theirs;
  // their routines do where they are used (later_use).
  if (sym && (sym == syms.t_longint || sym == syms.t_word || sym == syms.t_shortint || sym == syms.c_maxlongint))
    later_version_ = true;
  // A new name that may repeat one of its scope or of its record, or a known name after
  // PROCEDURE or FUNCTION: where it was read is kept for the diagnostic.
  if (token == scanner::p1::Identifier
          ? syms.clash(sym, true) || (!field_scopes_.empty() && field_scopes_.back().count(sym->name))
          : syms.routine_name && *syms.routine_name)
    name_positions_[sym] = position();
  return token;
}

// An include file opens or ends (`stream` is then the include's output or its parent's).  In
// the main program, while a CONST or TYPE section is written, the include's output stands in
// for the level's stream, so that the section goes on in the include file.  In a routine, a
// section goes where hoisted sections go and the routine's own text to its file, whichever of
// the two the include began or ended in.
void Translator::include_output_changed(FILE* stream, bool opened, const std::string& name) {
  if (opened) {
    output_files.push_back(name);
    open_includes_.push_back({hoisting, nest_depth, name, stream});
    if (block_out_) held_includes_.push_back({name, stream, 0});
    if (nest_depth == 0 && hoisting) levels_[0].stream = stream;
    return;
  }
  IncludeContext began = open_includes_.empty() ? IncludeContext{hoisting, nest_depth, "", nullptr} : open_includes_.back();
  if (!open_includes_.empty()) open_includes_.pop_back();
  for (HeldInclude& h : held_includes_)
    if (h.stream && h.stream == began.stream) h.stream = nullptr;
  if (nest_depth == 0) {
    if (hoisting) levels_[0].stream = stream;
    return;
  }
  if (began.depth != nest_depth) return;
  if (hoisting && !began.hoisting) {
    // A section began inside the include: the routine goes on in the include's parent.
    levels_[nest_depth].stream = stream;
    out.set_stream(levels_[0].stream);
  } else if (!hoisting && began.hoisting) {
    // The section ended inside the include: the routine's text goes on in its own file.
    out.set_stream(levels_[nest_depth].stream);
  }
}

std::string Translator::join(const SymList* list, const char* separator) {
  std::string text;
  if (list)
    for (const ListNode& n : *list) text += (text.empty() ? "" : separator) + n.sym->oname;
  return text;
}

// nest_open: each routine is written aside and reaches the main output when it is complete,
// after the routines nested in it.  Each nesting level has a temporary file of its own, made
// by the first routine at that level (so a folder where none can be made stops the run as
// before), and a stream in memory that the routines at that level write from the start (file
// calls per routine would cost more than the rest of the work).
void Translator::nest_open(bool function) {
  if (2 * core.include_depth() + nest_depth > kMaxNest || nest_depth == kMaxNest)
    p1_fatal(function ? "Function nested too deeply" : "Procedure nested too deeply");
  levels_[nest_depth].stream = out.stream();
  if (nest_depth == 0) {
    block_dest_ = out.stream();
    block_out_ = open_memstream(&block_buf_, &block_size_);
    if (!block_out_) p1_fatal("Out of memory for a routine's text");
    levels_[0].stream = block_out_;
    hold_open_includes();
  }
  ++nest_depth;
  Level& level = levels_[nest_depth];
  if (!level.temp) {
    char name[] = "TCXXXXXX";
    int fd = mkstemp(name);  // a new file: never one that exists already
    if (fd >= 0 && nest_depth < kTempSlots) {
      snprintf(temp_names[nest_depth], sizeof temp_names[nest_depth], "%s", name);
      temp_used[nest_depth] = 1;
    }
    if (fd >= 0) close(fd);
    FILE* temp = fd >= 0 ? open_memstream(&level.text, &level.text_size) : nullptr;
    if (!temp) {
      --nest_depth;
      p1_fatal("Cannot create temporary file [%s]", name);
    }
    level.temp_name = name;
    level.temp = temp;
  } else if (fseek(level.temp, 0, SEEK_SET) != 0) {
    --nest_depth;
    p1_fatal("Cannot create temporary file [%s]", level.temp_name.c_str());
  }
  out.set_stream(level.temp);
  put(function ? "\nFUNCTION " : "\nPROCEDURE ");
}

// A routine's heading is complete.
void Translator::nest_begin(Sym* routine) {
  put(";\n");
  RoutineInfo& info = routine_info_[routine];
  levels_[nest_depth].range_switch = lexer.range_switch;
  syms.pinned.insert(routine);
  routine->declared = true;
  info.depth = nest_depth;
  info.scope_level = syms.level();
  if (levels_[0].stream) fputs(marker('F', routine, "").c_str(), levels_[0].stream);
  syms.routine_push(routine);
  routine_levels_.push_back(syms.level());
  routine_names_.emplace_back();
}

void Translator::routine_stack_pop() {
  if (syms.routine_stack.empty()) return;
  syms.routine_pop();
  routine_levels_.pop_back();
  routine_names_.pop_back();
}

// A variable of an enclosing routine is used: every routine between its owner and here
// receives it as an added VAR parameter.
void Translator::note_uplevel(Sym* v) {
  if (!v || v->kind != Kind::variable) return;
  for (size_t i = syms.routine_stack.size(); i-- > 0;) {
    if (v->level >= routine_levels_[i]) return;
    Sym* r = syms.routine_stack[i];
    // The names of the routine's parameter list, gathered when it is first extended.
    RoutineNames& names = routine_names_[i];
    if (!names.filled && r->list)
      for (const ListNode& n : *r->list) names.set.insert(n.sym->oname);
    names.filled = true;
    if (names.set.insert(v->oname).second) r->list = syms.list_add(r->list, v, true);
  }
}

// nest_merge: the routine's text joins the output of its outermost routine, its heading
// extended by the added parameters when that one is complete.
void Translator::nest_merge(Sym* r, bool declaration_only) {
  Level& level = levels_[nest_depth];
  FILE* temp = level.temp;
  out.set_stream(levels_[0].stream);
  // The stream may hold an earlier, longer routine after this one's text.
  long left = ftell(temp);
  if (left < 0 || fflush(temp) != 0 || !level.text || static_cast<size_t>(left) > level.text_size)
    p1_fatal("Cannot read temporary file [%s]", level.temp_name.c_str());
  // The routine's text as its stream holds it, or with the WITH statements' variables added.
  std::string_view text(level.text, static_cast<size_t>(left));
  std::string with_vars;
  RoutineInfo& info = routine_info_[r];
  if (!body_with_temps_.empty() && info.body_offset >= 0 && info.body_offset <= left) {
    with_vars = text;
    with_vars.insert(static_cast<size_t>(info.body_offset), with_temp_section());
    text = with_vars;
  }

  std::string lead;
  if (redeclared_heading) {
    if (syms.graphics_routine(r->name) && external_seen) {
      if (r->oname.size() >= 5) r->oname.erase(0, 5);
      lead = "\n{  ";
    } else {
      redeclared_heading = false;
    }
  }
  external_seen = false;

  // The heading up to the first "(", ":" or ";", or with its parameter list up to the ")".
  std::string head;
  std::string_view rest;  // the routine's text after the heading, in `text`
  int held = 0;
  size_t i = text.find_first_of("(:;");
  if (i != std::string::npos && text[i] == '(') i = text.find(')', i + 1);
  head = text.substr(0, i == std::string::npos ? text.size() : i);
  if (i != std::string::npos) {
    held = static_cast<unsigned char>(text[i]);
    rest = text.substr(i + 1);
  }
  std::string held_text = held ? std::string(1, static_cast<char>(held)) : std::string();
  const std::string tail = redeclared_heading ? ";   }\n" : ";\n";
  redeclared_heading = false;
  // A nested routine's text comes before its enclosing routine's: it starts with the R switch
  // in force at its heading, and the switch of the enclosing routine's heading is restored
  // after it.
  const char range_switch = levels_[nest_depth].range_switch;
  if (nest_depth > 1 && range_switch) put(std::string("\n{$R") + range_switch + "}");
  put(lead);
  if (!declaration_only && !r->forward && info.called_open) {
    // Called from a routine nested in it, which comes first: declared FORWARD where its
    // heading was read, and written here with its name alone.
    size_t e = rest.find(";\n");
    e = e == std::string::npos ? rest.size() : e + 2;
    info.forward_text = head + marker('H', r, held_text) + std::string(rest.substr(0, e)) + " FORWARD ;\n";
    size_t blank = head.find(' ');
    put(head.substr(0, blank == std::string::npos ? head.size() : blank + 1) + r->oname + ";\n");
    put(rest.substr(e));
  } else {
    // The body of a routine declared FORWARD takes its parameters from that declaration.
    put(head + (declaration_only || !r->forward ? marker('H', r, held_text) : held_text));
    put(rest);
  }
  put(tail);
  if (!declaration_only) r->bodied = true;
  if (nest_depth > 1) {
    const char outer = levels_[nest_depth - 1].range_switch ? levels_[nest_depth - 1].range_switch : '-';
    if (lexer.range_switch && lexer.range_switch != outer) put(std::string("{$R") + outer + "}\n");
  }
  syms.scope_leave(r);
  name_positions_.clear();  // their records may be made again
  --nest_depth;
  if (nest_depth == 0) flush_block();
  out.set_stream(levels_[nest_depth].stream);
}

// The VAR section of the pointer variables that the WITH statements of a body use.
std::string Translator::with_temp_section() {
  std::string text;
  for (size_t i : body_with_temps_)
    if (with_temps_[i].needed) text += with_temps_[i].decls;
  body_with_temps_.clear();
  return text.empty() ? text : "\nVAR\n" + text;
}

void Translator::routine_body_start() {
  cast_count_ += cast_temps_.size();
  cast_temps_.clear();
  if (!syms.routine_stack.empty()) routine_info_[syms.routine_stack.back()].body_offset = ftell(out.stream());
}

// The main program's body is held like a routine, for the WITH pointer variables it may need.
void Translator::main_body_start() {
  main_body_open_ = true;
  cast_count_ += cast_temps_.size();
  cast_temps_.clear();
  if (block_out_) return;
  block_dest_ = out.stream();
  block_out_ = open_memstream(&block_buf_, &block_size_);
  if (!block_out_) p1_fatal("Out of memory for the program's text");
  levels_[0].stream = block_out_;
  out.set_stream(block_out_);
  hold_open_includes();
}

void Translator::program_end() {
  if (!block_out_) return;
  HeldText text = take_held_output();
  if (!body_with_temps_.empty()) put(with_temp_section());
  // A program written for a later Turbo version is told apart for pass two: the run time
  // writes its reals in that version's layouts.
  if (later_version_) put("\n{$XLT later}\n");
  put_resolved(text.view());
  resolve_held_includes();
}

// The include files open when output starts to be held may receive markers from then on.
void Translator::hold_open_includes() {
  for (const IncludeContext& c : open_includes_) {
    if (!c.stream) continue;
    fflush(c.stream);
    held_includes_.push_back({c.name, c.stream, ftell(c.stream)});
  }
}

// The markers written into include outputs while output was held are replaced, as in the held
// output itself.
void Translator::resolve_held_includes() {
  for (const HeldInclude& h : held_includes_) {
    if (h.stream) fflush(h.stream);
    FILE* f = fopen(h.name.c_str(), "rb");
    if (!f) continue;
    std::string text;
    char buf[8192];
    size_t n;
    if (fseek(f, h.from < 0 ? 0 : h.from, SEEK_SET) == 0)
      while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
    if (text.find('\1') == std::string::npos) continue;
    std::string fixed = resolved(text);
    FILE* w = h.stream ? h.stream : fopen(h.name.c_str(), "r+b");
    if (!w) p1_fatal("Cannot open output include file [%s]", h.name.c_str());
    if (ftruncate(fileno(w), h.from) != 0 || fseek(w, h.from, SEEK_SET) != 0 ||
        fwrite(fixed.data(), 1, fixed.size(), w) != fixed.size())
      p1_fatal("Cannot write output include file [%s]", h.name.c_str());
    if (!h.stream) fclose(w);
    else fflush(w);
  }
  held_includes_.clear();
}

// The held output, its memory stream closed; the output goes to its destination again.
Translator::HeldText Translator::take_held_output() {
  fclose(block_out_);
  HeldText held;
  held.buffer.reset(block_buf_);
  held.size = block_size_;
  block_out_ = nullptr;
  block_buf_ = nullptr;
  block_size_ = 0;
  levels_[0].stream = block_dest_;
  out.set_stream(block_dest_);
  return held;
}

// A routine's variable whose type is written in place (an array, record, file, enumeration or
// set, whose bytes depend on its base type) cannot be passed as an added parameter without a
// name for that type.
bool Translator::needs_type_name(const Sym* type) {
  if (!type || !type->name.empty()) return false;
  const std::string& t = type->oname;
  return t.rfind("FILE OF", 0) == 0 || t.rfind("(..)", 0) == 0 || t.rfind("ARRAY", 0) == 0 ||
         t.rfind("RECORD", 0) == 0 || t.rfind("SET OF", 0) == 0;
}

// The type of a routine's VAR declaration is written inside a T marker and kept as text.
void Translator::var_type_start() {
  if (nest_depth == 0 || !levels_[0].stream) return;
  var_type_marker_ = call_targets_.size();
  put("\1" + std::to_string(var_type_marker_) + "T\3");
  call_targets_.push_back(nullptr);
  var_type_text_.clear();
  out.set_capture(&var_type_text_);
}

void Translator::var_type_end(Sym* type) {
  if (var_type_marker_ == SIZE_MAX) return;
  out.set_capture(nullptr);
  put("\2");
  if (needs_type_name(type)) {
    call_targets_[var_type_marker_] = type;
    syms.pinned.insert(type);
    while (!var_type_text_.empty() && var_type_text_.back() == ' ') var_type_text_.pop_back();
    type_texts_[type] = var_type_text_;
    fputs(marker('D', type, "").c_str(), levels_[0].stream);
  }
  var_type_marker_ = SIZE_MAX;
}

std::string Translator::marker(char kind, Sym* r, const std::string& inside) {
  std::string m = "\1" + std::to_string(call_targets_.size()) + kind + "\3" + inside + "\2";
  call_targets_.push_back(r);
  return m;
}

// The added VAR parameters of r for its heading; `held` is the character that ended the
// written part of the heading (")" when it has a parameter list), replaced as needed.
std::string Translator::added_params(Sym* r, int& held, bool warn) {
  std::string text;
  bool written = false;
  if (r->list)
    for (const ListNode& n : *r->list) {
      if (!n.uplevel && !written) continue;
      if (!written) {
        if (held == ')') {
          text += ";";
          held = ' ';
        } else {
          text += "(";
        }
      } else {
        text += ";";
      }
      written = true;
      auto named = type_names_.find(n.sym->type);
      std::string type = named != type_names_.end() ? named->second
                         : n.sym->type              ? n.sym->type->oname
                                                    : std::string();
      text += "Var " + n.sym->oname + " : " + type;
      const bool open_array = n.sym->type && n.sym->type->open;  // ARRAY OF T needs no name
      if (warn && !open_array &&
          (type.rfind("FILE OF", 0) == 0 || type.rfind("(..)", 0) == 0 || type.rfind("ARRAY", 0) == 0 ||
           type.rfind("RECORD", 0) == 0 || type.rfind("SET OF", 0) == 0))
        fprintf(errors, "[warning] Proc/Fn %s needs a type definition for Var parameter %s\n",
                r->oname.c_str(), n.sym->oname.c_str());
    }
  if (written) text += ")";
  return text;
}

// A call with the added arguments that its routine has in the end.
std::string Translator::final_call(Sym* r, const std::string* params) {
  size_t first = r->list ? r->list->size() : 0;
  if (r->list)
    for (size_t i = 0; i < r->list->size(); ++i)
      if ((*r->list)[i].uplevel) {
        first = i;
        break;
      }
  if (!r->list || first == r->list->size()) return params ? r->oname + " " + *params : r->oname;
  std::string text;
  if (params) {
    std::string p = *params;
    if (!p.empty()) p.pop_back();  // the closing parenthesis
    text = r->oname + p + ", ";
  } else {
    text = r->oname + "(";
  }
  for (size_t i = first; i < r->list->size(); ++i) text += (i > first ? "," : "") + (*r->list)[i].sym->oname;
  return text + ")";
}

// Call markers: "\1" index ("P" with parameters, "N" without) "\3" parameters "\2".
std::string Translator::resolved(std::string_view text) {
  if (text.find('\1') == std::string::npos) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  resolve_from(text, 0, out, false);
  return out;
}

// Text without markers is written as it is, without a copy.
void Translator::put_resolved(std::string_view text) {
  out.pause_marks(true);  // the held text has its marks
  if (text.find('\1') == std::string::npos)
    put(text);
  else
    put(resolved(text));
  out.pause_marks(false);
}

size_t Translator::resolve_from(std::string_view text, size_t i, std::string& out, bool inner) {
  while (i < text.size()) {
    // The plain text up to the next marker (or, inside one, up to its end) goes as one run.
    size_t run = inner ? text.find_first_of("\1\2", i) : text.find('\1', i);
    if (run == std::string_view::npos) run = text.size();
    out.append(text, i, run - i);
    i = run;
    if (i == text.size()) break;
    if (text[i] == '\2') return i + 1;  // only inside a marker
    size_t j = i + 1;
    size_t index = 0;
    while (j < text.size() && isdigit(static_cast<unsigned char>(text[j]))) index = index * 10 + (text[j++] - '0');
    char kind = j < text.size() ? text[j] : 'N';
    std::string inside;
    i = resolve_from(text, j + 2, inside, true);
    if (kind == 'W' || kind == 'V' || kind == 'E') {
      size_t n = static_cast<size_t>(atol(inside.c_str()));
      const WithTemp& w = with_temps_.at(n);
      if (kind == 'W' && w.needed) out += "BEGIN \n" + resolved(w.setup);
      if (kind == 'V') out += resolved(w.needed ? w.bound : w.text);
      if (kind == 'E' && w.needed) out += "\nEND";
      continue;
    }
    Sym* r = call_targets_.at(index);
    if (kind == 'T' || kind == 'D') {
      auto named = r ? type_names_.find(r) : type_names_.end();
      if (named == type_names_.end())
        out += kind == 'T' ? inside : std::string();
      else if (kind == 'T')
        out += named->second;
      else
        out += "\nTYPE\n" + named->second + " = " + type_texts_[r] + ";\n";
      continue;
    }
    if (kind == 'H') {
      int held = inside.empty() ? 0 : static_cast<unsigned char>(inside[0]);
      out += added_params(r, held, true);
      if (held) out += static_cast<char>(held);
    } else if (kind == 'F') {
      auto it = routine_info_.find(r);
      if (it != routine_info_.end() && !it->second.forward_text.empty()) out += resolved(it->second.forward_text);
    } else {
      out += final_call(r, kind == 'P' ? &inside : nullptr);
    }
  }
  return i;
}

// The outermost routine is complete.  A routine that calls another one adds the variables
// that the callee needs from outside the caller to its own parameters, until nothing
// changes; then the held output is written with every marker replaced.
void Translator::flush_block() {
  for (bool changed = true; changed;) {
    changed = false;
    for (auto& [caller_key, info] : routine_info_) {
      Sym* caller = const_cast<Sym*>(caller_key);
      for (Sym* callee : info.callees) {
        if (!callee->list) continue;
        std::vector<Sym*> needed;
        for (const ListNode& n : *callee->list)
          if (n.uplevel && n.sym->level < info.scope_level) needed.push_back(n.sym);
        for (Sym* v : needed) {
          bool present = false;
          if (caller->list)
            for (const ListNode& n : *caller->list) present = present || n.sym->oname == v->oname;
          if (!present) {
            caller->list = syms.list_add(caller->list, v, true);
            changed = true;
          }
        }
      }
    }
  }
  // The in-place types of the variables that became added parameters get names.
  for (auto& [routine, info] : routine_info_)
    if (routine->list)
      for (const ListNode& n : *routine->list)
        if (n.uplevel && type_texts_.count(n.sym->type) && !type_names_.count(n.sym->type))
          type_names_[n.sym->type] = "xlt_type" + std::to_string(++type_count_);
  if (block_out_) put_resolved(take_held_output().view());
  resolve_held_includes();
  type_texts_.clear();
  type_names_.clear();
  routine_info_.clear();
  call_targets_.clear();
  syms.pinned.clear();
}

// The line marks are taken out of each output file written (the text becomes what it is
// without them) and NAME.map is written beside it: for each line of NAME, "LINE FILE", the
// source line and file its text comes from (0 when none is known).
static void write_line_maps(const std::vector<std::string>& outputs, const std::vector<std::string>& files) {
  for (const std::string& name : outputs) {
    // The text without its marks is written over the file as it is read: it is never longer.
    int fd = open(name.c_str(), O_RDWR);
    if (fd < 0) continue;
    FILE* map = fopen((name + ".map").c_str(), "wb");
    if (!map) {
      close(fd);
      continue;
    }
    scanner::large_buffer(map);
    int line = 0, file = 0;
    bool line_placed = false;  // this output line has its source already
    char entry[32];
    auto place = [&] {
      int n = snprintf(entry, sizeof entry, "%d ", line);
      scanner::write_bytes(map, entry, static_cast<size_t>(n));
      const std::string& f = static_cast<size_t>(file) < files.size() ? files[file] : std::string("-");
      scanner::write_bytes(map, f.data(), f.size());
      putc_unlocked('\n', map);
      line_placed = true;
    };
    // A mark: "\4LINE,FILE\5", read a digit at a time (it may span two blocks).
    bool in_mark = false, in_file = false, last_newline = true, failed = false;
    std::vector<char> buf(1 << 16);
    off_t read_at = 0, write_at = 0;
    ssize_t n;
    while ((n = pread(fd, buf.data(), buf.size(), read_at)) > 0) {
      read_at += n;
      size_t kept = 0;
      for (ssize_t i = 0; i < n; ++i) {
        char c = buf[i];
        if (in_mark) {
          if (c == '\5')
            in_mark = false;
          else if (c == ',')
            in_file = true;
          else if (in_file)
            file = file * 10 + (c - '0');
          else
            line = line * 10 + (c - '0');
          continue;
        }
        if (c == '\4') {
          in_mark = true;
          in_file = false;
          line = file = 0;
          continue;
        }
        buf[kept++] = c;
        last_newline = c == '\n';
        if (c == '\n') {
          if (!line_placed) place();
          line_placed = false;
        } else if (!line_placed && c != ' ' && c != '\t' && c != '\r') {
          place();
        }
      }
      if (pwrite(fd, buf.data(), kept, write_at) != static_cast<ssize_t>(kept)) failed = true;
      write_at += static_cast<off_t>(kept);
    }
    if (!last_newline && !line_placed) place();
    if (!failed && ftruncate(fd, write_at) != 0) failed = true;
    close(fd);
    scanner::close_file(map);
  }
}

int xlat1_main(int argc, char** argv, FILE* std_out, FILE* std_err) {
  scanner::buffer_redirected_progress(std_out);
  // -m (the driver's): the line map of each output file, and notes that name a syntax error.
  bool line_map = argc >= 2 && strcmp(argv[1], "-m") == 0;
  if (line_map) {
    --argc;
    ++argv;
  }
  if (argc > 3) {
    fputs("Turbo Pascal Translator Pass One\n"
          "Parameter Usage :\n"
          "xlat1 inpfile outfile\n"
          "xlat1 inpfile  => O/p to stdout\n"
          "xlat1          => I/p from stdin, O/p to stdout\n\n",
          std_err);
    return 1;
  }
  FILE* in = stdin;
  std::string name = "stdin";
  if (argc >= 2) {
    name = argv[1];
    in = fopen(argv[1], "r");
    if (!in && !strchr(argv[1], '.')) {
      name = std::string(argv[1]) + ".pas";
      in = fopen(name.c_str(), "r");
    }
    if (!in) {
      fprintf(std_err, "\nCannot find input file [%s]\n\n", argv[1]);
      return 1;
    }
  }
  FILE* main_out = std_out;
  if (argc >= 3) {
    main_out = fopen(argv[2], "w");
    if (!main_out) {
      fclose(in);
      fprintf(std_err, "\nCannot find output file [%s]\n\n", argv[2]);
      return 1;
    }
    scanner::large_buffer(main_out);
  }
  int status = 0;
  std::vector<std::string> outputs, files;
  {
    Translator t(main_out, std_out, std_err);
    t.describe_errors = line_map;
    if (line_map && argc >= 3) t.out.set_marking(true);
    status = scanner::run_translation(
        std_err, [&] { t.translate(in, argc >= 2, name); },
        [&](const std::string& m) { return "[fatal error] " + t.position() + m + "\n"; });
    if (status == 0 && t.syntax_failed) status = 1;
    if (t.out.marking()) {
      outputs.push_back(argv[2]);
      outputs.insert(outputs.end(), t.output_files.begin(), t.output_files.end());
      files = t.source_files;
    }
  }
  if (main_out != std_out) scanner::close_file(main_out);
  write_line_maps(outputs, files);
  fflush(std_out);
  return status;
}

}  // namespace xlat1
