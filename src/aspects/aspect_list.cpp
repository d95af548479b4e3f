/*
 * Keeps an ordered list of records as 32-bit entries: the upper 8 bits give a table's place in
 * tables_, the lower 24 the record's index there. Appending finds or adds the table first. Places
 * hold until keepOnly drops unused tables and renumbers the entries to match.
 */
#include "aspects/aspect_list.h"

#include <stdexcept>

#include "textio/error.h"

namespace mervox {

std::uint32_t AspectList::placeOf(const std::shared_ptr<const AspectTable>& table) {
  // A list refers to a few tables: one, or the aspects' and a source's.
  for (std::size_t t = tables_.size(); t-- > 0;)
    if (tables_[t] == table) return static_cast<std::uint32_t>(t);
  const std::size_t place = tables_.size();
  // The shift gives 255, the highest place that 8 bits hold, so 256 tables fit.
  if (place > (0xFFFFFFFFu >> kIndexBits)) throw std::length_error("a list refers to too many tables");
  tables_.push_back(table);
  return static_cast<std::uint32_t>(place);
}

void AspectList::append(const std::shared_ptr<const AspectTable>& table, std::size_t index) {
  if (entries_.size() >= kListCapacity) throw Error(kListIndexOutOfBounds);
  const std::uint32_t place = placeOf(table);
  if (index > kIndexMask) throw std::length_error("a table holds too many records");
  // The lists often fill to thousands of entries: grow once, not by doubling.
  if (entries_.size() == entries_.capacity() && entries_.size() >= 1024) entries_.reserve(kListCapacity);
  // Place 1 and index 5 give 0x01000005.
  entries_.push_back((place << kIndexBits) | static_cast<std::uint32_t>(index));
}

void AspectList::append(const std::shared_ptr<const AspectTable>& table, std::size_t first, std::size_t count) {
  if (count == 0) return;
  // Checked for the whole run before anything is added, so a run that does not fit leaves the list
  // unchanged.
  if (count > room()) throw Error(kListIndexOutOfBounds);
  const std::uint32_t place = placeOf(table);
  if (first + count - 1 > kIndexMask) throw std::length_error("a table holds too many records");
  entries_.reserve(entries_.size() + count);
  for (std::size_t index = first; index < first + count; ++index)
    entries_.push_back((place << kIndexBits) | static_cast<std::uint32_t>(index));
}

void AspectList::clear() {
  entries_.clear();
  tables_.clear();
}

// Needs a value in keep for each entry.
void AspectList::keepOnly(const std::vector<bool>& keep) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (keep[i]) entries_[kept++] = entries_[i];
  entries_.resize(kept);
  // A table that no entry refers to any more is let go.
  std::vector<std::uint32_t> place(tables_.size(), 0);
  // Here place marks the tables in use; the loop below overwrites each mark with the table's new
  // place.
  for (std::uint32_t entry : entries_) place[entry >> kIndexBits] = 1;
  std::uint32_t used = 0;
  for (std::size_t t = 0; t < tables_.size(); ++t)
    if (place[t]) {
      if (used != t) tables_[used] = std::move(tables_[t]);
      place[t] = used++;
    }
  tables_.resize(used);
  // With the middle one of three tables gone, the third moves to place 1, and 0x02000007 becomes
  // 0x01000007.
  for (std::uint32_t& entry : entries_) entry = (place[entry >> kIndexBits] << kIndexBits) | (entry & kIndexMask);
}

}  // namespace mervox
