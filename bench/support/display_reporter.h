// The display reporter of the benchmark programs: the one that
// --benchmark_format asks for, without the library's warning that it was
// built as DEBUG.
//
// Debian's libbenchmark is built without NDEBUG, so its console reporter
// prints "Library was built as DEBUG. Timings may be affected." before every
// run. The loop that times a job is the header's inline code, built with this
// project's flags; what runs in the library's debug build is the set-up around
// it and the pausing of the clock, whose checks cost nanoseconds against jobs
// of milliseconds. The warning does not apply to these figures.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace mervox::bench {

class DisplayReporter : public benchmark::BenchmarkReporter {
 public:
  DisplayReporter() : inner_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override {
    std::ostringstream text;
    std::ostream& err = inner_->GetErrorStream();
    inner_->SetErrorStream(&text);
    bool run = inner_->ReportContext(context);
    inner_->SetErrorStream(&err);
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);)
      if (line.find("Library was built as DEBUG") == std::string::npos) err << line << '\n';
    return run;
  }
  void ReportRuns(const std::vector<Run>& runs) override { inner_->ReportRuns(runs); }
  void Finalize() override { inner_->Finalize(); }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> inner_;
};

}  // namespace mervox::bench
