#include "aspects/aspects_loader.h"

#include "app/session.h"
#include "aspects/field_reader.h"
#include "textio/error.h"

namespace mervox {
namespace {

// A numeric column: the number, then the rest of the column with its tab or line end.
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

std::string storedAspectName(std::string name) {
  if (name.size() <= 80 && name.find('\'') == std::string::npos) return name;
  std::string doubled = cut80(doubleApostrophes(cut80(name)));
  // Every run of apostrophes in the doubled text is even; a cut inside a pair
  // leaves an odd run at the end, whose lone half would open a Pascal string.
  std::size_t run = 0;
  while (run < doubled.size() && doubled[doubled.size() - 1 - run] == '\'') ++run;
  if (run % 2 == 1) doubled.pop_back();
  return doubled;
}

void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID) {
  record.fieldID = fieldID;
  record.fieldIDName = cut80(readTabField(f));
  record.aspectName = storedAspectName(readTabField(f));
  record.fieldType = integerColumn(f);
  record.indexType = integerColumn(f);
  AspectUnitSet& first = record.unitSets[0];
  for (auto& unit : first.units) unit = integerColumn(f);
  for (auto& bound : first.bounds) bound = parseBound(readTabField(f));
  first.setCode = integerColumn(f);
  record.extraCode = integerColumn(f);
  readBooleanField(f, record.firstFlag, record.aspectName);
  readBooleanField(f, record.secondFlag, record.aspectName);
  record.fieldAccess = cut80(readTabField(f));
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

void readAspectRows(TextReader& f, AspectList& list) {
  std::int32_t fieldID = kFirstFieldID;
  while (!f.eof()) {
    std::size_t rowStart = f.position();
    auto record = std::make_shared<HbAspect>();
    readAspectRow(*record, f, fieldID);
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
