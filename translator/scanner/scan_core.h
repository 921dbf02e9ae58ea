// Scanner machinery shared by both translator passes: DOS text-mode reading, the include
// stack with its file-name table, line counting with the progress display, the token text
// kept for diagnostics, the reserved-word search and the token display names.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "emitter.h"

namespace scanner {

// A fatal translation error raised by scanner or translator code; the driver prints it and
// ends the run with status 1.  `text` is the complete diagnostic, position prefix included.
struct FatalError : std::runtime_error {
  explicit FatalError(const std::string& text) : std::runtime_error(text) {}
};

// Runs a translation: a fatal error ends it with its diagnostic on `diag` and status 1; other
// failures (no memory, a scanner fault) are reported as fatal errors in the pass's own form,
// which `fatal_text` gives for a message.
template <class Body, class FatalText>
int run_translation(FILE* diag, Body body, FatalText fatal_text) {
  try {
    body();
    return 0;
  } catch (const FatalError& e) {
    fputs(e.what(), diag);
  } catch (const std::bad_alloc&) {
    fputs(fatal_text("No more room - out of memory").c_str(), diag);
  } catch (const std::exception& e) {
    fputs(fatal_text(e.what()).c_str(), diag);
  }
  return 1;
}

// What the lexer hands the parser with a token.
struct TokenValue {
  const char* word = nullptr;  // reserved word: its lower-case text
  void* sym = nullptr;         // name: the symbol record the classifier chose
  std::string text;            // constant: its converted text

  // Empty again for the next token; the text keeps its storage.
  void clear() {
    word = nullptr;
    sym = nullptr;
    text.clear();
  }
};

// Reads one file the way MS-DOS text mode does: a carriage return before a line feed is not
// seen, Ctrl-Z ends the file.  A NUL byte ends it too: nothing after it is ever read.
class SourceReader {
 public:
  SourceReader(FILE* file, bool owned) : file_(file), owned_(owned) {}
  ~SourceReader();
  SourceReader(const SourceReader&) = delete;
  SourceReader& operator=(const SourceReader&) = delete;

  size_t read(char* buf, size_t max);  // 0 at the end of the file

 private:
  bool fill();  // the next block of the file; false at its end

  FILE* file_;
  bool owned_;
  bool ended_ = false;
  std::vector<char> block_ = std::vector<char>(1 << 16);
  size_t pos_ = 0, len_ = 0;  // the unread part of block_
};

struct ReservedWord {
  const char* word;
  int token;
};

// A table of reserved words (at most 255, in any order; entries with token 0, such as the end
// entry {"", 0}, are never found), hashed into 256 slots by length and three letters.
class ReservedTable {
 public:
  ReservedTable(const ReservedWord* table, size_t entries);

  // The entry whose word is `word`, or nullptr.
  const ReservedWord* find(std::string_view word) const {
    // Most names are longer than any reserved word and end here.
    if (word.empty() || word.size() > longest_) return nullptr;
    for (unsigned h = slot(word); entry_[h] >= 0; h = (h + 1) & 255u) {
      if (length_[h] != word.size()) continue;
      const char* w = table_[entry_[h]].word;
      size_t i = 0;
      while (i < word.size() && w[i] == word[i]) ++i;
      if (i == word.size()) return &table_[entry_[h]];
    }
    return nullptr;
  }

 private:
  static unsigned slot(std::string_view w) {
    auto c = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(w[i])); };
    return (static_cast<unsigned>(w.size()) * 61u + c(0) * 7u + c(w.size() - 1) * 3u + c(w.size() / 2)) & 255u;
  }

  const ReservedWord* table_;
  size_t longest_ = 0;
  int16_t entry_[256];  // table index, -1: free
  uint8_t length_[256] = {};
};

// ASCII case conversions of names (the 8-bit characters stay as they are).
std::string lower_case(std::string_view text);
// Whether a text has no upper-case letter (so lower_case would copy it unchanged).
inline bool is_lower_case(std::string_view text) {
  for (char c : text)
    if (c >= 'A' && c <= 'Z') return false;
  return true;
}

// Gives a file written by a pass a buffer of 128 KB: output reaches the system in few large
// writes.  Call before the first write.  The buffer lives until close_file closes the file
// (a file closed otherwise, or never, keeps it to the end of the run).
void large_buffer(FILE* file);
// Closes a file, then gives back the buffer large_buffer gave it.
int close_file(FILE* file);
// The running line count is written for every line: standard output redirected to a file
// takes it in large writes (a terminal keeps its own buffering, so the count is seen as it
// runs).  Call before the first write.
void buffer_redirected_progress(FILE* std_out);
void lower_in_place(std::string& text);
std::string upper_case(std::string_view text);

// printf-style formatting into a string.
std::string format_text(const char* fmt, va_list ap);

// The syntax-error reporter both parsers call: with a message, one line; without one, the names
// of the expected tokens one by one, after `header` and "expecting: ", and a call with neither
// closes the list (or, when none is open, reports a plain "syntax error").
class SyntaxReport {
 public:
  template <class Header>
  void report(FILE* out, Header header, const char* message, const char* expected) {
    if (message) {
      fprintf(out, "%s%s\n", header().c_str(), message);
    } else if (expected && !open_) {
      fprintf(out, "%sexpecting: %s", header().c_str(), expected);
      open_ = true;
    } else if (expected) {
      fprintf(out, " %s", expected);
    } else if (open_) {
      fputs("\n", out);
      open_ = false;
    } else {
      fprintf(out, "%ssyntax error\n", header().c_str());
    }
  }

 private:
  bool open_ = false;
};

// Display name of a token for syntax-error lists.  `names` holds the named tokens from 257 on.
std::string token_display_name(int token, const char* const* names, int named_count);

class ScanCore {
 public:
  static constexpr int max_include_depth = 8;

  ScanCore(Emitter& out, FILE* messages) : out_(out), messages_(messages) {}
  ~ScanCore();

  Emitter& out() { return out_; }
  // Progress lines and diagnostics go here (standard output).
  FILE* messages() { return messages_; }

  // The main input; `name` is its display name (file-name table entry 0).
  void open_main(FILE* in, bool owned, std::string name);

  // Feeds the scanner's automaton from the file open at the current depth.
  size_t read_input(char* buf, size_t max);
  // Shown each block of input as it is read, before any of it is scanned (may be empty).
  std::function<void(std::string_view)> input_read;

  // Include stack.  push_include takes ownership of both files.  A unit's file (pass one
  // reads the units a program uses where it names them) is read like an include file whose
  // output is its parent's: `out` is null.
  int depth() const { return static_cast<int>(includes_.size()); }
  void push_include(FILE* in, FILE* out, std::string name, bool unit = false);
  void pop_include();
  // Unit files open, and the include files among the open files.
  int units_open() const { return units_open_; }
  int include_depth() const { return depth() - units_open_; }
  bool in_unit_file() const { return !includes_.empty() && includes_.back().unit; }
  const std::string& file_name() const { return names_.back(); }

  // Line counting: newlines the scanner has consumed in the current file.
  void count_lines(const char* text, size_t len) {
    // Tokens are short: a plain loop beats a library search here.
    for (size_t i = 0; i < len; ++i)
      if (text[i] == '\n') {
        newline_read();
        line_start_ = offset_ + i + 1;
      }
    offset_ += len;
  }
  void newline_read();
  void newline_unread() { --line_; }
  // A character read or put back by hand (comments, literals), for the columns.
  void char_read(int c) {
    ++offset_;
    if (c == '\n') {
      newline_read();
      line_start_ = offset_;
    }
  }
  void char_unread(int c) {
    --offset_;
    if (c == '\n') newline_unread();
  }
  // The column of the current token (1 for a line's first character; a tab counts one).
  int diagnostic_column() const { return token_column_; }
  int line() const { return line_; }
  int total_lines() const { return total_lines_; }
  // The main file is finished: its lines join the total.
  void finish_main() {
    total_lines_ += line_;
    at_end_ = true;
  }
  // Each text the scanner matches: the current token's text and the line it starts on.  The
  // text stays where the scanner matched it until it is asked for or until the scanner's
  // buffer may change under it (a character read or put back by hand, another file): most
  // matches (blanks, signs) are never asked for, so they are never copied.
  void begin_token(const char* text, size_t len) {
    token_view_ = std::string_view(text, len);
    token_kept_ = false;
    token_line_ = line_ + 1;
    token_column_ = static_cast<int>(offset_ - line_start_) + 1;
    count_lines(text, len);
    if (len) last_newline_ = text[len - 1] == '\n';
  }
  // The text of the current token, as diagnostics show it; the caller may change it.
  std::string& token_text() {
    keep_token();
    return token_text_;
  }
  // The current token with its letters in lower case, which becomes its text (a word's
  // text is only ever wanted so).  The view lasts until the next token is matched.
  std::string_view lowered_word();
  // Copies the current token's text out of the scanner's buffer.
  void keep_token() {
    if (token_kept_) return;
    token_text_.assign(token_view_);
    token_kept_ = true;
  }
  // The scanner's buffer is about to change or to go: a token not kept loses its text.
  void forget_token() {
    if (token_kept_) return;
    token_text_.clear();
    token_kept_ = true;
  }
  // The line a diagnostic names: the line counter, less one when the current token is empty
  // or starts with the newline already counted.
  int diagnostic_line() const;
  // Up to 20 characters of the current token, up to its first newline.
  std::string near_text() const;

  // Count-down set by the words procedure and function (see the classifier).
  int routine_name = 0;
  void note_word(std::string_view lower_word);

 private:
  struct Include {
    std::unique_ptr<SourceReader> parent_in;
    FILE* parent_out;
    int parent_line;
    size_t parent_offset, parent_line_start;
    FILE* own_out;  // the include's output, closed when the include ends (only then)
    bool unit;      // a unit's file, written into its parent's output
  };

  Emitter& out_;
  FILE* messages_;
  std::unique_ptr<SourceReader> in_;
  std::vector<Include> includes_;
  std::vector<std::string> names_;
  int units_open_ = 0;
  int line_ = 0;
  char progress_[32] = "       0\r";  // the last progress line written, for line progress_line_
  size_t progress_len_ = 9;
  int progress_line_ = 0;
  int total_lines_ = 0;
  std::string_view token_view_;  // the current token in the scanner's buffer, unless kept
  std::string token_text_;       // the current token once kept
  std::string lowered_;          // lowered_word's letters; only its first bytes are the word's
  bool token_kept_ = true;
  int token_line_ = 1;         // the 1-based line on which the current token starts
  int token_column_ = 1;       // and its column
  size_t offset_ = 0;          // characters of the current file scanned
  size_t line_start_ = 0;      // where the line being scanned starts
  bool last_newline_ = false;  // the text matched last ends a line
  bool at_end_ = false;        // the main file has been read to its end
};

}  // namespace scanner
