// mervox-cli component-hints, merge-hints and help-file: arguments in place of
// the dialogs, status lines, error lines and exit statuses.
#include <gtest/gtest.h>

#include "hints_job_fixture.h"
#include "textio/paths.h"

namespace mervox {
namespace {

using test::crlf;
using test::runCli;

// The three jobs run in one folder because they chain: merge-hints writes hints/newhints.tab,
// which help-file then takes as its second argument. Reordering the blocks would leave help-file
// without its input.
TEST(HintsCli, RunsTheThreeJobsOnTheGivenFiles) {
  test::TempDir dir;
  dir.write("Forms/uplant.pas", crlf({"  TPlantForm = class(HbForm)", "    okButton: TButton;"}));
  dir.write("Forms/controls.tab", crlf({"form\ttype\tname\tshortHint\tlongHint", "TPlantForm\tTButton\tokButton\tOK\tKeep"}));
  dir.write("aspects.tab", crlf({"fieldID\tname", "kPlantName\tPlant name"}));
  dir.write("hints/asphints.tab", crlf({"FieldID\tname\thint", "kPlantName\tName\tThe plant's name"}));
  dir.write("groups.tab", crlf({"group\tfieldID\tnote", "Plant\tkPlantName\tx"}));

  // The folder must work with and without the closing slash. The expected table equals the one
  // written above, so the second pass starts from the same rows as the first, and the hint "Keep"
  // has to survive both.
  for (const char* sourceDir : {"Forms", "Forms/"}) {
    auto r = runCli("component-hints -v " + std::string(sourceDir) + " Forms/controls.tab", dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "Looking at forms/uplant.pas\nFile controls.tab written.\n") << sourceDir;
    EXPECT_EQ(test::readBytes(dir.file("Forms/controls.tab")),
              crlf({"form\ttype\tname\tshortHint\tlongHint", "TPlantForm\tTButton\tokButton\tOK\tKeep"}));
  }

  // Without -v a successful run prints nothing to the error stream. The result lands beside the
  // hints file, in hints/, although aspects.tab lies one folder up.
  auto merge = runCli("merge-hints aspects.tab hints/asphints.tab", dir.path());
  EXPECT_EQ(merge.status, 0);
  EXPECT_EQ(merge.err, "");
  EXPECT_EQ(test::readBytes(dir.file("hints/newhints.tab")),
            crlf({"FieldID\tname\thint", "kPlantName\tName\tThe plant's name"}));

  auto help = runCli("help-file -v groups.tab hints/newhints.tab", dir.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "Reading groups and hints . . . \nWriting rtf file . . . \nFile hints/asphelp.rtf written.\n");
  EXPECT_TRUE(test::fileExists(dir.file("hints/asphelp.rtf")));
}

TEST(HintsCli, ErrorsAndUsage) {
  test::TempDir dir;
  dir.write("aspects.tab", crlf({"fieldID\tname", "kA\ta"}));
  dir.write("bad.tab", crlf({"FieldID\tname\thint"}) + "kA\ta\rb\r\n");
  dir.write("groups.tab", crlf({"group\tfieldID\tnote"}));
  struct Case {
    std::string args;
    int status;
    std::string lastLine;
  };
  // Status 1 is a job that started and failed on a file; status 2 is a wrong command line, where
  // an empty folder argument counts like a missing one.
  const std::vector<Case> cases = {
      {"merge-hints aspects.tab missing.tab", 1, "mervox-cli: missing.tab: File not found."},
      {"merge-hints aspects.tab bad.tab", 1, "mervox-cli: bad.tab:2: Problem in file input."},
      {"help-file groups.tab bad.tab", 1, "mervox-cli: bad.tab:2: Problem in file input."},
      {"component-hints nowhere aspects.tab", 1, "mervox-cli: nowhere/controls.tab: File not found."},
      {"component-hints '' aspects.tab", 2, "Run 'mervox-cli help component-hints' for more information."},
      {"help-file groups.tab", 2, "Run 'mervox-cli help help-file' for more information."},
  };
  for (const Case& c : cases) {
    auto r = runCli(c.args, dir.path());
    EXPECT_EQ(r.status, c.status) << c.args;
    ASSERT_FALSE(r.err.empty()) << c.args;
    // Dropping the final line feed lets rfind find the one before the last line. With a single
    // line rfind gives npos, and npos + 1 wraps to 0, so the whole text is compared. The assertion
    // above keeps size() - 1 from wrapping on empty output.
    std::string err = r.err.substr(0, r.err.size() - 1);
    EXPECT_EQ(err.substr(err.rfind('\n') + 1), c.lastLine) << c.args;
    EXPECT_EQ(r.err.rfind("mervox-cli: ", 0), 0u) << c.args;
  }
}

}  // namespace
}  // namespace mervox
