// One output path for generated text: every line the translator or the scanner writes goes
// through an Emitter, whose stream follows include files and whose indentation follows the
// nesting of the generated code.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace scanner {

// Writes n bytes to a stream of this single-threaded program.  With the GNU C library the
// bytes go straight into the stream's buffer when they fit, the test that putc_unlocked makes
// for one byte; a stream without room (or a line-buffered one) takes the library's path.
inline void write_bytes(FILE* stream, const char* data, size_t n) {
#ifdef __GLIBC__
  if (static_cast<size_t>(stream->_IO_write_end - stream->_IO_write_ptr) >= n) {
    if (n) memcpy(stream->_IO_write_ptr, data, n);
    stream->_IO_write_ptr += n;
    return;
  }
#endif
  fwrite_unlocked(data, 1, n, stream);
}

class Emitter {
 public:
  explicit Emitter(FILE* stream) : stream_(stream) {}

  FILE* stream() const { return stream_; }
  void set_stream(FILE* stream) {
    stream_ = stream;
    at_line_start_ = true;
    marked_line_ = -1;  // the text that follows in the other stream is marked again
  }

  void emit(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // The passes are single-threaded: their streams are written without locking.
  void put(std::string_view text) {
    if (marking_ && !text.empty()) mark(text.back() == '\n');
    write_bytes(stream_, text.data(), text.size());
    if (capture_) capture_->append(text);
  }
  void put_char(char c) {
    if (marking_) mark(c == '\n');
    putc_unlocked(c, stream_);
    if (capture_) capture_->push_back(c);
  }

  // Line marks, for the line map of the text written: text that starts an output line is
  // preceded by "\4LINE,FILE\5" when the source line set here has changed since the last
  // mark (FILE is a number the caller gives its files).  The marks never reach a capture;
  // whoever reads the text back takes them out (see xlat1's write_line_maps).  With
  // `directive_files`, a mark is a C line directive instead, on a line of its own:
  // #line LINE "NAME" (NAME the FILE-th entry; none for line 0).
  void set_marking(bool on, const std::vector<std::string>* directive_files = nullptr) {
    marking_ = on;
    directive_files_ = directive_files;
  }
  bool marking() const { return marking_; }
  void set_source_line(int line, int file) {
    source_line_ = line;
    source_file_ = file;
  }
  // Written text that is copied from elsewhere (already marked) is not marked again.
  void pause_marks(bool paused) { paused_ = paused; }

  // While set, everything written is also appended to *text.
  void set_capture(std::string* text) { capture_ = text; }

  // Three blanks per level; empty at depth 0.
  const std::string& indent() const { return indent_; }
  void change_indent(int levels);

 private:
  // A file name in a C string: its quotes and backslashes escaped.
  static std::string quoted(const std::string& name) {
    std::string q;
    for (char c : name) {
      if (c == '"' || c == '\\') q += '\\';
      q += c;
    }
    return q;
  }
  void mark(bool ends_line) {
    if (at_line_start_ && !paused_ && (source_line_ != marked_line_ || source_file_ != marked_file_)) {
      std::string m;
      if (!directive_files_)
        m = "\4" + std::to_string(source_line_) + "," + std::to_string(source_file_) + "\5";
      else if (source_line_ > 0 && static_cast<size_t>(source_file_) < directive_files_->size())
        m = "#line " + std::to_string(source_line_) + " \"" + quoted((*directive_files_)[source_file_]) + "\"\n";
      write_bytes(stream_, m.data(), m.size());
      marked_line_ = source_line_;
      marked_file_ = source_file_;
    }
    at_line_start_ = ends_line;
  }

  FILE* stream_;
  bool marking_ = false, paused_ = false, at_line_start_ = true;
  const std::vector<std::string>* directive_files_ = nullptr;
  int source_line_ = 0, source_file_ = 0, marked_line_ = -1, marked_file_ = -1;
  std::string indent_;
  std::string* capture_ = nullptr;
};

}  // namespace scanner
