/*
 * Writes small aspects and groups files into a ReportFolder, runs the report on them and compares
 * the resulting asp_grp.txt with lines built here from three lists. The same folder object hands
 * out the session and record lists and records status texts, messages and dialogs, so a test
 * queues its dialog answer before the call and reads the traces after it. The remaining tests
 * check the underscore rule by itself, the runs that stop before writing, and the errors of the
 * groups loader.
 */
#include "reports/group_report.h"

#include <gtest/gtest.h>

#include "reports/groups_table.h"
#include "reports/report_fixtures.h"
#include "textio/error.h"

namespace mervox {
namespace {

using test::crlf;

const std::string kMissingFromGroups = "Aspects in aspects.tab but not in groups.tab:";
const std::string kMissingFromAspects = "Aspects in groups.tab but not in aspects.tab:";
const std::string kTwice = "Aspects in groups.tab twice:";

// Only the identifiers matter to these tests, so the two type codes are fixed at 1 and the access
// text is made from the id, which keeps it different for different ids.
std::vector<test::AspectRow> aspectRows(const std::vector<std::string>& ids) {
  std::vector<test::AspectRow> rows;
  for (const auto& id : ids) rows.push_back({id, 1, 1, "x." + id});
  return rows;
}

// The report's lines from its three lists.
std::vector<std::string> reportLines(const std::vector<std::string>& notInGroups,
                                     const std::vector<std::string>& notInAspects,
                                     const std::vector<std::string>& twice) {
  // Headings and blank lines are written even when a list is empty: 2 + 3 + 3 gives the eight
  // lines of the headers-only case.
  std::vector<std::string> lines{kMissingFromGroups, ""};
  lines.insert(lines.end(), notInGroups.begin(), notInGroups.end());
  lines.insert(lines.end(), {"", kMissingFromAspects, ""});
  lines.insert(lines.end(), notInAspects.begin(), notInAspects.end());
  lines.insert(lines.end(), {"", kTwice, ""});
  lines.insert(lines.end(), twice.begin(), twice.end());
  return lines;
}

TEST(CutAtSingleUnderscore, KeepsThePartBeforeTheOnlyUnderscore) {
  // Exactly one underscore cuts, wherever it stands: kPlant_ loses only its last character and
  // _kPlant becomes empty. With two or more, as in k__, the text comes back whole.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"kPlantHeight", "kPlantHeight"},
      {"kPlant_height", "kPlant"},
      {"kPlant_a_b", "kPlant_a_b"},
      {"_kPlant", ""},
      {"kPlant_", "kPlant"},
      {"", ""},
      {"_", ""},
      {"k__", "k__"},
      {"_k_", "_k_"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(cutAtSingleUnderscore(in), out) << in;
}

TEST(GroupReport, WritesItsThreeLists) {
  struct Case {
    std::string name;
    std::vector<std::string> aspects;
    std::vector<std::string> groups;  // after the header
    std::vector<std::string> lines;
  };
  // Aspects are cut before the comparison but listed uncut. kE_1 and kE_2 both become kE, so the
  // single kE row is matched twice and lands in the third list; two kD rows with one kD aspect are
  // reported nowhere. The loader reads by columns, not by lines: after g, kF without a closing
  // tab, the rest of the row is taken from the next line, so kG is never seen. A lone kH counts as
  // column 1 and the g below it becomes the identifier.
  const std::vector<Case> cases = {
      {"headers only: eight lines", {}, {}, reportLines({}, {}, {})},
      {"one underscore against none and two",
       {"kA_x", "kB_x_y", "kC_x_y"},
       {"g\tkA\t", "g\tkB_x\t", "g\tkC_x_y\t"},
       reportLines({"kB_x_y"}, {"kB_x"}, {})},
      {"an identifier twice in aspects.tab", {"kC", "kC"}, {"g\tkC\t"}, reportLines({}, {}, {"kC"})},
      {"one row twice in groups.tab", {"kD"}, {"g\tkD\t", "h\tkD\t"}, reportLines({}, {}, {})},
      {"two aspects share the part before their underscore",
       {"kE_1", "kE_2", "kF"},
       {"g\tkE\tx", "g\tkZ\tx"},
       reportLines({"kF"}, {"kZ"}, {"kE"})},
      {"a groups line of two columns swallows the next line",
       {"kF", "kG"},
       {"g\tkF", "g\tkG\tx", "g\tkH\tx"},
       reportLines({"kG"}, {"kH"}, {})},
      {"a groups line of one column takes column 2 from the next line",
       {"kI"},
       {"kH", "g\tkI\tx", "\"g\"\t\"kI\"\tx"},
       reportLines({}, {"g"}, {})},
  };
  for (const Case& c : cases) {
    test::ReportFolder folder;
    folder.writeAspects(aspectRows(c.aspects));
    std::vector<std::string> groups{"group\tidentifier\tnote"};
    groups.insert(groups.end(), c.groups.begin(), c.groups.end());
    folder.writeGroups(groups);
    generateGroupAspectsReport(folder.session(), folder.lists(), {});
    EXPECT_EQ(folder.report("asp_grp.txt"), crlf(c.lines)) << c.name;
  }
}

TEST(GroupReport, StatusTextsAndDialog) {
  test::ReportFolder folder;
  folder.writeAspects(aspectRows({"kA", "kB", "kC"}));
  // The file lies where the loader does not look by itself, which forces the dialog that the next
  // line answers.
  std::string groups = folder.dir.write("elsewhere/groups.tab", crlf({"h", "g\tkA\tx"}));
  folder.run->chooser.answer(groups);
  Session& s = folder.session();
  RecordLists& lists = folder.lists();
  generateGroupAspectsReport(s, lists, {});
  // The counter starts at 0 and is shown before each aspect, so three aspects end at 2/3.
  EXPECT_EQ(folder.run->status.texts,
            (std::vector<std::string>{"Starting...", "Loading aspects from tab file...",
                                      "Loading aspects from groups file...", "Loading aspects from groups file...",
                                      "Checking...", "Checking 0/3...", "Checking 1/3...", "Checking 2/3...",
                                      "File asp_grp.txt written."}));
  // An assertion that ends the test, because the next line indexes the first entry.
  ASSERT_EQ(folder.run->chooser.shown.size(), 1u);
  const auto& shown = folder.run->chooser.shown[0];
  EXPECT_EQ(shown.dialog.fileName, "groups.tab");
  EXPECT_EQ(shown.dialog.title, "Choose a groups tab file to read groups from");
  EXPECT_EQ(shown.dialog.filter, "Tab files (*.tab)|*.tab");
  EXPECT_EQ(shown.dialog.options, unsigned(ofHideReadOnly | ofNoChangeDir | ofPathMustExist | ofFileMustExist));
  EXPECT_EQ(s.currentDirectory(), folder.dir.path());  // ofNoChangeDir keeps it
  EXPECT_EQ(folder.report("asp_grp.txt"), crlf(reportLines({"kB", "kC"}, {}, {})));
}

TEST(GroupReport, EndsEarlyWithoutTouchingTheReport) {
  {
    test::ReportFolder folder;
    folder.writeAspects(aspectRows({"kA"}));
    folder.writeGroups({"h", "g\tkA\tx"});
    folder.dir.makeReadOnly(folder.dir.write("asp_grp.txt", "old"));
    generateGroupAspectsReport(folder.session(), folder.lists(), {});
    EXPECT_EQ(folder.run->messages.shown,
              (std::vector<std::pair<std::string, std::string>>{{"mervox", "File asp_grp.txt is read-only."}}));
    // No status text at all shows that the read-only check comes before any loading.
    EXPECT_TRUE(folder.run->status.texts.empty());
    EXPECT_EQ(folder.report("asp_grp.txt"), "old");
  }
  {
    test::ReportFolder folder;  // no groups.tab: the dialog is cancelled
    folder.writeAspects(aspectRows({"kA"}));
    folder.dir.write("asp_grp.txt", "old");
    generateGroupAspectsReport(folder.session(), folder.lists(), {});
    EXPECT_EQ(folder.report("asp_grp.txt"), "old");
    EXPECT_EQ(folder.run->status.last(), "Loading aspects from groups file...");
    // Cancelling does not undo the first step: the aspect loaded before the dialog stays in the
    // list.
    EXPECT_EQ(folder.lists().aspectList.size(), 1u);
  }
}

// The aspects dialog moves the current directory; the guard looked before it did.
TEST(GroupReport, ReportGoesWhereTheAspectsDialogMovedTheCurrentDirectory) {
  test::ReportFolder folder;
  // Only the copy in sub is read-only. The early check sees the writable one in the starting
  // folder and passes, so the failure comes later, as an Error at the time of writing and not as a
  // message.
  folder.dir.makeReadOnly(folder.dir.write("sub/asp_grp.txt", "old"));
  folder.dir.write("asp_grp.txt", "old");
  folder.run->chooser.answer(folder.dir.write("sub/aspects.tab", test::aspectsTab(aspectRows({"kA"}))));
  folder.writeGroups({"h", "g\tkA\tx"});
  try {
    generateGroupAspectsReport(folder.session(), folder.lists(), {});
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "File access denied");
    EXPECT_EQ(e.file(), folder.dir.file("sub/asp_grp.txt"));
  }
  EXPECT_TRUE(folder.run->messages.shown.empty());
  EXPECT_EQ(folder.report("asp_grp.txt"), "old");
}

TEST(GroupsTable, ErrorsNameTheFileAndLine) {
  struct Case {
    std::string name;
    std::string text;
    std::string message;
    int line;
    std::size_t rowsKept;
  };
  std::string full = "h\r\n";
  // The bound is inclusive, giving one row too many. Row i stands on line i + 2 because of the
  // header, so the row that fails, i = kListCapacity, is on line kListCapacity + 2.
  for (std::size_t i = 0; i <= kListCapacity; ++i) full += "g\tk" + std::to_string(i) + "\tx\r\n";
  const std::vector<Case> cases = {
      {"carriage return without line feed", crlf({"h", "g\tkA\tx", "g\tkB\rx", "g\tkC\tx"}), "Problem in file input", 3,
       1},
      {"one row more than the list holds", full, "List index out of bounds", int(kListCapacity) + 2, kListCapacity},
  };
  for (const Case& c : cases) {
    test::ReportFolder folder;
    // No dialog answer is queued, so an error naming this path also shows that the loader finds
    // output/groups.tab unaided.
    std::string path = folder.dir.write("output/groups.tab", c.text);
    Session& s = folder.session();
    RecordLists& lists = folder.lists();
    try {
      loadGroupsFromTabFile(s, lists.groupList, {});
      // Records the failure without leaving the test, so the row count below and the later cases
      // are still checked.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.message(), c.message) << c.name;
      EXPECT_EQ(e.file(), path) << c.name;
      EXPECT_EQ(e.line(), c.line) << c.name;
    }
    // Rows read before the error remain in the list; nothing is rolled back.
    EXPECT_EQ(lists.groupList.size(), c.rowsKept) << c.name;
  }
}

}  // namespace
}  // namespace mervox
