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

void AspectTable::removeLast() {
  records_.pop_back();
  rowStarts_.pop_back();
}

void AspectTable::newUnitSetBlock() {
  // Blocks of sets that stay in place, so that records can point into them.
  constexpr std::size_t kBlockSets = 2048;
  setBlocks_.push_back(std::make_unique_for_overwrite<AspectUnitSet[]>(kBlockSets));
  freeSets_ = setBlocks_.back().get();
  setRoom_ = kBlockSets;
}

}  // namespace mervox
