#include "diagnostics.h"

#include "line_map.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace diagnostics {

namespace {

// A source file's text, read once, and where its lines start.
struct SourceText {
  bool found = false;
  std::string text;
  std::vector<size_t> starts;  // of lines 1, 2, ...

  int lines() const { return static_cast<int>(starts.size()); }
  std::string line(int n) const {
    if (n < 1 || n > lines()) return std::string();
    size_t from = starts[n - 1];
    size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    std::string l = text.substr(from, to - from);
    while (!l.empty() && l.back() == '\r') l.pop_back();
    return l;
  }
  size_t offset(int line, int column) const { return starts[line - 1] + static_cast<size_t>(column - 1); }
  // The line and column of an offset.
  void position(size_t at, int& line, int& column) const {
    int n = 1;
    while (n < lines() && starts[n] <= at) ++n;
    line = n;
    column = static_cast<int>(at - starts[n - 1]) + 1;
  }
};

class Sources {
 public:
  explicit Sources(const fs::path& dir) : dir_(dir) {}
  const SourceText& get(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second;
    SourceText& s = files_[name];
    std::ifstream in(dir_ / name, std::ios::binary);
    if (!in) return s;
    std::ostringstream all;
    all << in.rdbuf();
    s.text = all.str();
    s.found = true;
    // Ctrl-Z ends a DOS text file.
    size_t eof = s.text.find('\x1a');
    if (eof != std::string::npos) s.text.resize(eof);
    s.starts.push_back(0);
    for (size_t i = 0; i < s.text.size(); ++i)
      if (s.text[i] == '\n' && i + 1 < s.text.size()) s.starts.push_back(i + 1);
    return s;
  }

 private:
  fs::path dir_;
  std::map<std::string, SourceText> files_;
};

struct Diagnostic {
  std::string file;
  int line = 0;
  int column = 0;  // 0: not known; the first non-blank character of the line is shown
  bool warning = false;
  std::string text;
  std::string original;  // the pass's own line, shown with -v
};

bool word_char(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

// The column of `token` in a line: its first occurrence (a word as a whole word, letters in
// either case), or 0.
int find_token(const std::string& line, const std::string& token) {
  if (token.empty()) return 0;
  const std::string l = lower(line), t = lower(token);
  const bool word = word_char(t.front());
  for (size_t at = l.find(t); at != std::string::npos; at = l.find(t, at + 1)) {
    if (word && ((at > 0 && word_char(l[at - 1])) || (at + t.size() < l.size() && word_char(l[at + t.size()]))))
      continue;
    return static_cast<int>(at) + 1;
  }
  return 0;
}

// The first character of the line that is neither blank nor in a comment.
int first_non_blank(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  while (at != std::string::npos) {
    size_t end = line[at] == '{' ? line.find('}', at) : line.compare(at, 2, "(*") == 0 ? line.find("*)", at + 2) : at;
    if (end == at || end == std::string::npos) break;
    size_t next = line.find_first_not_of(" \t", end + (line[end] == '}' ? 1 : 2));
    if (next == std::string::npos) break;
    at = next;
  }
  return at == std::string::npos ? 1 : static_cast<int>(at) + 1;
}

// Where the token before offset `at` ends (the offset just after it), blanks and comments
// skipped; npos when there is none.
size_t previous_token_end(const std::string& text, size_t at) {
  size_t i = at;
  while (i > 0) {
    char c = text[i - 1];
    if (isspace(static_cast<unsigned char>(c))) {
      --i;
    } else if (c == '}') {
      size_t open = text.rfind('{', i - 1);
      if (open == std::string::npos) return i;
      i = open;
    } else if (c == ')' && i >= 2 && text[i - 2] == '*') {
      size_t open = i >= 3 ? text.rfind("(*", i - 3) : std::string::npos;
      if (open == std::string::npos) return i;
      i = open;
    } else {
      return i;
    }
  }
  return std::string::npos;
}

// Where a comment that the file's end leaves open starts (strings and closed comments
// skipped), or npos.
size_t unclosed_comment(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\'') {
      size_t close = text.find_first_of("'\n", i + 1);
      if (close == std::string::npos) return std::string::npos;
      i = close;
    } else if (c == '{' || (c == '(' && i + 1 < text.size() && text[i + 1] == '*')) {
      size_t close = c == '{' ? text.find('}', i + 1) : text.find("*)", i + 2);
      if (close == std::string::npos) return i;
      i = close + (c == '{' ? 0 : 1);
    }
  }
  return std::string::npos;
}

// Grammar token names as a user knows them.
const std::map<std::string, std::string>& token_words() {
  static const std::map<std::string, std::string> words = {
      {"ENDB", "'end'"},         {"BEGN", "'begin'"},       {"THEN", "'then'"},
      {"DO", "'do'"},            {"OF", "'of'"},            {"TO", "'to'"},
      {"DOWNTO", "'downto'"},    {"UNTIL", "'until'"},      {"ELSE", "'else'"},
      {"ASS", "':='"},           {"EQ", "'='"},             {"NE", "'<>'"},
      {"LT", "'<'"},             {"LE", "'<='"},            {"GT", "'>'"},
      {"GE", "'>='"},            {"ELLIPSIS", "'..'"},      {"IN", "'in'"},
      {"FIL", "'file'"},         {"EXTRN", "'external'"},   {"OTHERWISE", "'otherwise'"},
      {"Identifier", "identifier"},
      {"Const_Identifier", "constant"},
      {"Type_Identifier", "type name"},
      {"Variable_Identifier", "variable"},
      {"Procedure_Identifier", "procedure name"},
      {"Function_Identifier", "function name"},
      {"Function_Assign", "function name"},
      {"Recordfield_Identifier", "field name"},
      {"Label_Identifier", "label"},
      {"IntConst", "integer"},
      {"RealConst", "real number"},
      {"StrConst", "string"},
      {"CtrlChar", "control character"},
  };
  return words;
}

std::string token_word(const std::string& name) {
  const auto& words = token_words();
  auto it = words.find(name);
  if (it != words.end()) return it->second;
  if (name.size() >= 3 && name.front() == '\'') return name;  // a character token: ';'
  return "'" + lower(name) + "'";                              // a reserved word: ARRAY
}

std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool has(const std::vector<std::string>& list, const char* name) {
  for (const std::string& s : list)
    if (s == name) return true;
  return false;
}

// "a", "a or b", "a, b or c".
std::string alternatives(const std::vector<std::string>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

// A pass's message in the words of this form: first letter small, no final period.
std::string plain(std::string text) {
  while (!text.empty() && (text.back() == '.' || text.back() == ' ' || text.back() == '\n')) text.pop_back();
  if (text.size() > 1 && isupper(static_cast<unsigned char>(text[0])) && !isupper(static_cast<unsigned char>(text[1])))
    text[0] = static_cast<char>(tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// "Unknown field (z)." and its like: the name in parentheses, quoted.
bool named_message(const std::string& text, const char* lead, const char* words, std::string& out) {
  size_t n = strlen(lead);
  if (text.compare(0, n, lead) != 0) return false;
  size_t close = text.rfind(')');
  if (close == std::string::npos || close < n) return false;
  out = std::string(words) + " '" + text.substr(n, close - n) + "'";
  return true;
}

// Pass one's fatal messages in words.
std::string fatal_words(const std::string& message, const std::string& near) {
  std::string out;
  if (named_message(message, "Unknown field (", "unknown field", out)) return out;
  if (named_message(message, "Duplicate identifier (", "duplicate identifier", out)) return out;
  if (named_message(message, "Unknown identifier (", "unknown identifier", out)) return out;
  if (named_message(message, "Unexpected identifier (", "unexpected identifier", out)) return out;
  if (named_message(message, "Unknown unit (", "unknown unit", out)) return out;
  if (message == "No matching THEN for IF.") return "'then' expected";
  if (message == "Missing DO for WHILE") return "'do' expected";
  if (message == "No matching OF for CASE.") return "'of' expected";
  if (message == "Unexpected end of input" && !near.empty() && near[0] == '\'') return "unterminated string";
  if (message == "Unexpected end of input") return "unexpected end of file";
  return plain(message);
}

// The words a fatal message that follows a syntax error can add: only these say more than the
// syntax error itself (the rest follow from it).
bool sharpens_syntax_error(const std::string& message) {
  return message == "No matching THEN for IF." || message == "Missing DO for WHILE" ||
         message == "No matching OF for CASE.";
}

bool pascal_character(char c) {
  return isalnum(static_cast<unsigned char>(c)) || strchr("+-*/=<>()[].,:;^@{}'#$_ \t", c) != nullptr ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Pass one's position prefix: "file (F) line N near "T": " or "file (F) line N: ".
bool parse_position(const std::string& text, size_t from, std::string& file, int& line, int& column,
                    std::string& near, size_t& rest) {
  if (text.compare(from, 6, "file (") != 0) return false;
  size_t close = text.find(") line ", from + 6);
  if (close == std::string::npos) return false;
  file = text.substr(from + 6, close - from - 6);
  char* end = nullptr;
  line = static_cast<int>(strtol(text.c_str() + close + 7, &end, 10));
  size_t at = static_cast<size_t>(end - text.c_str());
  column = 0;
  if (text.compare(at, 8, " column ") == 0) {
    column = static_cast<int>(strtol(text.c_str() + at + 8, &end, 10));
    at = static_cast<size_t>(end - text.c_str());
  }
  near.clear();
  if (text.compare(at, 7, " near \"") == 0) {
    size_t q = text.find("\": ", at + 7);
    if (q == std::string::npos) return false;
    near = text.substr(at + 7, q - at - 7);
    rest = q + 3;
    return true;
  }
  if (text.compare(at, 2, ": ") != 0) return false;
  rest = at + 2;
  return true;
}

class Writer {
 public:
  Writer(const fs::path& dir, bool verbose) : sources_(dir), verbose_(verbose) {}

  // The message, then the line with a caret under its column.
  void add(Diagnostic d) {
    const SourceText& src = sources_.get(d.file);
    std::string line = src.line(d.line);
    if (d.column <= 0) d.column = first_non_blank(line);
    if (!line.empty() && d.column > static_cast<int>(line.size()) + 1) d.column = static_cast<int>(line.size()) + 1;
    out_ += d.file + ":" + std::to_string(d.line) + ":" + std::to_string(d.column) + ": " +
            (d.warning ? "warning: " : "error: ") + d.text + "\n";
    if (src.found && d.line >= 1 && d.line <= src.lines()) {
      char number[16];
      snprintf(number, sizeof number, "%5d", d.line);
      out_ += std::string(number) + " | " + line + "\n";
      std::string pad;
      for (int i = 0; i + 1 < d.column; ++i) pad += i < static_cast<int>(line.size()) && line[i] == '\t' ? '\t' : ' ';
      out_ += "      | " + pad + "^\n";
    }
    if (verbose_ && !d.original.empty()) out_ += d.original + "\n";
  }
  void add_text(const std::string& text) { out_ += text; }
  Sources& sources() { return sources_; }
  const std::string& text() const { return out_; }

 private:
  Sources sources_;
  bool verbose_;
  std::string out_;
};

// One syntax error of pass one: the "expecting:" list (or "syntax error") at the token `near`
// on `line`, with what the lines after it add.
Diagnostic syntax_error(Sources& sources, const std::string& file, int line, int column, const std::string& near,
                        const std::string& rest, bool undeclared, const std::string& sharper) {
  Diagnostic d;
  d.file = file;
  d.line = line;
  const SourceText& src = sources.get(file);
  const std::string text = src.line(line);
  d.column = column > 0 ? column : find_token(text, near);
  if (near.empty() && src.found && line > src.lines()) {
    d.line = src.lines();  // at the end of the file
    d.column = 0;
  }
  std::vector<std::string> expected;
  if (rest.compare(0, 11, "expecting: ") == 0) expected = split_words(rest.substr(11));
  // Where the token before the offending one ends, when that is on an earlier line: a
  // missing ';' (or then, do, ...) is reported there, as compilers do.
  int prev_line = 0, prev_column = 0;
  bool after_semicolon = false;  // the token before is a ';'
  if (src.found && d.line >= 1 && d.line <= src.lines()) {
    // at the end of the input (no token named) the token before is the file's last one
    size_t at = near.empty()     ? src.text.size()
                : d.column > 0 ? src.offset(d.line, d.column)
                               : src.offset(d.line, first_non_blank(text));
    size_t end = previous_token_end(src.text, std::min(at, src.text.size()));
    if (end != std::string::npos) {
      src.position(end - 1, prev_line, prev_column);
      ++prev_column;
      after_semicolon = src.text[end - 1] == ';';
    }
  }
  auto at_previous_token = [&] {
    if (prev_line > 0 && (prev_line < d.line || near.empty())) {
      d.line = prev_line;
      d.column = prev_column;
    }
  };
  if (undeclared) {
    const bool type_place = has(expected, "Type_Identifier") && !has(expected, "Variable_Identifier") &&
                            !has(expected, "Procedure_Identifier");
    d.text = std::string(type_place ? "unknown type '" : "unknown identifier '") + near + "'";
    return d;
  }
  if (near.size() == 1 && !pascal_character(near[0])) {
    d.text = "illegal character '" + near + "'";
    return d;
  }
  if (!sharper.empty()) {
    d.text = sharper;
    at_previous_token();
    return d;
  }
  if (near.empty() && src.found) {
    // The end of the file inside a comment: the comment is not closed.
    size_t open = unclosed_comment(src.text);
    if (open != std::string::npos) {
      src.position(open, d.line, d.column);
      d.text = "unterminated comment";
      return d;
    }
  }
  if (after_semicolon && lower(near) == "else") {
    d.text = "';' is not allowed before 'else'";
    d.line = prev_line;
    d.column = prev_column - 1;
    return d;
  }
  if (expected.empty()) {
    d.text = near.empty() ? "syntax error" : "syntax error at '" + near + "'";
    return d;
  }
  // After a ';', another one is not what is missing.
  if (after_semicolon && expected.size() > 1) {
    std::vector<std::string> rest_of;
    for (const std::string& e : expected)
      if (e != "';'") rest_of.push_back(e);
    expected = rest_of;
  }
  if (has(expected, "';'") && (prev_line < d.line || near.empty()) && prev_line > 0) {
    d.text = "';' expected";
    at_previous_token();
    return d;
  }
  if (has(expected, "ENDB") && (near == "." || near.empty())) {
    d.text = "'end' expected";
    if (near.empty()) at_previous_token();  // after the last token of the file
    return d;
  }
  if (has(expected, "IntConst") && (has(expected, "Variable_Identifier") || has(expected, "Const_Identifier")) &&
      has(expected, "'('")) {
    d.text = "expression expected" + (near.empty() ? std::string() : " at '" + near + "'");
    return d;
  }
  if (has(expected, "Identifier") && expected.size() <= 2) {
    d.text = "identifier expected" + (near.empty() ? std::string() : " at '" + near + "'");
    return d;
  }
  std::vector<std::string> words;
  for (const std::string& e : expected) {
    std::string w = token_word(e);
    bool seen = false;
    for (const std::string& k : words) seen = seen || k == w;
    if (!seen) words.push_back(w);
  }
  // Comparisons and IN continue an expression: what was expected is what else the list holds.
  std::vector<std::string> kept;
  for (const std::string& w : words)
    if (w != "'in'" && w != "'='" && w != "'<>'" && w != "'<'" && w != "'<='" && w != "'>'" && w != "'>='")
      kept.push_back(w);
  if (!kept.empty() && kept.size() < words.size()) words = kept;
  if (words.size() <= 4) {
    d.text = alternatives(words) + " expected";
    // A word that ends what comes before it is missing there.
    static const char* const closing[] = {"'then'", "'do'", "'of'", "':='", "')'", "']'", "':'", "'.'", "'='"};
    for (const char* c : closing)
      if (words.size() == 1 && words[0] == c) at_previous_token();
  } else {
    d.text = "syntax error" + (near.empty() ? std::string() : " at '" + near + "'");
  }
  return d;
}

std::vector<std::string> lines_of(const std::string& text, bool keep_returns = false) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r' || keep_returns) {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// "NAME:LINE: text" (pass one's messages of units and of the later versions' constructs).
bool short_position(const std::string& l, std::string& file, int& line, std::string& text) {
  size_t colon = l.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= l.size() || !isdigit(static_cast<unsigned char>(l[colon + 1])))
    return false;
  char* end = nullptr;
  line = static_cast<int>(strtol(l.c_str() + colon + 1, &end, 10));
  if (strncmp(end, ": ", 2) != 0) return false;
  file = l.substr(0, colon);
  text = end + 2;
  return true;
}

// The constructs of the later versions that pass one refuses: "objects (Turbo Pascal 5.5) are
// not supported" becomes "objects are not supported (Turbo Pascal 5.5)", at the word that
// starts the construct.
bool later_construct(const std::string& text, std::string& words, std::vector<std::string>& keys) {
  static const struct {
    const char* lead;
    std::vector<std::string> keys;
  } kinds[] = {
      {"objects (", {"object", "constructor", "destructor", "virtual"}},
      {"asm blocks (", {"asm", "assembler"}},
      {"interrupt procedures (", {"interrupt"}},
      {"procedural types (", {"procedure", "function"}},
  };
  const std::string tail = " are not supported";
  if (text.size() <= tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0) return false;
  for (const auto& k : kinds) {
    size_t n = strlen(k.lead);
    if (text.compare(0, n, k.lead) != 0) continue;
    size_t close = text.find(')', n);
    if (close == std::string::npos) return false;
    words = text.substr(0, n - 2) + " are not supported (" + text.substr(n, close - n) + ")";
    keys = k.keys;
    return true;
  }
  return false;
}

}  // namespace

std::string from_pass_one(const std::string& messages, const fs::path& dir, bool verbose, bool succeeded) {
  Writer w(dir, verbose);
  std::vector<std::string> lines = lines_of(messages);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    std::string file, near, text;
    int line = 0, column = 0, c2 = 0;
    size_t rest = 0;
    if (l.rfind("[error] ", 0) == 0 && parse_position(l, 8, file, line, column, near, rest)) {
      // What follows about the same token: the note of an undeclared name, a fatal message.
      bool undeclared = false;
      std::string sharper, original = l;
      while (i + 1 < lines.size()) {
        const std::string& next = lines[i + 1];
        std::string f2, n2;
        int l2 = 0;
        size_t r2 = 0;
        if (next.rfind("[note] ", 0) == 0 && parse_position(next, 7, f2, l2, c2, n2, r2)) {
          undeclared = undeclared || next.compare(r2, std::string::npos, "undeclared name") == 0;
        } else if (next.rfind("[fatal error] ", 0) == 0 && parse_position(next, 14, f2, l2, c2, n2, r2)) {
          // The syntax error's consequence: said in words only when it says more.
          if (sharpens_syntax_error(next.substr(r2))) sharper = fatal_words(next.substr(r2), n2);
          original += "\n" + next;
        } else {
          break;
        }
        ++i;
      }
      Diagnostic d = syntax_error(w.sources(), file, line, column, near, l.substr(rest), undeclared, sharper);
      d.original = original;
      if (succeeded) {
        d.warning = true;
        d.text = "text after the program's final 'end.' is ignored";
      }
      w.add(d);
    } else if (l.rfind("[fatal error] ", 0) == 0 && parse_position(l, 14, file, line, column, near, rest)) {
      Diagnostic d;
      d.file = file;
      d.line = line;
      d.text = fatal_words(l.substr(rest), near);
      d.column = column > 0 ? column : find_token(w.sources().get(file).line(line), near);
      d.original = l;
      w.add(d);
    } else if (l.rfind("[note] ", 0) == 0) {
      if (verbose) w.add_text(l + "\n");
    } else if (short_position(l, file, line, text)) {
      Diagnostic d;
      d.file = file;
      d.line = line;
      d.original = l;
      std::vector<std::string> keys;
      const std::string source_line = w.sources().get(file).line(line);
      if (later_construct(text, d.text, keys)) {
        for (const std::string& k : keys)
          if (int c = find_token(source_line, k)) {
            d.column = c;
            break;
          }
      } else {
        d.text = text;
        // A quoted name in the message is looked for in the line.
        size_t q = text.find('\'');
        size_t q2 = q == std::string::npos ? q : text.find('\'', q + 1);
        if (q2 != std::string::npos) d.column = find_token(source_line, text.substr(q + 1, q2 - q - 1));
      }
      w.add(d);
    } else {
      w.add_text(l + "\n");
    }
  }
  return w.text();
}

std::string from_pass_two(const std::string& messages, const fs::path& dir, bool verbose) {
  Writer w(dir, verbose);
  std::map<std::string, std::vector<scanner::MappedLine>> maps;
  auto map_of = [&](const std::string& name) -> const std::vector<scanner::MappedLine>& {
    auto it = maps.find(name);
    if (it != maps.end()) return it->second;
    return maps[name] = scanner::read_line_map((dir / name).string());
  };
  // refused: Turbo Pascal refuses the program, though pass two only warns (the C would call
  // the routine with values missing or left over).
  static const struct {
    const char* message;
    const char* words;
    bool refused;
  } kWords[] = {
      {"incorrect number of parameters", "wrong number of parameters", true},
      {"type mismatch", "type mismatch: a string or character mixed with a number", false},
  };
  for (std::string l : lines_of(messages, true)) {
    // The progress counts before a message (-v) stay as they are.
    size_t cr = l.rfind('\r');
    if (cr != std::string::npos) {
      w.add_text(l.substr(0, cr + 1));
      l.erase(0, cr + 1);
    }
    // "NAME (LINE) near "TOKEN":  ERROR text" or "... WARNING text".
    size_t open = l.find(" (");
    size_t error = l.find(" ERROR ");
    size_t warning = l.find(" WARNING ");
    size_t kind = error != std::string::npos ? error : warning;
    if (open == std::string::npos || kind == std::string::npos || open > kind || open == 0) {
      w.add_text(l + "\n");
      continue;
    }
    Diagnostic d;
    d.warning = error == std::string::npos;
    d.original = l;
    const std::string name = l.substr(0, open);
    int pa_line = atoi(l.c_str() + open + 2);
    std::string near;
    size_t q = l.find(" near \"", open);
    if (q != std::string::npos && q < kind) {
      size_t q2 = l.rfind("\":", kind);
      if (q2 != std::string::npos && q2 > q + 7) near = l.substr(q + 7, q2 - q - 7);
    }
    d.text = plain(l.substr(kind + (d.warning ? 9 : 7)));
    std::string named;
    if (named_message(d.text, "a constant cannot be assigned (", "cannot assign to the constant", named) ||
        named_message(d.text, "a CONST parameter cannot be assigned (", "cannot assign to the CONST parameter", named)) {
      // pass one spells a name that a predefined one has "udef_name"; the program spells it "name"
      size_t quote = named.find('\'');
      if (quote != std::string::npos && named.compare(quote + 1, 5, "udef_") == 0) named.erase(quote + 1, 5);
      d.text = named;
    }
    for (const auto& k : kWords)
      if (d.text == k.message) {
        d.text = k.words;
        if (k.refused) d.warning = false;
      }
    const auto& map = map_of(name);
    if (pa_line >= 1 && static_cast<size_t>(pa_line) <= map.size() && map[pa_line - 1].line > 0) {
      d.file = map[pa_line - 1].file;
      d.line = map[pa_line - 1].line;
    } else {
      d.file = name;  // no map: the line of pass one's output
      d.line = pa_line;
    }
    // The token named, unless it is only the statement's end.
    if (near != ";" && !near.empty()) d.column = find_token(w.sources().get(d.file).line(d.line), near);
    w.add(d);
  }
  return w.text();
}

}  // namespace diagnostics
