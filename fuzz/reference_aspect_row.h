// A reference reader of one aspects row, written straight from the row's rules
// with the plain readers of reference_readers.h: the fuzz target and the row
// reader's tests hold the program's row reader against it.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "aspects/hb_aspect.h"
#include "reference_readers.h"
#include "textio/tab_fields.h"

namespace mervox::fuzz {

// A row as the reference reads it, texts held as strings.
struct ReferenceRow {
  std::string fieldIDName, aspectName, fieldAccess;
  std::int16_t fieldType = 0, indexType = 0, extraCode = 0, transferType = 0, unitSetCount = 0;
  bool firstFlag = false, secondFlag = false;
  std::array<AspectUnitSet, 4> sets{};
};

// Blanks, tabs and line ends before the number are passed over, so an empty column is not read as
// 0; only the end of the input gives that. The result keeps the low 16 bits: 65537 becomes 1 and
// 40000 becomes -25536. The character that ends the number stays unread.
inline std::int16_t referenceInteger(TextReader& f) {
  std::size_t start = 0;
  const std::string text = referenceNumberText(f, 32, start);
  if (text.empty()) return 0;
  const auto value = referenceIntegerText(text);
  if (!value) f.fail(kInvalidNumericInput, start);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(*value) & 0xFFFFu));
}

// Takes "." as the separator whatever the user's setting, and a value too large for a float fails
// like a text that is no number.
inline float referenceReal(TextReader& f) {
  std::size_t start = 0;
  const std::string text = referenceNumberText(f, 64, start);
  if (text.empty()) return 0.0f;
  const RealText real = referenceRealText(text, ".");
  if (real.status != RealText::ok) f.fail(kInvalidNumericInput, start);
  return real.value;
}

// After the number, the rest of the field is dropped with its tab or line end, so "12 abc" reads
// as 12.
inline std::int16_t referenceIntegerColumn(TextReader& f) {
  const std::int16_t value = referenceInteger(f);
  referenceTabField(f);
  return value;
}

// Doubled, cut to 80, and never ending in the lone half of a doubled pair.
inline std::string referenceStoredName(const std::string& field) {
  std::string name = referenceDoubleApostrophes(field.substr(0, 80)).substr(0, 80);
  // With 79 letters and an apostrophe, doubling gives 81 characters and the cut leaves one
  // apostrophe at the end; that odd run of 1 loses its last character, leaving 79.
  std::size_t run = 0;
  while (run < name.size() && name[name.size() - 1 - run] == '\'') ++run;
  if (run % 2 == 1) name.pop_back();
  return name;
}

// Only the exact capitals match, once the field reader has dropped double quotes. The name serves
// the error message alone, and start is taken before the field is consumed so that the error
// points at its beginning.
inline bool referenceBoolean(TextReader& f, const std::string& name) {
  const std::size_t start = f.position();
  const std::string text = referenceTabField(f);
  if (text == "TRUE") return true;
  if (text == "FALSE") return false;
  f.fail("Improper file format for boolean in " + name + "; got: " + text, start);
}

// The bounds of set 0 are read with decimalSeparator.
inline ReferenceRow referenceAspectRow(TextReader& f, std::string_view decimalSeparator) {
  ReferenceRow row;
  row.fieldIDName = referenceTabField(f).substr(0, 80);
  row.aspectName = referenceStoredName(referenceTabField(f));
  row.fieldType = referenceIntegerColumn(f);
  row.indexType = referenceIntegerColumn(f);
  for (auto& unit : row.sets[0].units) unit = referenceIntegerColumn(f);
  for (auto& bound : row.sets[0].bounds) bound = referenceBound(referenceTabField(f), decimalSeparator);
  row.sets[0].setCode = referenceIntegerColumn(f);
  row.extraCode = referenceIntegerColumn(f);
  row.firstFlag = referenceBoolean(f, row.aspectName);
  row.secondFlag = referenceBoolean(f, row.aspectName);
  row.fieldAccess = referenceTabField(f).substr(0, 80);
  row.transferType = referenceIntegerColumn(f);
  row.unitSetCount = 4;
  // A key of 0 ends the row: at r = 1 only set 0 counts, and the rest of the line is skipped. The
  // key's read passes over line ends, so a row with fewer than four sets needs that 0 to keep it
  // out of the next line.
  for (int r = 1; r <= 3; ++r) {
    AspectUnitSet& set = row.sets[r];
    set.setKey = referenceInteger(f);
    if (set.setKey == 0) {
      row.unitSetCount = static_cast<std::int16_t>(r);
      f.skipLine();
      break;
    }
    referenceTabField(f);
    for (auto& unit : set.units) unit = referenceIntegerColumn(f);
    for (auto& bound : set.bounds) {
      // Unlike the bounds of set 0, words such as MAX are errors here, and a bad text fails
      // instead of giving 0.
      bound = referenceReal(f);
      referenceTabField(f);
    }
    set.setCode = referenceIntegerColumn(f);
  }
  return row;
}

inline bool sameUnitSet(const AspectUnitSet& a, const AspectUnitSet& b) {
  // Comparing bytes tells -0.0 from 0.0, which == would call equal.
  return a.setKey == b.setKey && a.units == b.units && a.setCode == b.setCode &&
         std::memcmp(a.bounds.data(), b.bounds.data(), sizeof a.bounds) == 0;
}

// The record holds what the reference read, its reals bit for bit.
inline bool sameRow(const HbAspect& record, const ReferenceRow& row) {
  // Equal counts come first, since the loop compares only the sets in use; what lies beyond them
  // is ignored.
  if (record.unitSetCount != row.unitSetCount) return false;
  for (int i = 0; i < row.unitSetCount; ++i)
    if (!sameUnitSet(record.unitSets[i], row.sets[i])) return false;
  return record.fieldIDName == row.fieldIDName && record.aspectName == row.aspectName &&
         record.fieldAccess == row.fieldAccess && record.fieldType == row.fieldType &&
         record.indexType == row.indexType && record.extraCode == row.extraCode &&
         record.transferType == row.transferType && record.firstFlag == row.firstFlag &&
         record.secondFlag == row.secondFlag;
}

}  // namespace mervox::fuzz
