// The reports' findings at their places: every finding of each report once,
// at the row or declaration it concerns, and the report's bytes as without them.
#include <gtest/gtest.h>

#include "reports/aspect_report.h"
#include "reports/group_report.h"
#include "reports/report_fixtures.h"
#include "textio/diagnostic_forms.h"
#include "textio/diagnostics.h"

namespace mervox::test {
namespace {

// Gives the findings in sorted order with the folder cut off, so the expected texts do not depend
// on where the test folder lies. The folder must be passed with its closing slash, or the slash
// stays in front of the names. Each finding is copied in the loop, so shortening its path leaves
// the list as it was.
std::vector<std::string> placedTexts(const DiagnosticList& list, const std::string& dir) {
  std::vector<std::string> texts;
  for (Diagnostic d : list.sorted()) {
    if (d.path.rfind(dir, 0) == 0) d.path = d.path.substr(dir.size());
    texts.push_back(gccLine(d, false));
  }
  return texts;
}

// Mismatches of both kinds, an aspect and a variable without a partner.
void writeInputs(ReportFolder& folder) {
  folder.writeAspects({{"kThingCount", 1, 1, "item.part.count"},
                       {"kThingSize", 1, 1, "item.part.size"},
                       {"kThingWeight", 1, 1, "item.part.weight"},
                       {"kThingWeekly", 1, 1, "item.part.weekly[index]"}});
  folder.writeSources(
      pascalBlock({"  { object->thing }", "  { access->item.part }", "  weight: single;", "  count: smallint;"}), {},
      pascalBlock({"  { object->thing }", "  { access->item.part }", "  monthly: arrayMonths;",
                   "  weekly: arrayMonths;"}));
}

TEST(ReportDiagnostics, TheAspectReportsFindingsAtBothPlaces) {
  ReportFolder folder;
  writeInputs(folder);
  Session& session = folder.session();
  generateAspectReport(session, folder.lists(), {});
  const std::string plain = folder.report("asp_rep.txt");

  // The second run starts from a new folder with the same inputs, so the noting of findings is the
  // one difference between the two reports.
  ReportFolder again;
  writeInputs(again);
  DiagnosticList diagnostics;
  // Must come before the report is generated, since the findings are noted while it runs.
  again.session().noteFindingsIn(&diagnostics);
  generateAspectReport(again.session(), again.lists(), {});
  EXPECT_EQ(again.report("asp_rep.txt"), plain);
  const std::string mismatch =
      "Aspect kThingCount has field type 1 (Single) in aspects.tab and field type 2 (Integer) in the Pascal file.";
  const std::string weekly =
      "Aspect kThingWeekly has index type 1 (None) in aspects.tab and index type 3 (Month) in the Pascal file.";
  // A mismatch is noted twice with the same words, at the aspect's row and at the declaration. A
  // record without a partner is noted once. Two mismatches and two lone records make these six
  // entries.
  EXPECT_EQ(placedTexts(diagnostics, again.dir.path() + "/"),
            (std::vector<std::string>{
                "aspects.tab:2: " + mismatch + " [field-type-mismatch]",
                "aspects.tab:3: not in uhrecs.pas or uhsketch.pas or uhsack.pas: kThingSize (item.part.size) "
                "[aspect-without-variable]",
                "aspects.tab:5: " + weekly + " [index-type-mismatch]",
                "uhrecs.pas:7: " + mismatch + " [field-type-mismatch]",
                "uhsack.pas:6: not in aspects.tab: item.part.monthly[index] (object thing, field type 1 Single, "
                "index type 3 Month) [variable-without-aspect]",
                "uhsack.pas:7: " + weekly + " [index-type-mismatch]",
            }));
}

TEST(ReportDiagnostics, TheGroupReportsFindingsAtTheirRows) {
  ReportFolder folder;
  // kB_x and kB_y both match the row kB, which makes it matched twice. kLonely has no row, and
  // kGone below has no aspect.
  folder.writeAspects({{"kA", 1, 1, "a"}, {"kB_x", 1, 1, "b"}, {"kB_y", 1, 1, "c"}, {"kLonely", 1, 1, "d"}});
  folder.writeGroups({"group\tid\tmore", "g\tkA\t-", "g\tkGone\t-", "g\tkB\t-"});
  DiagnosticList diagnostics;
  folder.session().noteFindingsIn(&diagnostics);
  generateGroupAspectsReport(folder.session(), folder.lists(), {});
  EXPECT_EQ(
      placedTexts(diagnostics, folder.dir.path() + "/"),
      (std::vector<std::string>{
          "aspects.tab:5: not in groups.tab: kLonely [aspect-not-in-groups]",
          "output/groups.tab:3: not in aspects.tab: kGone [group-row-not-in-aspects]",
          "output/groups.tab:4: in groups.tab twice (matched by two or more aspects): kB [group-row-matched-twice]"}));
  // The report itself names the same three ids without their places.
  EXPECT_EQ(folder.report("asp_grp.txt"), crlf({"Aspects in aspects.tab but not in groups.tab:", "", "kLonely", "",
                                                "Aspects in groups.tab but not in aspects.tab:", "", "kGone", "",
                                                "Aspects in groups.tab twice:", "", "kB"}));
}

}  // namespace
}  // namespace mervox::test
