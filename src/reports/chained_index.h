// The entries of a list by a key: for each key, the positions of the entries
// that have it, in list order, chained through one array instead of a
// container per key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/flat_string_map.h"

namespace mervox {

class ChainedIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // keyOf(i): the key of entry i, a view that stays valid while the index
  // lives; hashOf(i): textHash of that key.
  template <typename KeyOf, typename HashOf>
  ChainedIndex(std::size_t count, KeyOf keyOf, HashOf hashOf) : next_(count, npos) {
    first_.reserve(count);
    // From the last entry to the first, so that each key's chain ends up in
    // list order; the slot of an entry some places on is asked for early.
    for (std::size_t i = count; i-- > 0;) {
      if (i >= kAhead) first_.prefetch(hashOf(i - kAhead));
      auto [first, added] = first_.tryEmplace(keyOf(i), hashOf(i), i);
      if (!added) {
        next_[i] = *first;
        *first = i;
      }
    }
  }
  template <typename KeyOf>
  ChainedIndex(std::size_t count, KeyOf keyOf)
      : ChainedIndex(count, keyOf, [&keyOf](std::size_t i) { return textHash(keyOf(i)); }) {}

  // The first entry of key, or npos; hash: textHash(key).
  std::size_t first(std::string_view key) const { return first(key, textHash(key)); }
  std::size_t first(std::string_view key, std::uint64_t hash) const {
    const std::size_t* first = first_.find(key, hash);
    return first ? *first : npos;
  }
  // The entry after i with the same key, or npos.
  std::size_t next(std::size_t i) const { return next_[i]; }

  // Asks for what a search by a key of this hash reads first (see first()).
  void prefetch(std::uint64_t hash) const { first_.prefetch(hash); }

 private:
  static constexpr std::size_t kAhead = 8;

  FlatStringMap first_;
  std::vector<std::size_t> next_;
};

}  // namespace mervox
