#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_arguments.h"
#include "cli/command_table.h"
#include "cli/help_text.h"
#include "cli/job_run.h"
#include "cli/named_paths.h"
#include "cli/nearest_name.h"
#include "cli/option_words.h"
#include "cli/usage_error.h"
#include "textio/paths.h"

namespace mervox::cli {
namespace {

// A command's name that names none: the program's help lists them.
struct UnknownCommand : UsageError {
  explicit UnknownCommand(const std::string& name) : UsageError(messageFor(name)) {}

  static std::string messageFor(const std::string& name) {
    std::vector<std::string> names;
    for (const Command& command : commands()) names.push_back(command.name);
    std::string message = "unknown command '" + name + "'";
    if (auto nearest = nearestName(name, names)) message += " (did you mean '" + *nearest + "'?)";
    return message;
  }
};

void write(std::FILE* stream, const std::string& text) { std::fwrite(text.data(), 1, text.size(), stream); }

// The error, and where to read more: the command's own help once the command
// is known, else the program's.
void printUsageError(const std::string& message, const Command* command) {
  const std::string help = command != nullptr ? std::string("mervox-cli help ") + command->name : "mervox-cli --help";
  write(stderr, "mervox-cli: " + escapeControls(message) + "\nRun '" + help + "' for more information.\n");
}

// "-v,--verbose": the option's names as CLI11 takes them.
std::string namesOf(const CommandOption& option) {
  std::string names = option.shortName != 0 ? std::string{'-', option.shortName, ','} : std::string();
  return names + "--" + option.name;
}

// The table's option as a CLI11 option: a flag, or an option of one value of
// which the last given counts.
CLI::Option* addOption(CLI::App& app, const CommandOption& option) {
  if (option.value == ValueKind::none) return app.add_flag(namesOf(option));
  return app.add_option(namesOf(option))
      ->type_name(metavarOf(option))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// Parses words with app, after their options are checked and spelled out;
// gives the words that app left over, in their order.
std::vector<std::string> parse(CLI::App& app, const std::vector<std::string>& words,
                               const std::vector<const CommandOption*>& options, bool untilOperand) {
  std::vector<std::string> reversed = spellOutOptions(words, options, untilOperand);
  std::reverse(reversed.begin(), reversed.end());  // CLI11 takes the last word first
  try {
    app.parse(reversed);
  } catch (const CLI::Success&) {
    throw;
  } catch (const CLI::ParseError& e) {
    throw UsageError(e.what());
  }
  return app.remaining();
}

std::string unrecognized(const std::string& word) { return "unrecognized option '" + word + "'"; }

// "a, b or c".
std::string listed(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i)
    text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  return text;
}

// A choice option's value is one of its choices; a list's, some of them
// separated by commas.
void checkChoices(const CommandOption& option, const std::string& value) {
  if (option.choices == nullptr) return;
  const std::vector<std::string>& choices = option.choices();
  const std::string named = std::string("option '--") + option.name + "'";
  if (option.value == ValueKind::choice) {
    if (std::find(choices.begin(), choices.end(), value) == choices.end())
      throw UsageError(named + " takes " + listed(choices) + ", not '" + value + "'");
    return;
  }
  std::string_view rest = value;
  while (true) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    const std::string word(rest.substr(0, comma));
    if (word.empty()) throw UsageError(named + " takes names separated by commas, not '" + value + "'");
    if (std::find(choices.begin(), choices.end(), word) == choices.end()) {
      std::string message = named + ": no rule is named '" + word + "'";
      if (auto nearest = nearestName(word, choices)) message += " (did you mean '" + *nearest + "'?)";
      throw UsageError(message);
    }
    if (comma == rest.size()) return;
    rest.remove_prefix(comma + 1);
  }
}

// The operands as many as the command takes, none empty; its options given
// together with the options they need.
void checkLine(const Command& command, const ParsedLine& line) {
  const std::vector<Operand>& taken = command.operands;
  const std::vector<std::string>& operands = line.operands;
  if (operands.size() > taken.size())
    throw UsageError(std::string(command.name) + ": unexpected argument '" + operands[taken.size()] + "'");
  if (operands.size() < taken.size() && !(command.operandsOptional && operands.empty())) {
    if (command.operandsOptional)
      throw UsageError(std::string(command.someOperands) + ", got " + std::to_string(operands.size()));
    std::string missing;
    for (std::size_t i = operands.size(); i < taken.size(); ++i)
      missing += std::string(missing.empty() ? "" : " and ") + taken[i].name;
    throw UsageError(std::string(command.name) + ": missing " + missing);
  }
  for (std::size_t i = 0; i < operands.size(); ++i)
    if (operands[i].empty()) throw UsageError(std::string(taken[i].name) + " must not be empty");
  for (const CommandOption* option : command.options) {
    const bool given = line.flags.count(option) != 0 || line.values.count(option) != 0;
    if (given && option->needs != nullptr && line.flags.count(option->needs) == 0)
      throw UsageError(std::string("option '--") + option->name + "' requires --" + option->needs->name);
    if (auto value = line.values.find(option); value != line.values.end()) checkChoices(*option, value->second);
  }
}

// What the words after the command's name give it; nothing when they ask for
// its help, which is then printed. Options and operands may be interleaved;
// the operands keep their order.
std::optional<ParsedLine> parseCommand(const Command& command, const std::vector<std::string>& words) {
  CLI::App app{"", command.name};
  app.allow_extras();  // what CLI11 cannot place is left over, and named below
  app.set_help_flag(namesOf(kHelpOption));
  std::vector<CLI::Option*> given;
  for (const CommandOption* option : command.options) given.push_back(addOption(app, *option));
  // One slot of one word for each operand, and one more that takes the first
  // operand too many. (CLI11 would read "[a,b]" in a slot of many words as
  // the two operands a and b.)
  std::vector<CLI::Option*> slots;
  for (std::size_t i = 0; i <= command.operands.size(); ++i)
    slots.push_back(app.add_option("operand" + std::to_string(i)));
  std::vector<std::string> leftOver;
  try {
    leftOver = parse(app, words, optionsOf(command), false);
  } catch (const CLI::CallForHelp&) {
    write(stdout, commandHelp(command));
    return std::nullopt;
  }

  // Without an operand too many, every word left over but the "--" that
  // ended the options is an option that the command does not have (which
  // the check of the option words has named already).
  if (slots.back()->count() == 0)
    for (const std::string& word : leftOver)
      if (word != "--") throw UsageError(unrecognized(word));
  ParsedLine line;
  for (const CLI::Option* slot : slots)
    if (slot->count() != 0) line.operands.push_back(slot->results().front());
  for (std::size_t i = 0; i < command.options.size(); ++i) {
    const CommandOption* option = command.options[i];
    if (given[i]->count() == 0) continue;
    if (option->value == ValueKind::none) {
      line.flags.insert(option);
    } else {
      line.values[option] = given[i]->as<std::string>();
    }
  }
  return line;
}

// The help of the command that words begin with; the program's when they are empty.
int printHelpOf(const std::vector<std::string>& words) {
  HelpArguments arguments;
  if (!words.empty()) arguments.command = words.front();
  return runHelp(arguments);
}

}  // namespace

int runHelp(const HelpArguments& arguments) {
  if (arguments.command.empty()) {
    write(stdout, programHelp());
    return kDone;
  }
  const Command* command = findCommand(arguments.command);
  if (command == nullptr) throw UnknownCommand(arguments.command);
  write(stdout, commandHelp(*command));
  return kDone;
}

int runCommandLine(int argc, char** argv) {
  const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  const Command* command = nullptr;
  try {
    // Before the command: -v, --help, --version. The command's name and every
    // word after it are left over, for the command's own parse.
    CLI::App program{"", "mervox-cli"};
    program.prefix_command();
    program.set_help_flag();  // --help is a flag here: --help COMMAND prints the command's help
    program.set_version_flag(namesOf(kVersionOption), std::string("mervox-cli ") + MERVOX_VERSION);
    const CLI::Option* verbose = addOption(program, kVerboseOption);
    const CLI::Option* help = addOption(program, kHelpOption);
    std::vector<std::string> rest;
    try {
      rest = parse(program, words, leadingOptions(), true);
    } catch (const CLI::CallForVersion& e) {
      write(stdout, std::string(e.what()) + "\n");
      return kDone;
    }
    const bool ended = !rest.empty() && rest.front() == "--";  // "--" ends the options: a command follows
    if (ended) rest.erase(rest.begin());
    if (help->count() != 0) return printHelpOf(rest);
    if (rest.empty()) throw UsageError("a command is required");
    if (!ended && rest.front().size() > 1 && rest.front()[0] == '-') throw UsageError(unrecognized(rest.front()));
    const Command* named = findCommand(rest.front());
    if (named == nullptr) throw UnknownCommand(rest.front());
    command = named;
    rest.erase(rest.begin());
    std::optional<ParsedLine> line = parseCommand(*command, rest);
    if (!line) return kDone;
    if (verbose->count() != 0) line->flags.insert(&kVerboseOption);
    checkLine(*command, *line);
    checkNamedPaths(*command, *line);
    return command->run(*line);
  } catch (const UnknownCommand& e) {
    printUsageError(e.what(), nullptr);
    return kUsage;
  } catch (const UsageError& e) {
    printUsageError(e.what(), command);
    return kUsage;
  }
}

}  // namespace mervox::cli
