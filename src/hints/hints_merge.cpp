#include "hints/hints_merge.h"

#include "app/session.h"
#include "aspects/aspect_columns.h"
#include "aspects/identifier_columns.h"
#include "hints/cut_text.h"
#include "hints/replacement_file.h"
#include "textio/error.h"
#include "textio/paths.h"

namespace mervox {
namespace {

// Writes an aspect row with name and hint from the last hints row of the same
// FieldID, if any; else with its own name and an empty hint.
void writeMergedRow(TextWriter& out, const AspectIdentifier& aspectRow, const HintIndex& hintsByFieldID) {
  const THint* hint = hintsByFieldID.find({}, aspectRow.name);
  std::string_view name = hint ? hint->shortHint : aspectRow.shortHint;
  writeCutLine(out, {aspectRow.name, "\t", name, "\t"}, hint ? hint->longHint : std::string_view());
}

}  // namespace

void readAspectIdentifierRows(TextReader& f, AspectIdentifierList& list) {
  f.skipLine();
  readHintRows(f, list, [](TextReader& in, AspectIdentifierList& texts) {
    const IdentifierColumns columns =
        readIdentifierColumns(in, [&texts](TextReader& from) { return texts.readField(from); });
    return AspectIdentifier{columns.fieldIDName, columns.name};
  });
}

void mergeTwoAspectHintFiles(Session& session, const HintsMergeInputs& inputs) {
  std::optional<std::string> aspectsFile = session.locate(
      inputs.aspects,
      existingFileRequest("Choose an aspects file to use the IDs and names", kTabFilesFilter, kAspectsTableFileName));
  if (!aspectsFile) return;
  std::optional<std::string> hintsFile = session.locate(
      inputs.hints,
      existingFileRequest("Choose an existing aspect hints file to use the hints", kTabFilesFilter, "asphints.tab"));
  if (!hintsFile) return;

  session.setStatus("Reading existing hints . . .");
  // The rows hold views of the bytes of both files: the readers stay while
  // the rows are written (the files themselves are read whole and closed).
  HintList hints;
  TextReader hintsReader = TextReader::open(session.files(), *hintsFile);
  readAspectHintRows(hintsReader, hints);
  session.setStatus("Reading aspects . . .");
  AspectIdentifierList aspectRows;
  TextReader aspectsReader = TextReader::open(session.files(), *aspectsFile);
  readAspectIdentifierRows(aspectsReader, aspectRows);

  session.setStatus("Comparing and writing out . . .");
  ReplacementFile newHints(session.files(), directoryOf(*hintsFile) + "newhints.tab");
  TextWriter& out = newHints.writer();
  out.writeLine("FieldID\tname\thint");
  const HintIndex hintsByFieldID(hints, HintIndex::lastRow);
  for (const AspectIdentifier& row : aspectRows) writeMergedRow(out, row, hintsByFieldID);
  newHints.commit();
  session.setStatus("File newhints.tab written.");
}

}  // namespace mervox
