// The jobs that the benchmarks time, each with the files it reads and writes
// in a data set, and the data sets themselves, written once per run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/record_lists.h"
#include "app/session.h"
#include "support/dataset.h"

namespace mervox::bench {

struct BenchJob {
  const char* name;
  // Runs the job on the data set's files, given as its inputs.
  void (*run)(Session&, RecordLists&, const DatasetFiles&);
  std::vector<std::string> (*inputs)(const DatasetFiles&);
  std::vector<std::string> (*outputs)(const DatasetFiles&);
};

// The six jobs, then the aspects load alone (the part that four of them share).
const std::vector<BenchJob>& benchJobs();
const BenchJob& benchJob(const std::string& name);

// The data set of that many aspects, in a folder under the temporary directory
// that is removed when the program ends (or under $MERVOX_BENCH_DATA, kept).
const DatasetFiles& dataset(std::size_t aspects);

// Runs the job on a fresh session over the real disk with a quiet front end.
// Raises what the job raises, and std::runtime_error when it showed a message.
void runOnDisk(const BenchJob& job, const DatasetFiles& files);

}  // namespace mervox::bench
