#include "confine.h"

#include <cerrno>
#include <cstring>

namespace fuzz {

bool& confined() {
  static bool on = false;
  return on;
}

}  // namespace fuzz

extern "C" FILE* __wrap_fopen(const char* path, const char* mode) {
  if (fuzz::confined() && std::strchr(path, '/')) {
    errno = ENOENT;
    return nullptr;
  }
  return __real_fopen(path, mode);
}
