#include "reports/group_report.h"

#include <string_view>

#include "app/session.h"
#include "aspects/aspects_loader.h"
#include "reports/chained_index.h"
#include "reports/groups_table.h"
#include "reports/progress_status.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr std::string_view kReportName = "asp_grp.txt";

// Marks every groups row that an aspect matched (firstFlag) and that a
// second aspect matched too (secondFlag); writes the aspects that matched no
// row. Each aspect meets every row of its match name, which sets the same
// marks as a scan of all pairs: a row's marks do not depend on the others.
void checkAspects(Session& session, TextWriter& out) {
  // The names are views into the rows' own identifiers, which stay put while the job runs.
  const ChainedIndex rowsByName(session.groupList.size(), [&](std::size_t r) {
    return matchNameOf(session.groupList[r]->fieldIDName);
  });

  const std::size_t n = session.aspectList.size();
  ProgressStatus status(session, "Checking ", n);
  for (std::size_t i = 0; i < n; ++i) {
    status.show(i);
    const HbAspect& aspect = *session.aspectList[i];
    std::size_t first = rowsByName.first(matchNameOf(aspect.fieldIDName));
    if (first == ChainedIndex::npos) {
      out.writeLine(aspect.fieldIDName);
      continue;
    }
    for (std::size_t r = first; r != ChainedIndex::npos; r = rowsByName.next(r)) {
      HbAspect& row = *session.groupList[r];
      if (row.firstFlag) row.secondFlag = true;
      row.firstFlag = true;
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
