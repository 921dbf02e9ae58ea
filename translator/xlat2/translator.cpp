#include "translator.h"

#include <cstring>

#include "builtins.h"
#include "line_map.h"

namespace xlat2 {

Translator::Translator(FILE* c_out, FILE* messages)
    : out(c_out), core(out, messages), lexer(core, *this), messages(messages) {
  syms.routine_name = &core.routine_name;
  syms.warn = [this](const std::string& text) { report_warning("%s", text.c_str()); };
  core.input_read = [this](std::string_view block) { syms.prefetch(block); };
}

void Translator::translate(FILE* in, bool owned, const std::string& name) {
  core.open_main(in, owned, name);
  fputs("Pass two - Translating.\n", messages);
  out.put(
      "#include\t<stdio.h>\n"
      "#include\t<string.h>\n"
      "#include\t<turbo.h>\n"
      "int XLT_paramcount;\n"
      "char **XLT_paramstr;\n"
      "unsigned char huge * XLT_mem_array = 0;\n"
      "unsigned int huge * XLT_memw_array = 0;\n");
  syms.predeclare();
  bi_init(syms);
  syms.rename_on = true;
  parse();
}

// The position prefix of every diagnostic: file and line, then the current token.
std::string Translator::write_position() {
  std::string prefix = core.file_name() + " (" + std::to_string(core.diagnostic_line()) + ")";
  std::string near = core.near_text();
  if (!near.empty()) prefix += " near \"" + near + "\"";
  return prefix + ": ";
}


void Translator::report_warning(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = write_position() + scanner::format_text(fmt, ap) + "\n";
  va_end(ap);
  fputs(text.c_str(), messages);
}

void Translator::report_fatal(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = write_position() + " ERROR " + scanner::format_text(fmt, ap) + "\n";
  va_end(ap);
  throw scanner::FatalError(text);
}

void Translator::fatal(const std::string& message) { report_fatal("%s", message.c_str()); }

// A message alone; or, name by name, the "expecting:" list closed by a call with neither.
// A syntax error fails the run, except in text after the program's final "." (which Turbo
// Pascal ignores).
void Translator::report_syntax(const char* message, const char* expected) {
  if (!program_done) syntax_failed = true;
  syntax.report(messages, [this] { return write_position() + " ERROR "; }, message, expected);
}

int Translator::classify(std::string_view word, scanner::TokenValue& v) {
  Sym* sym = nullptr;
  int token = syms.classify(word, &sym);
  v.sym = sym;
  if (sym && (sym == syms.t_longint || sym == syms.t_word || sym == syms.t_shortint || sym->cname == "MAXLONGINT"))
    later_values = true;
  if (sym && sym->kind == Kind::procedure && (sym->code == 1 || sym->code == 2)) write_start_calls = program_calls;
  return token;
}

void Translator::use_line_maps() { out.set_marking(true, &source_names_); }

void Translator::source_line_of_token() {
  const std::string& name = core.file_name();
  if (current_map_ >= line_maps_.size() || line_maps_[current_map_].name != name) {
    current_map_ = 0;
    while (current_map_ < line_maps_.size() && line_maps_[current_map_].name != name) ++current_map_;
    if (current_map_ == line_maps_.size()) {
      // Read once, when the file is first seen.
      LineMap map;
      map.name = name;
      for (const scanner::MappedLine& m : scanner::read_line_map(name)) {
        size_t index = 0;
        while (index < source_names_.size() && source_names_[index] != m.file) ++index;
        if (index == source_names_.size()) source_names_.push_back(m.file);
        map.lines.emplace_back(m.line, static_cast<int>(index));
      }
      line_maps_.push_back(std::move(map));
    }
  }
  const LineMap& map = line_maps_[current_map_];
  int line = core.diagnostic_line();
  if (line >= 1 && static_cast<size_t>(line) <= map.lines.size())
    out.set_source_line(map.lines[line - 1].first, map.lines[line - 1].second);
  else
    out.set_source_line(0, 0);
}

int xlat2_main(int argc, char** argv, FILE* std_out, FILE* std_err) {
  scanner::buffer_redirected_progress(std_out);
  // -g: line directives for the source that pass one read (its line maps beside the files).
  bool line_directives = argc >= 2 && strcmp(argv[1], "-g") == 0;
  if (line_directives) {
    --argc;
    ++argv;
  }
  if (argc > 3) {
    fputs("\nTurbo Pascal Translator Pass Two\n"
          "Parameter Usage :\n"
          "xlat2 inpfile outfile\n"
          "xlat2 inpfile  => O/p to stdout\n"
          "xlat2          => I/p from stdin, O/p to stdout\n\n",
          std_err);
    return 1;
  }
  FILE* in = stdin;
  std::string name = "stdin";
  if (argc >= 2) {
    in = fopen(argv[1], "r");
    if (!in) {
      fprintf(std_err, "Cannot find input file [%s]\n\n", argv[1]);
      return 1;
    }
    name = argv[1];
  }
  FILE* c_out = std_out;
  if (argc >= 3) {
    c_out = fopen(argv[2], "w");
    if (!c_out) {
      fclose(in);
      fprintf(std_err, "Cannot find output file [%s]\n\n", argv[2]);
      return 1;
    }
    scanner::large_buffer(c_out);
  }
  int status = 0;
  {
    Translator t(c_out, std_out);
    if (line_directives) t.use_line_maps();
    status = scanner::run_translation(
        std_out, [&] { t.translate(in, argc >= 2, name); },
        [&](const std::string& m) { return t.write_position() + " ERROR " + m + "\n"; });
    if (status == 0 && t.syntax_failed) status = 1;
  }
  if (c_out != std_out) scanner::close_file(c_out);
  fflush(std_out);
  return status;
}

}  // namespace xlat2
