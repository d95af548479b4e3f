#include "aspects/aspect_table.h"

#include <algorithm>

namespace mervox {

const std::string& AspectTable::path() const {
  static const std::string none;
  return text_ ? text_->path() : none;
}

void AspectTable::reserve(std::size_t records) {
  records_.reserve(records);
  rowStarts_.reserve(records);
}

HbAspect& AspectTable::add(std::size_t rowStart) {
  rowStarts_.push_back(rowStart);
  return records_.emplace_back();
}

void AspectTable::removeLast() {
  records_.pop_back();
  rowStarts_.pop_back();
}

const AspectUnitSet* AspectTable::keepUnitSets(const AspectUnitSet* sets, std::size_t count) {
  // Blocks of sets that stay in place, so that records can point into them.
  constexpr std::size_t kBlockSets = 2048;
  if (count > setRoom_) {
    setBlocks_.push_back(std::make_unique_for_overwrite<AspectUnitSet[]>(kBlockSets));
    freeSets_ = setBlocks_.back().get();
    setRoom_ = kBlockSets;
  }
  AspectUnitSet* kept = freeSets_;
  std::copy(sets, sets + count, kept);
  freeSets_ += count;
  setRoom_ -= count;
  return kept;
}

}  // namespace mervox
