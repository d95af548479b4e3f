// The entries of a list by a name: for each name, the first entry that has
// it, and from each entry the next one with the same name, in list order.
// The entries sit in one flat table of slots with open addressing; their
// names are asked of the list again where a probe must compare them: no
// copied key text, no node per key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "aspects/text_hash.h"
#include "textio/ascii_case.h"

namespace mervox {

// Names compared exactly.
struct ExactName {
  using Key = std::string_view;
  static std::uint64_t hash(Key key) { return textHash(key); }
  static bool equal(Key a, Key b) { return a == b; }
};

// Names compared with the letters A to Z and a to z taken as the same.
struct NameIgnoringCase {
  using Key = std::string_view;
  static std::uint64_t hash(Key key) { return textHash<FoldedAscii>(key); }
  static bool equal(Key a, Key b) {
    if (a.size() != b.size()) return false;
    // Eight characters at a time, folded as the hash folds them.
    std::size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
      std::uint64_t x, y;
      std::memcpy(&x, a.data() + i, 8);
      std::memcpy(&y, b.data() + i, 8);
      if (x != y && FoldedAscii::word(x) != FoldedAscii::word(y)) return false;
    }
    for (; i < a.size(); ++i)
      if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
  }
};

// Names of two texts (a form and a component, say), both compared exactly.
struct NamePair {
  using Key = std::pair<std::string_view, std::string_view>;
  static std::uint64_t hash(const Key& key) { return textHash(key.second, textHash(key.first)); }
  static bool equal(const Key& a, const Key& b) { return a == b; }
};

// NameOf: what gives the names, a function of the entry's place.
template <typename Names, typename NameOf = std::function<typename Names::Key(std::size_t)>>
class NameIndex {
 public:
  using Key = typename Names::Key;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // nameOf(i): the name of entry i, as long as the index lives. The index
  // takes the entries of one of the program's lists: fewer than 65,535.
  NameIndex(std::size_t count, NameOf nameOf) : nameOf_(std::move(nameOf)) {
    if (count >= kNone) throw std::length_error("too many names for the index");
    next_.assign(count, kNone);
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
    // From the last entry to the first, so that each name's chain runs in list order.
    for (std::size_t i = count; i-- > 0;) {
      const Key name = nameOf_(i);
      const std::uint64_t hash = Names::hash(name);
      Slot& slot = slots_[slotOf(name, hash)];
      if (slot.entry != kNone) next_[i] = slot.entry;
      slot = {tagOf(hash), static_cast<Entry>(i)};
    }
  }

  // The first entry of name, or npos.
  std::size_t first(const Key& name) const {
    const Entry entry = slots_[slotOf(name, Names::hash(name))].entry;
    return entry == kNone ? npos : entry;
  }
  // The entry after i with the same name, or npos.
  std::size_t next(std::size_t i) const { return next_[i] == kNone ? npos : next_[i]; }

 private:
  // Entries of 16 bits keep the slots small: the index's memory is fresh
  // memory of every job that pairs names.
  using Entry = std::uint16_t;
  static constexpr Entry kNone = static_cast<Entry>(-1);
  // The slot's entry, and hash bits that the slot's place does not tell, so
  // that most probes of other names stop before comparing texts.
  struct Slot {
    std::uint16_t tag = 0;
    Entry entry = kNone;
  };
  static std::uint16_t tagOf(std::uint64_t hash) { return static_cast<std::uint16_t>(hash >> 48); }

  // The slot that holds name, or the empty one where it would go.
  std::size_t slotOf(const Key& name, std::uint64_t hash) const {
    const std::uint16_t tag = tagOf(hash);
    for (std::size_t s = hash & mask_;; s = (s + 1) & mask_) {
      const Slot& slot = slots_[s];
      if (slot.entry == kNone || (slot.tag == tag && Names::equal(nameOf_(slot.entry), name))) return s;
    }
  }

  NameOf nameOf_;
  std::vector<Slot> slots_;
  std::vector<Entry> next_;
  std::size_t mask_ = 0;
};

// An index whose names come from nameOf as it stands (a lambda, say),
// without the call through a std::function at each comparison.
template <typename Names, typename NameOf>
NameIndex<Names, NameOf> indexByName(std::size_t count, NameOf nameOf) {
  return NameIndex<Names, NameOf>(count, std::move(nameOf));
}

}  // namespace mervox
