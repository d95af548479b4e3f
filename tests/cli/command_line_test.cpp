// The command line's conventions, as a user of GNU tools expects them: the
// commands and their help, option values, repeated options, interleaved
// operands, and every usage error with exit status 2.
#include <gtest/gtest.h>

#include "cli/command_table.h"
#include "cli/help_text.h"
#include "cli/nearest_name.h"
#include "cli/option_words.h"
#include "support/test_support.h"

namespace mervox {
namespace {

using test::runCli;
using test::TempDir;

// Where a usage error points: the program's help, or once the command is known, the command's.
const std::string kHint = "Run 'mervox-cli --help' for more information.\n";
// The returned text ends in a newline and is compared as part of the whole of stderr, so a change
// of wording in the program has to be made here and in kHint as well.
std::string hintOf(const std::string& command) {
  return "Run 'mervox-cli help " + command + "' for more information.\n";
}
// Nineteen column names separated by tabs. kRow must hold a value for each in the same order: u1
// to u4 are 1, b1 to b4 are 0, f1 is TRUE, f2 is FALSE, access is bag.x, tt is 1 and key1 is 0. A
// column added to one string has to be added to the other.
const std::string kHeader = "id\tname\tft\tit\tu1\tu2\tu3\tu4\tb1\tb2\tb3\tb4\tc\tx\tf1\tf2\taccess\ttt\tkey1";
const std::string kRow = "kBagA\tname\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\tTRUE\tFALSE\tbag.x\t1\t0";
// The complete stderr of a verbose generate-code run that succeeds. The comparison is exact, so
// the order of the steps counts as well as their wording.
const std::string kStatusTexts =
    "Starting...\nLoading aspects from tab file...\nWriting constants and transfer fields...\n"
    "Writing weather aspects...\nWriting plant aspects...\nWriting drawing plant aspects...\n"
    "Writing soil aspects...\nFinished. Close window to quit.\n";

// Each command line runs in the same empty folder. The message, the hint and the exit status are
// checked for each, and the folder is checked once at the end.
TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
  TempDir dir;
  struct Case {
    std::string args;
    std::string message;  // the first line on stderr, after "mervox-cli: "
    std::string command;  // the command whose help the error points to; "": the program's
  };
  // The third field follows how far the parse came. An unknown command, even after help, points to
  // the program's help, while an error in an option or operand of a known command points to that
  // command's. Messages quote an unknown long option as typed, with its "=x", but a known one
  // under its full name: --ch=no is reported as '--check'. In a cluster such as -vx only the
  // unknown letter is named.
  const std::vector<Case> cases = {
      {"", "a command is required", ""},
      {"-v", "a command is required", ""},
      {"generat-code", "unknown command 'generat-code' (did you mean 'generate-code'?)", ""},
      {"aspect-reprot", "unknown command 'aspect-reprot' (did you mean 'aspect-report'?)", ""},
      {"bogus", "unknown command 'bogus'", ""},
      {"help bogus", "unknown command 'bogus'", ""},
      {"--help bogus", "unknown command 'bogus'", ""},
      {"help merge", "unknown command 'merge' (did you mean 'merge-hints'?)", ""},
      {"--bogus", "unrecognized option '--bogus'", ""},
      {"--vrebose generate-code", "unrecognized option '--vrebose' (did you mean '--verbose'?)", ""},
      {"-x generate-code", "unrecognized option '-x'", ""},
      {"--aspects x generate-code", "unrecognized option '--aspects'", ""},
      {"--ver generate-code", "option '--ver' is ambiguous; possibilities: '--verbose' '--version'", ""},
      {"--verbose=yes generate-code", "option '--verbose' doesn't allow an argument", ""},
      {"-- -v generate-code", "unknown command '-v'", ""},
      // Once the command is known.
      {"generate-code --bogus", "unrecognized option '--bogus'", "generate-code"},
      {"generate-code --bogus=x", "unrecognized option '--bogus=x'", "generate-code"},
      {"generate-code --ouput-dir x", "unrecognized option '--ouput-dir' (did you mean '--output-dir'?)",
       "generate-code"},
      {"generate-code --ouput-dir=x", "unrecognized option '--ouput-dir=x' (did you mean '--output-dir'?)",
       "generate-code"},
      {"group-report --grups g.tab", "unrecognized option '--grups' (did you mean '--groups'?)", "group-report"},
      {"lint --check", "unrecognized option '--check'", "lint"},
      {"generate-code ---asp", "unrecognized option '---asp'", "generate-code"},
      {"generate-code --=x", "unrecognized option '--=x'", "generate-code"},
      {"generate-code -vx", "unrecognized option '-x'", "generate-code"},
      {"merge-hints a.tab -xhints.tab", "unrecognized option '-xhints.tab'", "merge-hints"},
      {"generate-code --check=yes", "option '--check' doesn't allow an argument", "generate-code"},
      {"generate-code --ch=no", "option '--check' doesn't allow an argument", "generate-code"},
      {"generate-code --diff", "option '--diff' requires --check", "generate-code"},
      // A missing value and an empty one, in the same words.
      {"generate-code --aspects", "option '--aspects' requires an argument", "generate-code"},
      {"generate-code --check --asp", "option '--aspects' requires an argument", "generate-code"},
      {"generate-code --aspects=", "option '--aspects' requires an argument", "generate-code"},
      {"generate-code --aspects ''", "option '--aspects' requires an argument", "generate-code"},
      {"generate-code --aspects= -v", "option '--aspects' requires an argument", "generate-code"},
      {"generate-code --asp= --check", "option '--aspects' requires an argument", "generate-code"},
      {"group-report --groups=", "option '--groups' requires an argument", "group-report"},
      {"aspect-report --output-dir ''", "option '--output-dir' requires an argument", "aspect-report"},
      {"lint --aspects", "option '--aspects' requires an argument", "lint"},
      // The values of choices.
      {"lint --format xml", "option '--format' takes gcc, json, sarif or github, not 'xml'", "lint"},
      {"group-report --diagnostics --format=GCC", "option '--format' takes gcc, json, sarif or github, not 'GCC'",
       "group-report"},
      {"lint --disable bound-writen-otherwise",
       "option '--disable': no rule is named 'bound-writen-otherwise' (did you mean 'bound-written-otherwise'?)",
       "lint"},
      {"lint --disable text-cut-at-80,,quotes-dropped",
       "option '--disable' takes names separated by commas, not 'text-cut-at-80,,quotes-dropped'", "lint"},
      {"lint --disable not-in-groups", "option '--disable': no rule is named 'not-in-groups'", "lint"},
      // Operands.
      {"generate-code stray", "generate-code: unexpected argument 'stray'", "generate-code"},
      {"help-file groups.tab", "help-file: missing HINTS_FILE", "help-file"},
      {"merge-hints", "merge-hints: missing ASPECTS_FILE and HINTS_FILE", "merge-hints"},
      {"merge-hints a.tab b.tab c.tab", "merge-hints: unexpected argument 'c.tab'", "merge-hints"},
      {"merge-hints a.tab b.tab -- c.tab -d", "merge-hints: unexpected argument 'c.tab'", "merge-hints"},
      {"merge-hints '' b.tab", "ASPECTS_FILE must not be empty", "merge-hints"},
      {"help-file groups.tab ''", "HINTS_FILE must not be empty", "help-file"},
      {"help generate-code group-report", "help: unexpected argument 'group-report'", "help"},
      {"help ''", "COMMAND must not be empty", "help"},
      {"merge-hints a.tab b.tab '[c,d]'", "merge-hints: unexpected argument '[c,d]'", "merge-hints"},
  };
  // The command line itself is the failure text of each check, because the loop would otherwise
  // not show which case went wrong.
  for (const Case& c : cases) {
    auto r = runCli(c.args, dir.path());
    EXPECT_EQ(r.status, 2) << c.args;
    // All of stderr is compared, not just searched, so a second message or a missing hint fails
    // too. For "lint --check" it must be the line "mervox-cli: unrecognized option '--check'"
    // followed by the hint for lint.
    EXPECT_EQ(r.err, "mervox-cli: " + c.message + "\n" + (c.command.empty() ? kHint : hintOf(c.command))) << c.args;
    // Errors go to stderr alone, so that a caller who redirects or pipes stdout gets nothing mixed
    // into it.
    EXPECT_EQ(r.out, "") << c.args;
  }
  // Still empty after all the cases: no command got as far as writing a file before its usage
  // error was found.
  EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{});
}

// A path of the wrong kind is found before the job starts, and named: an
// output folder that is missing or no folder, an input file that is a folder,
// an input folder that is a file. A missing input is the job's to report.
TEST(CommandLine, PathsOfTheWrongKindAreUsageErrors) {
  // One file and one folder are enough to give each kind of path argument something of the wrong
  // kind: aspects.tab stands where a folder is wanted, tables where a file is wanted.
  TempDir dir;
  dir.write("aspects.tab", test::crlf({kHeader, kRow}));
  dir.write("tables/groups.tab", "");
  struct Case {
    std::string args;
    std::string message;
  };
  // The path is quoted as typed, with its trailing slash, after the name of the option or operand
  // it was given for. In "aspect-report uhrecs.pas tables uhsack.pas" the first and third files
  // don't exist, yet the message is about tables, since a missing input is no usage error. In
  // "component-hints tables tables" the same folder is right as SOURCE_DIR and wrong as
  // HINTS_FILE.
  const std::vector<Case> cases = {
      {"generate-code --output-dir gone", "--output-dir 'gone' does not exist"},
      {"generate-code --output-dir gone/", "--output-dir 'gone/' does not exist"},
      {"aspect-report --output-dir aspects.tab", "--output-dir 'aspects.tab' is not a folder"},
      {"group-report --output-dir aspects.tab/", "--output-dir 'aspects.tab/' is not a folder"},
      {"generate-code --output-dir /dev/null", "--output-dir '/dev/null' is not a folder"},
      {"generate-code --check --output-dir gone", "--output-dir 'gone' does not exist"},
      {"lint --aspects tables", "--aspects 'tables' is a folder"},
      {"generate-code --aspects tables/", "--aspects 'tables/' is a folder"},
      {"group-report --groups tables", "--groups 'tables' is a folder"},
      {"aspect-report uhrecs.pas tables uhsack.pas", "UHSKETCH 'tables' is a folder"},
      {"merge-hints tables asphints.tab", "ASPECTS_FILE 'tables' is a folder"},
      {"help-file tables/groups.tab .", "HINTS_FILE '.' is a folder"},
      {"component-hints tables tables", "HINTS_FILE 'tables' is a folder"},
      {"component-hints aspects.tab controls.tab", "SOURCE_DIR 'aspects.tab' is not a folder"},
  };
  for (const Case& c : cases) {
    // The hint needs the command alone, which is the text before the first space: "lint --aspects
    // tables" gives "lint". A case added here must therefore begin with its command, not with an
    // option such as -v.
    const std::string command = c.args.substr(0, c.args.find(' '));
    auto r = runCli(c.args, dir.path());
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.err, "mervox-cli: " + c.message + "\n" + hintOf(command)) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
  }
  // Just the two entries made above are left, so none of the refused commands wrote anything
  // beside them.
  EXPECT_EQ(test::listFiles(dir.path()), (std::vector<std::string>{"aspects.tab", "tables"}));
  // The job reports what is missing, where it opens it.
  auto missing = runCli("generate-code --aspects gone.tab", dir.path());
  // Status 1 and no hint line: the command line was well formed and the job itself failed. This is
  // what tells a missing input from the usage errors above, which have status 2.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "mervox-cli: gone.tab: File not found.\n");
  auto noSources = runCli("component-hints gone aspects.tab", dir.path());
  EXPECT_EQ(noSources.status, 1);
  // The missing folder shows up through the first file wanted from it, so the message names
  // controls.tab inside it and not SOURCE_DIR.
  EXPECT_EQ(noSources.err, "mervox-cli: gone/controls.tab: File not found.\n");
}

// The various ways to ask for help are compared with one another and not with a fixed text, so the
// help can be reworded without a change here.
TEST(CommandLine, HelpIsPrintedAsGitDoes) {
  TempDir dir;
  auto program = runCli("--help", dir.path());
  // An ASSERT, because the output of this run is the yardstick for the loop below, which would
  // mean little if it had failed.
  ASSERT_EQ(program.status, 0);
  // "--he" works since no other program option begins that way, and the "--" in the last case ends
  // the options without naming a command.
  for (std::string args : {"help", "-h", "-v --help", "--he", "--help --"}) {
    auto r = runCli(args, dir.path());
    EXPECT_EQ(r.status, 0) << args;
    EXPECT_EQ(r.out, program.out) << args;
    EXPECT_EQ(r.err, "") << args;
  }
  // The commands come from the table itself, so a new one is covered as soon as it is entered
  // there.
  for (const cli::Command& command : cli::commands()) {
    std::string name = command.name;
    auto asked = runCli("help " + name, dir.path());
    auto own = runCli(name + " --help", dir.path());
    EXPECT_EQ(asked.status, 0) << name;
    EXPECT_EQ(own.status, 0) << name;
    EXPECT_EQ(asked.out, own.out) << name;
    EXPECT_EQ(runCli("--help " + name, dir.path()).out, own.out) << name;
    EXPECT_EQ(runCli("-vh " + name, dir.path()).out, own.out) << name;
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // test for a prefix. The space after the name matters: without it, the usage line of help-file
    // would also pass for help.
    EXPECT_EQ(asked.out.rfind("Usage: mervox-cli " + name + " ", 0), 0u) << asked.out;
    // --help wins wherever it stands, and nothing runs.
    EXPECT_EQ(runCli(name + " x --help y", dir.path()).out, own.out) << name;
  }
  auto version = runCli("--version", dir.path());
  // "--vers" is long enough to be told from --verbose, whereas the "--ver" of the usage errors is
  // not. The -v before it must not change what is printed.
  EXPECT_EQ(runCli("-v --vers", dir.path()).out, version.out);
  EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{});
}

TEST(CommandLine, TheHelpNamesFilesAndFoldersAndEndsWithExitStatusesAndAnExample) {
  // The program's help is at index 0 and the commands follow in table order, so the help of
  // command i is at i + 1. The last loop of this test relies on that.
  std::vector<std::string> helps = {cli::programHelp()};
  for (const cli::Command& command : cli::commands()) helps.push_back(cli::commandHelp(command));
  for (const std::string& help : helps) {
    // TEXT is no name for an option's value here: a value has to be called by what it is, such as
    // FILE, DIR or FORMAT.
    EXPECT_EQ(help.find("TEXT"), std::string::npos) << help;
    std::size_t status = help.find("\nExit status:\n  0  done");
    ASSERT_NE(status, std::string::npos) << help;
    EXPECT_NE(help.find("\n  2  usage error\n", status), std::string::npos) << help;
    // The search starts at the exit statuses, so an example that stands before them is not found
    // and the order of the two sections is checked as well.
    std::size_t example = help.find("\nExample:\n  mervox-cli ", status);
    ASSERT_NE(example, std::string::npos) << help;
    // The text searched for begins with a newline, "Example:", another newline and two spaces, 12
    // characters in all. Offset 11 is thus the second space, past both newlines, and the next
    // newline found ends the example's line. It must be the last character of the help, so a
    // second example or any text after it fails.
    EXPECT_EQ(help.find('\n', example + 11), help.size() - 1) << "one example, and it ends the help: " << help;
  }
  // The usage lines are matched with the newline on both sides, so an option that is added,
  // dropped or moved in one of these commands needs a change here too.
  EXPECT_NE(helps[0].find("\n  generate-code [--aspects FILE] [--output-dir DIR] [--check] [--diff] [--if-changed] "
                          "[-v]\n"),
            std::string::npos);
  EXPECT_NE(helps[0].find("\n  aspect-report [--aspects FILE] [--output-dir DIR] [--diagnostics] [--format FORMAT] "
                          "[--check] [--diff] [--if-changed] [-v] [UHRECS UHSKETCH UHSACK]\n"),
            std::string::npos);
  EXPECT_NE(helps[0].find("\n  component-hints [--check] [--diff] [--if-changed] [-v] SOURCE_DIR HINTS_FILE\n"),
            std::string::npos);
  EXPECT_NE(helps[0].find("\n  lint [--aspects FILE] [--groups FILE] [--format FORMAT] [--disable RULES] [-q] [-v]\n"),
            std::string::npos);
  // An option without a short form is indented by six spaces, which puts its "--" in the same
  // column as that of "-v, --verbose" below.
  EXPECT_NE(helps[0].find("\n      --output-dir DIR  "), std::string::npos);
  EXPECT_NE(helps[0].find("\n  -v, --verbose  "), std::string::npos);
  // Each command's help lists each of its options.
  for (std::size_t i = 0; i < cli::commands().size(); ++i)
    for (const cli::CommandOption* option : cli::commands()[i].options)
      EXPECT_NE(helps[i + 1].find(std::string("--") + option->name), std::string::npos) << option->name;
}

// The option belongs both to the program and to the command. Either place must give the same
// status texts.
TEST(CommandLine, VerboseStandsBeforeOrAfterTheCommand) {
  TempDir dir;
  dir.write("aspects.tab", test::crlf({kHeader, kRow}));
  // The last case gives the option in both places, which must not print the texts twice. "--verb"
  // shows that the command's own options can be cut short as well.
  for (std::string args : {"-v generate-code", "--verbose generate-code", "generate-code -v", "generate-code --verb",
                           "-v generate-code --verbose"}) {
    auto r = runCli(args, dir.path());
    EXPECT_EQ(r.status, 0) << args << ": " << r.err;
    EXPECT_EQ(r.err, kStatusTexts) << args;
  }
}

// Values the GNU getopt way: a value that begins with "-" is still the value,
// --opt=VALUE is --opt VALUE, the last of a repeated option counts, a long
// option may be cut short, operands may stand among the options and "--" ends
// the options, also when POSIXLY_CORRECT asks getopt to stop at the first operand.
TEST(CommandLine, OptionValuesRepeatsAndOperandsAsGetoptTakesThem) {
  // Two of the tables have names that begin with "-", so that they could be mistaken for options.
  // The folder out has to exist, or the case with --out would end as a usage error instead of
  // reaching the check.
  TempDir dir;
  dir.write("-x.tab", test::crlf({kHeader, kRow}));
  dir.write("good.tab", test::crlf({kHeader, kRow}));
  dir.write("-hints.tab", test::crlf({"FieldID\tname\thint", "kBagA\tName\tThe hint"}));
  dir.write("out/.keep", "");
  struct Case {
    std::string args;
    int status;
    std::string err;  // all of stderr
  };
  // This line is on stderr even without -v. With -v it comes last, after the three progress texts.
  const std::string written = "File newhints.tab written.\n";
  const std::string verboseMerge =
      "Reading existing hints . . .\nReading aspects . . .\nComparing and writing out . . .\n" + written;
  // Status 1 with an empty stderr means that --check found units missing, which is expected as
  // nothing has been generated. With --aspects given twice, only the last table is opened:
  // missing.tab before good.tab does no harm, after it the job fails. A word in brackets is one
  // plain operand and not a list, so '[good.tab,-hints.tab]' leaves HINTS_FILE missing.
  const std::vector<Case> cases = {
      {"generate-code --aspects -x.tab --check", 1, ""},
      {"generate-code --aspects=-x.tab --check", 1, ""},
      {"generate-code --aspects missing.tab --aspects good.tab --check", 1, ""},
      {"generate-code --aspects good.tab --aspects missing.tab --check", 1,
       "mervox-cli: missing.tab: File not found.\n"},
      {"generate-code --asp good.tab --out out --ch", 1, ""},
      {"merge-hints -- good.tab -hints.tab", 0, ""},
      {"merge-hints good.tab -xhints.tab", 2,
       "mervox-cli: unrecognized option '-xhints.tab'\n" + hintOf("merge-hints")},
      {"merge-hints '[good.tab]' -- -hints.tab", 1, "mervox-cli: [good.tab]: File not found.\n"},
      {"merge-hints '[good.tab,-hints.tab]'", 2,
       "mervox-cli: merge-hints: missing HINTS_FILE\n" + hintOf("merge-hints")},
      {"-- generate-code --aspects good.tab --check", 1, ""},
      {"merge-hints good.tab -v -- -hints.tab", 0, verboseMerge},
  };
  // The whole table runs twice with the same expectations. If the parse stopped at the first
  // operand in the second round, "merge-hints good.tab -v -- -hints.tab" would take -v for an
  // operand and end as a usage error.
  for (bool posixlyCorrect : {false, true}) {
    for (const Case& c : cases) {
      test::ChildOptions options;
      if (posixlyCorrect) options.set = {{"POSIXLY_CORRECT", "1"}};
      auto r = runCli(c.args, dir.path(), options);
      EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
      EXPECT_EQ(r.err, c.err) << c.args;
      // --check lists the units, which are not there: the right table was read.
      if (c.status == 1 && c.err.empty()) {
        // Position 0 again makes this a prefix test: the list must start with this unit, whatever
        // else follows it.
        EXPECT_EQ(r.out.rfind("ugenkeys.pas\n", 0), 0u) << c.args;
      }
    }
  }
  // The merge cases gave no output path, so their result must be in the folder they ran in.
  EXPECT_TRUE(test::fileExists(dir.file("newhints.tab")));
}

// None of the three operands exists, so the one that the job complains about shows which it took
// as the first.
TEST(CommandLine, OperandsKeepTheirOrderAmongOptions) {
  TempDir dir;
  dir.write("tables/aspects.tab", test::crlf({kHeader, kRow}));
  auto r = runCli("aspect-report -v a.pas --aspects tables/aspects.tab b.pas --output-dir tables c.pas", dir.path());
  EXPECT_EQ(r.status, 1);
  // The status texts come before the error, so the comparison starts at the last "mervox-cli: ".
  // It runs to the end of stderr, which means that nothing may follow the message. Had the
  // operands been reordered, b.pas or c.pas would be named.
  EXPECT_EQ(r.err.substr(r.err.rfind("mervox-cli: ")), "mervox-cli: a.pas: File not found.\n") << r.err;
  // The -v between the command and the first operand was still taken as an option, and the table
  // was loaded before the operands were opened.
  EXPECT_NE(r.err.find("Loading aspects from tab file...\n"), std::string::npos) << r.err;
}

// Long options spelled out in full before the parse: only where an option
// stands, not in the value of the option before, nor after "--" (nor, for
// the program's options, after the command).
TEST(OptionWords, AreSpelledOutWhereOptionsStand) {
  // Only the options of this command matter to the cases marked false. It is dereferenced without
  // a check, so the name must stay in the command table.
  const cli::Command& generateCode = *cli::findCommand("generate-code");
  using Words = std::vector<std::string>;
  struct Case {
    Words words;
    bool program;  // the program's options, up to the command; else generate-code's
    Words expected;
  };
  // Words are split at the first "=" only, so "--asp=a=b" becomes "--aspects" and "a=b". In the
  // second case "--asp" follows --aspects and is its value, hence left as typed, and so is the
  // "--" after --output-dir. An operand such as "x" doesn't end the search among a command's
  // options, but in the program's the command does: the "--verb" after generate-code stays short.
  const std::vector<Case> cases = {
      {{"--asp", "x", "--out=d", "--ch", "--verb"},
       false,
       {"--aspects", "x", "--output-dir", "d", "--check", "--verbose"}},
      {{"--aspects", "--asp", "--output-dir", "--"}, false, {"--aspects", "--asp", "--output-dir", "--"}},
      {{"--aspects=-x", "--asp=a=b", "--aspects=--ch"},
       false,
       {"--aspects", "-x", "--aspects", "a=b", "--aspects", "--ch"}},
      {{"x", "--asp", "-v", "--", "--asp", "--ch"}, false, {"x", "--aspects", "-v", "--", "--asp", "--ch"}},
      // A "--" that is a value ends nothing.
      {{"--asp", "--", "--ch", "-v", "--", "--bogus"}, false, {"--aspects", "--", "--check", "-v", "--", "--bogus"}},
      {{"-v", "--he", "--vers", "--verb"}, true, {"-v", "--help", "--version", "--verbose"}},
      {{"--verb", "generate-code", "--verb", "--bogus"}, true, {"--verbose", "generate-code", "--verb", "--bogus"}},
      {{"--", "--verb"}, true, {"--", "--verb"}},
  };
  for (const Case& c : cases) {
    const auto options = c.program ? cli::leadingOptions() : cli::optionsOf(generateCode);
    // The flag serves twice, to choose the set of options above and to tell the function whether
    // to stop at the first operand.
    EXPECT_EQ(cli::spellOutOptions(c.words, options, c.program), c.expected) << ::testing::PrintToString(c.words);
  }
}

TEST(NearestName, TheOnlyNameBegunOrOneCloseByEdits) {
  // A fixed list and not the command table, so that a new command can't change which beginnings
  // are unique.
  const std::vector<std::string> names = {"generate-code", "aspect-report", "group-report", "component-hints",
                                          "merge-hints",   "help-file",     "help"};
  // A beginning counts only if a single name has it: "gen" gives generate-code, but "g" also fits
  // group-report and gives nothing. "hel" begins both help and help-file and gets no answer,
  // though it is one letter short of help. "Help" and "xelp" begin no name and are found by their
  // one changed letter. "report" is only the end of two names, which doesn't count.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"generat-code", "generate-code"}, {"genrate-cdoe", "generate-code"}, {"gen", "generate-code"},
      {"hepl", "help"},                  {"help-flie", "help-file"},       {"Help", "help"},
      {"merge-hint", "merge-hints"},     {"group-reports", "group-report"}, {"comp", "component-hints"},
      {"hel", ""},                       {"bogus", ""},                     {"g", ""},
      {"", ""},                          {"report", ""},                    {"xelp", "help"},
  };
  // The function returns an empty optional when it has no suggestion, and the table writes that as
  // "".
  for (const auto& [word, expected] : cases)
    EXPECT_EQ(cli::nearestName(word, names).value_or(""), expected) << word;
}

}  // namespace
}  // namespace mervox
