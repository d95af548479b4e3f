// The groups loader with the group aspect report, in memory. The input holds
// aspects.tab and groups.tab (cut as split_input.h says). aspects.tab stands
// beside the executable; groups.tab in output/ beside it, or, with flag 2, in
// another folder, from where the dialog (which keeps the current directory)
// brings it. With flag 1 an earlier read-only asp_grp.txt stands in the way.
//
// Checked: the guard refuses a read-only report with its message and touches
// nothing; otherwise the job ends with one of the program's errors, or with one
// "Checking i/n..." status per aspect, the completion status, and a report
// whose lines end in CR LF and whose three headings and lists are those of the
// plain nested scan of every aspect against every groups row. Identifiers are
// tab fields, which never hold a CR or LF, so every line break in the report is
// a line end of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checks.h"
#include "fake_front_end.h"
#include "reports/group_report.h"
#include "split_input.h"

using namespace mervox;

namespace {

constexpr const char* kAspectsPath = "/exe/aspects.tab";
constexpr const char* kReportPath = "/out/asp_grp.txt";

std::string matchName(std::string_view s) {
  std::size_t first = s.find('_');
  if (first == std::string_view::npos || s.find('_', first + 1) != std::string_view::npos) return std::string(s);
  return std::string(s.substr(0, first));
}

// The report by the plain nested scan (the match names made once per row).
std::string referenceReport(const AspectList& aspects, const GroupList& groups) {
  std::vector<std::string> groupNames;
  for (const GroupRow& row : groups) groupNames.push_back(matchName(row.fieldIDName));
  std::vector<int> matches(groups.size(), 0);
  std::string missingInGroups;
  for (const HbAspect& aspect : aspects) {
    const std::string name = matchName(aspect.fieldIDName);
    bool found = false;
    for (std::size_t j = 0; j < groups.size(); ++j) {
      if (groupNames[j] != name) continue;
      found = true;
      ++matches[j];
    }
    if (!found) missingInGroups += std::string(aspect.fieldIDName) + "\r\n";
  }
  std::string missingInAspects, twice;
  for (std::size_t j = 0; j < groups.size(); ++j) {
    if (matches[j] == 0) missingInAspects += std::string(groups[j].fieldIDName) + "\r\n";
    if (matches[j] >= 2) twice += std::string(groups[j].fieldIDName) + "\r\n";
  }
  return "Aspects in aspects.tab but not in groups.tab:\r\n\r\n" + missingInGroups +
         "\r\nAspects in groups.tab but not in aspects.tab:\r\n\r\n" + missingInAspects +
         "\r\nAspects in groups.tab twice:\r\n\r\n" + twice;
}

// Without the reference: the three headings, in order, each between empty lines.
void checkHeadings(const std::string& report) {
  std::size_t second = report.find("\r\n\r\nAspects in groups.tab but not in aspects.tab:\r\n\r\n");
  std::size_t third = report.find("\r\n\r\nAspects in groups.tab twice:\r\n\r\n", second);
  fuzz::require(report.rfind("Aspects in aspects.tab but not in groups.tab:\r\n\r\n", 0) == 0, "first heading");
  fuzz::require(second != std::string::npos && third != std::string::npos, "second or third heading");
}

void checkStatus(const std::vector<std::string>& texts, std::size_t aspectCount) {
  std::size_t i = 0;
  while (i < texts.size() && texts[i] != "Checking...") ++i;
  fuzz::require(texts.size() == i + aspectCount + 2, "number of status texts");
  const std::string total = "/" + std::to_string(aspectCount) + "...";
  for (std::size_t k = 0; k < aspectCount; ++k)
    fuzz::require(texts[i + 1 + k] == "Checking " + std::to_string(k) + total, "checking status", texts[i + 1 + k]);
  fuzz::require(texts.back() == "File asp_grp.txt written.", "completion status", texts.back());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SplitInput input = fuzz::splitInput(data, size, 2);
  const bool readOnlyReport = input.flags & 1;
  const std::string groupsPath = input.flags & 2 ? "/data/groups.tab" : "/exe/output/groups.tab";

  fuzz::FuzzSession run("/out", "/exe/mervox");
  run.files.files[kAspectsPath].bytes = input.files[0];
  run.files.files[groupsPath].bytes = input.files[1];
  if (input.flags & 2) run.chooser.answers = {groupsPath};
  if (readOnlyReport) run.files.files[kReportPath] = {"an earlier report\r\n", true};
  const fuzz::FileMap before = run.files.files;

  try {
    generateGroupAspectsReport(run.session, run.lists, {});
  } catch (const Error& e) {
    fuzz::require(!readOnlyReport, "the guard let the job go on");
    fuzz::requireKnownError(e, {kAspectsPath, groupsPath});
    fuzz::requireOnlyChanged(before, run.files.files, {kReportPath});
    return 0;
  }
  fuzz::requireOnlyChanged(before, run.files.files, {kReportPath});
  if (readOnlyReport) {
    fuzz::require(run.messages.texts == std::vector<std::string>{"File asp_grp.txt is read-only."}, "guard message");
    fuzz::require(run.status.texts.empty(), "the guard let the job start");
    return 0;
  }
  fuzz::require(run.messages.texts.empty(), "a message window was shown");
  fuzz::require(run.session.currentDirectory() == "/out", "the groups dialog moved the current directory");

  const std::string& report = run.files.files.at(kReportPath).bytes;
  fuzz::requireCrLfLines(report, "asp_grp.txt");
  checkHeadings(report);
  const AspectList& aspects = run.lists.aspectList;
  const GroupList& groups = run.lists.groupList;
  checkStatus(run.status.texts, aspects.size());
  if (aspects.size() * groups.size() <= fuzz::kMostReferenceComparisons)
    fuzz::require(report == referenceReport(aspects, groups), "the report differs from the nested scan's");
  return 0;
}
