// The three hints jobs over generated data sets of several sizes, against the
// floor of reading the inputs and writing as many bytes with plain buffered I/O.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <optional>

#include "app/session.h"
#include "hints/component_hints.h"
#include "hints/help_file.h"
#include "hints/hints_merge.h"
#include "support/dataset.h"

namespace mervox::bench {
namespace {

// Times each hints job from end to end at several data set sizes, with a plain I/O benchmark to
// compare against. A benchmark gets its data set from dataset(), and runJob then runs the job in a
// new Session per iteration, with dialogs answered from a map of roles to paths. The data sets are
// shared by the benchmarks, so files that one job writes stay in place for the next.
class QuietStatus : public StatusSink {
 public:
  void setStatus(const std::string&) override {}
};

class NoMessages : public MessageWindow {
 public:
  void show(const std::string&, const std::string&) override {}
};

// Answers each dialog of a job with the path given for its role.
class RoleChooser : public FileChooser {
 public:
  // A role without a path makes at() throw std::out_of_range, so a map must cover every dialog its
  // job opens.
  std::optional<std::string> choose(FileRole role, const OpenDialogState&) override { return paths.at(role); }
  bool honoursDefaults() const override { return false; }
  bool movesCurrentDirectory() const override { return false; }
  std::map<FileRole, std::string> paths;
};

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count, so each size is written once and kept. References into a std::map stay valid when other
// sizes are added.
const DatasetFiles& dataset(std::size_t aspects) {
  static std::map<std::size_t, DatasetFiles> made;
  auto it = made.find(aspects);
  if (it != made.end()) return it->second;
  std::string dir = (std::filesystem::temp_directory_path() / ("mervox-bench-hints-" + std::to_string(aspects))).string();
  // The folder name depends only on the size, such as mervox-bench-hints-4000, so leftovers of an
  // earlier run are cleared first.
  std::filesystem::remove_all(dir);
  return made.emplace(aspects, writeDataset(dir, aspects)).first->second;
}

void runJob(benchmark::State& state, void (*job)(Session&), std::map<FileRole, std::string> paths,
            const std::string& output) {
  QuietStatus status;
  NoMessages messages;
  RoleChooser chooser;
  chooser.paths = std::move(paths);
  for (auto _ : state) {
    // Building the session is part of the measured time.
    Session session(status, chooser, messages, diskFiles(), {}, {});
    job(session);
  }
  state.counters["outputBytes"] = static_cast<double>(std::filesystem::file_size(output));
}

void BM_ComponentHints(benchmark::State& state) {
  const DatasetFiles& d = dataset(static_cast<std::size_t>(state.range(0)));
  // controls is both input and output here, so later iterations read what the previous one wrote.
  runJob(state, generateComponentsList,
         {{FileRole::componentSource, d.formsDir}, {FileRole::componentHints, d.controls}}, d.controls);
}

void BM_MergeHints(benchmark::State& state) {
  const DatasetFiles& d = dataset(static_cast<std::size_t>(state.range(0)));
  runJob(state, mergeTwoAspectHintFiles, {{FileRole::mergeAspects, d.aspects}, {FileRole::mergeHints, d.hints}},
         d.dir + "newhints.tab");
}

void BM_HelpFile(benchmark::State& state) {
  const DatasetFiles& d = dataset(static_cast<std::size_t>(state.range(0)));
  runJob(state, generateAspectsHelpFile, {{FileRole::helpGroups, d.groups}, {FileRole::helpHints, d.hints}},
         d.dir + "asphelp.rtf");
}

void BM_IoFloor(benchmark::State& state) {
  const DatasetFiles& d = dataset(static_cast<std::size_t>(state.range(0)));
  std::string scratch = (std::filesystem::temp_directory_path() / "mervox-bench-hints-floor").string();
  std::filesystem::create_directories(scratch);
  for (auto _ : state) benchmark::DoNotOptimize(ioFloor(d.dir, d.inputBytes, scratch));
}

// Sizes grow fourfold per step, so a linear job should take about four times as long at each.
BENCHMARK(BM_ComponentHints)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeHints)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFile)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IoFloor)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mervox::bench

BENCHMARK_MAIN();
