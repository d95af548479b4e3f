// The benchmark suite: each of the six jobs (and the aspects load they share)
// on generated data sets of 1,000, 4,000 and 16,368 aspects, on the real disk,
// next to its I/O floor in the same run: reading the job's inputs and writing
// as many bytes as the job wrote, with plain buffered stdio.
//
// Counters: floor_ms (the floor's time per run), ratio (job time over floor
// time) and us_per_aspect (constant from size to size when the job grows
// linearly). At 16,368 aspects the aspect report pairs 8,184 aspects and
// leaves 8,184 on each side (its three lists full), and the group report has
// 16,368 aspects against 16,368 groups rows.
#include <benchmark/benchmark.h>

#include <exception>

#include "aspects/bounded_list.h"
#include "support/bench_jobs.h"
#include "support/paired_timing.h"

namespace mervox::bench {
namespace {

void timeJob(benchmark::State& state, const BenchJob* job) {
  const auto aspects = static_cast<std::size_t>(state.range(0));
  PairedSeconds seconds;
  std::size_t outputBytes = 0;
  try {
    const DatasetFiles& files = dataset(aspects);
    const std::vector<std::string> inputs = job->inputs(files);
    const std::vector<std::string> outputs = job->outputs(files);
    // The first run warms the caches; for the component hints it also turns
    // controls.tab into the job's own output, which every later run rewrites unchanged.
    runOnDisk(*job, files);
    outputBytes = totalBytes(outputs);
    seconds = timePaired(
        state, [&] { runOnDisk(*job, files); },
        [&] { benchmark::DoNotOptimize(ioFloor(inputs, outputBytes, files.floorFile)); });
    if (totalBytes(outputs) != outputBytes) state.SkipWithError("the output changed from run to run");
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  reportPaired(state, seconds, "floor_ms");
  state.counters["us_per_aspect"] =
      seconds.measured * 1e6 / static_cast<double>(state.iterations()) / static_cast<double>(aspects);
  state.counters["output_kB"] = static_cast<double>(outputBytes) / 1e3;
}

}  // namespace
}  // namespace mervox::bench

int main(int argc, char** argv) {
  using namespace mervox::bench;
  if (!startBenchmarks(&argc, argv)) return 1;
  for (const BenchJob& job : benchJobs()) registerAtSizes(job.name, timeJob, &job, 1000, 4000, mervox::kListCapacity);
  return runBenchmarks();
}
