#include "confine.h"

#include <cerrno>
#include <cstring>

#undef fopen

namespace fuzz {

bool& confined() {
  static bool on = false;
  return on;
}

}  // namespace fuzz

extern "C" FILE* fuzz_fopen(const char* path, const char* mode) {
  if (fuzz::confined() && std::strchr(path, '/')) {
    errno = ENOENT;
    return nullptr;
  }
  return fopen(path, mode);
}
