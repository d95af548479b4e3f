// newhints.tab: every aspect of the aspects file once, in its order, with the
// name and hint of the last hints row of its FieldID.
#include <gtest/gtest.h>

#include "hints/hints_merge.h"
#include "hints_job_fixture.h"

namespace mervox {
namespace {

using test::crlf;

const std::string kAspectsHeader = "fieldIDName\taspectName\tfieldType\tindexType";
const std::string kHintsHeader = "FieldID\tname\thint";

class HintsMergeTest : public test::HintsJobTest {
 protected:
  explicit HintsMergeTest(test::TestFolder::Kind kind = test::TestFolder::inMemory) : HintsJobTest(kind) {}
  // The inputs lie in two folders because newhints.tab goes to that of the hints file, not of the
  // aspects file.
  test::JobOutcome merge(const std::string& aspects, const std::string& hints) {
    return runJob(mergeTwoAspectHintFiles, dir.write("in/aspects.tab", aspects), dir.write("hints/asphints.tab", hints));
  }
  std::string newHints() const { return dir.path() + "/hints/newhints.tab"; }
};

// On the disk: no temporary file of the replacement is left behind.
class HintsMergeOnDiskTest : public HintsMergeTest {
 protected:
  HintsMergeOnDiskTest() : HintsMergeTest(test::TestFolder::onDisk) {}
};

struct MergeCase {
  const char* what;
  std::vector<std::string> aspects;
  std::vector<std::string> hints;
  std::vector<std::string> merged;
};

TEST_F(HintsMergeTest, MergeRules) {
  // kLong, a tab, 250 n's and the second tab make 257 characters. The cut at 255 leaves 249 n's
  // and takes the second tab with it, so the hint follows the name directly.
  const std::string longName(250, 'n');
  // The header row of the output is fixed text: it appears even when the hints file is empty or
  // starts with a data row. In the single-column case the name of kLonely is read from the next
  // line, giving kNext, and the rest of that line is then skipped; so kNext gets no row of its own
  // and kLast is the next aspect.
  const std::vector<MergeCase> cases = {
      {"a missing FieldID keeps the aspects file's name and gets an empty hint; unused hints rows are dropped",
       {kAspectsHeader, "kPlantHeight\tplant height\t1\t0", "kSoilDepth\tsoil depth\t1\t0"},
       {kHintsHeader, "kPlantHeight\tPlant height\tThe height of the plant", "kUnused\tunused\tnot written"},
       {kHintsHeader, "kPlantHeight\tPlant height\tThe height of the plant", "kSoilDepth\tsoil depth\t"}},
      {"the last of two hints rows wins; two aspect rows are both merged; FieldIDs match case-sensitively",
       {kAspectsHeader, "kLeafArea\tleaf area\t1\t0", "kLeafArea\tleaf area again\t1\t0", "kleafarea\tlower\t1\t0"},
       {kHintsHeader, "kLeafArea\tfirst\tfirst hint", "kLeafArea\t\"Leaf area\"\tsecond hint"},
       {kHintsHeader, "kLeafArea\tLeaf area\tsecond hint", "kLeafArea\tLeaf area\tsecond hint", "kleafarea\tlower\t"}},
      {"a hints file without a header loses its first row",
       {kAspectsHeader, "kA\ta\t1\t0", "kB\tb\t1\t0"},
       {"kA\tA name\tA hint", "kB\tB name\tB hint"},
       {kHintsHeader, "kA\ta\t", "kB\tB name\tB hint"}},
      {"a hints file of its header only", {kAspectsHeader, "kA\ta\t1\t0"}, {kHintsHeader}, {kHintsHeader, "kA\ta\t"}},
      {"an empty hints file", {kAspectsHeader, "kA\ta\t1\t0"}, {}, {kHintsHeader, "kA\ta\t"}},
      {"an aspects file of its header only", {kAspectsHeader}, {kHintsHeader, "kA\tA\thint"}, {kHintsHeader}},
      {"a single-column aspects row takes the next line's first column as its name",
       {kAspectsHeader, "kLonely", "kNext\tnext name\t1\t0", "kLast\tlast\t1\t0"},
       {kHintsHeader},
       {kHintsHeader, "kLonely\tkNext\t", "kLast\tlast\t"}},
      {"the row is cut at 255 up to its second tab, the hint is whole",
       {kAspectsHeader, "kLong\tx\t1\t0"},
       {kHintsHeader, "kLong\t" + longName + "\tthe hint"},
       {kHintsHeader, ("kLong\t" + longName + "\t").substr(0, 255) + "the hint"}},
  };
  for (const MergeCase& c : cases) {
    test::JobOutcome outcome = merge(crlf(c.aspects), crlf(c.hints));
    EXPECT_FALSE(outcome.failed) << c.what << ": " << outcome.message;
    EXPECT_EQ(dir.read(newHints()), crlf(c.merged)) << c.what;
  }
}

TEST_F(HintsMergeTest, DialogsAndStatusTexts) {
  ASSERT_FALSE(merge(crlf({kAspectsHeader}), crlf({kHintsHeader})).failed);
  ASSERT_EQ(run.chooser.shown.size(), 2u);
  const auto& aspects = run.chooser.shown[0];
  EXPECT_EQ(aspects.dialog.fileName, "aspects.tab");
  EXPECT_EQ(aspects.dialog.title, "Choose an aspects file to use the IDs and names");
  EXPECT_EQ(aspects.dialog.filter, "Tab files (*.tab)|*.tab");
  EXPECT_EQ(aspects.dialog.options, unsigned(ofHideReadOnly | ofPathMustExist | ofFileMustExist));
  const auto& hints = run.chooser.shown[1];
  // Both dialogs suggest a fixed name here; the choice in the first does not carry over to the
  // second.
  EXPECT_EQ(hints.dialog.fileName, "asphints.tab");
  EXPECT_EQ(hints.dialog.title, "Choose an existing aspect hints file to use the hints");
  EXPECT_EQ(run.status.texts, (std::vector<std::string>{"Reading existing hints . . .", "Reading aspects . . .",
                                                         "Comparing and writing out . . .",
                                                         "File newhints.tab written."}));
}

TEST_F(HintsMergeOnDiskTest, NewhintsTabAsTheHintsFileIsReadBeforeItIsReplaced) {
  std::string aspects = dir.write("in/aspects.tab", crlf({kAspectsHeader, "kA\ta\t1\t0", "kB\tb\t1\t0"}));
  // This file is both input and target, so the old rows must be in memory before the new file
  // takes its place.
  std::string hints = dir.write("hints/newhints.tab", crlf({kHintsHeader, "kA\tA name\tWritten by hand"}));
  ASSERT_FALSE(runJob(mergeTwoAspectHintFiles, aspects, hints).failed);
  EXPECT_EQ(dir.read(newHints()), crlf({kHintsHeader, "kA\tA name\tWritten by hand", "kB\tb\t"}));
  EXPECT_EQ(dir.list(dir.path() + "/hints"), std::vector<std::string>{"newhints.tab"});
}

TEST_F(HintsMergeOnDiskTest, AFailedWriteLeavesTheOldNewhintsTabAsItWas) {
  const std::string old = crlf({kHintsHeader, "kA\tA name\tWritten by hand"});
  std::string aspects = dir.write("in/aspects.tab", crlf({kAspectsHeader, "kA\ta\t1\t0", "kB\tb\t1\t0"}));
  std::string target = dir.write("hints/newhints.tab", old);
  // The header row is 19 bytes with its CR LF, so the write breaks off one byte into the first
  // aspect row.
  run.files.failWriteAfter["newhints.tab"] = 20;
  test::JobOutcome outcome = runJob(mergeTwoAspectHintFiles, aspects, target);
  EXPECT_EQ(outcome.message, "Disk full");
  EXPECT_EQ(outcome.file, target);
  EXPECT_EQ(dir.read(target), old);
  EXPECT_EQ(dir.list(dir.path() + "/hints"), std::vector<std::string>{"newhints.tab"});
  // No completion text after a failure: the last one is that of the step that broke off.
  EXPECT_EQ(run.status.last(), "Comparing and writing out . . .");
}

TEST_F(HintsMergeOnDiskTest, AReadOnlyNewhintsTabFailsBeforeAnythingIsWritten) {
  std::string target = dir.write("hints/newhints.tab", "old");
  dir.makeReadOnly(target);
  test::JobOutcome outcome = merge(crlf({kAspectsHeader, "kA\ta\t1\t0"}), crlf({kHintsHeader}));
  EXPECT_EQ(outcome.message, "File access denied");
  EXPECT_EQ(outcome.file, target);
  EXPECT_EQ(dir.read(target), "old");
  // asphints.tab is the input that merge() wrote; any further name would be a leftover of the job.
  EXPECT_EQ(dir.list(dir.path() + "/hints"), (std::vector<std::string>{"asphints.tab", "newhints.tab"}));
}

TEST_F(HintsMergeTest, ReadingErrorsEndTheJobBeforeNewhintsTabIsCreated) {
  struct Case {
    const char* what;
    std::string aspects;
    std::string hints;
    std::string message;
    std::string file;
    int line;
  };
  const std::string aspectsPath = dir.path() + "/in/aspects.tab";
  const std::string hintsPath = dir.path() + "/hints/asphints.tab";
  const std::vector<Case> cases = {
      {"16,368 hints rows fit", crlf({kAspectsHeader}), crlf({kHintsHeader}) + test::repeatedLines("kA\tA\th", 16368),
       "", "", 0},
      {"16,369 hints rows", crlf({kAspectsHeader}), crlf({kHintsHeader}) + test::repeatedLines("kA\tA\th", 16369),
       "List index out of bounds", hintsPath, 16370},
      {"16,369 aspect rows", crlf({kAspectsHeader}) + test::repeatedLines("kA\ta\t1\t0", 16369), crlf({kHintsHeader}),
       "List index out of bounds", aspectsPath, 16370},
      {"a CR without LF in a field", crlf({kAspectsHeader, "kA\ta\r1\t0"}), crlf({kHintsHeader}),
       "Problem in file input", aspectsPath, 2},
  };
  for (const Case& c : cases) {
    // The first case creates newhints.tab, so without this the check at the end of the loop would
    // find the file of an earlier case.
    dir.remove(newHints());
    test::JobOutcome outcome = merge(c.aspects, c.hints);
    EXPECT_EQ(outcome.message, c.message) << c.what;
    EXPECT_EQ(outcome.file, c.file) << c.what;
    EXPECT_EQ(outcome.line, c.line) << c.what;
    EXPECT_EQ(dir.exists(newHints()), c.message.empty()) << c.what;
  }
}

TEST_F(HintsMergeTest, CancelWritesNothing) {
  std::string aspects = dir.write("in/aspects.tab", crlf({kAspectsHeader, "kA\ta\t1\t0"}));
  std::string hints = dir.write("hints/asphints.tab", crlf({kHintsHeader}));
  EXPECT_FALSE(runJob(mergeTwoAspectHintFiles, std::nullopt, hints).failed);
  // The hints path queued for the cancelled first run would otherwise answer the aspects dialog of
  // the next one.
  run.chooser.answers.clear();
  EXPECT_FALSE(runJob(mergeTwoAspectHintFiles, aspects, std::nullopt).failed);
  EXPECT_FALSE(dir.exists(newHints()));
  // Covers both runs, as the texts are not cleared between them: a cancelled job shows no status
  // at all.
  EXPECT_TRUE(run.status.texts.empty());
}

}  // namespace
}  // namespace mervox
