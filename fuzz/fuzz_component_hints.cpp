// The component hints job, in memory. The input holds two Pascal sources and a
// hints file (cut as split_input.h says): /src/a.pas and /src/b.PAS, beside a
// folder named dir.pas and a text file that the job must pass over. The hints
// file is /hints/old.tab, or with flag 1 /src/controls.tab itself, the very
// file the job replaces; otherwise controls.tab holds earlier rows. With
// flag 2 controls.tab is read-only.
//
// Checked: the job ends with the completion status and a new controls.tab, or
// with one of the program's errors and every file as it was: controls.tab
// unchanged and no temporary file left. A read-only controls.tab never
// completes. The new file starts with its header, and its lines end in CR LF;
// a source line read under the CR rules may hold a LF that is not a line end,
// and a form or component name taken from it carries that LF, so the strict
// check (no LF without CR) applies only when neither source holds one. The
// rows are those of the plain scan (each component line against every hints
// row), file after file in the order of the folder. The scan for the words of
// each source line, sixteen characters at a time, finds what its plain twin
// finds, in the line and in each of its first sixteen ends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "checks.h"
#include "fake_front_end.h"
#include "hints/component_classes.h"
#include "hints/component_hints.h"
#include "hints/form_words.h"
#include "hints/hint.h"
#include "replacing_job.h"
#include "split_input.h"
#include "textio/text_routines.h"

using namespace mervox;

namespace {

constexpr const char* kSourceA = "/src/a.pas";
constexpr const char* kSourceB = "/src/b.PAS";
constexpr const char* kControlsPath = "/src/controls.tab";

bool holds(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// The rows of one source by the plain scan: each component line against every
// hints row, the last one of its form and name giving the hints.
std::string referenceRows(const std::string& path, const std::string& source, const HintList& hints) {
  TextReader f(path, source);
  std::string rows, form;
  bool inForm = false;
  while (!f.eof()) {
    std::string line(f.readWholeLine());
    if (holds(line, "(HbForm)")) {
      std::size_t equals = line.find(" =");
      form = equals == std::string::npos ? std::string() : trimBlanks(line.substr(0, equals));
      inForm = true;
    }
    if (holds(line, "implementation")) break;
    if (!inForm) continue;
    if (holds(line, "procedure") || holds(line, "function")) break;
    if (!holds(line, ":")) continue;
    std::string className;
    for (std::int16_t index = 0; !componentClassName(index).empty(); ++index)
      if (holds(line, componentClassName(index).c_str())) className = componentClassName(index);
    if (className.empty()) continue;
    std::string name = trimBlanks(line.substr(0, line.find(':')));
    std::string shortHint = "(none)", longHint = "(none)";
    for (const THint& hint : hints) {
      if (hint.name != name || hint.form != form) continue;
      shortHint = hint.shortHint;
      longHint = hint.longHint;
    }
    rows += (form + "\t" + className + "\t" + name + "\t" + shortHint + "\t").substr(0, 255) + longHint + "\r\n";
  }
  return rows;
}

// formWordsIn and formWordsInByCharacter agree on every line of the source
// as the job reads it (the reader keeps room after the text) and on the line
// without its first characters, so that words meet the blocks' bounds at
// every place.
void requireSameFormWords(const std::string& path, const std::string& source) {
  TextReader f(path, source);
  while (!f.eof()) {
    const std::string_view line = f.readWholeLine();
    for (std::size_t from = 0; from < 16 && from <= line.size(); ++from)
      fuzz::require(formWordsIn(line.substr(from)) == formWordsInByCharacter(line.substr(from)),
                    "formWordsIn differs from its plain twin", std::string(line));
  }
}

bool hasStatus(const fuzz::KeptStatus& status, const std::string& text) {
  for (const std::string& shown : status.texts)
    if (shown == text) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SplitInput input = fuzz::splitInput(data, size, 3);
  requireSameFormWords(kSourceA, input.files[0]);
  requireSameFormWords(kSourceB, input.files[1]);
  const bool hintsAreTarget = input.flags & 1;
  const bool readOnlyTarget = input.flags & 2;
  const std::string hintsPath = hintsAreTarget ? kControlsPath : "/hints/old.tab";

  fuzz::FuzzSession run("/work", "");
  auto& files = run.files.files;
  files[kSourceA].bytes = input.files[0];
  files[kSourceB].bytes = input.files[1];
  files["/src/dir.pas/"] = {};
  files["/src/notes.txt"].bytes = "not a Pascal file\r\n";
  files[kControlsPath].bytes = "form\ttype\tname\tshortHint\tlongHint\r\nfEarlier\tTButton\tok\tOK\tAn earlier row\r\n";
  files[hintsPath].bytes = input.files[2];
  files[kControlsPath].readOnly = readOnlyTarget;
  run.chooser.answers = {kSourceA, hintsPath};
  auto job = [](Session& session) { generateComponentsList(session, {}); };
  if (!fuzz::runReplacingJob(run, job, kControlsPath, "File controls.tab written.",
                             {hintsPath, kControlsPath, kSourceA, kSourceB}))
    return 0;
  fuzz::require(hasStatus(run.status, "Looking at /src/a.pas") && hasStatus(run.status, "Looking at /src/b.pas"),
                "a source was not read");

  const std::string& controls = files.at(kControlsPath).bytes;
  fuzz::require(controls.rfind("form\ttype\tname\tshortHint\tlongHint\r\n", 0) == 0, "controls.tab header");
  if (fuzz::holdsBareLineFeed(input.files[0]) || fuzz::holdsBareLineFeed(input.files[1]))
    fuzz::requireCrLfEndings(controls, "controls.tab");
  else
    fuzz::requireCrLfLines(controls, "controls.tab");

  HintList hints;
  TextReader hintsFile(hintsPath, input.files[2]);
  readComponentHintRows(hintsFile, hints);
  if (hints.size() * (input.files[0].size() + input.files[1].size()) <= fuzz::kMostReferenceComparisons)
    fuzz::require(controls == "form\ttype\tname\tshortHint\tlongHint\r\n" +
                                  referenceRows(kSourceA, input.files[0], hints) +
                                  referenceRows(kSourceB, input.files[1], hints),
                  "controls.tab differs from the plain scan's");
  return 0;
}
