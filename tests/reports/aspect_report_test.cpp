/*
 * Checks the report that compares the rows of aspects.tab with the variables declared in three
 * Pascal files. The tests put their inputs into a ReportFolder, run generateAspectReport on its
 * session and lists, and then look at asp_rep.txt, the status texts, the dialogs or the lists. An
 * aspect and a variable pair up when their accesses agree; pairs go to matchedList, and after a
 * full comparison the other two lists keep what found no partner. The inputs must be in place
 * before the run, which loads them one after the other.
 */
#include "reports/aspect_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "reports/report_fixtures.h"
#include "textio/error.h"

namespace mervox {
namespace {

using test::crlf;
using test::pascalBlock;

// Both headings are written, each after an empty line, even when nothing stands below them.
const std::string kVariablesHeading = "in uhrecs.pas or uhsketch.pas or uhsack.pas but not in aspects.tab";
const std::string kAspectsHeading = "in aspects.tab but not in uhrecs.pas or uhsketch.pas or uhsack.pas";

// The part before the bar is an aspect's identifier or a variable's object name, which is empty
// where the source gives none.
std::vector<std::string> accessesOf(const AspectList& list) {
  std::vector<std::string> result;
  for (const HbAspect& r : list) result.push_back(std::string(r.fieldIDName) + "|" + std::string(r.fieldAccess));
  return result;
}

TEST(AspectReport, WritesTheExampleReport) {
  test::ReportFolder folder;
  folder.writeAspects({{"kThingCount", 1, 1, "item.part.count"}, {"kThingSize", 1, 1, "item.part.size"}});
  // The comments in braces apply to the declarations after them: count gets the object name thing
  // and the access item.part.count, which pairs it with kThingCount. The array monthly gets
  // [index] after its access and index type 3.
  folder.writeSources(
      pascalBlock({"{ object->thing }", "{ access->item.part }", "count: smallint;", "monthly: arrayMonths;"}));
  generateAspectReport(folder.session(), folder.lists(), {});
  EXPECT_EQ(
      folder.report("asp_rep.txt"),
      crlf(
          {"Aspect kThingCount has field type 1 (Single) in aspects.tab and field type 2 (Integer) in the Pascal file.",
           "", kVariablesHeading, "thing\t1 Single\t3 Month\titem.part.monthly[index]\t", "", kAspectsHeading,
           "kThingSize\titem.part.size\t"}));
  EXPECT_EQ(
      folder.run->status.texts,
      (std::vector<std::string>{"Starting...", "Loading aspects from tab file...", "Loading uhrecs.pas...",
                                "Loading uhsketch.pas...", "Loading uhsack.pas...", "Comparing...", "Comparing 0/2...",
                                "Comparing 1/2...", "Writing...", "File asp_rep.txt written."}));
}

// Repeated keys on both sides, codes outside the tables, agreeing pairs.
TEST(AspectReport, PairsEveryVariableWithEveryAspectOfItsKey) {
  test::ReportFolder folder;
  // Pairing ignores capitals and outer blanks, so kWeightB meets weight; an inner blank counts, so
  // ab and "a b" stay apart. Field type 13 is a code without a name.
  folder.writeAspects({
      {"kCount", 1, 1, "item.part.count"},
      {"kWeightA", 2, 3, "item.part.weight"},
      {"kWeightB", 1, 1, " ITEM.part.Weight "},
      {"kFour", 1, 1, "item.part.four[index]"},
      {"kOdd", 13, 1, "item.part.odd"},
      {"kLeft", 1, 1, "item.part.left"},
      {"kTwice", 1, 1, "item.twice"},
      {"kInner", 1, 1, "item.part.ab"},
  });
  // weight is declared once for two aspects, and twice is declared in two files for one aspect, so
  // the keys repeat on either side.
  folder.writeSources(pascalBlock({"{ object->thing }", "{ access->item.part }", "count: smallint;", "weight: single;",
                                   "four: arrayFour;", "odd: single;", "extra: boolean;", "a b: single;",
                                   "{ object->other }", "{ access->item }", "twice: boolean;"}),
                      pascalBlock({"{ object->s }", "{ access->item.sk }", "lone: TColorRef;"}),
                      pascalBlock({"{ access->item }", "twice: boolean;"}));
  Session& s = folder.session();
  RecordLists& lists = folder.lists();
  generateAspectReport(s, lists, {});
  // Field type and index type are compared separately: kWeightA differs in both and gets two
  // lines, while kWeightB agrees and gets none. kTwice gets its line once for each of its two
  // variables.
  EXPECT_EQ(
      folder.report("asp_rep.txt"),
      crlf({
          "Aspect kCount has field type 1 (Single) in aspects.tab and field type 2 (Integer) in the Pascal file.",
          "Aspect kWeightA has field type 2 (Integer) in aspects.tab and field type 1 (Single) in the Pascal file.",
          "Aspect kWeightA has index type 3 (Month) in aspects.tab and index type 1 (None) in the Pascal file.",
          "Aspect kFour has index type 1 (None) in aspects.tab and index type 9 (not in list) in the Pascal file.",
          "Aspect kOdd has field type 13 (not in list) in aspects.tab and field type 1 (Single) in the Pascal file.",
          "Aspect kTwice has field type 1 (Single) in aspects.tab and field type 8 (Boolean) in the Pascal file.",
          "Aspect kTwice has field type 1 (Single) in aspects.tab and field type 8 (Boolean) in the Pascal file.",
          "",
          kVariablesHeading,
          "thing\t8 Boolean\t1 None\titem.part.extra\t",
          "thing\t1 Single\t1 None\titem.part.a b\t",
          "s\t7 Color\t1 None\titem.sk.lone\t",
          "",
          kAspectsHeading,
          "kLeft\titem.part.left\t",
          "kInner\titem.part.ab\t",
      }));
  EXPECT_EQ(accessesOf(lists.aspectList), (std::vector<std::string>{"kLeft|item.part.left", "kInner|item.part.ab"}));
  EXPECT_EQ(accessesOf(lists.variableList),
            (std::vector<std::string>{"thing|item.part.extra", "thing|item.part.a b", "s|item.sk.lone"}));
  // Seven pairs, each the aspect and then its variable. kWeightB keeps its blanks and capitals,
  // since the pairing does not change the record.
  EXPECT_EQ(accessesOf(lists.matchedList),
            (std::vector<std::string>{"kCount|item.part.count", "thing|item.part.count", "kWeightA|item.part.weight",
                                      "thing|item.part.weight", "kWeightB| ITEM.part.Weight ", "thing|item.part.weight",
                                      "kFour|item.part.four[index]", "thing|item.part.four[index]",
                                      "kOdd|item.part.odd", "thing|item.part.odd", "kTwice|item.twice",
                                      "other|item.twice", "kTwice|item.twice", "|item.twice"}));
}

TEST(AspectReport, ReleasesEverySharedRecordOnce) {
  test::ReportFolder folder;
  // Makes four pairs, so 8 entries in matchedList: kA with the a of each file, and kB and kB2 with
  // the one b. c finds no aspect and stays in variableList.
  folder.writeAspects({{"kA", 1, 1, ".a"}, {"kB", 1, 1, ".b"}, {"kB2", 1, 1, " .B"}});
  folder.writeSources(pascalBlock({"a: single;", "b: single;", "c: single;"}), pascalBlock({"a: single;"}));
  Session& s = folder.session();
  RecordLists& lists = folder.lists();
  generateAspectReport(s, lists, {});
  // Weak pointers do not keep a table alive, so after the lists are cleared they show whether an
  // owner is left.
  std::vector<std::weak_ptr<const AspectTable>> records;  // the tables that hold the records
  for (AspectList* list : {&lists.aspectList, &lists.variableList, &lists.matchedList})
    for (std::size_t i = 0; i < list->size(); ++i) records.push_back(list->table(i));
  ASSERT_EQ(lists.matchedList.size(), 8u);
  // kA, matched by both a's, is held twice by matchedList.
  EXPECT_EQ(std::count_if(lists.matchedList.begin(), lists.matchedList.end(),
                          [&](const HbAspect& r) { return &r == &lists.matchedList[0]; }),
            2);
  EXPECT_TRUE(lists.aspectList.empty());
  lists.matchedList.clear();
  lists.variableList.clear();
  for (const auto& record : records) EXPECT_TRUE(record.expired());
}

TEST(AspectReport, EmptySides) {
  struct Case {
    std::string name;
    std::vector<test::AspectRow> aspects;
    std::string uhrecs;
    std::vector<std::string> lines;
  };
  // The declaration in the first case stands outside a pascalBlock and gives no variable. In the
  // second, no comment sets an object or an access, so the lines begin with a tab and the accesses
  // with a dot.
  const std::vector<Case> cases = {
      {"no variables",
       {{"kA", 1, 1, "a"}, {"kB", 2, 1, "b"}},
       crlf({"a: single;"}),
       {"", kVariablesHeading, "", kAspectsHeading, "kA\ta\t", "kB\tb\t"}},
      {"no aspects",
       {},
       pascalBlock({"a: single;", "b: smallint;"}),
       {"", kVariablesHeading, "\t1 Single\t1 None\t.a\t", "\t2 Integer\t1 None\t.b\t", "", kAspectsHeading}},
  };
  for (const Case& c : cases) {
    test::ReportFolder folder;
    folder.writeAspects(c.aspects);
    folder.writeSources(c.uhrecs);
    generateAspectReport(folder.session(), folder.lists(), {});
    EXPECT_EQ(folder.report("asp_rep.txt"), crlf(c.lines)) << c.name;
    const auto& texts = folder.run->status.texts;
    // Progress counts variables, not aspects: two aspects alone give no such text, two variables
    // alone give two. The blank in the prefix keeps the plain "Comparing..." out of the count.
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Comparing ", 0) == 0; }),
        c.name == "no variables" ? 0 : 2)
        << c.name;
  }
}

TEST(AspectReport, ReadOnlyReportEndsTheJobBeforeLoading) {
  test::ReportFolder folder;
  folder.writeAspects({{"kA", 1, 1, "a"}});
  folder.writeSources(pascalBlock({"a: single;"}));
  std::string report = folder.dir.write("asp_rep.txt", "old");
  folder.dir.makeReadOnly(report);
  generateAspectReport(folder.session(), folder.lists(), {});
  EXPECT_EQ(folder.run->messages.shown,
            (std::vector<std::pair<std::string, std::string>>{{"mervox", "File asp_rep.txt is read-only."}}));
  // The check for a read-only report comes first: not even "Starting..." is shown, and no input is
  // opened.
  EXPECT_TRUE(folder.run->status.texts.empty());
  EXPECT_TRUE(folder.run->files.opened.empty());
  EXPECT_EQ(folder.report("asp_rep.txt"), "old");
}

// A cancel at any of the four dialogs ends the job before the report is made.
TEST(AspectReport, CancelledDialogLeavesTheReportUntouched) {
  const std::vector<std::string> inputs = {"aspects.tab", "uhrecs.pas", "uhsketch.pas", "uhsack.pas"};
  for (std::size_t missing = 0; missing < inputs.size(); ++missing) {
    test::ReportFolder folder;
    folder.writeAspects({{"kA", 1, 1, "a"}});
    folder.writeSources(pascalBlock({"a: single;"}), pascalBlock({"b: single;"}), pascalBlock({"c: single;"}));
    // The job asks for the file it does not find, and the chooser, given no answer here, cancels.
    folder.dir.remove(folder.dir.file(inputs[missing]));
    folder.dir.write("asp_rep.txt", "old");
    generateAspectReport(folder.session(), folder.lists(), {});
    EXPECT_EQ(folder.report("asp_rep.txt"), "old") << inputs[missing];
    ASSERT_EQ(folder.run->chooser.shown.size(), 1u) << inputs[missing];
    EXPECT_EQ(folder.run->chooser.shown[0].dialog.fileName, inputs[missing]);
    // A file's loading text appears after the file is found, so the last text belongs to the input
    // before the missing one: without uhsketch.pas it is "Loading uhrecs.pas...". The aspects
    // table has a wording of its own.
    std::string expectedLast = missing == 0 ? "Starting..." : "Loading " + inputs[missing - 1] + "...";
    if (missing == 1) expectedLast = "Loading aspects from tab file...";
    EXPECT_EQ(folder.run->status.last(), expectedLast) << inputs[missing];
  }
}

TEST(AspectReport, ReportGoesWhereTheDialogMovedTheCurrentDirectory) {
  test::ReportFolder folder;
  folder.writeAspects({{"kA", 1, 1, ".a"}});
  folder.dir.write("asp_rep.txt", "old");
  // The main folder has no uhrecs.pas, so the job asks and is given this one. From then on it
  // looks for the other sources, and writes the report, in sub.
  std::string chosen = folder.dir.write("sub/uhrecs.pas", pascalBlock({"a: single;"}));
  folder.dir.write("sub/uhsketch.pas", pascalBlock({"b: single;"}));
  folder.dir.write("sub/uhsack.pas", "");
  // A decoy: if the job still read from the main folder, .not would be in the report instead of
  // .b.
  folder.dir.write("uhsketch.pas", pascalBlock({"not: single;"}));
  folder.run->chooser.answer(chosen);
  generateAspectReport(folder.session(), folder.lists(), {});
  EXPECT_EQ(folder.report("asp_rep.txt"), "old");
  EXPECT_EQ(folder.dir.read(folder.dir.file("sub/asp_rep.txt")),
            crlf({"", kVariablesHeading, "\t1 Single\t1 None\t.b\t", "", kAspectsHeading}));
}

TEST(AspectReport, ReplacesAnExistingReport) {
  test::ReportFolder folder;
  folder.writeAspects({});
  folder.writeSources("");
  // Longer than the new report, so x's would remain at its end if the old file were not cut off.
  folder.dir.write("asp_rep.txt", std::string(500, 'x'));
  generateAspectReport(folder.session(), folder.lists(), {});
  EXPECT_EQ(folder.report("asp_rep.txt"), crlf({"", kVariablesHeading, "", kAspectsHeading}));
}

TEST(AspectReport, WriteErrorKeepsWhatWasWritten) {
  test::ReportFolder folder;
  folder.writeAspects({{"kA", 2, 1, ".a"}});
  folder.writeSources(pascalBlock({"a: single;"}));
  // The expected remainder, "Aspect kA has field type 2 (In", is exactly these 30 characters.
  folder.run->files.failWriteAfter["asp_rep.txt"] = 30;
  try {
    generateAspectReport(folder.session(), folder.lists(), {});
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "Disk full");
    EXPECT_EQ(e.file(), folder.dir.file("asp_rep.txt"));
  }
  EXPECT_EQ(folder.report("asp_rep.txt"), "Aspect kA has field type 2 (In");
}

// matchedList takes two entries per pair: the 8,185th pair overflows it. The
// error names the row of the aspect whose pair did not fit; the report keeps
// the lines written so far.
TEST(AspectReport, MatchedListOverflow) {
  // Half of kListCapacity, 8,184 pairs, fills the list to its last place; one more makes it fail.
  const std::size_t pairs = kListCapacity / 2 + 1;
  test::ReportFolder folder;
  std::vector<test::AspectRow> rows;
  std::vector<std::string> declarations;
  for (std::size_t i = 0; i < pairs; ++i) {
    // Type 2 against a single makes each pair write one line, so the lines of the report count the
    // pairs.
    rows.push_back({"k" + std::to_string(i), 2, 1, ".v" + std::to_string(i)});
    declarations.push_back("v" + std::to_string(i) + ": single;");
  }
  folder.writeAspects(rows);
  folder.writeSources(pascalBlock(declarations));
  Session& s = folder.session();
  RecordLists& lists = folder.lists();
  try {
    generateAspectReport(s, lists, {});
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "List index out of bounds");
    EXPECT_EQ(e.file(), folder.dir.file("aspects.tab"));
    EXPECT_EQ(e.line(), static_cast<int>(pairs + 1));  // after the header line
  }
  EXPECT_EQ(lists.matchedList.size(), kListCapacity);
  // The paired aspects are still here: they leave the list after the comparison, which the error
  // cut short.
  EXPECT_EQ(lists.aspectList.size(), pairs);
  EXPECT_EQ(folder.run->status.last(), "Comparing 8184/8185...");
  std::string report = folder.report("asp_rep.txt");
  // The pair that did not fit has no line, because the pair is stored before its line is written.
  // Numbering starts at 0, so k8183 is the 8,184th aspect.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 8184);
  EXPECT_TRUE(report.ends_with(
      "Aspect k8183 has field type 2 (Integer) in aspects.tab and field type 1 (Single) in the Pascal file.\r\n"));
}

}  // namespace
}  // namespace mervox
