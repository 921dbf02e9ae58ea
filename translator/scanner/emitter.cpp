#include "emitter.h"

#include "scan_core.h"

#include <cstdarg>

namespace scanner {

void Emitter::emit(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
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
