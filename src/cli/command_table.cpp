/*
 * Holds the one description of the commands and options that parsing and bash completion both work
 * from. A command's row names its options by pointer, its operands in order and the function that
 * runs it; the parser finds the row by name, checks the arguments against it and calls that
 * function. Options are told apart by address, so each is defined once here and shared by the
 * lists.
 */
#include "cli/command_table.h"

namespace mervox::cli {

// Only options that take a value are looked up here; the parser keeps the others in flags, so
// asking for one of those gives the fallback. The parser refuses an empty value, so an empty
// result can only come from the fallback.
std::string Arguments::value(std::string_view option, std::string_view fallback) const {
  auto it = values.find(option);
  return it != values.end() ? it->second : std::string(fallback);
}

// The parser compares pointers with the addresses of these objects to recognise them, so a copy
// with the same name would not be taken for the same option.
const CommandOption kVerboseOption{"verbose", 'v', ValueKind::none, "print every status text on stderr, one per line"};
const CommandOption kHelpOption{"help", 'h', ValueKind::none, "print this help and exit"};
// With 0 for the short name the parser gives the option a code from 256 up, out of the range of
// characters.
const CommandOption kVersionOption{"version", 0, ValueKind::none, "print the version and exit"};

namespace {

// The name is also the key under which the parser stores the value and a command asks for it. The
// default in the text is only told to the user: the one that takes effect is the fallback that the
// command passes to Arguments::value, so the two must be changed together.
const CommandOption kAspects{"aspects", 0, ValueKind::file, "the aspects table (default: aspects.tab)"};
const CommandOption kGroups{"groups", 0, ValueKind::file, "the groups table (default: groups.tab)"};
const CommandOption kOutputDir{"output-dir", 0, ValueKind::folder,
                            "the folder the outputs go into, which must exist (default: the working directory)"};
// Options of kind none from here on reach a command as names in its flags, without a value.
const CommandOption kCheck{"check", 0, ValueKind::none,
                           "write nothing and apply no read-only guard; exit status 1 when something is out of step: "
                           "generate-code and the hints jobs print the name of every output whose bytes would "
                           "change or that is missing, one per line; the reports print their findings as "
                           "--diagnostics does"};
const CommandOption kDiff{"diff", 0, ValueKind::none,
                          "with --check: also print a unified diff of every output that would change"};
const CommandOption kIfChanged{"if-changed", 0, ValueKind::none,
                               "leave an output whose bytes would not change untouched, with its time stamp "
                               "(-v names it)"};
const CommandOption kDiagnostics{"diagnostics", 0, ValueKind::none,
                                 "also print each finding of the report on stderr as FILE:LINE: message, by file and "
                                 "line"};

// These texts are shared by several rows, so a change here shows in every command that names them.
const char* const kReportFailed = "the job failed, or --check found findings";
const char* const kOutputChanged = "the job failed, or --check found that its output would change";
const char* const kDoneGuarded = "done, also when a read-only output was left alone";

}  // namespace

// The table is built at the first call and lives until the program ends, so pointers to its rows
// stay good. Designated initializers must follow the order in which Command declares its members.
const std::vector<Command>& commands() {
  // The operands' order is the order in which a command reads them, and their number is the most
  // the parser accepts. Fewer are an error unless operandsOptional is set, which lets any smaller
  // number through: aspect-report with one source passes the parser's check and is refused by
  // runAspectReport, which takes none or three.
  static const std::vector<Command> table = {
      {.name = "generate-code",
       .summary = "write the seven Pascal units (ugenkeys.pas, ugen_sky.pas, ...) from aspects.tab",
       .options = {&kAspects, &kOutputDir, &kCheck, &kDiff, &kIfChanged, &kVerboseOption},
       .done = kDoneGuarded,
       .failure = "the job failed, or --check found units out of date",
       .example = "mervox-cli generate-code --aspects tables/aspects.tab --output-dir src/generated",
       .run = runGenerateCode},
      {.name = "aspect-report",
       .summary = "compare aspects.tab with the variables declared in the aspect blocks of three Pascal sources; "
                  "write asp_rep.txt",
       .options = {&kAspects, &kOutputDir, &kDiagnostics, &kCheck, &kDiff, &kIfChanged, &kVerboseOption},
       .operands = {{"UHRECS", ValueKind::file, "the first Pascal source (default: uhrecs.pas)"},
                    {"UHSKETCH", ValueKind::file, "the second Pascal source (default: uhsketch.pas)"},
                    {"UHSACK", ValueKind::file, "the third Pascal source (default: uhsack.pas)"}},
       .operandsOptional = true,
       .done = kDoneGuarded,
       .failure = kReportFailed,
       .example = "mervox-cli aspect-report src/uhrecs.pas src/uhsketch.pas src/uhsack.pas",
       .run = runAspectReport},
      {.name = "group-report",
       .summary = "compare aspects.tab with groups.tab; write asp_grp.txt",
       .options = {&kAspects, &kGroups, &kOutputDir, &kDiagnostics, &kCheck, &kDiff, &kIfChanged, &kVerboseOption},
       .done = kDoneGuarded,
       .failure = kReportFailed,
       .example = "mervox-cli group-report --groups output/groups.tab",
       .run = runGroupReport},
      {.name = "component-hints",
       .summary = "write SOURCE_DIR/controls.tab: the components of the forms of every .pas file of SOURCE_DIR, "
                  "with the hints of HINTS_FILE carried over",
       .options = {&kCheck, &kDiff, &kIfChanged, &kVerboseOption},
       .operands = {{"SOURCE_DIR", ValueKind::folder, "the folder of the Pascal form units"},
                    {"HINTS_FILE", ValueKind::file, "an earlier hints file whose hints carry over (controls.tab serves)"}},
       .done = "done",
       .failure = kOutputChanged,
       .example = "mervox-cli component-hints forms forms/controls.tab",
       .run = runComponentHints},
      {.name = "merge-hints",
       .summary = "write newhints.tab beside HINTS_FILE: every aspect of ASPECTS_FILE with its name and its hint "
                  "from HINTS_FILE",
       .options = {&kCheck, &kDiff, &kIfChanged, &kVerboseOption},
       .operands = {{"ASPECTS_FILE", ValueKind::file, "the aspects table whose identifiers and names are used"},
                    {"HINTS_FILE", ValueKind::file, "the aspect hints table"}},
       .done = "done",
       .failure = kOutputChanged,
       .example = "mervox-cli merge-hints aspects.tab asphints.tab",
       .run = runMergeHints},
      {.name = "help-file",
       .summary = "write asphelp.rtf beside HINTS_FILE: the aspects with their hints, under the headings of "
                  "GROUPS_FILE",
       .options = {&kCheck, &kDiff, &kIfChanged, &kVerboseOption},
       .operands = {{"GROUPS_FILE", ValueKind::file, "the groups table that orders and heads the aspects"},
                    {"HINTS_FILE", ValueKind::file, "the aspect hints table"}},
       .done = "done",
       .failure = kOutputChanged,
       .example = "mervox-cli help-file groups.tab newhints.tab",
       .run = runHelpFile},
      {.name = "lint",
       .summary = "check aspects.tab for bounds that become 0.0, texts that loading cuts, what code generation "
                  "stops at or Free Pascal rejects in the units, aspects that no creation procedure creates and "
                  "UTF-16 exports; print each finding as FILE:LINE: warning: message, by line, then a summary",
       .options = {&kAspects, &kVerboseOption},
       .done = "done: the table is clean",
       .failure = "there are findings, or the table could not be read",
       .example = "mervox-cli lint --aspects tables/aspects.tab",
       .run = runLint},
      {.name = "help",
       .summary = "print the help of mervox-cli, or that of COMMAND",
       .operands = {{"COMMAND", ValueKind::command, "a command, such as generate-code"}},
       .operandsOptional = true,
       .done = "done",
       .failure = nullptr,
       .example = "mervox-cli help generate-code",
       .run = runHelp},
  };
  return table;
}

// The options of all commands and of the program, each once. Bash completion finds here which ones
// take a value, so a new option with a value must be added, or its value would be counted as an
// operand.
const std::vector<const CommandOption*>& programOptions() {
  static const std::vector<const CommandOption*> options = {
      &kAspects, &kGroups,        &kOutputDir,  &kDiagnostics,  &kCheck, &kDiff, &kIfChanged,
      &kVerboseOption, &kHelpOption, &kVersionOption};
  return options;
}

// The options taken before the command's name. The parser and the bash completion spell out the
// same three themselves, so a change belongs in all of these places.
const std::vector<const CommandOption*>& leadingOptions() {
  static const std::vector<const CommandOption*> options = {&kVerboseOption, &kHelpOption, &kVersionOption};
  return options;
}

// The result is a copy, so adding --help does not touch the table. A row must not list --help
// itself, or it would appear twice.
std::vector<const CommandOption*> optionsOf(const Command& command) {
  std::vector<const CommandOption*> options = command.options;
  options.push_back(&kHelpOption);
  return options;
}

// The name must match in full and in case: "generate" does not find generate-code, although long
// options may be shortened. An unknown name gives nullptr, which the parser turns into a usage
// error with the nearest name.
const Command* findCommand(std::string_view name) {
  for (const Command& command : commands())
    if (name == command.name) return &command;
  return nullptr;
}

// Used where the parser refuses an empty value: an empty --output-dir is reported as requiring a
// non-empty DIR. The kinds none and command have no placeholder and give an empty text, not a null
// pointer, so the result can be joined to a string as it is.
const char* metavar(ValueKind value) {
  switch (value) {
    case ValueKind::file: return "FILE";
    case ValueKind::folder: return "DIR";
    case ValueKind::none:
    case ValueKind::command: break;
  }
  return "";
}

}  // namespace mervox::cli
