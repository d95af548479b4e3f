/*
 * Turns a command text into words and runs them with the path of the built program through
 * runProgram, so no shell takes part in reading the text.
 */
#include "support/child_process.h"

namespace mervox::test {

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : text) {
    if (quote != 0) {
      if (c == quote)
        quote = 0;
      else
        word += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      // Set by the quote itself, so '' gives one empty word, while a run of blanks gives none.
      inWord = true;
    } else if (c == ' ') {
      if (inWord) found.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // The last word has no blank after it to end it.
  if (inWord) found.push_back(word);
  return found;
}

std::string cliPath() {
#ifdef _WIN32
  return std::string(MERVOX_BINARY_DIR) + "/src/cli/mervox-cli.exe";
#else
  return std::string(MERVOX_BINARY_DIR) + "/src/cli/mervox-cli";
#endif
}

CommandResult runCli(const std::string& arguments, const std::string& dir, const ChildOptions& options) {
  return runProgram(cliPath(), words(arguments), dir, options);
}

}  // namespace mervox::test
