#include "hints/component_hints.h"

#include <array>
#include <string_view>

#include "app/session.h"
#include "aspects/field_reader.h"
#include "hints/replacement_file.h"
#include "textio/error.h"
#include "textio/paths.h"

namespace mervox {
namespace {

constexpr std::array<std::string_view, 18> kComponentClasses = {
    "TButton", "TBitBtn", "TSpeedButton", "TCheckBox", "TRadioButton", "TRadioGroup",
    "TListBox", "TComboBox", "TEdit", "TMemo", "TPanel", "THeader",
    "TGroupBox", "TScrollBox", "TImage", "TShape", "TPaintBox", "TSpinEdit"};

constexpr std::string_view kNoHint = "(none)";

bool contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// The key of a component in its form, made into key. Hints fields never hold
// a tab, so a key with one tab between form and name is never equal to
// another pair's key.
void makeComponentKey(std::string_view form, std::string_view name, std::string& key) {
  key.assign(form).append("\t").append(name);
}

std::string componentKey(const std::string& form, const std::string& name) {
  std::string key;
  makeComponentKey(form, name, key);
  return key;
}

// line: a buffer that every row reuses.
void writeComponentRow(TextWriter& out, const std::string& form, std::string_view className,
                       const std::string& name, const THint* hint, std::string& line) {
  std::string_view shortHint = hint ? std::string_view(hint->shortHint) : kNoHint;
  std::string_view longHint = hint ? std::string_view(hint->longHint) : kNoHint;
  line.assign(form).append("\t").append(className).append("\t").append(name).append("\t").append(shortHint);
  line.append("\t");
  out.write(cut255(line));
  out.writeLine(longHint);
}

// Writes a row for every component declared in the form class of one source
// file, up to the class's first method or the implementation part.
void scanFormUnit(TextReader& source, const HintIndex& hints, TextWriter& out) {
  std::string key, row;
  std::string formName;
  bool inFormClass = false;
  while (!source.eof()) {
    std::string line = source.readWholeLine();
    if (contains(line, "(HbForm)")) {
      std::size_t equals = line.find(" =");
      formName = equals == std::string::npos ? std::string() : trimBlanks(std::string_view(line).substr(0, equals));
      inFormClass = true;
    }
    if (contains(line, "implementation")) return;
    if (!inFormClass) continue;
    if (contains(line, "procedure") || contains(line, "function")) return;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // The entry with the highest index that occurs wins: the search goes from
    // the last entry down and stops at the first one found.
    std::string_view className;
    for (auto entry = kComponentClasses.rbegin(); entry != kComponentClasses.rend() && className.empty(); ++entry)
      if (contains(line, *entry)) className = *entry;
    if (className.empty()) continue;
    std::string name = trimBlanks(std::string_view(line).substr(0, colon));
    makeComponentKey(formName, name, key);
    writeComponentRow(out, formName, className, name, hints.find(key), row);
  }
}

bool isPascalFile(const DirectoryEntry& entry) {
  return entry.regularFile && entry.name.size() >= 4 &&
         lowerAscii(std::string_view(entry.name).substr(entry.name.size() - 4)) == ".pas";
}

}  // namespace

std::string componentClassName(std::int16_t index) {
  if (index < 0 || index >= static_cast<std::int16_t>(kComponentClasses.size())) return {};
  return std::string(kComponentClasses[static_cast<std::size_t>(index)]);
}

void generateComponentsList(Session& session) {
  std::optional<std::string> pascalFile = session.locateFile(
      existingFileRequest(FileRole::componentSource, "Choose a Pascal file to read all PAS files in directory",
                          kPascalFilesFilter, std::nullopt));
  if (!pascalFile) return;
  std::string sourceDir = directoryOf(*pascalFile);
  std::optional<std::string> hintsFile = session.locateFile(
      existingFileRequest(FileRole::componentHints, "Choose an existing hints file to merge with the new file",
                          kTabFilesFilter, std::nullopt));
  if (!hintsFile) return;

  HintList hints;
  {
    TextReader f = TextReader::open(session.files(), *hintsFile);
    readComponentHintRows(f, hints);
  }

  // A component takes the hints of the last row of its form and name.
  const HintIndex hintsByComponent(
      hints, [](const THint& hint) { return componentKey(hint.form, hint.name); }, HintIndex::lastRow);
  ReplacementFile controls(session.files(), sourceDir + "controls.tab");
  TextWriter& out = controls.writer();
  out.writeLine("form\ttype\tname\tshortHint\tlongHint");
  for (const DirectoryEntry& entry : session.files().listDirectory(sourceDir)) {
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
