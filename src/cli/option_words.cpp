/*
 * Normalizes a command line in one pass from left to right: groups of short flags are only
 * checked, while long options are resolved to their full names and parted from an attached value.
 * A word is looked up among the given options, then left, replaced or refused with a UsageError,
 * so the first mistake met ends the pass.
 */
#include "cli/option_words.h"

#include "cli/nearest_name.h"
#include "cli/usage_error.h"

namespace mervox::cli {
namespace {

std::string quotedOption(const CommandOption& option) { return std::string("'--") + option.name + "'"; }

// "unrecognized option '--ouput-dir' (did you mean '--output-dir'?)".
[[noreturn]] void unrecognized(const std::string& word, const std::string& name,
                               const std::vector<const CommandOption*>& options) {
  std::vector<std::string> names;
  for (const CommandOption* option : options) names.push_back(option->name);
  std::string message = "unrecognized option '" + word + "'";
  if (auto nearest = nearestName(name, names)) message += " (did you mean '--" + *nearest + "'?)";
  throw UsageError(message);
}

// The option that name is, or is the only one to begin; nullptr for none.
const CommandOption* optionNamed(const std::string& name, const std::vector<const CommandOption*>& options) {
  std::vector<const CommandOption*> begun;
  for (const CommandOption* option : options) {
    // An exact name wins at once, even when it also begins a longer one: with "out" and "output"
    // both known, "--out" is not ambiguous.
    if (name == option->name) return option;
    if (std::string_view(option->name).starts_with(name)) begun.push_back(option);
  }
  if (begun.size() <= 1) return begun.empty() ? nullptr : begun.front();
  std::string message = "option '--" + name + "' is ambiguous; possibilities:";
  for (const CommandOption* option : begun) message += " " + quotedOption(*option);
  throw UsageError(message);
}

// Each letter of "-vh" is a flag among options. Where one is not, the rest of
// the word is named from it: "-x" of "-vx", all of "-xhints.tab".
void checkShortFlags(const std::string& word, const std::vector<const CommandOption*>& options) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    bool known = false;
    for (const CommandOption* option : options) known = known || option->shortName == word[i];
    if (!known) throw UsageError("unrecognized option '-" + word.substr(i) + "'");
  }
}

}  // namespace

std::vector<std::string> spellOutOptions(std::vector<std::string> words,
                                         const std::vector<const CommandOption*>& options, bool untilOperand) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A copy, since words[i] is overwritten below and the insertion may move the elements while
    // the text after "=" is still needed.
    const std::string word = words[i];
    const bool option = word.size() > 1 && word[0] == '-';
    if (word == "--" || (untilOperand && !option)) break;
    if (!option) continue;
    if (!word.starts_with("--")) {
      checkShortFlags(word, options);
      continue;
    }
    const std::size_t equals = word.find('=');
    // Without "=" the count is npos - 2, which substr cuts down to the rest of the word.
    const std::string name = word.substr(2, equals - 2);
    // An empty name, as in "--=x", would begin every option, so it is not looked up.
    const CommandOption* named = name.empty() ? nullptr : optionNamed(name, options);
    if (named == nullptr) unrecognized(word, name, options);
    words[i] = std::string("--") + named->name;
    if (equals != std::string::npos) {
      if (named->value == ValueKind::none)
        throw UsageError("option " + quotedOption(*named) + " doesn't allow an argument");
      // "--asp=x" becomes "--aspects" "x", with the value at i + 1, just where a separate word
      // would stand.
      words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, word.substr(equals + 1));
    }
    if (named->value == ValueKind::none) continue;
    // Stepping over the value keeps one such as "--" or "-x" from being read as an option.
    ++i;  // its value
    if (i == words.size() || words[i].empty())
      throw UsageError("option " + quotedOption(*named) + " requires an argument");
  }
  return words;
}

}  // namespace mervox::cli
