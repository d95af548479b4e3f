// asphelp.rtf: headings in the order of the groups file, the first hints row
// of each aspect, and the clean-up that still ends the document after a failure.
#include <gtest/gtest.h>

#include "hints/help_file.h"
#include "hints_job_fixture.h"

namespace mervox {
namespace {

using test::crlf;

// Runs generateAspectsHelpFile on small groups and hints files and compares asphelp.rtf byte for
// byte with text put together here. The string helpers spell out one RTF line each, without its CR
// LF; the expected file is kOpening, those lines and a closing brace. The fixture writes both
// inputs, answers the two dialogs in that order and hands back the error, if there was one.
// Failures come from malformed or oversized input and from faults set in run.files before the job
// starts.
const std::string kGroupsHeader = "group\tfieldID\tcomment";
const std::string kHintsHeader = "FieldID\tname\thint";
const std::string kOpening = "{\\rtf1\\ansi \r\n"
    "{\\stylesheet{\\f5\\fs20 \\snext0 Normal;}{\\s2\\keepn \\b\\f5\\fs20 \\sbasedon0\\snext0 heading 2;}"
    "{\\s3\\keepn \\b\\f5 \\sbasedon0\\snext0 heading 3;}}\r\n";

std::string heading(const std::string& group) { return "\\pard\\plain \\s3\\keepn \\b\\f5 " + group; }
// Takes two \par because the text before it is still an open paragraph: the first ends it, the
// second leaves a blank one above the heading.
std::string laterHeading(const std::string& group) { return "\\par \\par " + heading(group); }
std::string nameLine(const std::string& name) { return "\\par \\pard\\plain \\f5\\fs20 {\\b " + name + "}: "; }
// Has no \par, so the hint runs on in the paragraph that nameLine opened; an RTF reader does not
// show the line break between the two.
std::string hintLine(const std::string& hint) { return "\\f5\\fs20 " + hint; }

class HelpFileTest : public test::HintsJobTest {
 protected:
  // The two inputs go to different folders, so that a test can tell whose folder the help file
  // lands in.
  test::JobOutcome generate(const std::string& groups, const std::string& hints) {
    return runJob(generateAspectsHelpFile, dir.write("groups/groups.tab", groups), dir.write("hints/newhints.tab", hints));
  }
  std::string helpFile() const { return dir.path() + "/hints/asphelp.rtf"; }
};

struct HelpCase {
  const char* what;
  std::vector<std::string> groups;
  std::vector<std::string> hints;
  std::vector<std::string> body;
};

TEST_F(HelpFileTest, HeadingsAndParagraphs) {
  const std::vector<std::string> hints = {kHintsHeader, "kHeight\t\"Plant height\"\tHow tall the plant is",
                                          "kDepth\tSoil depth\tDepth of the profile", "kHeight\tsecond\tnot used"};
  // The prefix of heading() is 28 characters, so 28 + 250 = 278 are cut to 255 and 227 g's remain.
  // The name line has 30 + 240 + 3 = 273 and is cut as well, while the hint line keeps its 9 + 250
  // = 259.
  const std::string longGroup(250, 'g');
  // A heading is due when the group differs from that of the row before, which counts as empty at
  // the start, and it takes the two \par when that earlier group is not empty. So Soil, empty,
  // Plant gives a plain heading, an empty one with \par \par and a plain one again. In the
  // two-column case the line end already closes the second field, so skipping the rest of the row
  // takes the Plant line.
  const std::vector<HelpCase> cases = {
      {"a group whose rows are not adjacent gets a heading for each run; first row of a FieldID wins",
       {kGroupsHeader, "Plant\tkHeight\tx", "Plant\tkHeight\tx", "Soil\tkDepth\tx", "Plant\tkHeight\tx"},
       hints,
       {heading("Plant"), nameLine("Plant height"), hintLine("How tall the plant is"), nameLine("Plant height"),
        hintLine("How tall the plant is"), laterHeading("Soil"), nameLine("Soil depth"),
        hintLine("Depth of the profile"), laterHeading("Plant"), nameLine("Plant height"),
        hintLine("How tall the plant is")}},
      {"empty group names at the start get no heading; an aspect without hints gets no paragraph",
       {kGroupsHeader, "\tkDepth\tx", "\tkMissing\tx", "Soil\tkMissing\tx", "Soil\tkDepth\tx"},
       hints,
       {nameLine("Soil depth"), hintLine("Depth of the profile"), heading("Soil"), nameLine("Soil depth"),
        hintLine("Depth of the profile")}},
      {"an empty group name after a group: its heading has \\par \\par, the next one not",
       {kGroupsHeader, "Soil\tkDepth\tx", "\tkDepth\tx", "Plant\tkHeight\tx"},
       hints,
       {heading("Soil"), nameLine("Soil depth"), hintLine("Depth of the profile"), laterHeading(""),
        nameLine("Soil depth"), hintLine("Depth of the profile"), heading("Plant"), nameLine("Plant height"),
        hintLine("How tall the plant is")}},
      {"a groups row of two columns swallows the next line",
       {kGroupsHeader, "Soil\tkDepth", "Plant\tkHeight\tx", "Soil\tkDepth\tx"},
       hints,
       {heading("Soil"), nameLine("Soil depth"), hintLine("Depth of the profile"), nameLine("Soil depth"),
        hintLine("Depth of the profile")}},
      {"a headers-only groups file", {kGroupsHeader}, hints, {}},
      {"the heading and the name line are cut at 255, the hint line is whole",
       {kGroupsHeader, longGroup + "\tkLong\tx"},
       {kHintsHeader, "kLong\t" + std::string(240, 'n') + "\t" + std::string(250, 'h')},
       {heading(longGroup).substr(0, 255), nameLine(std::string(240, 'n')).substr(0, 255),
        hintLine(std::string(250, 'h'))}},
  };
  for (const HelpCase& c : cases) {
    test::JobOutcome outcome = generate(crlf(c.groups), crlf(c.hints));
    EXPECT_FALSE(outcome.failed) << c.what << ": " << outcome.message;
    EXPECT_EQ(dir.read(helpFile()), kOpening + crlf(c.body) + "}\r\n") << c.what;
  }
}

TEST_F(HelpFileTest, DialogsStatusTextsAndThePlaceOfTheHelpFile) {
  ASSERT_FALSE(generate(crlf({kGroupsHeader}), crlf({kHintsHeader})).failed);
  ASSERT_EQ(run.chooser.shown.size(), 2u);
  const auto& groups = run.chooser.shown[0];
  EXPECT_EQ(groups.dialog.title, "Choose a Groups file to read groups from");
  EXPECT_EQ(groups.dialog.filter, "Tab files (*.tab)|*.tab");
  EXPECT_EQ(groups.dialog.fileName, "");
  EXPECT_EQ(groups.dialog.options, unsigned(ofHideReadOnly | ofPathMustExist | ofFileMustExist));
  const auto& hints = run.chooser.shown[1];
  EXPECT_EQ(hints.dialog.title, "Choose an aspect hints file for the aspect help");
  // The second dialog starts from the path picked in the first, not from a fixed name.
  EXPECT_EQ(hints.dialog.fileName, dir.path() + "/groups/groups.tab");
  EXPECT_EQ(run.status.texts, (std::vector<std::string>{"Reading groups and hints . . . ", "Writing rtf file . . . ",
                                                         "File " + helpFile() + " written."}));
  EXPECT_FALSE(dir.exists(dir.path() + "/groups/asphelp.rtf"));
}

TEST_F(HelpFileTest, AFailureWhileWritingStillEndsTheDocument) {
  const std::vector<std::string> hints = {kHintsHeader, "kDepth\tSoil depth\tDepth"};
  // A CR followed by x in the second groups row.
  test::JobOutcome outcome = generate(crlf({kGroupsHeader, "Soil\tkDepth\tx"}) + "Soil\tkDe\rxpth\tx\r\n", crlf(hints));
  EXPECT_EQ(outcome.message, "Problem in file input");
  EXPECT_EQ(outcome.file, dir.path() + "/groups/groups.tab");
  EXPECT_EQ(outcome.line, 3);
  EXPECT_EQ(dir.read(helpFile()), kOpening + crlf({heading("Soil"), nameLine("Soil depth"), hintLine("Depth"), "}"}));
  EXPECT_EQ(run.status.last(), "File " + helpFile() + " written.");

  // A disk that fills up: the clean-up runs, and its own errors are not the one reported.
  run.status.texts.clear();
  // The first line of kOpening is 14 bytes with its CR LF, so the 30 bytes end inside the
  // stylesheet line.
  run.files.failWriteAfter["asphelp.rtf"] = 30;
  outcome = generate(crlf({kGroupsHeader, "Soil\tkDepth\tx"}), crlf(hints));
  EXPECT_EQ(outcome.message, "Disk full");
  EXPECT_EQ(outcome.file, helpFile());
  EXPECT_EQ(dir.read(helpFile()), kOpening.substr(0, 30));
  // The texts were cleared above, so this one comes from the second run: it is shown even though
  // the disk is full.
  EXPECT_EQ(run.status.last(), "File " + helpFile() + " written.");
}

TEST_F(HelpFileTest, AFailureBeforeTheHelpFileIsCreatedShowsNoCompletion) {
  struct Case {
    const char* what;
    std::function<void(test::FaultyFiles&)> arrange;
    std::string hints;
    std::string message;
    int line;
  };
  const std::string groupsPath = dir.path() + "/groups/groups.tab";
  const std::vector<Case> cases = {
      {"the groups file cannot be opened", [&](test::FaultyFiles& f) { f.failOpen[groupsPath] = "File not found"; },
       crlf({kHintsHeader}), "File not found", 0},
      {"16,369 hints rows", [](test::FaultyFiles&) {},
       crlf({kHintsHeader}) + test::repeatedLines("kA\tA\th", 16369), "List index out of bounds", 16370},
  };
  for (const Case& c : cases) {
    // Drops the open fault of the case before, which would otherwise stop the next one too early.
    run.files.clearFaults();
    c.arrange(run.files);
    run.status.texts.clear();
    test::JobOutcome outcome = generate(crlf({kGroupsHeader, "Soil\tkA\tx"}), c.hints);
    EXPECT_EQ(outcome.message, c.message) << c.what;
    EXPECT_EQ(outcome.line, c.line) << c.what;
    EXPECT_FALSE(dir.exists(helpFile())) << c.what;
    EXPECT_EQ(run.status.texts, std::vector<std::string>{"Reading groups and hints . . . "}) << c.what;
  }
}

TEST_F(HelpFileTest, CancelWritesNothing) {
  std::string groups = dir.write("groups/groups.tab", crlf({kGroupsHeader}));
  std::string hints = dir.write("hints/newhints.tab", crlf({kHintsHeader}));
  EXPECT_FALSE(runJob(generateAspectsHelpFile, std::nullopt, hints).failed);
  // runJob queues two answers; the hints path left from the cancelled run would otherwise answer
  // the first dialog of the next.
  run.chooser.answers.clear();
  EXPECT_FALSE(runJob(generateAspectsHelpFile, groups, std::nullopt).failed);
  EXPECT_FALSE(dir.exists(helpFile()));
  EXPECT_TRUE(run.status.texts.empty());
}

}  // namespace
}  // namespace mervox
