// A benchmark loop that times two things in each iteration: the measured run
// (the benchmark's own time) and, with the benchmark's clock paused, the
// reference it is compared against, so that both see the same machine load.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "display_reporter.h"

namespace mervox::bench {

struct PairedSeconds {
  double measured = 0;
  double reference = 0;
};

template <typename Measured, typename Reference>
PairedSeconds timePaired(benchmark::State& state, Measured measured, Reference reference) {
  using Clock = std::chrono::steady_clock;
  auto secondsSince = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  PairedSeconds seconds;
  for (auto _ : state) {
    auto start = Clock::now();
    measured();
    seconds.measured += secondsSince(start);
    state.PauseTiming();
    start = Clock::now();
    reference();
    seconds.reference += secondsSince(start);
    state.ResumeTiming();
  }
  return seconds;
}

// Counters: referenceName (the reference's milliseconds per run) and "ratio"
// (measured time over reference time).
inline void reportPaired(benchmark::State& state, const PairedSeconds& seconds, const std::string& referenceName) {
  state.counters[referenceName] = seconds.reference * 1e3 / static_cast<double>(state.iterations());
  state.counters["ratio"] = seconds.measured / seconds.reference;
}

// Registers fn(state, arg) under name at each size, timed in milliseconds.
template <typename Arg, typename... Sizes>
void registerAtSizes(const std::string& name, void (*fn)(benchmark::State&, Arg), Arg arg, Sizes... sizes) {
  auto* b = benchmark::RegisterBenchmark(name.c_str(), fn, arg);
  (b->Arg(static_cast<long>(sizes)), ...);
  b->Unit(benchmark::kMillisecond);
}

// Takes the benchmark flags out of argv; false (after a message) on an unknown one.
inline bool startBenchmarks(int* argc, char** argv) {
  benchmark::Initialize(argc, argv);
  return !benchmark::ReportUnrecognizedArguments(*argc, argv);
}

// Runs the registered benchmarks that the flags select; the exit status.
inline int runBenchmarks() {
  DisplayReporter display;
  benchmark::RunSpecifiedBenchmarks(&display);
  benchmark::Shutdown();
  return 0;
}

}  // namespace mervox::bench
