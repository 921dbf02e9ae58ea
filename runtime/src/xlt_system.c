/* Memory, directories, the keyboard, the screen and the routines without a
   counterpart here (graphics, turtle graphics, sound, DOS calls), which report once
   on standard error that they are not supported and return. */
#define _GNU_SOURCE /* feenableexcept */
#include <ctype.h>
#include <fenv.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/select.h>

#include "xlt_local.h"

unsigned char XLT_port[65536];
int constptr, coninptr, conoutptr, lstoutptr, auxinptr, auxoutptr, usroutptr, usrinptr;

/* Run-time errors: the message Turbo Pascal gives (without its code address, which means
   nothing here), then the program ends with status 1. */
void XLT_runtime_error(int code) {
  fflush(stdout);
  fprintf(stderr, "Run-time error %02X\nProgram aborted\n", code);
  exit(1);
}

/* Division by zero and floating-point overflow arrive as SIGFPE.  The signal comes from the
   instruction that divides, never from inside the C library's stream functions, so flushing
   standard output here keeps what the program wrote before the error. */
static void arithmetic_error(int sig, siginfo_t *info, void *context) {
  (void)sig;
  (void)context;
  XLT_runtime_error(info->si_code == FPE_FLTOVF ? XLT_ERR_OVERFLOW : XLT_ERR_DIVISION);
}

static void trap_arithmetic_errors(void) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = arithmetic_error;
  sa.sa_flags = SA_SIGINFO;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGFPE, &sa, NULL);
#ifdef __GLIBC__
  /* Real division by zero and overflow end the program as in Turbo Pascal instead of
     going on with infinities. */
  feenableexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
#endif
}

/* A program that recurses without end runs into the guard page below its stack: that is
   Turbo Pascal's heap/stack collision, run-time error FF.  The handler runs on a stack of its
   own and knows the fault by its address, between the top of the stack and its size limit
   (with room for the guard); any other fault is left to the system. */
static char *stack_top;
static size_t stack_room;
static unsigned char fault_stack[64 * 1024];

static void memory_fault(int sig, siginfo_t *info, void *context) {
  const char *at = info->si_addr;
  (void)context;
  if (at && at < stack_top && (size_t)(stack_top - at) <= stack_room) XLT_runtime_error(XLT_ERR_HEAP);
  signal(sig, SIG_DFL); /* the access faults again and ends the program as it would have */
}

static void trap_stack_overflow(char *top) {
  struct sigaction sa;
  struct rlimit limit;
  stack_t alt;
  stack_top = top;
  stack_room = (size_t)64 << 20;
  if (getrlimit(RLIMIT_STACK, &limit) == 0) {
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= stack_room) {
      stack_room = (size_t)limit.rlim_cur;
    } else {
      /* A stack without a limit would take all memory before it overflows: 64 MB is more
         than any Turbo Pascal program had. */
      limit.rlim_cur = stack_room;
      setrlimit(RLIMIT_STACK, &limit);
    }
  }
  stack_room += (size_t)1 << 20; /* the guard below the stack */
  memset(&alt, 0, sizeof alt);
  alt.ss_sp = fault_stack;
  alt.ss_size = sizeof fault_stack;
  if (sigaltstack(&alt, NULL) != 0) return;
  memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = memory_fault;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGSEGV, &sa, NULL);
}

char *XLT_param_at(char **args, int count, int i) {
  static char empty[1];
  return args && i >= 0 && i <= count && args[i] ? args[i] : empty;
}

/* The heap: Turbo Pascal's free memory of a program in 640 KB, 36864 paragraphs (576 KB).
   Blocks are handed out upwards from the heap's start in multiples of 8 bytes (grains); the
   heap pointer is the first byte never handed out.  Blocks given back below it are free
   blocks, neighbours joined; new takes the free block lowest in memory that is large enough
   (from its start), else memory at the heap pointer; a block given back at the heap pointer
   lowers it.  mark notes the heap pointer, release goes back to it and forgets the free
   blocks above.  A request that does not fit is run-time error FF.

   The free blocks are kept by grain: a bitmap of the free grains (a block starts at a free
   grain after one that is not, as neighbours are always joined), the size of each block at
   its first grain and a tag after its last, which finds the block before one given back.  new
   looks for the lowest block that fits chunk by chunk (64 grains, a word of the bitmap) and
   group by group (32 chunks), passing over those whose bound is smaller: a bound is at least
   the largest block starting there; it goes up with the blocks and down when a search has
   looked at all blocks there.  The bitmap also shows a block given back over free memory
   (twice): such a block, or one that does not start on a grain, turns the heap over to a
   plain list of the free blocks ordered by address, which handles any of them the same way
   from then on. */
enum { HEAP_PARAGRAPHS = 0x9000, HEAP_BYTES = HEAP_PARAGRAPHS * 16, HEAP_GRAIN = 8 };
enum {
  HEAP_GRAINS = HEAP_BYTES / HEAP_GRAIN,
  HEAP_WORD = 64, /* grains in a chunk */
  HEAP_CHUNKS = HEAP_GRAINS / HEAP_WORD,
  HEAP_GROUP = 32, /* chunks in a group */
  HEAP_GROUPS = HEAP_CHUNKS / HEAP_GROUP
};

typedef struct {
  size_t at, size;
} heap_block;

static unsigned char *heap_org; /* allocated on first use */
static size_t heap_ptr;
/* The grain form: block_size[g] is the size in grains of the free block at grain g (0: none
   starts there), block_end_of[e] 1 + the first grain of the free block ending before grain e
   (0: none), free_bits a bit for each free grain, free_grains their number; the bounds of the
   chunks and groups, with a bit for each one whose bound is not 0. */
static uint32_t *block_size, *block_end_of;
static uint64_t free_bits[HEAP_CHUNKS + 1];
static size_t free_grains;
static uint32_t chunk_bound[HEAP_CHUNKS], group_bound[HEAP_GROUPS];
static uint32_t chunk_live[HEAP_GROUPS];
static uint64_t group_live;
static size_t low_chunk; /* no free grain lies below this chunk */
/* The list form, once a block has not fit the grain form. */
static int heap_listed;
static heap_block *free_blocks;
static size_t free_count, free_cap;

static size_t heap_round(size_t size) {
  return size <= HEAP_GRAIN ? HEAP_GRAIN : (size + HEAP_GRAIN - 1) & ~(size_t)(HEAP_GRAIN - 1);
}

static void heap_open(void) {
  if (heap_org) return;
  heap_org = calloc(HEAP_BYTES, 1);
  block_size = calloc(HEAP_GRAINS + 1, sizeof *block_size);
  block_end_of = calloc(HEAP_GRAINS + 1, sizeof *block_end_of);
  if (!heap_org || !block_size || !block_end_of) XLT_runtime_error(XLT_ERR_HEAP);
}

/* The offset of p in the heap, or HEAP_BYTES + 1 for a pointer outside it. */
static size_t heap_offset(const void *p) {
  const unsigned char *b = p;
  if (!heap_org || !b || b < heap_org || b > heap_org + HEAP_BYTES) return (size_t)HEAP_BYTES + 1;
  return (size_t)(b - heap_org);
}

/* A free block of size grains at g. */
static void block_put(size_t g, size_t size) {
  size_t c = g / HEAP_WORD, group = c / HEAP_GROUP;
  block_size[g] = (uint32_t)size;
  block_end_of[g + size] = (uint32_t)g + 1;
  if (chunk_bound[c] < size) {
    chunk_bound[c] = (uint32_t)size;
    chunk_live[group] |= (uint32_t)1 << c % HEAP_GROUP;
    if (group_bound[group] < size) {
      group_bound[group] = (uint32_t)size;
      group_live |= (uint64_t)1 << group;
    }
  }
}

/* The free block at g is no longer one (the bounds stay as they are). */
static void block_drop(size_t g) {
  block_end_of[g + block_size[g]] = 0;
  block_size[g] = 0;
}

/* The blocks starting in chunk c: their bits in its word of the bitmap. */
static inline uint64_t chunk_starts(size_t c) {
  uint64_t w = free_bits[c];
  return w & ~(w << 1 | (c > 0 ? free_bits[c - 1] >> (HEAP_WORD - 1) : 0));
}

/* The bound of chunk c made exact, after a block there has gone. */
static void chunk_refresh(size_t c) {
  size_t group = c / HEAP_GROUP;
  uint64_t starts;
  uint32_t chunk_max = 0;
  for (starts = chunk_starts(c); starts; starts &= starts - 1) {
    uint32_t size = block_size[c * HEAP_WORD + (size_t)__builtin_ctzll(starts)];
    if (size > chunk_max) chunk_max = size;
  }
  chunk_bound[c] = chunk_max;
  if (chunk_max == 0) {
    chunk_live[group] &= ~((uint32_t)1 << c % HEAP_GROUP);
    if (chunk_live[group] == 0) {
      group_bound[group] = 0;
      group_live &= ~((uint64_t)1 << group);
    }
  }
}

/* The lowest free block of at least k grains (HEAP_GRAINS: none), passing over the chunks and
   groups whose bound is below skip.  Those looked at all through get their bound exact. */
static size_t block_find(size_t k, size_t skip) {
  uint64_t groups;
  for (groups = group_live; groups; groups &= groups - 1) {
    size_t group = (size_t)__builtin_ctzll(groups);
    uint32_t chunks, group_max = 0;
    if (group_bound[group] < skip) continue;
    for (chunks = chunk_live[group]; chunks; chunks &= chunks - 1) {
      size_t c = group * HEAP_GROUP + (size_t)__builtin_ctz(chunks);
      uint64_t starts;
      uint32_t chunk_max = 0;
      if (chunk_bound[c] < skip) {
        if (chunk_bound[c] > group_max) group_max = chunk_bound[c];
        continue;
      }
      for (starts = chunk_starts(c); starts; starts &= starts - 1) {
        size_t g = c * HEAP_WORD + (size_t)__builtin_ctzll(starts);
        if (block_size[g] >= k) return g;
        if (block_size[g] > chunk_max) chunk_max = block_size[g];
      }
      chunk_bound[c] = chunk_max;
      if (chunk_max == 0) chunk_live[group] &= ~((uint32_t)1 << c % HEAP_GROUP);
      if (chunk_max > group_max) group_max = chunk_max;
    }
    group_bound[group] = group_max;
    if (group_max == 0) group_live &= ~((uint64_t)1 << group);
  }
  return HEAP_GRAINS;
}

/* The bits of grains [b, b + n) of a chunk's word (n at least 1, b + n at most 64). */
static inline uint64_t grain_mask(size_t b, size_t n) {
  return ~(uint64_t)0 >> (HEAP_WORD - n) << b;
}

/* Free grains [g, g + n) marked (on) or cleared. */
static inline void bits_mark(size_t g, size_t n, int on) {
  if (g % HEAP_WORD + n <= HEAP_WORD) { /* within a word, as most blocks are */
    if (on)
      free_bits[g / HEAP_WORD] |= grain_mask(g % HEAP_WORD, n);
    else
      free_bits[g / HEAP_WORD] &= ~grain_mask(g % HEAP_WORD, n);
    return;
  }
  while (n > 0) {
    size_t w = g / HEAP_WORD, b = g % HEAP_WORD, k = HEAP_WORD - b < n ? HEAP_WORD - b : n;
    if (on)
      free_bits[w] |= grain_mask(b, k);
    else
      free_bits[w] &= ~grain_mask(b, k);
    g += k;
    n -= k;
  }
}

static inline int bits_any(size_t g, size_t n) {
  if (g % HEAP_WORD + n <= HEAP_WORD) return (free_bits[g / HEAP_WORD] & grain_mask(g % HEAP_WORD, n)) != 0;
  while (n > 0) {
    size_t w = g / HEAP_WORD, b = g % HEAP_WORD, k = HEAP_WORD - b < n ? HEAP_WORD - b : n;
    if (free_bits[w] & grain_mask(b, k)) return 1;
    g += k;
    n -= k;
  }
  return 0;
}

static int bit_at(size_t g) { return (int)(free_bits[g / HEAP_WORD] >> (g % HEAP_WORD) & 1); }

/* The grain form becomes the list form: the free blocks in the order of their addresses. */
static void heap_to_list(void) {
  size_t g = 0, top = heap_ptr / HEAP_GRAIN;
  heap_listed = 1;
  while (g < top) {
    size_t n = block_size[g];
    if (n == 0) {
      ++g;
      continue;
    }
    if (free_count == free_cap) {
      size_t cap = free_cap ? free_cap * 2 : 64;
      heap_block *grown = realloc(free_blocks, cap * sizeof *grown);
      if (!grown) XLT_runtime_error(XLT_ERR_HEAP);
      free_blocks = grown;
      free_cap = cap;
    }
    free_blocks[free_count].at = g * HEAP_GRAIN;
    free_blocks[free_count].size = n * HEAP_GRAIN;
    ++free_count;
    g += n;
  }
}

static void *list_new(size_t n) {
  size_t i;
  for (i = 0; i < free_count; ++i) {
    if (free_blocks[i].size >= n) {
      size_t at = free_blocks[i].at;
      free_blocks[i].at += n;
      free_blocks[i].size -= n;
      if (free_blocks[i].size == 0) {
        memmove(&free_blocks[i], &free_blocks[i + 1], (free_count - i - 1) * sizeof *free_blocks);
        --free_count;
      }
      return heap_org + at;
    }
  }
  if (n > (size_t)HEAP_BYTES - heap_ptr) XLT_runtime_error(XLT_ERR_HEAP);
  heap_ptr += n;
  return heap_org + heap_ptr - n;
}

static __attribute__((noinline)) void *heap_new(size_t n) {
  size_t g, k;
  heap_open();
  if (heap_listed) return list_new(n);
  k = n / HEAP_GRAIN;
  if (free_grains >= k) {
    /* The lowest free block first (the first free grain starts it), else a search. */
    while (free_bits[low_chunk] == 0) ++low_chunk;
    g = low_chunk * HEAP_WORD + (size_t)__builtin_ctzll(free_bits[low_chunk]);
    if (block_size[g] >= k || (g = block_find(k, k)) < HEAP_GRAINS) {
      size_t have = block_size[g];
      block_drop(g);
      bits_mark(g, k, 0);
      free_grains -= k;
      if (have > k) block_put(g + k, have - k);
      return heap_org + g * HEAP_GRAIN;
    }
  }
  if (n > (size_t)HEAP_BYTES - heap_ptr) XLT_runtime_error(XLT_ERR_HEAP);
  heap_ptr += n;
  return heap_org + heap_ptr - n;
}

static void list_dispose(size_t at, size_t n) {
  size_t i;
  if (at + n == heap_ptr) {
    heap_ptr = at;
    /* A free block now ending at the heap pointer goes back to it as well. */
    if (free_count > 0 && free_blocks[free_count - 1].at + free_blocks[free_count - 1].size == heap_ptr) {
      heap_ptr = free_blocks[free_count - 1].at;
      --free_count;
    }
    return;
  }
  {
    /* The first free block above the one given back. */
    size_t lo = 0, hi = free_count;
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (free_blocks[mid].at < at)
        lo = mid + 1;
      else
        hi = mid;
    }
    i = lo;
  }
  if (i > 0 && free_blocks[i - 1].at + free_blocks[i - 1].size == at) {
    free_blocks[i - 1].size += n;
    if (i < free_count && at + n == free_blocks[i].at) {
      free_blocks[i - 1].size += free_blocks[i].size;
      memmove(&free_blocks[i], &free_blocks[i + 1], (free_count - i - 1) * sizeof *free_blocks);
      --free_count;
    }
    return;
  }
  if (i < free_count && at + n == free_blocks[i].at) {
    free_blocks[i].at = at;
    free_blocks[i].size += n;
    return;
  }
  if (free_count == free_cap) {
    size_t cap = free_cap ? free_cap * 2 : 64;
    heap_block *grown = realloc(free_blocks, cap * sizeof *grown);
    if (!grown) return; /* no room for the list: the block stays unused */
    free_blocks = grown;
    free_cap = cap;
  }
  memmove(&free_blocks[i + 1], &free_blocks[i], (free_count - i) * sizeof *free_blocks);
  free_blocks[i].at = at;
  free_blocks[i].size = n;
  ++free_count;
}

void *XLT_new(size_t size) {
  size_t n = heap_round(size);
  /* memory at the heap pointer when no block is free, as while a structure is built */
  if (free_grains == 0 && !heap_listed && heap_org && n <= (size_t)HEAP_BYTES - heap_ptr) {
    heap_ptr += n;
    return heap_org + heap_ptr - n;
  }
  return heap_new(n);
}

/* The block of k grains at g goes back to the grain form (none of its grains is free). */
static inline __attribute__((always_inline)) void grains_give_back(size_t g, size_t k) {
  size_t start, end;
  if ((g + k) * HEAP_GRAIN == heap_ptr) {
    heap_ptr = g * HEAP_GRAIN;
    /* A free block now ending at the heap pointer goes back to it as well. */
    if (block_end_of[g]) {
      start = block_end_of[g] - 1;
      k = g - start;
      block_drop(start);
      bits_mark(start, k, 0);
      free_grains -= k;
      heap_ptr = start * HEAP_GRAIN;
    }
    return;
  }
  bits_mark(g, k, 1);
  free_grains += k;
  if (g / HEAP_WORD < low_chunk) low_chunk = g / HEAP_WORD;
  start = g;
  end = g + k;
  if (block_end_of[g]) { /* joined to the free block before */
    start = block_end_of[g] - 1;
    block_end_of[g] = 0;
  }
  if (block_size[end]) { /* and to the one after */
    size_t after = block_size[end];
    block_drop(end);
    block_put(start, end + after - start);
    return;
  }
  block_put(start, end - start);
}

/* Any block at offset at: one reaching past the heap pointer is cut there, and one off the
   grains or over free memory turns the heap over to the list form. */
static __attribute__((noinline)) void heap_dispose(size_t at, size_t n) {
  if (n > heap_ptr - at) n = heap_ptr - at;
  if (!heap_listed && (at % HEAP_GRAIN != 0 || bits_any(at / HEAP_GRAIN, n / HEAP_GRAIN))) heap_to_list();
  if (heap_listed) {
    list_dispose(at, n);
    return;
  }
  grains_give_back(at / HEAP_GRAIN, n / HEAP_GRAIN);
}

void XLT_dispose(void *p, size_t size) {
  /* a pointer below the heap wraps round to a large offset; before the first new, heap_ptr
     is 0 */
  size_t at = (size_t)((uintptr_t)p - (uintptr_t)heap_org), n = heap_round(size);
  if (at >= heap_ptr) return; /* not a block of the heap */
  /* the usual block: on a grain, below the heap pointer, within a word of the bitmap, in use */
  if (!heap_listed && at % HEAP_GRAIN == 0 && n <= heap_ptr - at) {
    size_t g = at / HEAP_GRAIN, k = n / HEAP_GRAIN;
    if (g % HEAP_WORD + k <= HEAP_WORD && !(free_bits[g / HEAP_WORD] & grain_mask(g % HEAP_WORD, k))) {
      grains_give_back(g, k);
      return;
    }
  }
  heap_dispose(at, n);
}

void XLTR_getmem(void *p, int size) { *(void **)p = XLT_new(size > 0 ? (size_t)size : 0); }

void XLTR_freemem(void *p, int size) { XLT_dispose(*(void **)p, size > 0 ? (size_t)size : 0); }

void XLTR_mark(void *p) {
  heap_open();
  *(void **)p = heap_org + heap_ptr;
}

/* The free block of the grain form at g goes (its grains no longer free). */
static void block_forget(size_t g) {
  size_t n = block_size[g];
  block_drop(g);
  bits_mark(g, n, 0);
  free_grains -= n;
  chunk_refresh(g / HEAP_WORD);
}

void XLTR_release(void *p) {
  size_t at = heap_offset(*(void **)p), g, top, s;
  if (at > heap_ptr) return;
  if (!heap_listed && at % HEAP_GRAIN != 0) heap_to_list();
  if (heap_listed) {
    heap_ptr = at;
    while (free_count > 0 && free_blocks[free_count - 1].at >= heap_ptr) --free_count;
    if (free_count > 0 && free_blocks[free_count - 1].at + free_blocks[free_count - 1].size >= heap_ptr) {
      heap_ptr = free_blocks[free_count - 1].at;
      --free_count;
    }
    return;
  }
  g = at / HEAP_GRAIN;
  top = heap_ptr / HEAP_GRAIN;
  heap_ptr = at;
  /* A free block that reaches the mark goes back to the heap pointer with all of it. */
  if (g > 0 && bit_at(g - 1)) {
    s = g - 1;
    while (s > 0 && bit_at(s - 1)) {
      if (s % HEAP_WORD == 0 && s >= HEAP_WORD && free_bits[s / HEAP_WORD - 1] == ~(uint64_t)0)
        s -= HEAP_WORD;
      else
        --s;
    }
    block_forget(s);
    heap_ptr = s * HEAP_GRAIN;
  }
  /* The free blocks from the mark up are forgotten: each starts at the first free grain
     past the one before (dropping a block clears its grains). */
  for (s = g; s < top;) {
    uint64_t w = free_bits[s / HEAP_WORD] >> (s % HEAP_WORD);
    if (w == 0) {
      s = (s / HEAP_WORD + 1) * HEAP_WORD;
      continue;
    }
    s += (size_t)__builtin_ctzll(w);
    if (s >= top) break;
    block_forget(s);
  }
}

/* Paragraphs as Turbo Pascal's 16-bit integer: more than 32767 are negative. */
static int paragraphs(size_t bytes) { return (int)(short)(unsigned short)(bytes / 16); }

int XLTR_memavail(void) {
  size_t bytes = (size_t)HEAP_BYTES - heap_ptr, i;
  if (heap_listed)
    for (i = 0; i < free_count; ++i) bytes += free_blocks[i].size;
  else
    bytes += free_grains * HEAP_GRAIN;
  return paragraphs(bytes);
}

int XLTR_maxavail(void) {
  size_t bytes = (size_t)HEAP_BYTES - heap_ptr, i;
  if (heap_listed) {
    for (i = 0; i < free_count; ++i)
      if (free_blocks[i].size > bytes) bytes = free_blocks[i].size;
  } else if (free_grains > 0) {
    /* A search through all blocks that finds nothing makes every bound exact. */
    size_t group;
    block_find((size_t)HEAP_GRAINS + 1, 0);
    for (group = 0; group < HEAP_GROUPS; ++group)
      if (group_bound[group] * (size_t)HEAP_GRAIN > bytes) bytes = group_bound[group] * (size_t)HEAP_GRAIN;
  }
  return paragraphs(bytes);
}

/* The program defines these pointers (0 at start); mem and memw index them with addresses of
   the simulated memory.  Programs without them (the library's own tests) leave them out. */
extern unsigned char *XLT_mem_array __attribute__((weak));
extern unsigned int *XLT_memw_array __attribute__((weak));

/* Memory for mem and memw: one megabyte of addresses, with 64 KB to spare on either side for
   indexes computed from a plain integer. */
enum { XLT_MEM_SIZE = 0x100000, XLT_MEM_MARGIN = 0x10000 };

static void simulated_memory(void) {
  if (&XLT_mem_array && !XLT_mem_array) {
    unsigned char *bytes = calloc(XLT_MEM_SIZE + 2 * XLT_MEM_MARGIN, 1);
    if (bytes) XLT_mem_array = bytes + XLT_MEM_MARGIN;
  }
  if (&XLT_memw_array && !XLT_memw_array) {
    unsigned int *words = calloc(XLT_MEM_SIZE + 2 * XLT_MEM_MARGIN, sizeof *words);
    if (words) XLT_memw_array = words + XLT_MEM_MARGIN;
  }
}

/* Segments and offsets.  seg(v) of a variable names the 64 KB of the address space that v lies
   in: the first seg of such a part registers it under the next free segment number from
   0xD000 up (the adapters' area, which no program reaches for data); ofs(v) is v's place
   in it.  ptr takes a registered segment back there, and any other segment to the simulated
   memory, as the segment:offset of mem does. */
enum { SEG_FIRST = 0xD000, SEG_COUNT = 0x1000 };
static size_t seg_part[SEG_COUNT]; /* address / 64 KB of each registered segment */
static int seg_used;

void *XLTH_ptr(int seg, int ofs) {
  int s = seg & 0xFFFF;
  if (s >= SEG_FIRST && s < SEG_FIRST + seg_used)
    return (address)(seg_part[s - SEG_FIRST] * 0x10000u + (size_t)(ofs & 0xFFFF));
  simulated_memory();
  if (&XLT_mem_array && XLT_mem_array) return (address)(XLT_mem_array + XLT_LONG_PTR(seg, ofs));
  return (address)(size_t)XLT_LONG_PTR(seg, ofs);
}

/* A pointer into the simulated memory (from ptr) gives back its address there. */
long XLT_ptol(const void *p) {
  const unsigned char *b = p;
  if (&XLT_mem_array && XLT_mem_array && b >= XLT_mem_array && b < XLT_mem_array + XLT_MEM_SIZE)
    return (long)(b - XLT_mem_array);
  return (long)((size_t)p & 0xFFFFFu);
}
int XLTH_ofs(const void *p) { return (int)(short)(unsigned short)((size_t)p & 0xFFFF); }

int XLTH_seg(const void *p) {
  size_t part = (size_t)p / 0x10000u;
  int i;
  for (i = 0; i < seg_used; ++i)
    if (seg_part[i] == part) break;
  if (i == SEG_COUNT) return (int)(short)(unsigned short)part; /* no segment number left */
  if (i == seg_used) seg_part[seg_used++] = part;
  /* A 16-bit integer, as in Turbo Pascal. */
  return (int)(short)(unsigned short)(SEG_FIRST + i);
}
int XLTH_cseg(void) { return 0; }
int XLTH_dseg(void) { return 0; }
int XLTH_sseg(void) { return 0; }

void XLTH_msdos(void *regs) {
  (void)regs;
  XLT_UNSUPPORTED("msdos");
}

void XLTH_intr(int n, void *regs) {
  (void)n;
  (void)regs;
  XLT_UNSUPPORTED("intr");
}

/* Directories */
/* Directories: a failure is an I/O error like any other (F1 for mkdir, 01 otherwise), and
   nothing is done while one waits for ioresult. */
void XLTD_mkdir(const char *s) {
  if (xlt_io_goes_on() && mkdir(s, 0777) != 0) xlt_io_error(0xF1);
}

void XLTD_chdir(const char *s) {
  if (xlt_io_goes_on() && chdir(s) != 0) xlt_io_error(0x01);
}

void XLTD_rmdir(const char *s) {
  if (xlt_io_goes_on() && rmdir(s) != 0) xlt_io_error(0x01);
}

void XLTD_getdir(int drive, char *s) {
  char buf[4096];
  (void)drive;
  XLTA_str_assign(s, getcwd(buf, sizeof buf) ? buf : "");
}

/* Runs at the start of every program: traps arithmetic errors and stack overflow, and sets up
   the simulated memory. */
void XLT_setup_delay(void) {
  char here;
  trap_arithmetic_errors();
  trap_stack_overflow(&here);
  simulated_memory();
}

void XLTV_delay(int ms) {
  struct timespec t;
  if (ms <= 0) return;
  t.tv_sec = ms / 1000;
  t.tv_nsec = (long)(ms % 1000) * 1000000L;
  nanosleep(&t, NULL);
}

/* The keyboard: while a program waits for a key (read from KBD, keypressed) a terminal on
   standard input is switched to single keys without echo, and it is switched back at once,
   also when a signal ends the program meanwhile. */
static struct termios kbd_saved;
static volatile sig_atomic_t kbd_raw;
static struct sigaction kbd_old_int, kbd_old_term, kbd_old_hup, kbd_old_quit;

static void kbd_restore(void) {
  if (kbd_raw) {
    tcsetattr(0, TCSANOW, &kbd_saved);
    kbd_raw = 0;
  }
}

static void kbd_signal(int sig) {
  kbd_restore();
  signal(sig, SIG_DFL);
  raise(sig);
}

static void kbd_handlers(int install) {
  struct sigaction sa;
  if (install) {
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = kbd_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &kbd_old_int);
    sigaction(SIGTERM, &sa, &kbd_old_term);
    sigaction(SIGHUP, &sa, &kbd_old_hup);
    sigaction(SIGQUIT, &sa, &kbd_old_quit);
  } else {
    sigaction(SIGINT, &kbd_old_int, NULL);
    sigaction(SIGTERM, &kbd_old_term, NULL);
    sigaction(SIGHUP, &kbd_old_hup, NULL);
    sigaction(SIGQUIT, &kbd_old_quit, NULL);
  }
}

/* Switches the terminal to single keys; 0 when standard input is no terminal. */
static int kbd_enter(void) {
  struct termios raw;
  if (!isatty(0) || tcgetattr(0, &kbd_saved) != 0) return 0;
  raw = kbd_saved;
  raw.c_lflag &= ~(tcflag_t)(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  kbd_handlers(1);
  kbd_raw = 1;
  if (tcsetattr(0, TCSANOW, &raw) != 0) {
    kbd_raw = 0;
    kbd_handlers(0);
    return 0;
  }
  return 1;
}

static void kbd_leave(void) {
  kbd_restore();
  kbd_handlers(0);
}

/* One key from the keyboard without echo, or EOF; -2 when standard input is no terminal
   (the caller then reads it as a text). */
int xlt_kbd_key(void) {
  int c;
  if (!kbd_enter()) return -2;
  c = getc(stdin);
  kbd_leave();
  return c;
}

/* readkey: the next key without echo; with standard input no terminal, its next byte (#26,
   Ctrl-Z, at its end, as a read of kbd gives). */
char XLTV_readkey(void) {
  int c = xlt_kbd_key();
  if (c == -2) c = getc(stdin);
  return (char)(c == EOF ? '\032' : c);
}

/* A key is waiting when standard input is a terminal with a key ready.  When it is no
   terminal, a Turbo Pascal 3 program sees no key, where a program of the later versions (the
   Crt unit's keypressed) always sees one: readkey then gives the next byte, or Ctrl-Z at the
   end, so that a loop waiting for a key never waits for ever. */
bool XLTV_keypressed(void) {
  fd_set in;
  struct timeval now = {0, 0};
  int ready;
  if (!isatty(0)) return XLT_later_layouts ? TRUE : FALSE;
#ifdef __GLIBC__
  if (stdin->_IO_read_ptr < stdin->_IO_read_end) return TRUE; /* read ahead already */
#endif
  if (!kbd_enter()) return FALSE;
  FD_ZERO(&in);
  FD_SET(0, &in);
  ready = select(1, &in, NULL, NULL, &now) > 0;
  kbd_leave();
  return ready;
}

char XLTV_upcase(int c) { return (char)(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

void XLTV_fillchar(void *dst, int n, int value) {
  if (n > 0) memset(dst, value, (size_t)n);
}

void XLTV_move(const void *src, void *dst, int n) {
  if (n > 0) memmove(dst, src, (size_t)n);
}

void XLTV_sound(int hz) {
  (void)hz;
  XLT_UNSUPPORTED("sound");
}

void XLTV_nosound(void) {}

/* Screen: an 80 x 25 screen with a text window, drawn with ANSI sequences when standard
   output is a terminal; when it is not, nothing but the program's own text is written, so
   redirected output stays clean.  The cursor is tracked from everything written to standard
   output, so wherex and wherey answer in both cases.  Coordinates are 1-based and relative to
   the window, as in Turbo Pascal.  A terminal cannot keep text inside a window narrower than
   the screen: such a window clips gotoxy, clrscr and clreol, while long lines still run on to
   the screen's edge. */
enum { SCREEN_COLS = 80, SCREEN_ROWS = 25 };
static int win_x1 = 1, win_y1 = 1, win_x2 = SCREEN_COLS, win_y2 = SCREEN_ROWS;
static int cur_x = 1, cur_y = 1;

static int screen(const char *seq) {
  if (!isatty(1)) return 0;
  fputs(seq, stdout);
  fflush(stdout);
  return 1;
}

/* Puts the terminal's cursor where the tracked cursor is. */
static void place_cursor(void) {
  char seq[32];
  snprintf(seq, sizeof seq, "\033[%d;%dH", win_y1 + cur_y - 1, win_x1 + cur_x - 1);
  screen(seq);
}

/* Blanks from the tracked cursor to the window's right edge, the cursor staying. */
static void blank_to_edge(void) {
  if (!isatty(1)) return;
  if (win_x2 == SCREEN_COLS) {
    screen("\033[K");
  } else {
    int n = win_x2 - win_x1 + 1 - (cur_x - 1);
    while (n-- > 0) putchar(' ');
    place_cursor();
  }
}

void xlt_screen_track(const char *text, size_t n) {
  int width = win_x2 - win_x1 + 1, height = win_y2 - win_y1 + 1;
  size_t i;
  for (i = 0; i < n; ++i) {
    switch (text[i]) {
      case '\n':
        /* The terminal ends a line with a carriage return as well. */
        cur_x = 1;
        if (cur_y < height) ++cur_y;
        break;
      case '\r':
        cur_x = 1;
        break;
      case '\b':
        if (cur_x > 1) --cur_x;
        break;
      case '\a':
        break;
      case '\t':
        cur_x = (cur_x - 1) / 8 * 8 + 9;
        if (cur_x > width) cur_x = width;
        break;
      default:
        if (++cur_x > width) {
          cur_x = 1;
          if (cur_y < height) ++cur_y;
        }
    }
  }
}

void XLTSCR_clreol(void) { blank_to_edge(); }

void XLTSCR_clrscr(void) {
  int saved_y;
  if (xlt_graphics_active()) {
    xlt_graph_clear();
    return;
  }
  if (win_x1 == 1 && win_y1 == 1 && win_x2 == SCREEN_COLS && win_y2 == SCREEN_ROWS) {
    screen("\033[2J\033[H");
  } else {
    for (saved_y = 1; saved_y <= win_y2 - win_y1 + 1; ++saved_y) {
      cur_x = 1;
      cur_y = saved_y;
      place_cursor();
      blank_to_edge();
    }
  }
  cur_x = cur_y = 1;
  place_cursor();
}

void XLTSCR_clrinit(void) {}
void XLTSCR_clrexit(void) { screen("\033[0m"); }

/* A position outside the window is ignored, as in Turbo Pascal. */
void XLTSCR_gotoxy(int x, int y) {
  if (xlt_graphics_active()) {
    xlt_graph_gotoxy(x, y);
    return;
  }
  if (x < 1 || y < 1 || x > win_x2 - win_x1 + 1 || y > win_y2 - win_y1 + 1) return;
  cur_x = x;
  cur_y = y;
  place_cursor();
}

void XLTSCR_highvideo(void) { screen("\033[1m"); }
void XLTSCR_normvideo(void) { screen("\033[0m"); }
void XLTSCR_lowvideo(void) { screen("\033[2m"); }
void XLTSCR_insline(void) { screen("\033[L"); }
void XLTSCR_delline(void) { screen("\033[M"); }

void XLTG_textmode(int flag, ...) {
  (void)flag;
  xlt_graph_textmode();
  win_x1 = win_y1 = 1;
  win_x2 = SCREEN_COLS;
  win_y2 = SCREEN_ROWS;
  screen("\033[0m\033[r");
  XLTSCR_clrscr();
}

/* Turbo Pascal's colour numbers in ANSI order. */
static const int ansi_colour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void XLTG_textcolor(int c) {
  char seq[32];
  snprintf(seq, sizeof seq, "\033[%d;%dm%s", (c & 8) ? 1 : 22, 30 + ansi_colour[c & 7],
           (c & 16) ? "\033[5m" : "");
  screen(seq);
}

void XLTG_textbackground(int c) {
  char seq[16];
  snprintf(seq, sizeof seq, "\033[%dm", 40 + ansi_colour[c & 7]);
  screen(seq);
}

/* window(x1, y1, x2, y2) in screen coordinates; a window that does not fit the screen is
   ignored.  The terminal scrolls only the window's rows. */
void XLTG_window(int x1, int y1, int x2, int y2) {
  char seq[32];
  if (x1 < 1 || y1 < 1 || x2 > SCREEN_COLS || y2 > SCREEN_ROWS || x1 > x2 || y1 > y2) return;
  win_x1 = x1;
  win_y1 = y1;
  win_x2 = x2;
  win_y2 = y2;
  snprintf(seq, sizeof seq, "\033[%d;%dr", y1, y2);
  screen(seq);
  cur_x = cur_y = 1;
  place_cursor();
}

int XLTG_wherex(void) { return cur_x; }
int XLTG_wherey(void) { return cur_y; }

/* Graphics and turtle graphics: xlt_graph.c. */
