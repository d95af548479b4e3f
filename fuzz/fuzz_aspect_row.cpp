// The aspects row reader against a reference row reader written straight from
// the row's rules with the plain readers of reference_readers.h, row after row
// through the input: both give the same record and end at the same place, or
// fail with the same message at the same line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "aspects/aspects_loader.h"
#include "aspects/decimal_separator.h"
#include "checks.h"
#include "reference_readers.h"

using namespace mervox;

namespace {

// A row as the reference reads it, texts held as strings.
struct Row {
  std::string fieldIDName, aspectName, fieldAccess;
  std::int16_t fieldType = 0, indexType = 0, extraCode = 0, transferType = 0, unitSetCount = 0;
  bool firstFlag = false, secondFlag = false;
  std::array<AspectUnitSet, 4> sets{};
};

std::int16_t referenceInteger(TextReader& f) {
  std::size_t start = 0;
  const std::string text = fuzz::referenceNumberText(f, 32, start);
  if (text.empty()) return 0;
  const auto value = fuzz::referenceIntegerText(text);
  if (!value) f.fail(kInvalidNumericInput, start);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(*value) & 0xFFFFu));
}

float referenceReal(TextReader& f) {
  std::size_t start = 0;
  const std::string text = fuzz::referenceNumberText(f, 64, start);
  if (text.empty()) return 0.0f;
  const RealText real = fuzz::referenceRealText(text, ".");
  if (real.status != RealText::ok) f.fail(kInvalidNumericInput, start);
  return real.value;
}

std::int16_t integerColumn(TextReader& f) {
  const std::int16_t value = referenceInteger(f);
  fuzz::referenceTabField(f);
  return value;
}

// Doubled, cut to 80, and never ending in the lone half of a doubled pair.
std::string referenceStoredName(const std::string& field) {
  std::string name = fuzz::referenceDoubleApostrophes(field.substr(0, 80)).substr(0, 80);
  std::size_t run = 0;
  while (run < name.size() && name[name.size() - 1 - run] == '\'') ++run;
  if (run % 2 == 1) name.pop_back();
  return name;
}

bool referenceBoolean(TextReader& f, const std::string& name) {
  const std::size_t start = f.position();
  const std::string text = fuzz::referenceTabField(f);
  if (text == "TRUE") return true;
  if (text == "FALSE") return false;
  f.fail("Improper file format for boolean in " + name + "; got: " + text, start);
}

Row referenceRow(TextReader& f) {
  Row row;
  row.fieldIDName = fuzz::referenceTabField(f).substr(0, 80);
  row.aspectName = referenceStoredName(fuzz::referenceTabField(f));
  row.fieldType = integerColumn(f);
  row.indexType = integerColumn(f);
  for (auto& unit : row.sets[0].units) unit = integerColumn(f);
  for (auto& bound : row.sets[0].bounds) bound = fuzz::referenceBound(fuzz::referenceTabField(f), userDecimalSeparator());
  row.sets[0].setCode = integerColumn(f);
  row.extraCode = integerColumn(f);
  row.firstFlag = referenceBoolean(f, row.aspectName);
  row.secondFlag = referenceBoolean(f, row.aspectName);
  row.fieldAccess = fuzz::referenceTabField(f).substr(0, 80);
  row.transferType = integerColumn(f);
  row.unitSetCount = 4;
  for (int r = 1; r <= 3; ++r) {
    AspectUnitSet& set = row.sets[r];
    set.setKey = referenceInteger(f);
    if (set.setKey == 0) {
      row.unitSetCount = static_cast<std::int16_t>(r);
      f.skipLine();
      break;
    }
    fuzz::referenceTabField(f);
    for (auto& unit : set.units) unit = integerColumn(f);
    for (auto& bound : set.bounds) {
      bound = referenceReal(f);
      fuzz::referenceTabField(f);
    }
    set.setCode = integerColumn(f);
  }
  return row;
}

bool sameSet(const AspectUnitSet& a, const AspectUnitSet& b) {
  return a.setKey == b.setKey && a.units == b.units && a.setCode == b.setCode &&
         std::memcmp(a.bounds.data(), b.bounds.data(), sizeof a.bounds) == 0;
}

bool sameRow(const HbAspect& record, const Row& row) {
  if (record.unitSetCount != row.unitSetCount) return false;
  for (int i = 0; i < row.unitSetCount; ++i)
    if (!sameSet(record.unitSets[i], row.sets[i])) return false;
  return record.fieldIDName == row.fieldIDName && record.aspectName == row.aspectName &&
         record.fieldAccess == row.fieldAccess && record.fieldType == row.fieldType &&
         record.indexType == row.indexType && record.extraCode == row.extraCode &&
         record.transferType == row.transferType && record.firstFlag == row.firstFlag &&
         record.secondFlag == row.secondFlag;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TextReader f("fuzz.tab", bytes), plain("fuzz.tab", bytes);
  AspectTable table(f.text());
  std::string scratch;
  for (int n = 0; n < 4096 && !f.eof(); ++n) {
    std::string error, expectedError;
    int line = 0, expectedLine = 0;
    HbAspect& record = table.add(f.position());
    Row row;
    try {
      readAspectRow(record, f, 0, table, scratch);
    } catch (const Error& e) {
      error = e.message();
      line = e.line();
    }
    try {
      row = referenceRow(plain);
    } catch (const Error& e) {
      expectedError = e.message();
      expectedLine = e.line();
    }
    fuzz::require(error == expectedError && line == expectedLine, "the readers fail otherwise",
                  error + " / " + expectedError);
    if (!error.empty()) return 0;
    fuzz::require(f.position() == plain.position(), "the readers end the row at different places");
    fuzz::require(sameRow(record, row), "the readers give different records", row.fieldIDName);
  }
  return 0;
}
