/*
 * Rewrites the words of a command line in one pass from left to right, looking up each long option
 * by its name or a beginning of it. Words it can't match stay in place, and usage errors are
 * thrown.
 */
#include "cli/long_options.h"

#include "cli/job_run.h"

namespace mervox::cli {
namespace {

// The option that name is, or is the only one to begin; nullptr for none.
const CommandOption* optionNamed(const std::string& name, const std::vector<const CommandOption*>& options) {
  std::vector<const CommandOption*> begun;
  for (const CommandOption* option : options) {
    // An exact name wins at once, even when it also begins longer names.
    if (name == option->name) return option;
    if (std::string_view(option->name).starts_with(name)) begun.push_back(option);
  }
  if (begun.size() <= 1) return begun.empty() ? nullptr : begun.front();
  std::string message = "option '--" + name + "' is ambiguous; possibilities:";
  for (const CommandOption* option : begun) message += std::string(" '--") + option->name + "'";
  throw UsageError(message);
}

}  // namespace

std::vector<std::string> spellOutLongOptions(std::vector<std::string> words,
                                             const std::vector<const CommandOption*>& options, bool untilOperand) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A copy, because words[i] is overwritten and the insertion may move the elements while word
    // is still read.
    const std::string word = words[i];
    if (word == "--" || (untilOperand && (word.size() < 2 || word[0] != '-'))) break;
    if (!word.starts_with("--")) continue;
    const std::size_t equals = word.find('=');
    // Without "=" the count is npos - 2, which still reaches the end of the word.
    const std::string name = word.substr(2, equals - 2);
    const CommandOption* option = name.empty() ? nullptr : optionNamed(name, options);
    if (option == nullptr) continue;
    words[i] = std::string("--") + option->name;
    if (equals != std::string::npos) {
      if (option->value == ValueKind::none)
        throw UsageError(std::string("option '--") + option->name + "' doesn't allow an argument");
      // "--asp=x" becomes "--aspects" and "x"; the step below then passes over "x".
      words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, word.substr(equals + 1));
    }
    if (option->value != ValueKind::none) ++i;  // its value
  }
  return words;
}

}  // namespace mervox::cli
