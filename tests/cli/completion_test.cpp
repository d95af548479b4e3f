// The bash completion, run in bash as the shell runs it: the words it offers
// for a command line whose last word is being typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/bash_completion.h"
#include "cli/command_table.h"
#include "support/test_support.h"

namespace mervox {
namespace {

using Words = std::vector<std::string>;

// The generated script is put into a temporary folder with a few files to offer, and complete()
// runs it in a new bash for each command line, so no state carries over from one to the next.
class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
    // The script lies beside work and not in it, so that it is not among the files offered there.
    dir_.write("mervox-cli.bash", cli::bashCompletion());
    dir_.write("work/aspects.tab", "");
    dir_.write("work/groups.tab", "");
    dir_.write("work/-odd.tab", "");
    dir_.write("work/forms/uplant.pas", "");
  }

  // The offers, sorted, for the words typed so far (the last one being typed;
  // "--opt=x" is typed as "--opt", "=", "x", as bash splits it).
  Words complete(const Words& words) const {
    std::string array;
    // Quoting keeps an empty last word as an element of its own. A word with a single quote in it
    // would break the array, so the tests must not use one.
    for (const std::string& word : words) array += " '" + word + "'";
    // For "mervox-cli" and "gen" the script sets COMP_WORDS to these two words and COMP_CWORD to
    // 1, the index of the last. The list must not be empty, as its size minus one would wrap
    // around.
    dir_.write("complete.sh", "source ../mervox-cli.bash\nCOMP_WORDS=(" + array +
                                  ")\nCOMP_CWORD=" + std::to_string(words.size() - 1) +
                                  "\n_mervox_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n");
    test::CommandResult r = test::runProgram("bash", {"../complete.sh"}, dir_.file("work"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    Words offers;
    // With no offers, printf still prints one empty line, which is why empty lines are skipped.
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) offers.push_back(line);
    std::sort(offers.begin(), offers.end());
    return offers;
  }

  test::TempDir dir_;
};

Words sorted(Words words) {
  std::sort(words.begin(), words.end());
  return words;
}

TEST_F(Completion, OffersTheCommandsAndEachCommandsOwnOptions) {
  Words names;
  for (const cli::Command& command : cli::commands()) names.push_back(command.name);
  EXPECT_EQ(complete({"mervox-cli", ""}), sorted(names));
  EXPECT_EQ(complete({"mervox-cli", "-v", ""}), sorted(names));
  EXPECT_EQ(complete({"mervox-cli", "gen"}), Words{"generate-code"});
  EXPECT_EQ(complete({"mervox-cli", "help", "gr"}), Words{"group-report"});
  EXPECT_EQ(complete({"mervox-cli", "-"}), sorted({"-v", "--verbose", "-h", "--help", "--version"}));
  for (const cli::Command& command : cli::commands()) {
    // The help options are added by hand, because the table's list of a command's options doesn't
    // hold them.
    Words options = {"-h", "--help"};
    for (const cli::CommandOption* option : command.options) {
      options.push_back(std::string("--") + option->name);
      // A short name of 0 means that the option has none. The braces build a string of two
      // characters, such as "-v".
      if (option->shortName != 0) options.push_back(std::string{'-', option->shortName});
    }
    EXPECT_EQ(complete({"mervox-cli", command.name, "-"}), sorted(options)) << command.name;
    // Neither an option before the command nor an operand after it may change the offers.
    EXPECT_EQ(complete({"mervox-cli", "--verbose", command.name, "x", "-"}), sorted(options)) << command.name;
  }
}

TEST_F(Completion, OffersFilesOrFoldersWhereTheyAreNamed) {
  // A folder is offered among the files too, since the path to a file may lead through it.
  const Words files = sorted({"aspects.tab", "groups.tab", "-odd.tab", "forms"});
  const Words folders = {"forms"};
  struct Case {
    Words typed;
    Words offers;
  };
  // Options are not counted as operands: after "-v" and "forms", component-hints is at its second
  // operand and offers files. Once the operands are complete nothing is offered. After "--" a "-"
  // begins a file name, so -odd.tab is offered and no option.
  const std::vector<Case> cases = {
      {{"mervox-cli", "generate-code", "--aspects", ""}, files},
      {{"mervox-cli", "generate-code", "--aspects", "=", "gr"}, {"groups.tab"}},
      {{"mervox-cli", "group-report", "--groups", "="}, files},
      {{"mervox-cli", "generate-code", "--output-dir", ""}, folders},
      {{"mervox-cli", "generate-code", "--aspects", "=", "x", "--output-dir", "=", ""}, folders},
      {{"mervox-cli", "component-hints", ""}, folders},
      {{"mervox-cli", "component-hints", "-v", "forms", ""}, files},
      {{"mervox-cli", "component-hints", "forms", "controls.tab", ""}, {}},
      {{"mervox-cli", "aspect-report", "--aspects", "a.tab", "x.pas", "y.pas", "a"}, {"aspects.tab"}},
      {{"mervox-cli", "merge-hints", "--", "-"}, {"-odd.tab"}},
      {{"mervox-cli", "generate-code", ""}, {}},
      {{"mervox-cli", "help", "group-report", ""}, {}},
  };
  for (const Case& c : cases) {
    std::string typed;
    for (const std::string& word : c.typed) typed += word + " ";
    EXPECT_EQ(complete(c.typed), c.offers) << typed;
  }
}

}  // namespace
}  // namespace mervox
