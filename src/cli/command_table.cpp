#include "cli/command_table.h"

namespace mervox::cli {

std::string Arguments::value(std::string_view option, std::string_view fallback) const {
  auto it = values.find(option);
  return it != values.end() ? it->second : std::string(fallback);
}

const CommandOption kVerboseOption{"verbose", 'v', ValueKind::none, "print every status text on stderr, one per line"};
const CommandOption kHelpOption{"help", 'h', ValueKind::none, "print this help and exit"};
const CommandOption kVersionOption{"version", 0, ValueKind::none, "print the version and exit"};

namespace {

const CommandOption kAspects{"aspects", 0, ValueKind::file, "the aspects table (default: aspects.tab)"};
const CommandOption kGroups{"groups", 0, ValueKind::file, "the groups table (default: groups.tab)"};
const CommandOption kOutputDir{"output-dir", 0, ValueKind::folder,
                            "the folder the outputs go into, which must exist (default: the working directory)"};
const CommandOption kCheck{"check", 0, ValueKind::none,
                        "write nothing; print the name of every unit whose text would change or that is missing, "
                        "one per line (exit status 1 if any)"};

const char* const kJobFailed = "the job failed";
const char* const kDoneGuarded = "done, also when a read-only output was left alone";

}  // namespace

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {.name = "generate-code",
       .summary = "write the seven Pascal units (ugenkeys.pas, ugen_sky.pas, ...) from aspects.tab",
       .options = {&kAspects, &kOutputDir, &kCheck, &kVerboseOption},
       .done = kDoneGuarded,
       .failure = "the job failed, or --check found units out of date",
       .example = "mervox-cli generate-code --aspects tables/aspects.tab --output-dir src/generated",
       .run = runGenerateCode},
      {.name = "aspect-report",
       .summary = "compare aspects.tab with the variables declared in the aspect blocks of three Pascal sources; "
                  "write asp_rep.txt",
       .options = {&kAspects, &kOutputDir, &kVerboseOption},
       .operands = {{"UHRECS", ValueKind::file, "the first Pascal source (default: uhrecs.pas)"},
                    {"UHSKETCH", ValueKind::file, "the second Pascal source (default: uhsketch.pas)"},
                    {"UHSACK", ValueKind::file, "the third Pascal source (default: uhsack.pas)"}},
       .operandsOptional = true,
       .done = kDoneGuarded,
       .failure = kJobFailed,
       .example = "mervox-cli aspect-report src/uhrecs.pas src/uhsketch.pas src/uhsack.pas",
       .run = runAspectReport},
      {.name = "group-report",
       .summary = "compare aspects.tab with groups.tab; write asp_grp.txt",
       .options = {&kAspects, &kGroups, &kOutputDir, &kVerboseOption},
       .done = kDoneGuarded,
       .failure = kJobFailed,
       .example = "mervox-cli group-report --groups output/groups.tab",
       .run = runGroupReport},
      {.name = "component-hints",
       .summary = "write SOURCE_DIR/controls.tab: the components of the forms of every .pas file of SOURCE_DIR, "
                  "with the hints of HINTS_FILE carried over",
       .options = {&kVerboseOption},
       .operands = {{"SOURCE_DIR", ValueKind::folder, "the folder of the Pascal form units"},
                    {"HINTS_FILE", ValueKind::file, "an earlier hints file whose hints carry over (controls.tab serves)"}},
       .done = "done",
       .failure = kJobFailed,
       .example = "mervox-cli component-hints forms forms/controls.tab",
       .run = runComponentHints},
      {.name = "merge-hints",
       .summary = "write newhints.tab beside HINTS_FILE: every aspect of ASPECTS_FILE with its name and its hint "
                  "from HINTS_FILE",
       .options = {&kVerboseOption},
       .operands = {{"ASPECTS_FILE", ValueKind::file, "the aspects table whose identifiers and names are used"},
                    {"HINTS_FILE", ValueKind::file, "the aspect hints table"}},
       .done = "done",
       .failure = kJobFailed,
       .example = "mervox-cli merge-hints aspects.tab asphints.tab",
       .run = runMergeHints},
      {.name = "help-file",
       .summary = "write asphelp.rtf beside HINTS_FILE: the aspects with their hints, under the headings of "
                  "GROUPS_FILE",
       .options = {&kVerboseOption},
       .operands = {{"GROUPS_FILE", ValueKind::file, "the groups table that orders and heads the aspects"},
                    {"HINTS_FILE", ValueKind::file, "the aspect hints table"}},
       .done = "done",
       .failure = kJobFailed,
       .example = "mervox-cli help-file groups.tab newhints.tab",
       .run = runHelpFile},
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

const std::vector<const CommandOption*>& programOptions() {
  static const std::vector<const CommandOption*> options = {&kAspects,       &kGroups,     &kOutputDir,    &kCheck,
                                                         &kVerboseOption, &kHelpOption, &kVersionOption};
  return options;
}

const Command* findCommand(std::string_view name) {
  for (const Command& command : commands())
    if (name == command.name) return &command;
  return nullptr;
}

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
