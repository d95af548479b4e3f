// The aspects help file job, in memory. The input holds a groups file and an
// aspect hints file (cut as split_input.h says), both in /data, where with
// flag 1 an earlier asphelp.rtf stands, read-only with flag 2.
//
// Checked: the job ends with one of the program's errors or with the
// completion status. A failure before the help file is created leaves every
// file as it was and shows no completion status; once created (also when a
// failure follows), the help file starts with "{\rtf1\ansi " and ends with its
// closing "}", the completion status is shown last, and its lines end in CR LF.
// Every text in it is fixed or a tab field, which never holds a CR or LF, so
// there is no other line break. A read-only help file is never replaced. A
// completed help file is the one the plain scan of the rows gives (each groups
// row against every hints row).
#include <cstddef>
#include <cstdint>
#include <string>

#include "checks.h"
#include "fake_front_end.h"
#include "hints/help_file.h"
#include "hints/hint.h"
#include "split_input.h"
#include "textio/tab_fields.h"
#include "textio/text_routines.h"

using namespace mervox;

namespace {

constexpr const char* kGroupsPath = "/data/groups.tab";
constexpr const char* kHintsPath = "/data/asphints.tab";
constexpr const char* kHelpPath = "/data/asphelp.rtf";
constexpr const char* kCompletion = "File /data/asphelp.rtf written.";

std::string line255(const std::string& text) { return text.substr(0, 255) + "\r\n"; }

// The help file of a completed run by the plain scan: each groups row against
// every hints row, the first one of its FieldID giving the paragraph.
std::string referenceHelp(const std::string& groupsBytes, const HintList& hints) {
  std::string bytes =
      "{\\rtf1\\ansi \r\n{\\stylesheet{\\f5\\fs20 \\snext0 Normal;}{\\s2\\keepn \\b\\f5\\fs20 \\sbasedon0\\snext0 "
      "heading 2;}{\\s3\\keepn \\b\\f5 \\sbasedon0\\snext0 heading 3;}}\r\n";
  TextReader groups(kGroupsPath, groupsBytes);
  groups.skipLine();
  std::string previousGroup;
  while (!groups.eof()) {
    std::string group = readTabField(groups);
    if (group != previousGroup)
      bytes += (previousGroup.empty() ? "" : "\\par \\par ") + line255("\\pard\\plain \\s3\\keepn \\b\\f5 " + group);
    std::string fieldID = readTabField(groups);
    for (const THint& hint : hints) {
      if (hint.name != fieldID) continue;
      bytes += line255("\\par \\pard\\plain \\f5\\fs20 {\\b " + stripQuotes(hint.shortHint) + "}: ");
      bytes += "\\f5\\fs20 " + std::string(hint.longHint) + "\r\n";
      break;
    }
    groups.skipLine();
    previousGroup = group;
  }
  return bytes + "}\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SplitInput input = fuzz::splitInput(data, size, 2);
  const bool earlierHelp = input.flags & 1;
  const bool readOnlyHelp = earlierHelp && (input.flags & 2);

  fuzz::FuzzSession run("/work", "");
  auto& files = run.files.files;
  files[kGroupsPath].bytes = input.files[0];
  files[kHintsPath].bytes = input.files[1];
  if (earlierHelp) files[kHelpPath] = {"an earlier help file\r\n", readOnlyHelp};
  run.chooser.answers = {kGroupsPath, kHintsPath};
  const fuzz::FileMap before = files;

  bool failed = false;
  try {
    generateAspectsHelpFile(run.session, {});
  } catch (const Error& e) {
    fuzz::requireKnownError(e, {kGroupsPath, kHintsPath, kHelpPath});
    failed = true;
  }
  fuzz::requireOnlyChanged(before, files, {kHelpPath});
  auto help = files.find(kHelpPath);
  auto earlier = before.find(kHelpPath);
  const bool created = help != files.end() && (earlier == before.end() || help->second.bytes != earlier->second.bytes);
  fuzz::require(created || failed, "completed without a help file");
  fuzz::require(!(created && readOnlyHelp), "a read-only help file was replaced");
  if (!created) {
    fuzz::requireOnlyChanged(before, files, {});
    fuzz::require(run.status.last() != kCompletion, "completion status without a help file");
    return 0;
  }
  fuzz::require(run.status.last() == kCompletion, "completion status", run.status.last());
  const std::string& bytes = help->second.bytes;
  fuzz::require(bytes.rfind("{\\rtf1\\ansi \r\n", 0) == 0, "help file start");
  fuzz::require(bytes.size() >= 3 && bytes.compare(bytes.size() - 3, 3, "}\r\n") == 0, "help file end");
  fuzz::requireCrLfLines(bytes, "asphelp.rtf");
  if (failed) return 0;
  HintList hints;
  TextReader hintsFile(kHintsPath, input.files[1]);
  readAspectHintRows(hintsFile, hints);
  if (hints.size() * input.files[0].size() <= fuzz::kMostReferenceComparisons)
    fuzz::require(bytes == referenceHelp(input.files[0], hints), "the help file differs from the plain scan's");
  return 0;
}
