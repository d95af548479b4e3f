#include "hints/component_hints.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "hints/component_classes.h"
#include "hints/cut_text.h"
#include "hints/form_words.h"
#include "hints/replacement_file.h"
#include "textio/ascii_case.h"
#include "textio/error.h"
#include "textio/paths.h"
#include "textio/text_routines.h"

namespace mervox {
namespace {

constexpr std::string_view kNoHint = "(none)";

void writeComponentRow(TextWriter& out, std::string_view form, std::string_view className, std::string_view name,
                       const THint* hint) {
  std::string_view shortHint = hint ? hint->shortHint : kNoHint;
  std::string_view longHint = hint ? hint->longHint : kNoHint;
  writeCutLine(out, {form, "\t", className, "\t", name, "\t", shortHint, "\t"}, longHint);
}

// Writes a row for every component declared in the form class of one source
// file, up to the class's first method or the implementation part.
void scanFormUnit(TextReader& source, const HintIndex& hints, TextWriter& out) {
  std::string_view formName;
  bool inFormClass = false;
  while (!source.eof()) {
    std::string_view line = source.readWholeLine();
    const unsigned words = formWordsIn(line);
    if (words & kFormClassWord) {
      std::size_t equals = line.find(" =");
      formName = equals == std::string_view::npos ? std::string_view() : blankTrimmed(line.substr(0, equals));
      inFormClass = true;
    }
    if (words & kImplementationWord) return;
    if (!inFormClass) continue;
    if (words & (kProcedureWord | kFunctionWord)) return;
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view className = componentClassIn(line);
    if (className.empty()) continue;
    std::string_view name = blankTrimmed(line.substr(0, colon));
    writeComponentRow(out, formName, className, name, hints.find(formName, name));
  }
}

// The order in which the source files are read, the same on every system:
// by their names compared byte by byte with a to z taken as A to Z, ties by
// the bytes themselves (as NTFS lists a folder: ugenkeys.pas before ugen_sky.pas).
bool readBefore(const DirectoryEntry& a, const DirectoryEntry& b) {
  auto folded = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
  const std::string_view x = a.name, y = b.name;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
    if (folded(x[i]) != folded(y[i])) return folded(x[i]) < folded(y[i]);
  if (x.size() != y.size()) return x.size() < y.size();
  return x < y;  // as unsigned bytes
}

bool isPascalFile(const DirectoryEntry& entry) {
  return entry.regularFile && entry.name.size() >= 4 &&
         lowerAscii(std::string_view(entry.name).substr(entry.name.size() - 4)) == ".pas";
}

}  // namespace

void generateComponentsList(Session& session, const ComponentHintsInputs& inputs) {
  std::string sourceDir;
  if (inputs.sourceFolder.path()) {
    sourceDir = *inputs.sourceFolder.path();
  } else {
    std::optional<std::string> pascalFile = session.locateFile(existingFileRequest(
        "Choose a Pascal file to read all PAS files in directory", kPascalFilesFilter, std::nullopt));
    if (!pascalFile) return;
    sourceDir = directoryOf(*pascalFile);
  }
  std::optional<std::string> hintsFile = session.locate(
      inputs.hints,
      existingFileRequest("Choose an existing hints file to merge with the new file", kTabFilesFilter, std::nullopt));
  if (!hintsFile) return;

  // The rows hold views of the file's bytes: its reader stays while the rows
  // are used (the file itself is read whole and closed).
  HintList hints;
  TextReader hintsReader = TextReader::open(session.files(), *hintsFile);
  readComponentHintRows(hintsReader, hints);

  // A component takes the hints of the last row of its form and name.
  const HintIndex hintsByComponent(hints, HintIndex::lastRow);
  ReplacementFile controls(session.files(), sourceDir + "controls.tab");
  TextWriter& out = controls.writer();
  out.writeLine("form\ttype\tname\tshortHint\tlongHint");
  std::vector<DirectoryEntry> entries = session.files().listDirectory(sourceDir);
  std::sort(entries.begin(), entries.end(), readBefore);
  for (const DirectoryEntry& entry : entries) {
    if (!isPascalFile(entry)) continue;
    std::string path = sourceDir + entry.name;
    session.setStatus("Looking at " + lowerAscii(path));
    TextReader source = TextReader::open(session.files(), path);
    scanFormUnit(source, hintsByComponent, out);
    out.flush();
  }
  controls.commit();
  session.setStatus("File controls.tab written.");
}

}  // namespace mervox
