// Values that grammar actions hand up the parser's stack (texts, variable references,
// expressions, argument lists) live in arenas and go back in bulk: a list in the grammar
// (statements, declarations) marks the arenas where it opens, and when one more item of the
// list has been reduced, everything made since the mark is dead, for nothing of it is left on
// the parser's stack.  So memory follows the nesting of the program, not its length.
#pragma once

#include <cstddef>
#include <vector>
#include <utility>

namespace scanner {

// The values sit in blocks of a fixed capacity that are kept when their values go back, so a
// program of any length reuses the few blocks its deepest statement needed; a vector's
// storage never moves while it stays within the capacity reserved for it, so a value keeps
// its address for as long as it lives.
template <class T>
class ValueArena {
 public:
  template <class... Args>
  T* make(Args&&... args) {
    if (current_ == blocks_.size() || blocks_[current_].size() == kBlock) {
      if (current_ < blocks_.size()) ++current_;
      if (current_ == blocks_.size()) blocks_.emplace_back().reserve(kBlock);
    }
    ++size_;
    return &blocks_[current_].emplace_back(std::forward<Args>(args)...);
  }
  size_t size() const { return size_; }
  // Destroys the values made after the first n; the older ones stay where they are.
  void release_to(size_t n) {
    if (n >= size_) return;
    size_t keep_block = n / kBlock;
    for (size_t b = keep_block + 1; b <= current_; ++b) blocks_[b].clear();
    blocks_[keep_block].resize(n % kBlock);
    // An empty block stays current only at the start: the next value goes into it.
    current_ = keep_block;
    size_ = n;
  }

 private:
  static constexpr size_t kBlock = 256;
  std::vector<std::vector<T>> blocks_;
  size_t current_ = 0;  // the block that receives the next value (full: the one after it)
  size_t size_ = 0;
};

}  // namespace scanner
