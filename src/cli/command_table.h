// The commands of mervox-cli, their options and arguments: one table that the
// parser, the help texts and the shell completion are all made from.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mervox::cli {

// What the parser found for one command.
struct Arguments {
  bool verbose = false;
  std::map<std::string, std::string, std::less<>> values;  // long option name -> its last value
  std::set<std::string, std::less<>> flags;                // long names of the flags given
  std::vector<std::string> operands;                       // in the order given

  std::string value(std::string_view option, std::string_view fallback) const;
  bool flag(std::string_view option) const { return flags.count(option) != 0; }
};

// What an option's value or an operand is; a shell completes it accordingly.
enum class ValueKind { none, file, folder, command };

struct CommandOption {
  const char* name;  // the long name, without "--"
  char shortName;    // 0: none
  ValueKind value;   // none: a flag
  const char* help;
};

struct Operand {
  const char* name;  // SOURCE_DIR, HINTS_FILE, ...
  ValueKind value;
  const char* help;
};

struct Command {
  const char* name;
  const char* summary;
  std::vector<const CommandOption*> options = {};  // in usage order; -h comes with every command
  std::vector<Operand> operands = {};
  bool operandsOptional = false;  // none of the operands, or all of them
  const char* done = nullptr;     // what exit status 0 means
  const char* failure = nullptr;  // what exit status 1 means; nullptr: it has none
  const char* example = nullptr;  // one command line
  int (*run)(const Arguments&) = nullptr;
};

extern const CommandOption kVerboseOption;
extern const CommandOption kHelpOption;
extern const CommandOption kVersionOption;

// The commands in the order the help lists them; "help" is the last.
const std::vector<Command>& commands();
const Command* findCommand(std::string_view name);
// Every option of every command, and --version, in the order the help lists them.
const std::vector<const CommandOption*>& programOptions();
// The options that may stand before the command: -v, --help and --version.
const std::vector<const CommandOption*>& leadingOptions();
// The command's options and -h, which every command takes.
std::vector<const CommandOption*> optionsOf(const Command& command);
// "FILE", "DIR" or "" for a flag.
const char* metavar(ValueKind value);

// The jobs' commands and help, run with what the parser found.
int runGenerateCode(const Arguments& arguments);
int runAspectReport(const Arguments& arguments);
int runGroupReport(const Arguments& arguments);
int runComponentHints(const Arguments& arguments);
int runMergeHints(const Arguments& arguments);
int runHelpFile(const Arguments& arguments);
int runLint(const Arguments& arguments);
int runHelp(const Arguments& arguments);

}  // namespace mervox::cli
