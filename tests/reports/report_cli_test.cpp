// mervox-cli aspect-report and group-report, run as the built program.
#include <gtest/gtest.h>

#include "reports/report_fixtures.h"

namespace mervox {
namespace {

using test::crlf;
using test::pascalBlock;

// Every text gets a line feed, the last one too, so an empty list gives an empty string.
std::string lines(const std::vector<std::string>& texts) {
  std::string text;
  for (const auto& t : texts) text += t + "\n";
  return text;
}

// Follows from the inputs that AspectInputs writes. The key .a is on both sides with equal types,
// so it is not listed and no mismatch text precedes the first blank line. The .b row starts with a
// tab because its source names no object, which leaves the first column empty.
const std::string kAspectReport =
    crlf({"", "in uhrecs.pas or uhsketch.pas or uhsack.pas but not in aspects.tab", "\t1 Single\t1 None\t.b\t", "",
          "in aspects.tab but not in uhrecs.pas or uhsketch.pas or uhsack.pas", "kC\t.c\t"});

// The prefix is put straight before each file name, so it must be empty or end in a slash.
// uhsack.pas is there but empty and adds no variables.
struct AspectInputs {
  AspectInputs(const std::string& sub) {
    dir.write(sub + "aspects.tab", test::aspectsTab({{"kA", 1, 1, ".a"}, {"kC", 1, 1, ".c"}}));
    dir.write(sub + "uhrecs.pas", pascalBlock({"a: single;"}));
    dir.write(sub + "uhsketch.pas", pascalBlock({"b: single;"}));
    dir.write(sub + "uhsack.pas", "");
  }
  test::TempDir dir;
};

TEST(ReportCli, AspectReportWithGivenFiles) {
  AspectInputs in("in/");
  // Writing a file makes the folder exist. An --output-dir that does not exist ends the command
  // with status 2.
  in.dir.write("out/.keep", "");
  test::CommandResult r = test::runCli(
      "aspect-report -v --aspects in/aspects.tab --output-dir out in/uhrecs.pas in/uhsketch.pas "
      "in/uhsack.pas",
      in.dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // The comparing count runs over the variables, here a and b. It starts at 0, so the last text is
  // 1/2 and 2/2 does not appear.
  EXPECT_EQ(r.err, lines({"Starting...", "Loading aspects from tab file...", "Loading uhrecs.pas...",
                          "Loading uhsketch.pas...", "Loading uhsack.pas...", "Comparing...", "Comparing 0/2...",
                          "Comparing 1/2...", "Writing...", "File asp_rep.txt written."}));
  EXPECT_EQ(test::readBytes(in.dir.file("out/asp_rep.txt")), kAspectReport);
}

TEST(ReportCli, AspectReportDefaultsToTheWorkingDirectory) {
  AspectInputs in("");
  test::CommandResult r = test::runCli("aspect-report", in.dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // Without -v a run that succeeds leaves stderr empty.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(test::readBytes(in.dir.file("asp_rep.txt")), kAspectReport);
}

TEST(ReportCli, AspectReportOutcomes) {
  struct Case {
    std::string name;
    std::string args;
    int status;
    std::string errStart;  // what stderr must begin with
  };
  // Status 2 stands for arguments refused before the work starts, including a folder given as a
  // source, and 1 for a source that is not found. A read-only report is told on stderr but still
  // gives status 0.
  const std::vector<Case> cases = {
      {"one source", "aspect-report uhrecs.pas", 2, "mervox-cli: aspect-report takes either none or all three"},
      {"two sources", "aspect-report uhrecs.pas uhsketch.pas", 2, "mervox-cli: aspect-report takes either none"},
      {"unknown option", "aspect-report --groups x", 2, "mervox-cli: "},
      {"missing source", "aspect-report uhrecs.pas nothere.pas uhsack.pas", 1,
       "mervox-cli: nothere.pas: File not found.\n"},
      {"missing output folder", "aspect-report --output-dir nothere", 2,
       "mervox-cli: --output-dir 'nothere' does not exist\n"},
      {"a folder for a source", "aspect-report uhrecs.pas . uhsack.pas", 2, "mervox-cli: UHSKETCH '.' is a folder\n"},
      {"read-only report", "aspect-report --output-dir ro", 0, "mervox-cli: File asp_rep.txt is read-only.\n"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh folder, so no file from an earlier case can decide a later one.
    AspectInputs in("");
    // The old report is put there for every case, though only the last one aims at it. The check
    // of its bytes below can then run for all of them.
    test::makeReadOnly(in.dir.write("ro/asp_rep.txt", "old"));
    test::CommandResult r = test::runCli(c.args, in.dir.path());
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
    EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << c.name;
    // Takes everything after the first line, so the help hint must also be the last thing printed.
    // With no line feed at all, npos + 1 is 0 and the whole text is compared, which fails without
    // throwing.
    if (c.status == 2) {
      EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), "Run 'mervox-cli help aspect-report' for more information.\n")
          << c.name;
    }
    EXPECT_FALSE(test::fileExists(in.dir.file("asp_rep.txt"))) << c.name;
    EXPECT_EQ(test::readBytes(in.dir.file("ro/asp_rep.txt")), "old") << c.name;
  }
}

// The aspect kA_1 is matched by the groups row kA, so the default run lists just kB as missing
// from the groups and kZ as missing from the aspects.
TEST(ReportCli, GroupReport) {
  test::TempDir dir;
  dir.write("aspects.tab", test::aspectsTab({{"kA_1", 1, 1, ".a"}, {"kB", 1, 1, ".b"}}));
  dir.write("groups.tab", crlf({"group\tid\tnote", "g\tkA\tx", "g\tkZ\tx"}));
  dir.write("t/my groups.tab", crlf({"group\tid\tnote", "g\tkB\tx"}));
  // The carriage return inside the id on the third line is what the last run below must refuse,
  // naming that line.
  dir.write("t/bad.tab", crlf({"group\tid\tnote", "g\tkB\tx", "g\tk\rB\tx"}));
  dir.write("out/.keep", "");
  const std::string expectedDefault =
      crlf({"Aspects in aspects.tab but not in groups.tab:", "", "kB", "",
            "Aspects in groups.tab but not in aspects.tab:", "", "kZ", "", "Aspects in groups.tab twice:", ""});

  test::CommandResult r = test::runCli("group-report", dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::readBytes(dir.file("asp_grp.txt")), expectedDefault);

  // Runs from the subfolder t, so the other paths climb with "..", and the quotes keep the name
  // with a space one argument.
  r = test::runCli("group-report -v --aspects ../aspects.tab --groups 'my groups.tab' --output-dir ../out",
                   dir.file("t"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, lines({"Starting...", "Loading aspects from tab file...", "Loading aspects from groups file...",
                          "Loading aspects from groups file...", "Checking...", "Checking 0/2...", "Checking 1/2...",
                          "File asp_grp.txt written."}));
  EXPECT_EQ(test::readBytes(dir.file("out/asp_grp.txt")),
            crlf({"Aspects in aspects.tab but not in groups.tab:", "", "kA_1", "",
                  "Aspects in groups.tab but not in aspects.tab:", "", "", "Aspects in groups.tab twice:", ""}));

  // A groups file that cannot be read ends the run with status 1 before a report is created.
  r = test::runCli("group-report --groups t/bad.tab --output-dir t", dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "mervox-cli: t/bad.tab:3: Problem in file input.\n");
  EXPECT_FALSE(test::fileExists(dir.file("t/asp_grp.txt")));
}

}  // namespace
}  // namespace mervox
