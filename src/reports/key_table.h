// The keys by which a report pairs the entries of two lists, made once per
// entry and kept one after the other in one buffer, with their hashes; and
// the search of every key of one table in the index of another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/chained_index.h"
#include "reports/flat_string_map.h"

namespace mervox {

class KeyTable {
 public:
  // appendKey(i, text): appends the key of entry i to text.
  template <typename AppendKey>
  KeyTable(std::size_t count, AppendKey appendKey) {
    text_.reserve(count * 32);
    ends_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      appendKey(i, text_);
      ends_.push_back(text_.size());
    }
    hashes_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) hashes_.push_back(textHash(key(i)));
  }

  std::size_t size() const { return ends_.size(); }
  std::string_view key(std::size_t i) const {
    std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }
  std::uint64_t hash(std::size_t i) const { return hashes_[i]; }

  // The index of these keys (which it views: it must not outlive the table).
  ChainedIndex index() const {
    return ChainedIndex(
        size(), [this](std::size_t i) { return key(i); }, [this](std::size_t i) { return hash(i); });
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
  std::vector<std::uint64_t> hashes_;
};

// index.first(key) of every key of keys, in their order. The searches are
// independent of each other, so that each asks early for the memory of one
// some places on.
inline std::vector<std::size_t> firstEntries(const ChainedIndex& index, const KeyTable& keys) {
  constexpr std::size_t kAhead = 8;
  std::vector<std::size_t> first(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i + kAhead < keys.size()) index.prefetch(keys.hash(i + kAhead));
    first[i] = index.first(keys.key(i), keys.hash(i));
  }
  return first;
}

}  // namespace mervox
