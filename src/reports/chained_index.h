// The entries of a list by a key: for each key, the positions of the entries
// that have it, in list order, chained through one array instead of a
// container per key.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "reports/flat_string_map.h"

namespace mervox {

class ChainedIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // keyOf(i): the key of entry i, a view that stays valid while the index lives.
  template <typename KeyOf>
  ChainedIndex(std::size_t count, KeyOf keyOf) : next_(count, npos) {
    first_.reserve(count);
    for (std::size_t i = count; i-- > 0;) {
      auto [first, added] = first_.tryEmplace(keyOf(i), i);
      if (!added) {
        next_[i] = *first;
        *first = i;
      }
    }
  }

  // The first entry of key, or npos.
  std::size_t first(std::string_view key) const {
    const std::size_t* first = first_.find(key);
    return first ? *first : npos;
  }
  // The entry after i with the same key, or npos.
  std::size_t next(std::size_t i) const { return next_[i]; }

 private:
  FlatStringMap first_;
  std::vector<std::size_t> next_;
};

}  // namespace mervox
