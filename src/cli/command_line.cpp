#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/help_text.h"
#include "cli/job_run.h"
#include "cli/long_options.h"
#include "cli/nearest_name.h"
#include "textio/paths.h"

namespace mervox::cli {
namespace {

const char* const kHint = "Run 'mervox-cli --help' for more information.\n";

void write(std::FILE* stream, const std::string& text) { std::fwrite(text.data(), 1, text.size(), stream); }

void printUsageError(const std::string& message) {
  write(stderr, "mervox-cli: " + escapeControls(message) + "\n" + kHint);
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
      ->type_name(metavar(option.value))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// Parses words with app, after their long options are spelled out; gives the
// words that app left over, in their order.
std::vector<std::string> parse(CLI::App& app, const std::vector<std::string>& words,
                               const std::vector<const CommandOption*>& options, bool untilOperand) {
  std::vector<std::string> reversed = spellOutLongOptions(words, options, untilOperand);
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

std::string unknownCommand(const std::string& name) {
  std::vector<std::string> names;
  for (const Command& command : commands()) names.push_back(command.name);
  std::string message = "unknown command '" + name + "'";
  if (auto nearest = nearestName(name, names)) message += " (did you mean '" + *nearest + "'?)";
  return message;
}

void checkOperands(const Command& command, const std::vector<std::string>& operands) {
  const std::vector<Operand>& taken = command.operands;
  if (operands.size() > taken.size())
    throw UsageError(std::string(command.name) + ": unexpected argument '" + operands[taken.size()] + "'");
  if (operands.size() < taken.size() && !command.operandsOptional) {
    std::string missing;
    for (std::size_t i = operands.size(); i < taken.size(); ++i)
      missing += std::string(missing.empty() ? "" : " and ") + taken[i].name;
    throw UsageError(std::string(command.name) + ": missing " + missing);
  }
  for (std::size_t i = 0; i < operands.size(); ++i)
    if (operands[i].empty() && taken[i].value != ValueKind::command)
      throw UsageError(std::string(taken[i].name) + " must not be empty");
}

// What the words after the command's name give it; nothing when they ask for
// its help, which is then printed. Options and operands may be interleaved;
// the operands keep their order.
std::optional<Arguments> parseCommand(const Command& command, const std::vector<std::string>& words) {
  CLI::App app{"", command.name};
  app.allow_extras();  // an option the command does not have is left over, and named below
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
  // ended the options is an option that the command does not have.
  if (slots.back()->count() == 0)
    for (const std::string& word : leftOver)
      if (word != "--") throw UsageError(unrecognized(word));
  Arguments arguments;
  for (const CLI::Option* slot : slots)
    if (slot->count() != 0) arguments.operands.push_back(slot->results().front());
  checkOperands(command, arguments.operands);
  for (std::size_t i = 0; i < command.options.size(); ++i) {
    const CommandOption& option = *command.options[i];
    if (given[i]->count() == 0) continue;
    if (&option == &kVerboseOption) {
      arguments.verbose = true;
    } else if (option.value == ValueKind::none) {
      arguments.flags.insert(option.name);
    } else {
      for (const std::string& value : given[i]->results())
        if (value.empty())
          throw UsageError(std::string("option '--") + option.name + "' requires a non-empty " + metavar(option.value));
      arguments.values[option.name] = given[i]->as<std::string>();
    }
  }
  return arguments;
}

}  // namespace

int runHelp(const Arguments& arguments) {
  if (arguments.operands.empty()) {
    write(stdout, programHelp());
    return kDone;
  }
  const Command* command = findCommand(arguments.operands[0]);
  if (command == nullptr) throw UsageError(unknownCommand(arguments.operands[0]));
  write(stdout, commandHelp(*command));
  return kDone;
}

int runCommandLine(int argc, char** argv) {
  const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  try {
    // Before the command: -v, --help, --version. The command's name and every
    // word after it are left over, for the command's own parse.
    CLI::App program{"", "mervox-cli"};
    program.prefix_command();
    program.set_help_flag(namesOf(kHelpOption));
    program.set_version_flag(namesOf(kVersionOption), std::string("mervox-cli ") + MERVOX_VERSION);
    const CLI::Option* verbose = addOption(program, kVerboseOption);
    std::vector<std::string> rest;
    try {
      rest = parse(program, words, leadingOptions(), true);
    } catch (const CLI::CallForHelp&) {
      write(stdout, programHelp());
      return kDone;
    } catch (const CLI::CallForVersion& e) {
      write(stdout, std::string(e.what()) + "\n");
      return kDone;
    }
    const bool ended = !rest.empty() && rest.front() == "--";  // "--" ends the options: a command follows
    if (ended) rest.erase(rest.begin());
    if (rest.empty()) throw UsageError("a command is required");
    if (!ended && rest.front().size() > 1 && rest.front()[0] == '-') throw UsageError(unrecognized(rest.front()));
    const Command* command = findCommand(rest.front());
    if (command == nullptr) throw UsageError(unknownCommand(rest.front()));
    rest.erase(rest.begin());
    std::optional<Arguments> arguments = parseCommand(*command, rest);
    if (!arguments) return kDone;
    arguments->verbose = arguments->verbose || verbose->count() != 0;
    return command->run(*arguments);
  } catch (const UsageError& e) {
    printUsageError(e.what());
    return kUsage;
  }
}

}  // namespace mervox::cli
