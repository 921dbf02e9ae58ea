// Keeps a translator's files inside its private folder: while a run is confined, fopen
// refuses every name with a '/' in it, as if there were no such file, so that an include
// directive can neither read nor write outside the folder.  The targets link with
// -Wl,--wrap=fopen, which sends our code's fopen calls here.
#pragma once

#include <cstdio>

extern "C" FILE* __real_fopen(const char* path, const char* mode);

namespace fuzz {

bool& confined();

// Confines fopen for as long as it lives.
struct Confinement {
  Confinement() { confined() = true; }
  ~Confinement() { confined() = false; }
  Confinement(const Confinement&) = delete;
  Confinement& operator=(const Confinement&) = delete;
};

}  // namespace fuzz

extern "C" FILE* __wrap_fopen(const char* path, const char* mode);
