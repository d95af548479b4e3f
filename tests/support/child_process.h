// Child processes for the tests, on POSIX and on Windows alike: a program and
// its arguments as words, never a shell line, so that the same test runs the
// same mervox-cli on both systems.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mervox::test {

struct CommandResult {
  int status = -1;  // the exit status; -1 when the child did not exit (a signal)
  int signal = 0;   // POSIX: the signal that ended the child
  std::string out;
  std::string err;
};

struct ChildOptions {
  // Variables set for the child, beside those that it inherits.
  std::vector<std::pair<std::string, std::string>> set = {};
  // Variables that the child does not inherit.
  std::vector<std::string> unset = {};
  // A file for stdin; none: the null device (the child gets no input).
  std::string input = {};
  // A file that stdout goes to (/dev/full, say); none: captured in the result.
  std::string output = {};
  // POSIX: the user (and the group of the same number) that the child runs
  // as, once its files are open; -1: this process's.
  int uid = -1;
};

// Runs program (a path, or a name that PATH finds) with arguments in dir;
// waits for it and gives its exit status and what it wrote.
CommandResult runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& dir,
                         const ChildOptions& options = {});

// The words of a text, split at blanks; '...' or "..." keeps blanks (and the
// other quote) inside one word: "--aspects 'a b.tab'" is two words. No other
// character has a meaning: no variables, escapes or redirections.
std::vector<std::string> words(const std::string& text);

// The built mervox-cli.
std::string cliPath();
// Runs the built mervox-cli with the words of arguments in dir.
CommandResult runCli(const std::string& arguments, const std::string& dir, const ChildOptions& options = {});

}  // namespace mervox::test
