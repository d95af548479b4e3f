/*
 * Runs a program with fork and execvp and sends its output to files in a temporary folder, which
 * are read back once the child has ended. The parent builds the argument array before the fork,
 * and the child opens its files, then changes folder, user and environment. With files in place of
 * pipes, a child that writes much never waits for the parent to read.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/child_process.h"
#include "support/test_support.h"

namespace mervox::test {
namespace {

// In the child, before exec: only calls that a child of fork may make, but
// for setenv and unsetenv, which the tests' single thread makes safe.
[[noreturn]] void becomeProgram(const std::string& program, std::vector<char*>& argv, const std::string& dir,
                                const ChildOptions& options, const std::string& out, const std::string& err) {
  const int in = ::open(options.input.empty() ? "/dev/null" : options.input.c_str(), O_RDONLY);
  // Opened before chdir, so a relative path counts from the parent's folder and not from dir.
  const int outFd = ::open((options.output.empty() ? out : options.output).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in < 0 || outFd < 0 || errFd < 0 || ::dup2(in, 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0)
    ::_exit(126);
  if (::chdir(dir.c_str()) != 0) ::_exit(126);
  // The group comes first: once setuid has given up root, setgid would be refused.
  if (options.uid != -1 &&
      (::setgid(static_cast<gid_t>(options.uid)) != 0 || ::setuid(static_cast<uid_t>(options.uid)) != 0))
    ::_exit(125);
  // unset comes after set, so a name in both ends up unset. execvp then searches the PATH that
  // results.
  for (const auto& [name, value] : options.set) ::setenv(name.c_str(), value.c_str(), 1);
  for (const std::string& name : options.unset) ::unsetenv(name.c_str());
  ::execvp(program.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

CommandResult runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& dir,
                         const ChildOptions& options) {
  TempDir capture;
  const std::string out = capture.file("out"), err = capture.file("err");
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers go into the strings of words, which must not change from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  // A failed fork leaves status -1 with signal 0; a child ended by a signal has a signal number
  // beside its -1.
  if (child < 0) return {};
  if (child == 0) becomeProgram(program, argv, dir, options, out, err);
  int raw = 0;
  while (::waitpid(child, &raw, 0) < 0) {
  }
  CommandResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  if (options.output.empty()) result.out = readBytes(out);
  result.err = readBytes(err);
  return result;
}

}  // namespace mervox::test
