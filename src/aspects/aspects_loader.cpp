#include "aspects/aspects_loader.h"

#include <algorithm>
#include <cstring>

#include "aspects/field_reader.h"
#include "textio/error.h"

namespace mervox {
namespace {

// A numeric column: the number, then the rest of the column with its tab or
// line end.
std::int16_t integerColumn(TextReader& f) {
  std::int16_t value = readIntegerValue(f);
  skipTabField(f);
  return value;
}

float realColumn(TextReader& f) {
  float value = readRealValue(f);
  skipTabField(f);
  return value;
}

void readExtraSet(AspectUnitSet& set, TextReader& f) {
  for (auto& unit : set.units) unit = integerColumn(f);
  for (auto& bound : set.bounds) bound = realColumn(f);
  set.setCode = integerColumn(f);
}

// A text column as the record holds it: cut to 80 characters, in the file's
// bytes or (when its double quotes were dropped) kept by the table.
std::string_view textColumn(TextReader& f, AspectTable& table, std::string& scratch) {
  std::string_view text = cut80(readTabFieldInto(f, scratch));
  return text.data() == scratch.data() ? table.keep(text) : text;
}

// How many rows a text may hold at most: one more than its line ends, as a
// first guess for the room of the table (a row may also end inside a line).
std::size_t rowsAtMost(std::string_view text, bool lfLineEnds) {
  const char lineEnd = lfLineEnds ? '\n' : '\r';
  std::size_t rows = 1;
  for (const char* p = text.data(), *end = p + text.size();
       (p = static_cast<const char*>(std::memchr(p, lineEnd, static_cast<std::size_t>(end - p)))) != nullptr; ++p)
    ++rows;
  return rows;
}

}  // namespace

std::string_view storeAspectName(std::string_view name, TextArena& texts) {
  name = name.substr(0, 80);
  if (name.find('\'') == std::string_view::npos) return name;
  // Doubled, the first 80 characters take at most 160; 80 of them are kept.
  char doubled[160];
  std::size_t size = 0;
  for (std::size_t quote; (quote = name.find('\'')) != std::string_view::npos;) {
    std::memcpy(doubled + size, name.data(), quote + 1);
    size += quote + 1;
    doubled[size++] = '\'';
    name.remove_prefix(quote + 1);
  }
  std::memcpy(doubled + size, name.data(), name.size());
  size = std::min<std::size_t>(size + name.size(), 80);
  // Every run of apostrophes in the doubled text is even; a cut inside a pair
  // leaves an odd run at the end, whose lone half would open a Pascal string.
  std::size_t run = 0;
  while (run < size && doubled[size - 1 - run] == '\'') ++run;
  if (run % 2 == 1) --size;
  return texts.keep(std::string_view(doubled, size));
}

std::string storedAspectName(std::string_view name) {
  TextArena texts;
  return std::string(storeAspectName(name, texts));
}

void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, AspectTable& table, std::string& scratch) {
  record.fieldID = fieldID;
  record.fieldIDName = textColumn(f, table, scratch);
  std::string_view name = storeAspectName(readTabFieldInto(f, scratch), table.texts());
  record.aspectName = name.data() == scratch.data() ? table.keep(name) : name;
  record.fieldType = integerColumn(f);
  record.indexType = integerColumn(f);
  AspectUnitSet sets[4];
  for (auto& unit : sets[0].units) unit = integerColumn(f);
  for (auto& bound : sets[0].bounds) bound = parseBound(readTabFieldInto(f, scratch));
  sets[0].setCode = integerColumn(f);
  record.extraCode = integerColumn(f);
  readBooleanField(f, record.firstFlag, record.aspectName, scratch);
  readBooleanField(f, record.secondFlag, record.aspectName, scratch);
  record.fieldAccess = textColumn(f, table, scratch);
  record.transferType = integerColumn(f);
  int count = 4;
  for (int r = 1; r <= 3; ++r) {
    AspectUnitSet& set = sets[r];
    set.setKey = readIntegerValue(f);
    if (set.setKey == 0) {
      count = r;
      f.skipLine();
      break;
    }
    skipTabField(f);
    readExtraSet(set, f);
  }
  record.unitSetCount = static_cast<std::int16_t>(count);
  record.unitSets = table.keepUnitSets(sets, static_cast<std::size_t>(count));
}

void readAspectRows(TextReader& f, AspectList& list) {
  auto table = std::make_shared<AspectTable>(f.text());
  const std::shared_ptr<const AspectTable> shared = table;
  table->reserve(std::min(rowsAtMost(f.rest(), f.lfLineEnds()), kListCapacity + 1));
  std::int32_t fieldID = kFirstFieldID;
  std::string scratch;
  while (!f.eof()) {
    const std::size_t rowStart = f.position();
    const std::size_t index = table->size();
    readAspectRow(table->add(rowStart), f, fieldID, *table, scratch);
    try {
      list.append(shared, index);
    } catch (Error& e) {
      table->removeLast();
      throw e.at(f.path(), f.lineAt(rowStart));
    }
    ++fieldID;
  }
}

}  // namespace mervox
