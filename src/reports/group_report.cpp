#include "reports/group_report.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "aspects/aspects_loader.h"
#include "reports/groups_table.h"
#include "reports/list_pairing.h"
#include "reports/progress_status.h"
#include "reports/record_prefetch.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr std::string_view kReportName = "asp_grp.txt";

// Marks every groups row that an aspect matched (firstFlag) and that a
// second aspect matched too (secondFlag); writes the aspects that matched no
// row. Each aspect meets every row of its match name, which sets the same
// marks as a scan of all pairs: a row's marks do not depend on the others.
void checkAspects(Session& session, TextWriter& out) {
  const AspectList& rows = session.groupList;
  const AspectList& aspects = session.aspectList;
  const ListPairing pairing(rows, aspects, &HbAspect::fieldIDName,
                            [](std::string_view id, std::string& names) { names.append(matchNameOf(id)); });

  const std::size_t n = aspects.size();
  ProgressStatus status(session, "Checking ", n);
  for (std::size_t i = 0; i < n; ++i) {
    status.show(i);
    // The marks of the row that an aspect some places on meets, or that
    // aspect's identifier when it meets none.
    if (i + kPrefetchAhead < n) {
      const std::size_t ahead = pairing.first(i + kPrefetchAhead);
      if (ahead == ListPairing::npos) {
        prefetchField(aspects[i + kPrefetchAhead]->fieldIDName);
      } else {
        prefetchField(rows[ahead]->firstFlag);
        prefetchField(rows[ahead]->secondFlag);
      }
    }
    const std::size_t first = pairing.first(i);
    if (first == ListPairing::npos) {
      out.writeLine(aspects[i]->fieldIDName);
      continue;
    }
    for (std::size_t r = first; r != ListPairing::npos; r = pairing.next(r)) {
      HbAspect& row = *rows[r];
      if (row.firstFlag) row.secondFlag = true;
      row.firstFlag = true;
    }
  }
}

// The identifier of every groups row whose mark is set (or not set), one a line.
void writeRows(TextWriter& out, const AspectList& rows, bool HbAspect::*mark, bool set) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    prefetchAhead(rows, i, mark);
    prefetchAhead(rows, i, &HbAspect::fieldIDName);
    const HbAspect& row = *rows[i];
    if (row.*mark == set) out.writeLine(row.fieldIDName);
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
  writeRows(out, session.groupList, &HbAspect::firstFlag, false);
  writeSection(out, "Aspects in groups.tab twice:");
  writeRows(out, session.groupList, &HbAspect::secondFlag, true);
  session.setStatus("File " + std::string(kReportName) + " written.");
  out.close();
}

}  // namespace mervox
