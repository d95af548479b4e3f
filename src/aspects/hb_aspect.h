// The record of one aspect (a model variable of the host simulation), also used
// for the variables found in Pascal sources and for the rows of groups.tab.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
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
// costs a few allocations. A block lives while any of its records is referred
// to; the memory of freed blocks is kept for the next ones, on any thread.
class AspectPool {
 public:
  static constexpr std::size_t kBlockSize = 256;
  AspectRef make() {
    if (used_ == kBlockSize) {
      block_ = newAspectBlock();
      used_ = 0;
    }
    // Records are made as they are handed out: a block's memory is written once.
    HbAspect* record = ::new (block_.get() + used_++ * sizeof(HbAspect)) HbAspect;
    return AspectRef(block_, record);
  }

 private:
  static_assert(std::is_trivially_destructible_v<HbAspect>);
  static std::shared_ptr<unsigned char[]> newAspectBlock();
  std::shared_ptr<unsigned char[]> block_;
  std::size_t used_ = kBlockSize;
};

// Both records hold the same values, their reals bit for bit.
bool sameRecord(const HbAspect& a, const HbAspect& b);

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
