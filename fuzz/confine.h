// Keeps a translator's files inside its private folder.  The translators' own code is built
// with this header forced in (-include), so that its fopen calls reach fuzz_fopen, which
// refuses every name with a '/' in it while a run is confined, as if there were no such file:
// an include directive can neither read nor write outside the folder.  libFuzzer's own files
// (a finding written in the middle of a run) are not affected.
#pragma once

// <cstdio> takes away a macro named fopen, so it comes first; included again, it does nothing.
#ifdef __cplusplus
#include <cstdio>
#else
#include <stdio.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif
FILE* fuzz_fopen(const char* path, const char* mode);
#ifdef __cplusplus
}
#endif

#define fopen fuzz_fopen

#ifdef __cplusplus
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
#endif
