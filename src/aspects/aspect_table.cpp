#include "aspects/aspect_table.h"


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

AspectUnitSet* AspectTable::unitSetRoom() {
  // Blocks of sets that stay in place, so that records can point into them.
  constexpr std::size_t kBlockSets = 2048;
  if (setRoom_ < 4) {
    setBlocks_.push_back(std::make_unique_for_overwrite<AspectUnitSet[]>(kBlockSets));
    freeSets_ = setBlocks_.back().get();
    setRoom_ = kBlockSets;
  }
  return freeSets_;
}

const AspectUnitSet* AspectTable::keepUnitSets(std::size_t count) {
  const AspectUnitSet* kept = freeSets_;
  freeSets_ += count;
  setRoom_ -= count;
  return kept;
}

}  // namespace mervox
