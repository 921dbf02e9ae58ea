// A name index over a list of symbols that only grows at its end, such as a routine's
// parameter list gaining the variables of enclosing routines it uses: the first entry of each
// name, brought up to date with the list at every search.  Short lists are searched directly.
// The owner resets the index when the list it stands for is another one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "symbol_chain.h"

namespace scanner {

template <class Rec>
class ListIndex {
 public:
  // Forgets the list indexed so far.
  void reset() {
    first_.clear();
    list_ = nullptr;
    last_ = nullptr;
    done_ = 0;
  }

  // The first entry of `list` named `name`.  `rec_of` gives an entry's record (or null).
  template <class List, class RecOf>
  Rec* find(const List& list, std::string_view name, RecOf rec_of) {
    if (list.size() < kDirect) {
      for (const auto& entry : list)
        if (Rec* r = rec_of(entry); r && r->name == name) return r;
      return nullptr;
    }
    // Another list, or one emptied and filled again (its last entry indexed is not there).
    if (list_ != &list || done_ > list.size() || (done_ > 0 && rec_of(list[done_ - 1]) != last_)) {
      reset();
      list_ = &list;
    }
    for (; done_ < list.size(); ++done_) {
      Rec* r = rec_of(list[done_]);
      last_ = r;
      if (r) first_.emplace(r->name, r);
    }
    auto it = first_.find(name);
    return it == first_.end() ? nullptr : it->second;
  }

 private:
  static constexpr size_t kDirect = 16;
  const void* list_ = nullptr;
  const Rec* last_ = nullptr;  // the record of the last entry indexed
  size_t done_ = 0;            // entries indexed so far
  std::unordered_map<std::string, Rec*, NameHash, std::equal_to<>> first_;
};

}  // namespace scanner
