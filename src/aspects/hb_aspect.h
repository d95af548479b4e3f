// The record of one aspect (a model variable of the host simulation), also used
// for the variables found in Pascal sources.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mervox {

// The fields are laid out so that no padding lies between them.
struct AspectUnitSet {
  std::int16_t setKey = 0;
  std::array<std::int16_t, 4> units{};
  std::int16_t setCode = 0;
  std::array<float, 4> bounds{};
};

// Four zero unit sets: those of a new record.
extern const AspectUnitSet kNoUnitSets[4];

// The texts are views of the bytes of the table that holds the record (its
// file, or the texts that loading made), at most 80 characters each. The
// fields are laid out so that no padding lies between them.
struct HbAspect {
  std::string_view fieldIDName;
  std::string_view aspectName;  // apostrophes doubled
  std::string_view fieldAccess;
  // The sets 0 to unitSetCount - 1, held by the table; a new record's four
  // sets are zero.
  const AspectUnitSet* unitSets = kNoUnitSets;
  std::int32_t fieldID = 0;
  std::int16_t fieldType = 0;
  std::int16_t indexType = 0;
  std::int16_t extraCode = 0;
  std::int16_t transferType = 0;
  std::int16_t unitSetCount = 0;
  bool firstFlag = false;
  bool secondFlag = false;
};

// Cuts a text to the 80 characters of a text field of the record.
inline std::string_view cut80(std::string_view text) { return text.substr(0, 80); }

// Display names of the field-type and index-type codes ("not in list" outside the tables).
const char* fieldTypeName(std::int16_t code);
const char* indexTypeName(std::int16_t code);

}  // namespace mervox
