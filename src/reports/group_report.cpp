#include "reports/group_report.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/session.h"
#include "aspects/aspects_loader.h"
#include "reports/groups_table.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr std::string_view kReportName = "asp_grp.txt";

// Marks every groups row that an aspect matched (firstFlag) and that a
// second aspect matched too (secondFlag); writes the aspects that matched no
// row. Each aspect meets the rows of its match name in list order, which
// sets the same marks as a scan of all pairs.
void checkAspects(Session& session, TextWriter& out) {
  std::unordered_map<std::string, std::vector<HbAspect*>> rowsByName;
  rowsByName.reserve(session.groupList.size());
  for (const AspectRef& row : session.groupList)
    rowsByName[cutAtSingleUnderscore(row->fieldIDName)].push_back(row.get());

  const std::size_t n = session.aspectList.size();
  const std::string total = "/" + std::to_string(n) + "...";
  for (std::size_t i = 0; i < n; ++i) {
    session.setStatus("Checking " + std::to_string(i) + total);
    const HbAspect& aspect = *session.aspectList[i];
    auto found = rowsByName.find(cutAtSingleUnderscore(aspect.fieldIDName));
    if (found == rowsByName.end()) {
      out.writeLine(aspect.fieldIDName);
      continue;
    }
    for (HbAspect* row : found->second) {
      if (row->firstFlag) row->secondFlag = true;
      row->firstFlag = true;
    }
  }
}

void writeSection(TextWriter& out, std::string_view heading) {
  out.writeLine();
  out.writeLine(heading);
  out.writeLine();
}

}  // namespace

void generateGroupAspectsReport(Session& session) {
  if (!session.guardAllows(kReportName)) return;
  if (!loadAspectsFromTabFile(session)) return;
  if (!loadGroupsFromTabFile(session)) return;

  TextWriter out = TextWriter::create(session.files(), session.pathInCurrentDirectory(kReportName));
  session.setStatus("Checking...");
  out.writeLine("Aspects in aspects.tab but not in groups.tab:");
  out.writeLine();
  checkAspects(session, out);
  writeSection(out, "Aspects in groups.tab but not in aspects.tab:");
  for (const AspectRef& row : session.groupList)
    if (!row->firstFlag) out.writeLine(row->fieldIDName);
  writeSection(out, "Aspects in groups.tab twice:");
  for (const AspectRef& row : session.groupList)
    if (row->secondFlag) out.writeLine(row->fieldIDName);
  session.setStatus("File " + std::string(kReportName) + " written.");
  out.close();
}

}  // namespace mervox
