// The record of one aspect (a model variable of the host simulation), also used
// for the variables found in Pascal sources and for the rows of groups.tab.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "aspects/bounded_list.h"
#include "aspects/bounded_text.h"

namespace mervox {

struct AspectUnitSet {
  std::int16_t setKey = 0;
  std::array<std::int16_t, 4> units{};
  std::array<float, 4> bounds{};
  std::int16_t setCode = 0;
};

struct HbAspect {
  BoundedText<80> fieldIDName;
  std::int32_t fieldID = 0;
  BoundedText<80> aspectName;  // apostrophes doubled
  std::int16_t fieldType = 0;
  std::int16_t indexType = 0;
  bool firstFlag = false;
  std::int16_t extraCode = 0;
  std::int16_t transferType = 0;
  BoundedText<80> fieldAccess;
  bool secondFlag = false;
  std::array<AspectUnitSet, 4> unitSets{};
  std::int16_t unitSetCount = 0;
};

// Records are shared between the lists: one lives while any list refers to it.
using AspectRef = std::shared_ptr<HbAspect>;
using AspectList = BoundedList<AspectRef>;

// Hands out fresh records made in blocks, so that a table of thousands of rows
// costs a few allocations. A block lives while any of its records is referred to.
class AspectPool {
 public:
  AspectRef make() {
    if (used_ == kBlockSize) {
      block_ = std::make_shared<HbAspect[]>(kBlockSize);
      used_ = 0;
    }
    return AspectRef(block_, &block_[used_++]);
  }

 private:
  static constexpr std::size_t kBlockSize = 256;
  std::shared_ptr<HbAspect[]> block_;
  std::size_t used_ = kBlockSize;
};

// Cuts a text to the 80 characters of a text field of the record.
std::string cut80(std::string_view text);
inline std::string cut80(std::string&& text) {
  if (text.size() > 80) text.resize(80);
  return std::move(text);
}

// Display names of the field-type and index-type codes ("not in list" outside the tables).
const char* fieldTypeName(std::int16_t code);
const char* indexTypeName(std::int16_t code);

}  // namespace mervox
