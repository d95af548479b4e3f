#include "aspects/aspects_loader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/session.h"
#include "aspects/field_reader.h"
#include "aspects/plain_aspect_row.h"
#include "aspects/plain_row_chunks.h"
#include "textio/error.h"

namespace mervox {
namespace {

// A numeric column: the number, then the rest of the column with its tab or
// line end. (Rows in the plain form, nearly all of them, are read by the quick
// row reader; these reads take the others.)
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

}  // namespace

void storeAspectName(BoundedText<80>& stored, std::string_view name) {
  name = name.substr(0, 80);
  if (name.find('\'') == std::string_view::npos) {
    stored = name;
    return;
  }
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
  stored = std::string_view(doubled, size);
}

std::string storedAspectName(std::string_view name) {
  BoundedText<80> stored;
  storeAspectName(stored, name);
  return stored.str();
}

void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, std::string& scratch) {
  record.fieldID = fieldID;
  record.fieldIDName = readTabFieldInto(f, scratch);
  storeAspectName(record.aspectName, readTabFieldInto(f, scratch));
  record.fieldType = integerColumn(f);
  record.indexType = integerColumn(f);
  AspectUnitSet& first = record.unitSets[0];
  for (auto& unit : first.units) unit = integerColumn(f);
  for (auto& bound : first.bounds) bound = parseBound(readTabFieldInto(f, scratch));
  first.setCode = integerColumn(f);
  record.extraCode = integerColumn(f);
  readBooleanField(f, record.firstFlag, record.aspectName, scratch);
  readBooleanField(f, record.secondFlag, record.aspectName, scratch);
  record.fieldAccess = readTabFieldInto(f, scratch);
  record.transferType = integerColumn(f);
  for (int r = 1; r <= 3; ++r) {
    AspectUnitSet& set = record.unitSets[r];
    set.setKey = readIntegerValue(f);
    if (set.setKey == 0) {
      record.unitSetCount = static_cast<std::int16_t>(r);
      f.skipLine();
      return;
    }
    skipTabField(f);
    readExtraSet(set, f);
    record.unitSetCount = static_cast<std::int16_t>(r + 1);
  }
}

void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID) {
  std::string scratch;
  readAspectRow(record, f, fieldID, scratch);
}

void readAspectRows(TextReader& f, AspectList& list) {
  const std::size_t base = f.position();
  const char separator = userDecimalSeparator();
  std::vector<PlainChunk> chunks;
  if (std::size_t count = plainChunkCount(f.rest().size()); count > 1)
    chunks = readPlainChunks(f.rest(), f.lfLineEnds(), separator, count);
  std::size_t nextChunk = 0;
  std::int32_t fieldID = kFirstFieldID;
  AspectPool pool;
  std::string scratch;
  PlainRowText plain{{}, f.lfLineEnds(), separator};
  while (!f.eof()) {
    // Where this reading arrives at the start of a chunk, the chunk's rows
    // are the rows it would read.
    const std::size_t at = f.position() - base;
    while (nextChunk < chunks.size() && chunks[nextChunk].start < at) ++nextChunk;
    if (nextChunk < chunks.size() && chunks[nextChunk].start == at && !chunks[nextChunk].records.empty()) {
      PlainChunk& chunk = chunks[nextChunk++];
      for (const AspectRef& record : chunk.records) record->fieldID = fieldID++;
      if (chunk.records.size() <= kListCapacity - list.size()) {
        list.appendAll(chunk.records);
      } else {
        // The row that does not fit names its line in the error.
        for (std::size_t i = 0; i < chunk.records.size(); ++i)
          appendRow(list, std::move(chunk.records[i]), f, base + chunk.rowStarts[i]);
      }
      f.advance(chunk.stop - at);
      continue;
    }
    std::size_t rowStart = f.position();
    AspectRef record = pool.make();
    plain.rest = f.rest();
    if (std::size_t taken = readPlainAspectRow(*record, plain)) {
      record->fieldID = fieldID;
      f.advance(taken);
    } else {
      *record = HbAspect{};
      readAspectRow(*record, f, fieldID, scratch);
    }
    appendRow(list, std::move(record), f, rowStart);
    ++fieldID;
  }
}

bool loadAspectsFromTabFile(Session& session) {
  session.setStatus("Starting...");
  std::optional<std::string> path = session.locateFile(
      existingFileRequest(FileRole::aspects, "Choose an aspects tab file to read the aspects from", kTabFilesFilter,
                          "aspects.tab", session.pathBesideExecutable("aspects.tab")));
  if (!path) return false;
  session.setStatus("Loading aspects from tab file...");
  TextReader f = TextReader::open(session.files(), *path);
  session.aspectList.clear();
  f.readWholeLine();
  readAspectRows(f, session.aspectList);
  return true;
}

}  // namespace mervox
