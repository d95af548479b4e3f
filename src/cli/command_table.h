// The commands of mervox-cli, their options and arguments: one table that the
// parser, the help texts and the shell completion are all made from.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "textio/diagnostics.h"

namespace mervox::cli {

// What an option's value or an operand is: what the command line checks it
// for before the job starts, and what a shell completes it with.
enum class ValueKind {
  none,          // a flag, which takes no value
  file,          // an input file: a folder there is a usage error, a missing file the job's to report
  folder,        // an input folder: a file there is a usage error, a missing folder the job's to report
  outputFolder,  // where outputs go: it must be there, and be a folder
  command,       // a command's name
  choice,        // one of the option's choices
  choiceList,    // some of the option's choices, separated by commas
};

struct CommandOption {
  const char* name;            // the long name, without "--"
  char shortName;              // 0: none
  ValueKind value;             // none: a flag
  const char* help;            // "(default: ...)" follows from fallback
  const char* fallback;        // a value option's value when it is not given
  const CommandOption* needs;  // the option without which giving this one is a usage error; nullptr: none
  // A choice option's: what its value is called in the help, and the words it takes.
  const char* valueName = nullptr;
  const std::vector<std::string>& (*choices)() = nullptr;
};

// A flag: given or not. Only flags have a short name.
struct FlagOption : CommandOption {
  constexpr FlagOption(const char* name, char shortName, const char* help, const CommandOption* needs = nullptr)
      : CommandOption{name, shortName, ValueKind::none, help, "", needs} {}
};

// An option with one value; of several, the last counts.
struct ValueOption : CommandOption {
  constexpr ValueOption(const char* name, ValueKind value, const char* help, const char* fallback)
      : CommandOption{name, 0, value, help, fallback, nullptr} {}
};

// An option whose value is one of choices, or (ValueKind::choiceList) some of
// them separated by commas; anything else is a usage error.
struct ChoiceOption : CommandOption {
  constexpr ChoiceOption(const char* name, ValueKind value, const char* valueName,
                         const std::vector<std::string>& (*choices)(), const char* help, const char* fallback)
      : CommandOption{name, 0, value, help, fallback, nullptr, valueName, choices} {}
};

struct Operand {
  const char* name;  // SOURCE_DIR, HINTS_FILE, ...
  ValueKind value;
  const char* help;
  const char* fallback = "";  // the value when no operand is given (only where none or all are given)
};

// What the parser found on the command line for one command.
struct ParsedLine {
  std::map<const CommandOption*, std::string> values;  // the last value of each value option given
  std::set<const CommandOption*> flags;                // the flags given
  std::vector<std::string> operands;                   // in the order given
};

// What a command is, as its help tells it.
struct CommandText {
  const char* name;
  const char* summary;
  bool operandsOptional = false;  // none of the operands, or all of them
  // With more than one optional operand: the usage error when only some are
  // given, before ", got N".
  const char* someOperands = nullptr;
  const char* done = nullptr;     // what exit status 0 means
  const char* failure = nullptr;  // what exit status 1 means; nullptr: it has none
  const char* example = nullptr;  // one command line
  // The kinds of finding that the command reports, which its help lists; nullptr: none.
  const std::vector<const DiagnosticRule*>& (*rules)() = nullptr;
};

struct Command : CommandText {
  std::vector<const CommandOption*> options;  // in usage order; -h comes with every command
  std::vector<Operand> operands;
  // Fills the command's fields from the parse and runs it; the exit status.
  std::function<int(const ParsedLine&)> run;
};

extern const FlagOption kVerboseOption;
extern const FlagOption kHelpOption;
extern const FlagOption kVersionOption;

// The commands in the order the help lists them; "help" is the last.
const std::vector<Command>& commands();
const Command* findCommand(std::string_view name);
// Every option of the commands, in an order that keeps each command's own
// order, then --help and --version: the options that the help lists.
const std::vector<const CommandOption*>& programOptions();
// The options that may stand before the command: -v, --help and --version.
const std::vector<const CommandOption*>& leadingOptions();
// The command's options and -h, which every command takes.
std::vector<const CommandOption*> optionsOf(const Command& command);
// "FILE", "DIR" or "" for a flag.
const char* metavar(ValueKind value);
// What the option's value is called in the help: its own name, or its kind's.
const char* metavarOf(const CommandOption& option);

}  // namespace mervox::cli
