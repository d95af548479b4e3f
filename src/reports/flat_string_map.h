// A map from text views to positions, by open addressing in one flat array:
// no node per key and no allocation per insert. The keys are views into text
// that the caller keeps alive and unchanged while the map lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "aspects/text_hash.h"

namespace mervox {

class FlatStringMap {
 public:
  // Room for count keys without growing.
  void reserve(std::size_t count) {
    std::size_t wanted = 16;
    while (wanted < 2 * count) wanted *= 2;
    if (wanted > slots_.size()) rehash(wanted);
    entries_.reserve(count);
  }

  std::size_t size() const { return entries_.size(); }

  // The value of key, newly set to value when key was not there; true when
  // it was added. The pointer holds until the next insert.
  std::pair<std::size_t*, bool> tryEmplace(std::string_view key, std::size_t value) {
    return tryEmplace(key, textHash(key), value);
  }
  // The same with hash = textHash(key), made by the caller.
  std::pair<std::size_t*, bool> tryEmplace(std::string_view key, std::uint64_t hash, std::size_t value) {
    if (2 * (entries_.size() + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
    const std::uint32_t tag = tagOf(hash);
    for (std::size_t s = hash & mask_;; s = (s + 1) & mask_) {
      Slot& slot = slots_[s];
      if (slot.entry == kEmpty) {
        slot = {tag, static_cast<std::uint32_t>(entries_.size())};
        entries_.push_back({key, value});
        return {&entries_.back().value, true};
      }
      Entry& entry = entries_[slot.entry];
      if (slot.tag == tag && entry.key == key) return {&entry.value, false};
    }
  }

  // The value of key, or nullptr.
  const std::size_t* find(std::string_view key) const { return find(key, textHash(key)); }
  // The same with hash = textHash(key).
  const std::size_t* find(std::string_view key, std::uint64_t hash) const {
    if (entries_.empty()) return nullptr;
    const std::uint32_t tag = tagOf(hash);
    for (std::size_t s = hash & mask_;; s = (s + 1) & mask_) {
      const Slot& slot = slots_[s];
      if (slot.entry == kEmpty) return nullptr;
      const Entry& entry = entries_[slot.entry];
      if (slot.tag == tag && entry.key == key) return &entry.value;
    }
  }

  // Asks for the slot where a search for a key of this hash starts, ahead of
  // the search: a table of thousands of keys is mostly out of the cache.
  void prefetch(std::uint64_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash & mask_]);
  }

 private:
  static constexpr std::uint32_t kEmpty = static_cast<std::uint32_t>(-1);

  // The slot's entry, and the hash bits that the slot's position does not
  // tell, so that most probes of other keys stop before comparing texts.
  struct Slot {
    std::uint32_t tag = 0;
    std::uint32_t entry = kEmpty;
  };
  struct Entry {
    std::string_view key;
    std::size_t value;
  };

  static std::uint32_t tagOf(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

  // Spreads the entries over a table of size slots (a power of two).
  void rehash(std::size_t size) {
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
      const std::uint64_t h = textHash(entries_[e].key);
      std::size_t s = h & mask_;
      while (slots_[s].entry != kEmpty) s = (s + 1) & mask_;
      slots_[s] = {tagOf(h), static_cast<std::uint32_t>(e)};
    }
  }

  std::vector<Slot> slots_;
  std::vector<Entry> entries_;  // in the order the keys came
  std::size_t mask_ = 0;
};

}  // namespace mervox
