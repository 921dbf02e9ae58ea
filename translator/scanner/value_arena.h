// Values that grammar actions hand up the parser's stack (texts, variable references,
// expressions, argument lists) live in arenas and go back in bulk: a list in the grammar
// (statements, declarations) marks the arenas where it opens, and when one more item of the
// list has been reduced, everything made since the mark is dead, for nothing of it is left on
// the parser's stack.  So memory follows the nesting of the program, not its length.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace scanner {

template <class T>
class ValueArena {
 public:
  template <class... Args>
  T* make(Args&&... args) {
    return &items_.emplace_back(std::forward<Args>(args)...);
  }
  size_t size() const { return items_.size(); }
  // Destroys the values made after the first n; the older ones stay where they are.
  void release_to(size_t n) {
    if (n < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(n), items_.end());
  }

 private:
  std::deque<T> items_;
};

}  // namespace scanner
