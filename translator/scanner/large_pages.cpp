#include "large_pages.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace scanner {

namespace {
char* advised_end = nullptr;  // the heap is marked up to here; null before the start

char* heap_end() { return static_cast<char*>(sbrk(0)); }
}  // namespace

void large_pages_start() {
  // Steps of 64 MB: the end of the heap moves seldom, and a step is mostly untouched when it
  // is marked.  (Blocks too large for the heap keep their own mappings, as before.)
  mallopt(M_TOP_PAD, 64 << 20);
  // Blocks taken until the heap has made its first step, so that it is marked now.
  char* before = heap_end();
  void* blocks[8];
  int n = 0;
  while (n < 8 && heap_end() == before)
    if (!(blocks[n++] = malloc(64 << 10))) break;
  while (n > 0) free(blocks[--n]);
  advised_end = before;
  large_pages_check();
}

void large_pages_check() {
  if (!advised_end) return;
  char* end = heap_end();
  if (end == reinterpret_cast<char*>(-1) || end <= advised_end) return;
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  char* from = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(advised_end) & ~(page - 1));
  madvise(from, static_cast<size_t>(end - from), MADV_HUGEPAGE);
  advised_end = end;
}

}  // namespace scanner

#else

namespace scanner {
void large_pages_start() {}
void large_pages_check() {}
}  // namespace scanner

#endif
