#include "hints/hints_merge.h"

#include "app/session.h"
#include "aspects/field_reader.h"
#include "hints/replacement_file.h"
#include "textio/error.h"
#include "textio/paths.h"

namespace mervox {
namespace {

// Takes name and hint from the last hints row of the same FieldID, if any.
void mergeRow(THint& aspectRow, const HintIndex& hintsByFieldID) {
  if (const THint* hint = hintsByFieldID.find(aspectRow.name)) {
    aspectRow.shortHint = hint->shortHint;
    aspectRow.longHint = hint->longHint;
  }
}

// line: a buffer that every row reuses.
void writeAspectHintRow(TextWriter& out, const THint& row, std::string& line) {
  line.assign(row.name).append("\t").append(row.shortHint).append("\t");
  out.write(cut255(line));
  out.writeLine(row.longHint);
}

}  // namespace

void readAspectIdentifierRows(TextReader& f, HintList& list) {
  f.skipLine();
  readHintRows(f, list, [](TextReader& in) {
    THint row;
    row.name = readTabField(in);
    row.shortHint = readTabField(in);
    in.skipLine();
    return row;
  });
}

void mergeTwoAspectHintFiles(Session& session) {
  std::optional<std::string> aspectsFile = session.locateFile(existingFileRequest(
      FileRole::mergeAspects, "Choose an aspects file to use the IDs and names", kTabFilesFilter, "aspects.tab"));
  if (!aspectsFile) return;
  std::optional<std::string> hintsFile = session.locateFile(existingFileRequest(
      FileRole::mergeHints, "Choose an existing aspect hints file to use the hints", kTabFilesFilter,
      "asphints.tab"));
  if (!hintsFile) return;

  session.setStatus("Reading existing hints . . .");
  HintList hints;
  {
    TextReader f = TextReader::open(session.files(), *hintsFile);
    readAspectHintRows(f, hints);
  }
  session.setStatus("Reading aspects . . .");
  HintList aspectRows;
  {
    TextReader f = TextReader::open(session.files(), *aspectsFile);
    readAspectIdentifierRows(f, aspectRows);
  }

  session.setStatus("Comparing and writing out . . .");
  ReplacementFile newHints(session.files(), directoryOf(*hintsFile) + "newhints.tab");
  TextWriter& out = newHints.writer();
  out.writeLine("FieldID\tname\thint");
  const HintIndex hintsByFieldID(hints, [](const THint& hint) { return hint.name; }, HintIndex::lastRow);
  std::string line;
  for (THint& row : aspectRows) {
    mergeRow(row, hintsByFieldID);
    writeAspectHintRow(out, row, line);
  }
  newHints.commit();
  session.setStatus("File newhints.tab written.");
}

}  // namespace mervox
