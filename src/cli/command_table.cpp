/*
 * Holds the table of commands from which both the parse of the command line and the bash
 * completion are made. Each entry joins a command's name and help texts with its options and
 * operands, the argument fields they fill and the function to run. Options are told apart by
 * address, in the parsed line as well as in mergedOptions(), so one that several commands share
 * must be one object. The lists are made at their first use and then kept, so references to them
 * and pointers into them stay valid.
 */
#include "cli/command_table.h"

#include <algorithm>

#include "aspects/aspect_columns.h"
#include "cli/command_arguments.h"
#include "cli/typed_command.h"
#include "lint/lint_rules.h"
#include "reports/report_rules.h"
#include "textio/diagnostic_forms.h"

namespace mervox::cli {

// The command line's parse uses this object too: a -v before the command's name is added to the
// parsed line under this address, the same key as a -v after the name.
const FlagOption kVerboseOption{"verbose", 'v', "print every status text on stderr, one per line"};
const FlagOption kHelpOption{"help", 'h', "print this help and exit"};
// A short name of 0 means that there is none, so the parse is given "--version" alone.
const FlagOption kVersionOption{"version", 0, "print the version and exit"};

namespace {

const ValueOption kAspects{"aspects", ValueKind::file, "the aspects table", kAspectsTableFileName};
const ValueOption kGroups{"groups", ValueKind::file, "the groups table", "groups.tab"};
// The default stays empty because an empty outputDir stands for the working directory.
const ValueOption kOutputDir{"output-dir", ValueKind::outputFolder,
                             "the folder the outputs go into, which must exist (default: the working directory)", ""};
const FlagOption kCheck{"check", 0,
                        "write nothing and apply no read-only guard; exit status 1 when something is out of step: "
                        "each command prints the name of every output whose bytes would change or that is missing, "
                        "one per line, and the reports also print their findings as --diagnostics does"};
// The last argument is the option this one needs: --diff without --check ends in the usage error
// "option '--diff' requires --check".
const FlagOption kDiff{"diff", 0,
                       "with --check: also print a unified diff of every output that would change, as git apply and "
                       "patch -p1 take it",
                       &kCheck};
const FlagOption kIfChanged{
    "if-changed", 0, "leave an output whose bytes would not change untouched, with its time stamp (-v names it)"};
const FlagOption kDiagnostics{"diagnostics", 0,
                              "also print each finding of the report on stderr, by file and line, as FILE:LINE: "
                              "message [rule] or in the form that --format names"};

// The words of a text separated by blanks.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  // Each round takes the text up to the next blank, or to its end. With "gcc  json" and its two
  // blanks, the rounds give "gcc", then nothing for the empty piece, then "json".
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    if (end > 0) words.emplace_back(text.substr(0, end));
    // After the last word end + 1 would pass the end of the text, which remove_prefix does not
    // allow; hence the smaller of the two.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

// The options hold this function, not its result, so the names are made when first asked for. They
// are static because checkChoices() keeps a reference to them.
const std::vector<std::string>& formNames() {
  static const std::vector<std::string> names = wordsOf(kDiagnosticFormNames);
  return names;
}

// Taken from the rules themselves, so a new lint rule can be named in --disable without a second
// list to keep in step.
const std::vector<std::string>& lintRuleNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const DiagnosticRule* rule : lintRules()) all.emplace_back(rule->name);
    return all;
  }();
  return names;
}

// Only a value that was given is checked against the choices, not the default, which must
// therefore itself be a name that formNamed() takes.
const ChoiceOption kFormat{"format",
                           ValueKind::choice,
                           "FORMAT",
                           formNames,
                           "how the findings are printed: gcc (FILE:LINE: message [rule]), json (one document), "
                           "sarif (SARIF 2.1.0) or github (workflow commands of GitHub Actions)",
                           "gcc"};
// As a choiceList the value is split at its commas and each name checked, so "a,b" needs both to
// be rules and "a," is refused for its empty last name. The empty default drops nothing and is not
// checked, while an empty value that was given is refused.
const ChoiceOption kDisable{"disable",
                            ValueKind::choiceList,
                            "RULES",
                            lintRuleNames,
                            "drop the findings of these rules, named as the findings show them, separated by commas "
                            "(such as bound-written-otherwise,text-cut-at-80)",
                            ""};
// Apart from kGroups because its default differs: the empty text tells lint that no table was
// named, so that a groups.tab that does not exist is no error. Both have the same name, which
// programOptions() has to allow for.
const ValueOption kLintGroups{"groups", ValueKind::file,
                              "also check this groups table (default: groups.tab, when there is one)", ""};
const FlagOption kQuiet{"quiet", 'q', "print nothing when there is nothing to report"};

const char* const kReportFailed = "the job failed, or --check found findings or a report that would change";
const char* const kOutputChanged = "the job failed, or --check found that its output would change";
const char* const kDoneGuarded = "done, also when a read-only output was left alone";

// The options of every command that writes files, after its own.
template <typename Fields>
std::vector<OptionField<Fields>> withOutputOptions(std::vector<OptionField<Fields>> options) {
  // Fields must have these four members, as the structs derived from OutputFields do. Appending
  // them in one order everywhere also keeps the commands' orders free of contradictions for
  // mergedOptions().
  options.insert(options.end(), {{kCheck, &Fields::check},
                                 {kDiff, &Fields::diff},
                                 {kIfChanged, &Fields::ifChanged},
                                 {kVerboseOption, &Fields::verbose}});
  return options;
}

// The order of the entries is the order of the names in the completion, and it decides which
// option mergedOptions() takes first when several could come next. Within an entry the order of
// the operands is the order in which they are typed, so moving one changes what the command line
// means.
std::vector<Command> makeCommands() {
  using GenerateCode = GenerateCodeArguments;
  using AspectReport = AspectReportArguments;
  using GroupReport = GroupReportArguments;
  std::vector<Command> table;
  // Takes no operands: any word that is not an option or its value is refused as an unexpected
  // argument.
  table.push_back(typedCommand<GenerateCode>(
      {.name = "generate-code",
       .summary = "write the seven Pascal units (ugenkeys.pas, ugen_sky.pas, ...) from aspects.tab",
       .done = kDoneGuarded,
       .failure = "the job failed, or --check found units out of date",
       .example = "mervox-cli generate-code --aspects tables/aspects.tab --output-dir src/generated"},
      withOutputOptions<GenerateCode>({{kAspects, &GenerateCode::aspects}, {kOutputDir, &GenerateCode::outputDir}}), {},
      runGenerateCode));
  // The operands are optional only as a whole. With one source given, checkLine() reports the
  // someOperands text followed by ", got 1"; with none, the three default names count.
  table.push_back(typedCommand<AspectReport>(
      {.name = "aspect-report",
       .summary = "compare aspects.tab with the variables declared in the aspect blocks of three Pascal sources; "
                  "write asp_rep.txt",
       .operandsOptional = true,
       .someOperands = "aspect-report takes either none or all three Pascal sources (UHRECS UHSKETCH UHSACK)",
       .done = kDoneGuarded,
       .failure = kReportFailed,
       .example = "mervox-cli aspect-report src/uhrecs.pas src/uhsketch.pas src/uhsack.pas",
       .rules = aspectReportRules},
      withOutputOptions<AspectReport>({{kAspects, &AspectReport::aspects},
                                       {kOutputDir, &AspectReport::outputDir},
                                       {kDiagnostics, &AspectReport::diagnostics},
                                       {kFormat, &AspectReport::format}}),
      {{{"UHRECS", ValueKind::file, "the first Pascal source", "uhrecs.pas"}, &AspectReport::uhrecs},
       {{"UHSKETCH", ValueKind::file, "the second Pascal source", "uhsketch.pas"}, &AspectReport::uhsketch},
       {{"UHSACK", ValueKind::file, "the third Pascal source", "uhsack.pas"}, &AspectReport::uhsack}},
      runAspectReport));
  // The options stand in the order the merged list should show; --groups before --output-dir here
  // is what puts it there for the whole program.
  table.push_back(typedCommand<GroupReport>({.name = "group-report",
                                             .summary = "compare aspects.tab with groups.tab; write asp_grp.txt",
                                             .done = kDoneGuarded,
                                             .failure = kReportFailed,
                                             .example = "mervox-cli group-report --groups output/groups.tab",
                                             .rules = groupReportRules},
                                            withOutputOptions<GroupReport>({{kAspects, &GroupReport::aspects},
                                                                            {kGroups, &GroupReport::groups},
                                                                            {kOutputDir, &GroupReport::outputDir},
                                                                            {kDiagnostics, &GroupReport::diagnostics},
                                                                            {kFormat, &GroupReport::format}}),
                                            {}, runGroupReport));
  // Both operands are required, having no default: with SOURCE_DIR alone the error is
  // "component-hints: missing HINTS_FILE". Their kinds make the completion offer folders for the
  // first and files for the second.
  table.push_back(typedCommand<ComponentHintsArguments>(
      {.name = "component-hints",
       .summary = "write SOURCE_DIR/controls.tab: the components of the forms of every .pas file of SOURCE_DIR, "
                  "with the hints of HINTS_FILE carried over",
       .done = "done",
       .failure = kOutputChanged,
       .example = "mervox-cli component-hints forms forms/controls.tab"},
      withOutputOptions<ComponentHintsArguments>({}),
      {{{"SOURCE_DIR", ValueKind::folder, "the folder of the Pascal form units"}, &ComponentHintsArguments::sourceDir},
       {{"HINTS_FILE", ValueKind::file, "an earlier hints file whose hints carry over (controls.tab serves)"},
        &ComponentHintsArguments::hintsFile}},
      runComponentHints));
  // There is no --output-dir, since the output's place follows from HINTS_FILE.
  table.push_back(typedCommand<MergeHintsArguments>(
      {.name = "merge-hints",
       .summary = "write newhints.tab beside HINTS_FILE: every aspect of ASPECTS_FILE with its name and its hint "
                  "from HINTS_FILE",
       .done = "done",
       .failure = kOutputChanged,
       .example = "mervox-cli merge-hints aspects.tab asphints.tab"},
      withOutputOptions<MergeHintsArguments>({}),
      {{{"ASPECTS_FILE", ValueKind::file, "the aspects table whose identifiers and names are used"},
        &MergeHintsArguments::aspectsFile},
       {{"HINTS_FILE", ValueKind::file, "the aspect hints table"}, &MergeHintsArguments::hintsFile}},
      runMergeHints));
  table.push_back(typedCommand<HelpFileArguments>(
      {.name = "help-file",
       .summary = "write asphelp.rtf beside HINTS_FILE: the aspects with their hints, under the headings of "
                  "GROUPS_FILE",
       .done = "done",
       .failure = kOutputChanged,
       .example = "mervox-cli help-file groups.tab newhints.tab"},
      withOutputOptions<HelpFileArguments>({}),
      {{{"GROUPS_FILE", ValueKind::file, "the groups table that orders and heads the aspects"},
        &HelpFileArguments::groupsFile},
       {{"HINTS_FILE", ValueKind::file, "the aspect hints table"}, &HelpFileArguments::hintsFile}},
      runHelpFile));
  // Lint writes no file, so it goes without withOutputOptions() and must list kVerboseOption
  // itself for -v to be accepted after its name. Its --format needs no --diagnostics, as printing
  // the findings is the command's whole work.
  table.push_back(typedCommand<LintArguments>(
      {.name = "lint",
       .summary = "check aspects.tab, and groups.tab when there is one, for what code generation stops at or Free "
                  "Pascal rejects in the units (errors) and for what the units or the reports lose of the tables "
                  "(warnings); print each finding as FILE:LINE: warning: message [rule], by line, then a summary",
       .done = "done: the tables are clean",
       .failure = "there are findings, or a table could not be read",
       .example = "mervox-cli lint --aspects tables/aspects.tab --format sarif > lint.sarif",
       .rules = lintRules},
      {{kAspects, &LintArguments::aspects},
       {kLintGroups, &LintArguments::groups},
       {kFormat, &LintArguments::format},
       {kDisable, &LintArguments::disable},
       {kQuiet, &LintArguments::quiet},
       {kVerboseOption, &LintArguments::verbose}},
      {}, runLint));
  // No someOperands text is needed here: with a single optional operand, a count is either none,
  // which is allowed, or complete.
  table.push_back(typedCommand<HelpArguments>(
      {.name = "help",
       .summary = "print the help of mervox-cli, or that of COMMAND",
       .operandsOptional = true,
       .done = "done",
       .failure = nullptr,
       .example = "mervox-cli help generate-code"},
      {}, {{{"COMMAND", ValueKind::command, "a command, such as generate-code"}, &HelpArguments::command}}, runHelp));
  return table;
}

// The options of all commands, each after every option that stands before it
// in some command (by the first of them that can come next).
std::vector<const CommandOption*> mergedOptions() {
  // This reads commands(), so makeCommands() must not come here: the table's static would be
  // entered again while it is still being made.
  std::vector<const CommandOption*> merged;
  auto placed = [&merged](const CommandOption* option) {
    return std::find(merged.begin(), merged.end(), option) != merged.end();
  };
  auto mayComeNext = [&placed](const CommandOption* option) {
    // A command that lacks the option sets no condition; one that has it requires all options
    // before it to be placed already.
    return std::all_of(commands().begin(), commands().end(), [&](const Command& command) {
      auto at = std::find(command.options.begin(), command.options.end(), option);
      return at == command.options.end() || std::all_of(command.options.begin(), at, placed);
    });
  };
  // Each round places one option and starts again at the first command. After --aspects,
  // --output-dir has to wait, because group-report has --groups before it; once that is placed
  // from group-report, the next round finds --output-dir in generate-code. The rounds end when
  // none can be placed: either all are, or the rest wait for each other, as when one command has a
  // before b and another b before a.
  for (bool more = true; more;) {
    more = false;
    for (const Command& command : commands()) {
      auto next = std::find_if(command.options.begin(), command.options.end(),
                               [&](const CommandOption* option) { return !placed(option) && mayComeNext(option); });
      if (next == command.options.end()) continue;
      merged.push_back(*next);
      more = true;
      // Going on with the next command instead would pass over options of earlier commands that
      // this one has just made free.
      break;
    }
  }
  // Commands whose orders contradict each other: the rest as they first come.
  for (const Command& command : commands())
    for (const CommandOption* option : command.options)
      if (!placed(option)) merged.push_back(option);
  return merged;
}

}  // namespace

// Made at the first call and unchanged afterwards, which the pointers given by findCommand() rely
// on.
const std::vector<Command>& commands() {
  static const std::vector<Command> table = makeCommands();
  return table;
}

const std::vector<const CommandOption*>& programOptions() {
  static const std::vector<const CommandOption*> options = [] {
    // An option that two commands have apart (lint's --groups) is listed once, by its first.
    std::vector<const CommandOption*> all;
    // The names are compared as text, not by address, since the two --groups are different
    // objects. The one of group-report comes first in the merged order, so it is kept and lint's
    // is left out.
    for (const CommandOption* option : mergedOptions())
      if (std::none_of(all.begin(), all.end(),
                       [&](const CommandOption* o) { return std::string_view(o->name) == option->name; }))
        all.push_back(option);
    // Added here because the commands' own lists do not hold them; optionsOf() adds --help for
    // each command separately.
    all.insert(all.end(), {&kHelpOption, &kVersionOption});
    return all;
  }();
  return options;
}

// These are the options taken before the command's name. Of the three, -v is also an option of the
// commands that list it.
const std::vector<const CommandOption*>& leadingOptions() {
  static const std::vector<const CommandOption*> options = {&kVerboseOption, &kHelpOption, &kVersionOption};
  return options;
}

// Works on a copy, so that --help stays out of command.options: parseCommand() adds each option
// found there to the parser and sets the help flag on its own, and would otherwise have it twice.
std::vector<const CommandOption*> optionsOf(const Command& command) {
  std::vector<const CommandOption*> options = command.options;
  options.push_back(&kHelpOption);
  return options;
}

// Only a whole name matches, unlike long options, which may be cut short. For "lin" the result is
// null, and the callers turn that into the error that suggests the nearest name.
const Command* findCommand(std::string_view name) {
  for (const Command& command : commands())
    if (name == command.name) return &command;
  return nullptr;
}

const char* metavar(ValueKind value) {
  switch (value) {
    case ValueKind::file: return "FILE";
    case ValueKind::folder:
    case ValueKind::outputFolder: return "DIR";
    case ValueKind::choice:
    case ValueKind::choiceList: return "WORD";
    case ValueKind::none:
    case ValueKind::command: break;
  }
  // A flag has no value to name.
  return "";
}

// The option's own word goes first, such as FORMAT or RULES; the word of its kind is used only
// when it has none, as FILE is for --aspects.
const char* metavarOf(const CommandOption& option) {
  return option.valueName != nullptr ? option.valueName : metavar(option.value);
}

}  // namespace mervox::cli
