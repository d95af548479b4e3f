// The example data set: the forms round trip through controls.tab, and the
// help file built from the example tables opens in a real RTF reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "hints/component_hints.h"
#include "hints/help_file.h"
#include "hints/hints_merge.h"
#include "hints_job_fixture.h"
#include "textio/tab_fields.h"
#include "textio/text_routines.h"

namespace mervox {
namespace {

namespace fs = std::filesystem;

// Runs the jobs on the example data and checks that their results hold together. One test feeds
// controls.tab back into the job that writes it; the other merges the hints, builds the help file
// from them, has pandoc turn it into HTML and looks there for the headings and names of the
// tables. The merge has to come first, because the help file job is given newhints.tab.
const std::string kExamples = std::string(MERVOX_SOURCE_DIR) + "/examples";

class ExamplesTest : public test::HintsJobTest {
 protected:
  // On the disk: a copy of the examples, and an RTF reader that reads the help file.
  ExamplesTest() : HintsJobTest(test::TestFolder::onDisk) {
    // The jobs write beside their input, so they work on a copy and the examples in the source
    // tree stay unchanged.
    fs::copy(kExamples, dir.path() + "/examples", fs::copy_options::recursive);
    root = dir.path() + "/examples/";
  }
  // Ends with a slash, so file names are appended directly.
  std::string root;
};

TEST_F(ExamplesTest, ControlsTabCarriesItsHintsIntoTheNextRun) {
  const std::string controls = root + "forms/controls.tab";
  // Has to be read before the job runs, which replaces this very file.
  const std::vector<std::string> earlier = test::crlfLines(dir.read(controls));
  ASSERT_FALSE(runJob(generateComponentsList, root + "forms/uplant.pas", controls).failed);
  const std::string first = dir.read(controls);
  const std::vector<std::string> rows = test::crlfLines(first);
  const std::set<std::string> written(rows.begin(), rows.end());

  // Every hand-written row of a component that the forms still declare is
  // carried over as it stood; the component that was removed is gone.
  int carried = 0;
  for (const std::string& row : earlier) {
    bool removed = row.find("\twidthEdit\t") != std::string::npos;
    EXPECT_EQ(written.count(row), removed ? 0u : 1u) << row;
    carried += removed ? 0 : 1;
  }
  // Without a lower limit the loop would also pass on an empty or nearly empty example file.
  EXPECT_GE(carried, 10);
  EXPECT_EQ(written.count("TWeatherForm\tTEdit\tstationNameEdit\t(none)\t(none)"), 1u);
  EXPECT_EQ(run.status.last(), "File controls.tab written.");

  // With its own output as hints, a second run must change nothing.
  ASSERT_FALSE(runJob(generateComponentsList, root + "forms/uplant.pas", controls).failed);
  EXPECT_EQ(dir.read(controls), first);
}

std::string htmlText(const std::string& text) {
  // Works through the text once, character by character, so the ampersand of an inserted entity is
  // not escaped again: "a<b" becomes "a&lt;b".
  std::string html;
  for (char c : text) {
    if (c == '&') html += "&amp;";
    else if (c == '<') html += "&lt;";
    else if (c == '>') html += "&gt;";
    else html += c;
  }
  return html;
}

TEST_F(ExamplesTest, TheHelpFileOpensInAnRtfReader) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (test::runProgram("pandoc", {"--version"}, root).status != 0) GTEST_SKIP() << "pandoc is not installed";
  ASSERT_FALSE(runJob(mergeTwoAspectHintFiles, root + "aspects.tab", root + "asphints.tab").failed);
  ASSERT_FALSE(runJob(generateAspectsHelpFile, root + "groups.tab", root + "newhints.tab").failed);

  HintList hints;
  TextReader hintsFile = TextReader::open(run.files, root + "newhints.tab");
  readAspectHintRows(hintsFile, hints);
  std::map<std::string, std::string> nameOf;
  // emplace keeps the first short hint when a name occurs more than once.
  for (const THint& hint : hints) nameOf.emplace(hint.name, hint.shortHint);

  test::CommandResult pandoc = test::runProgram("pandoc", {"-f", "rtf", "-t", "html", "asphelp.rtf"}, root);
  ASSERT_EQ(pandoc.status, 0) << pandoc.err;
  const std::string& html = pandoc.out;
  // RTF control words begin with a backslash, so one in the HTML means that the reader did not
  // understand the markup.
  EXPECT_EQ(html.find('\\'), std::string::npos) << "RTF markup came through as text:\n" << html;

  TextReader groups = TextReader::open(run.files, root + "groups.tab");
  groups.skipLine();
  int named = 0;
  while (!groups.eof()) {
    std::string group = readTabField(groups);
    std::string fieldID = readTabField(groups);
    groups.skipLine();
    if (!group.empty()) {
      EXPECT_NE(html.find(htmlText(group)), std::string::npos) << "heading " << group;
    }
    auto it = nameOf.find(fieldID);
    // An ID without a hint has no name to look for. The count after the loop makes sure that not
    // all of them were passed over.
    if (it == nameOf.end()) continue;
    EXPECT_NE(html.find("<strong>" + htmlText(stripQuotes(it->second)) + "</strong>:"), std::string::npos)
        << "aspect " << fieldID;
    ++named;
  }
  EXPECT_GT(named, 5);
}

}  // namespace
}  // namespace mervox
