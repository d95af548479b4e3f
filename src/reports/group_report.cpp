#include "reports/group_report.h"

#include <string>
#include <string_view>

#include "app/aspects_file.h"
#include "app/record_lists.h"
#include "app/session.h"
#include "aspects/name_index.h"
#include "reports/groups_table.h"
#include "reports/progress_status.h"
#include "reports/report_rules.h"
#include "textio/diagnostics.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr std::string_view kReportName = "asp_grp.txt";

// Marks every groups row that an aspect matched and that a second aspect
// matched too; writes the aspects that matched no row. Each aspect meets
// every row of its match name, which sets the same marks as a scan of all
// pairs: a row's marks do not depend on the others.
void checkAspects(Session& session, RecordLists& lists, TextWriter& out, DiagnosticList* diagnostics) {
  GroupList& rows = lists.groupList;
  const AspectList& aspects = lists.aspectList;
  const auto rowsByName = indexByName<ExactName>(rows.size(), [&](std::size_t r) { return rows[r].matchName(); });
  const std::size_t n = aspects.size();
  ProgressStatus status(session, "Checking ", n);
  for (std::size_t i = 0; i < n; ++i) {
    status.show(i);
    const std::string_view id = aspects[i].fieldIDName;
    const std::size_t first = rowsByName.first(cutAtSingleUnderscore(id));
    if (first == rowsByName.npos) {
      out.writeLine(id);
      if (diagnostics) {
        const AspectTable& table = aspects.tableOf(i);
        diagnostics->add(table.text(), table.rowStart(aspects.indexOf(i)), kAspectNotInGroupsRule,
                         "not in groups.tab: " + std::string(id));
      }
      continue;
    }
    for (std::size_t r = first; r != rowsByName.npos; r = rowsByName.next(r)) {
      GroupRow& row = rows[r];
      if (row.matched) row.matchedTwice = true;
      row.matched = true;
    }
  }
}

// The identifier of every groups row whose mark is set (or not set), one a line.
void writeRows(TextWriter& out, const GroupList& rows, bool GroupRow::*mark, bool set) {
  for (const GroupRow& row : rows)
    if (row.*mark == set) out.writeLine(row.fieldIDName);
}

// The groups rows that no aspect matched, and those that two or more matched, as findings at their rows.
void addGroupRows(const GroupList& rows, DiagnosticList& diagnostics) {
  for (const GroupRow& row : rows) {
    if (!row.matched)
      diagnostics.add(rows.text(), row.rowStart, kGroupRowNotInAspectsRule,
                      "not in aspects.tab: " + std::string(row.fieldIDName));
    if (row.matchedTwice)
      diagnostics.add(rows.text(), row.rowStart, kGroupRowMatchedTwiceRule,
                      "in groups.tab twice (matched by two or more aspects): " + std::string(row.fieldIDName));
  }
}

void writeSection(TextWriter& out, std::string_view heading) {
  out.writeLine();
  out.writeLine(heading);
  out.writeLine();
}

}  // namespace

void generateGroupAspectsReport(Session& session, RecordLists& lists, const GroupReportInputs& inputs) {
  DiagnosticList* diagnostics = session.findings();
  if (!session.guardAllows(kReportName)) return;
  if (!loadAspectsFromTabFile(session, lists.aspectList, inputs.aspects)) return;
  if (!loadGroupsFromTabFile(session, lists.groupList, inputs.groups)) return;

  TextWriter out = TextWriter::create(session.files(), session.pathInCurrentDirectory(kReportName));
  session.setStatus("Checking...");
  out.writeLine("Aspects in aspects.tab but not in groups.tab:");
  out.writeLine();
  checkAspects(session, lists, out, diagnostics);
  writeSection(out, "Aspects in groups.tab but not in aspects.tab:");
  writeRows(out, lists.groupList, &GroupRow::matched, false);
  writeSection(out, "Aspects in groups.tab twice:");
  writeRows(out, lists.groupList, &GroupRow::matchedTwice, true);
  if (diagnostics) addGroupRows(lists.groupList, *diagnostics);
  session.setStatus("File " + std::string(kReportName) + " written.");
  out.close();
}

}  // namespace mervox
