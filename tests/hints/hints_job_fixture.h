// Running one hints job over a test folder (in memory unless a disk is asked
// for), answering its two dialogs.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/test_support.h"
#include "textio/error.h"

namespace mervox::test {

struct JobOutcome {
  bool failed = false;
  std::string message;
  std::string file;
  int line = 0;
};

class HintsJobTest : public ::testing::Test {
 protected:
  explicit HintsJobTest(TestFolder::Kind kind = TestFolder::inMemory) : dir(kind), run(dir) {}

  // Runs the job as the window does, asking for both inputs, and answers the
  // two dialogs with first and second.
  template <typename Inputs>
  JobOutcome runJob(void (*job)(Session&, const Inputs&), std::optional<std::string> first,
                    std::optional<std::string> second) {
    run.chooser.answer(std::move(first));
    run.chooser.answer(std::move(second));
    JobOutcome outcome;
    try {
      job(run.session, Inputs{});
    } catch (const Error& e) {
      outcome = {true, e.message(), e.file(), e.line()};
    }
    return outcome;
  }

  TestFolder dir;
  TestSession run;
};

// rows lines of text, each ended by CR LF.
inline std::string repeatedLines(const std::string& line, std::size_t rows) {
  std::string text;
  text.reserve((line.size() + 2) * rows);
  for (std::size_t i = 0; i < rows; ++i) text += line + "\r\n";
  return text;
}

}  // namespace mervox::test
