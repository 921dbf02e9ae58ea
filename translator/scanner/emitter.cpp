#include "emitter.h"

#include "scan_core.h"

#include <cstdarg>

namespace scanner {

// Most formats hold only texts ("%s") among their words: those are written piece by piece,
// which costs a fraction of a formatted print.
static bool texts_only(const char* fmt) {
  for (const char* p = fmt; *p; ++p)
    if (*p == '%' && p[1] != 's') return false;
  return true;
}

void Emitter::emit(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  const bool texts = texts_only(fmt);
  if (marking_ && !texts) {  // the marks go where the formatted text starts its lines
    put(format_text(fmt, ap));
    va_end(ap);
    return;
  }
  if (texts) {
    const char* piece = fmt;
    for (const char* p = fmt;; ++p) {
      if (*p != '%' && *p) continue;
      put(std::string_view(piece, static_cast<size_t>(p - piece)));
      if (!*p) break;
      put(va_arg(ap, const char*));
      piece = ++p + 1;
    }
    va_end(ap);
    return;
  }
  if (capture_) {
    va_list again;
    va_copy(again, ap);
    *capture_ += format_text(fmt, again);
    va_end(again);
  }
  vfprintf(stream_, fmt, ap);
  va_end(ap);
}

void Emitter::change_indent(int levels) {
  // Nesting is not bounded; a construct that closes more levels than it opened stays at depth 0.
  long depth = static_cast<long>(indent_.size() / 3) + levels;
  if (depth < 0) depth = 0;
  indent_.assign(static_cast<size_t>(depth) * 3, ' ');
}

}  // namespace scanner
