#include "aspects/aspects_loader.h"

#include "app/session.h"
#include "aspects/field_reader.h"
#include "textio/error.h"

namespace mervox {
namespace {

// A numeric column: the number, then the rest of the column with its tab or
// line end. Most columns are a short decimal, perhaps negative, right before
// a tab: those are read in one pass, the rest by the general reads.
std::int16_t integerColumn(TextReader& f) {
  std::string_view rest = f.rest();
  std::size_t i = rest.size() > 0 && rest[0] == '-' ? 1 : 0;
  const std::size_t digits = i;
  std::uint32_t value = 0;
  while (i < rest.size() && i - digits < 9 && static_cast<unsigned char>(rest[i] - '0') <= 9)
    value = value * 10 + static_cast<unsigned char>(rest[i++] - '0');
  if (i > digits && i < rest.size() && rest[i] == '\t') {
    f.advance(i + 1);
    if (digits) value = 0u - value;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFFu));
  }
  std::int16_t number = readIntegerValue(f);
  skipTabField(f);
  return number;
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

std::string storedAspectName(std::string_view name) {
  std::string doubled = cut80(doubleApostrophes(name.substr(0, 80)));
  // Every run of apostrophes in the doubled text is even; a cut inside a pair
  // leaves an odd run at the end, whose lone half would open a Pascal string.
  std::size_t run = 0;
  while (run < doubled.size() && doubled[doubled.size() - 1 - run] == '\'') ++run;
  if (run % 2 == 1) doubled.pop_back();
  return doubled;
}

void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, std::string& scratch) {
  record.fieldID = fieldID;
  record.fieldIDName = readTabFieldInto(f, scratch);
  std::string_view name = readTabFieldInto(f, scratch);
  if (name.size() <= 80 && name.find('\'') == std::string_view::npos) record.aspectName = name;
  else record.aspectName = storedAspectName(name);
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
  std::int32_t fieldID = kFirstFieldID;
  AspectPool pool;
  std::string scratch;
  while (!f.eof()) {
    std::size_t rowStart = f.position();
    AspectRef record = pool.make();
    readAspectRow(*record, f, fieldID, scratch);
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
