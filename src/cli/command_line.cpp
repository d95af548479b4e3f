#include "cli/command_line.h"

#include <getopt.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/help_text.h"
#include "cli/job_run.h"
#include "cli/nearest_name.h"

namespace mervox::cli {
namespace {

const char* const kHint = "Run 'mervox-cli --help' for more information.\n";
// getopt's own messages begin with argv[0]: there it is the program's name,
// as in every other message, whatever path it was started by.
char programName[] = "mervox-cli";

void write(std::FILE* stream, const std::string& text) { std::fwrite(text.data(), 1, text.size(), stream); }

void printUsageError(const std::string& message) { write(stderr, "mervox-cli: " + message + "\n" + kHint); }

// getopt's view of a list of options. An option with a short name answers to
// it; the others to 256 and up, by their place in the list.
class OptionTable {
 public:
  // mode: the first character of getopt's option string.
  OptionTable(std::vector<const CommandOption*> options, char mode) : options_(std::move(options)) {
    shorts_ += mode;
    for (std::size_t i = 0; i < options_.size(); ++i) {
      const CommandOption& option = *options_[i];
      int code = option.shortName != 0 ? option.shortName : kFirstLongCode + static_cast<int>(i);
      if (option.shortName != 0) shorts_ += option.shortName;
      longs_.push_back({option.name, option.value == ValueKind::none ? no_argument : required_argument, nullptr, code});
    }
    longs_.push_back({nullptr, 0, nullptr, 0});
  }

  // The next option, or -1 at the end; getopt's 1 for an operand and '?'
  // (after its message) for a wrong option give nullptr with that code.
  int next(int argc, char** argv, const CommandOption*& option) const {
    int code = getopt_long(argc, argv, shorts_.c_str(), longs_.data(), nullptr);
    option = nullptr;
    for (std::size_t i = 0; i < options_.size(); ++i) {
      char shortName = options_[i]->shortName;
      if (shortName != 0 ? code == shortName : code == kFirstLongCode + static_cast<int>(i)) option = options_[i];
    }
    return code;
  }

 private:
  static constexpr int kFirstLongCode = 256;
  std::vector<const CommandOption*> options_;
  std::string shorts_;
  std::vector<::option> longs_;  // getopt_long's table
};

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

// args[0] is the command's name, which getopt skips. Operands come back in
// their order (getopt's "-" mode, which also holds when POSIXLY_CORRECT is set).
int parseAndRun(const Command& command, int argc, char** args, bool verbose) {
  args[0] = programName;
  std::vector<const CommandOption*> options = command.options;
  options.push_back(&kHelpOption);
  const OptionTable table(options, '-');
  Arguments arguments;
  arguments.verbose = verbose;
  optind = 0;
  const CommandOption* option = nullptr;
  for (int code; (code = table.next(argc, args, option)) != -1;) {
    if (code == 1) {
      arguments.operands.emplace_back(optarg);
    } else if (option == nullptr) {
      write(stderr, kHint);
      return kUsage;
    } else if (option == &kHelpOption) {
      write(stdout, commandHelp(command));
      return kDone;
    } else if (option == &kVerboseOption) {
      arguments.verbose = true;
    } else if (option->value == ValueKind::none) {
      arguments.flags.insert(option->name);
    } else if (optarg[0] == '\0') {
      throw UsageError(std::string("option '--") + option->name + "' requires a non-empty " + metavar(option->value));
    } else {
      arguments.values[option->name] = optarg;
    }
  }
  for (; optind < argc; ++optind) arguments.operands.emplace_back(args[optind]);
  checkOperands(command, arguments.operands);
  return command.run(arguments);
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
  std::vector<char*> args(argv, argv + argc);
  if (args.empty()) args.push_back(nullptr);
  args[0] = programName;
  args.push_back(nullptr);
  const int count = static_cast<int>(args.size()) - 1;

  // Before the command: -v, --help, --version. "+": stop at the command.
  const OptionTable table({&kVerboseOption, &kHelpOption, &kVersionOption}, '+');
  opterr = 1;
  optind = 0;
  bool verbose = false;
  const CommandOption* option = nullptr;
  for (int code; (code = table.next(count, args.data(), option)) != -1;) {
    if (option == &kVerboseOption) {
      verbose = true;
    } else if (option == &kHelpOption) {
      write(stdout, programHelp());
      return kDone;
    } else if (option == &kVersionOption) {
      write(stdout, std::string("mervox-cli ") + MERVOX_VERSION + "\n");
      return kDone;
    } else {
      write(stderr, kHint);
      return kUsage;
    }
  }
  try {
    if (optind >= count) throw UsageError("a command is required");
    const Command* command = findCommand(args[optind]);
    if (command == nullptr) throw UsageError(unknownCommand(args[optind]));
    return parseAndRun(*command, count - optind, args.data() + optind, verbose);
  } catch (const UsageError& e) {
    printUsageError(e.what());
    return kUsage;
  }
}

}  // namespace mervox::cli
