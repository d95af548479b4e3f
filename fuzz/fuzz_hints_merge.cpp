// The aspect hints merge, in memory. The input holds an aspects file and an
// aspect hints file (cut as split_input.h says), both in /data. The hints file
// is asphints.tab beside an earlier newhints.tab, or with flag 1 newhints.tab
// itself, the very file the job replaces. With flag 2 newhints.tab is read-only.
//
// Checked: the job ends with its four status texts and a new newhints.tab, or
// with one of the program's errors and every file as it was: newhints.tab
// unchanged and no temporary file left. A read-only newhints.tab never
// completes. The new file is the one the plain scan of the rows gives (each
// aspect row against every hints row); every text in it is a tab field, which
// never holds a CR or LF, so every line ends in CR LF with no other line break.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checks.h"
#include "fake_front_end.h"
#include "hints/hints_merge.h"
#include "replacing_job.h"
#include "split_input.h"

using namespace mervox;

namespace {

constexpr const char* kAspectsPath = "/data/aspects.tab";
constexpr const char* kNewHintsPath = "/data/newhints.tab";

// newhints.tab by the plain scan: for each aspect row every hints row in
// order, the last one of the same FieldID giving name and hint.
std::string referenceNewHints(const AspectIdentifierList& aspectRows, const HintList& hints) {
  std::string bytes = "FieldID\tname\thint\r\n";
  for (const AspectIdentifier& aspect : aspectRows) {
    std::string name(aspect.shortHint), hint;
    for (const THint& row : hints) {
      if (row.name != aspect.name) continue;
      name = row.shortHint;
      hint = row.longHint;
    }
    bytes += (std::string(aspect.name) + "\t" + name + "\t").substr(0, 255) + hint + "\r\n";
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SplitInput input = fuzz::splitInput(data, size, 2);
  const bool hintsAreTarget = input.flags & 1;
  const bool readOnlyTarget = input.flags & 2;
  const std::string hintsPath = hintsAreTarget ? kNewHintsPath : "/data/asphints.tab";

  fuzz::FuzzSession run("/work", "");
  auto& files = run.files.files;
  files[kAspectsPath].bytes = input.files[0];
  files[kNewHintsPath].bytes = "FieldID\tname\thint\r\nkEarlier\tEarlier\tAn earlier row\r\n";
  files[hintsPath].bytes = input.files[1];
  files[kNewHintsPath].readOnly = readOnlyTarget;
  run.chooser.answers = {kAspectsPath, hintsPath};
  auto job = [](Session& session) { mergeTwoAspectHintFiles(session, {}); };
  if (!fuzz::runReplacingJob(run, job, kNewHintsPath, "File newhints.tab written.",
                             {kAspectsPath, hintsPath, kNewHintsPath}))
    return 0;
  const std::vector<std::string> statusTexts = {"Reading existing hints . . .", "Reading aspects . . .",
                                                "Comparing and writing out . . .", "File newhints.tab written."};
  fuzz::require(run.status.texts == statusTexts, "status texts");

  const std::string& newHints = files.at(kNewHintsPath).bytes;
  fuzz::require(newHints.rfind("FieldID\tname\thint\r\n", 0) == 0, "newhints.tab header");
  fuzz::requireCrLfLines(newHints, "newhints.tab");
  HintList hints;
  AspectIdentifierList aspectRows;
  TextReader hintsFile(hintsPath, input.files[1]);
  readAspectHintRows(hintsFile, hints);
  TextReader aspectsFile(kAspectsPath, input.files[0]);
  readAspectIdentifierRows(aspectsFile, aspectRows);
  if (aspectRows.size() * hints.size() <= fuzz::kMostReferenceComparisons)
    fuzz::require(newHints == referenceNewHints(aspectRows, hints), "newhints.tab differs from the plain scan's");
  return 0;
}
