#include "hints/hint.h"

#include <cstring>

#include "aspects/field_reader.h"
#include "aspects/text_hash.h"
#include "textio/error.h"

namespace mervox {

std::string_view HintList::readField(TextReader& f) {
  std::string_view text = readTabFieldInto(f, scratch_);
  // A field without double quotes is a view of f's bytes already.
  if (text.data() != scratch_.data()) return text;
  return keep(text);
}

std::string_view HintList::keep(std::string_view text) {
  if (text.empty()) return {};
  constexpr std::size_t kBlockSize = 65536;  // room for many fields of at most 255 characters
  if (text.size() > room_) {
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
    free_ = blocks_.back().get();
    room_ = kBlockSize;
  }
  std::memcpy(free_, text.data(), text.size());
  std::string_view kept(free_, text.size());
  free_ += text.size();
  room_ -= text.size();
  return kept;
}

HintIndex::HintIndex(const HintList& list, Keep keep) : list_(list), held_(list.size()) {
  std::size_t slots = 16;
  while (slots < 2 * list.size()) slots *= 2;
  slots_.resize(slots);
  // The hashes first, so that the slot of a row a few places ahead can be
  // fetched into the cache while this row is inserted.
  std::vector<std::uint32_t> hashes(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) hashes[i] = hashOf(list[i].form, list[i].name);
  constexpr std::size_t kAhead = 8;
  for (std::uint32_t i = 0; i < list.size(); ++i) {
    if (i + kAhead < list.size()) __builtin_prefetch(&slots_[hashes[i + kAhead] & (slots - 1)]);
    const THint& row = list[i];
    Slot& slot = slots_[slotIndex(row.form, row.name, hashes[i])];
    if (slot.row != 0) {
      if (keep == firstRow) continue;
      held_[slot.row - 1] = 0;
    }
    slot = {hashes[i], i + 1};
    held_[i] = 1;
  }
}

const THint* HintIndex::find(std::string_view form, std::string_view name) const {
  if (next_ < held_.size() && held_[next_]) {
    const THint& row = list_[next_];
    if (row.name == name && row.form == form) {
      ++next_;
      return &row;
    }
  }
  const Slot& slot = slots_[slotIndex(form, name, hashOf(form, name))];
  if (slot.row == 0) return nullptr;
  next_ = slot.row;
  return &list_[slot.row - 1];
}

std::uint32_t HintIndex::hashOf(std::string_view form, std::string_view name) {
  return static_cast<std::uint32_t>(textHash(name, textHash(form)));
}

std::size_t HintIndex::slotIndex(std::string_view form, std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.row == 0) return i;
    if (slot.hash != hash) continue;
    const THint& row = list_[slot.row - 1];
    if (row.name == name && row.form == form) return i;
  }
}

void readComponentHintRows(TextReader& f, HintList& list) {
  readHintRows(f, list, [](TextReader& in, HintList& texts) {
    THint row;
    row.form = texts.readField(in);
    skipTabField(in);  // the component's class is not kept
    row.name = texts.readField(in);
    row.shortHint = texts.readField(in);
    row.longHint = texts.readField(in);
    return row;
  });
}

void readAspectHintRows(TextReader& f, HintList& list) {
  f.skipLine();
  readHintRows(f, list, [](TextReader& in, HintList& texts) {
    THint row;
    row.name = texts.readField(in);
    row.shortHint = texts.readField(in);
    row.longHint = texts.readField(in);
    return row;
  });
}

}  // namespace mervox
