// Every job as a whole mervox-cli process, as a user or a build runs it, next
// to a floor process (io_floor) that reads the job's input files whole and
// writes as many bytes as the job's outputs hold. The two are run alternately,
// on all processors and confined to one, and the table gives for each job the
// medians of the ratios of neighbouring runs: wall time both ways, and the
// CPU time (user + system) of the job over the floor's. It also gives the
// job's peak memory (max RSS) next to the process's baseline (the RSS of
// mervox-cli --version) plus the job's input and output bytes.
//
// Besides the six jobs: generate-code-check (generate-code --check over its own
// units), lint, and lint-vs-check, lint timed next to generate-code --check
// instead of the floor.
//
// Usage: bench_process [--runs N] [--sizes 1000,4000,16368] [--jobs NAME,...]
//                      [--cpu N] [--cli PATH] [--floor PATH] [--out FILE]
// The data sets go to a temporary folder, removed at the end (or to
// $MERVOX_BENCH_DATA, kept). The processes are started by run_child, beside
// this program.
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/dataset.h"

extern char** environ;

namespace fs = std::filesystem;

namespace mervox::bench {
namespace {

// The aspect report's matched pairs hold at most 8,184 pairs: its largest
// data set has 8,000 rows.
constexpr std::size_t kLargestAspectReport = 8000;

struct ProcessJob {
  const char* name;
  std::vector<std::string> (*arguments)(const DatasetFiles&);
  std::vector<std::string> (*inputs)(const DatasetFiles&);
  std::vector<std::string> (*outputs)(const DatasetFiles&);
  std::size_t largestSize;
  // Another mervox-cli command that stands in for the floor process: the
  // row then compares the job with it, run for run.
  std::vector<std::string> (*against)(const DatasetFiles&) = nullptr;
  // The highest exit status of a run that did its work: lint exits with 1
  // when it has findings, as the data sets give it.
  int highestStatus = 0;
};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<std::string> inOutput(const DatasetFiles& d, std::initializer_list<const char*> names) {
  std::vector<std::string> paths;
  for (const char* name : names) paths.push_back(d.outputDir + "/" + name);
  return paths;
}

std::vector<std::string> generateCodeCheck(const DatasetFiles& d) {
  return {"generate-code", "--check", "--aspects", d.aspects, "--output-dir", d.outputDir};
}

std::vector<std::string> unitFiles(const DatasetFiles& d) {
  return inOutput(d, {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas",
                      "ugen_g3.pas"});
}

const ProcessJob kJobs[] = {
    {"generate-code",
     [](const DatasetFiles& d) {
       return std::vector<std::string>{"generate-code", "--aspects", d.aspects, "--output-dir", d.outputDir};
     },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects}; },
     [](const DatasetFiles& d) {
       return inOutput(d, {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas",
                           "ugen_g2.pas", "ugen_g3.pas"});
     },
     0},
    {"aspect-report",
     [](const DatasetFiles& d) {
       return joined({"aspect-report", "--aspects", d.aspects, "--output-dir", d.outputDir}, d.pascalSources);
     },
     [](const DatasetFiles& d) { return joined({d.aspects}, d.pascalSources); },
     [](const DatasetFiles& d) { return inOutput(d, {"asp_rep.txt"}); }, kLargestAspectReport},
    {"group-report",
     [](const DatasetFiles& d) {
       return std::vector<std::string>{"group-report", "--aspects", d.aspects, "--groups", d.groups,
                                       "--output-dir", d.outputDir};
     },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects, d.groups}; },
     [](const DatasetFiles& d) { return inOutput(d, {"asp_grp.txt"}); }, 0},
    {"component-hints",
     [](const DatasetFiles& d) { return std::vector<std::string>{"component-hints", d.formsDir, d.controls}; },
     [](const DatasetFiles& d) { return joined({d.controls}, d.formUnits); },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.controls}; }, 0},
    {"merge-hints",
     [](const DatasetFiles& d) { return std::vector<std::string>{"merge-hints", d.aspects, d.hints}; },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects, d.hints}; },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.dir + "newhints.tab"}; }, 0},
    {"help-file",
     [](const DatasetFiles& d) { return std::vector<std::string>{"help-file", d.groups, d.hints}; },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.groups, d.hints}; },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.dir + "asphelp.rtf"}; }, 0},
    // generate-code --check reads the table and the seven units, and writes nothing.
    {"generate-code-check", generateCodeCheck,
     [](const DatasetFiles& d) { return joined({d.aspects}, unitFiles(d)); },
     [](const DatasetFiles&) { return std::vector<std::string>{}; }, 0},
    {"lint",
     [](const DatasetFiles& d) { return std::vector<std::string>{"lint", "--aspects", d.aspects}; },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects}; },
     [](const DatasetFiles&) { return std::vector<std::string>{}; }, 0, nullptr, 1},
    // Lint next to generate-code --check instead of the floor: its ratios are lint's time over the check's.
    {"lint-vs-check",
     [](const DatasetFiles& d) { return std::vector<std::string>{"lint", "--aspects", d.aspects}; },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects}; },
     [](const DatasetFiles&) { return std::vector<std::string>{}; }, 0, generateCodeCheck, 1},
};

struct Options {
  int runs = 21;
  std::vector<std::size_t> sizes{1000, 4000, 16368};
  std::vector<std::string> jobs;
  int cpu = -1;
  std::string cli = MERVOX_CLI_PATH;
  std::string floor = MERVOX_FLOOR_PATH;
  std::string runChild = MERVOX_RUN_CHILD_PATH;
  std::string out;
};

// What one process took.
struct Run {
  double wallMs = 0;
  double cpuMs = 0;      // user + system
  double maxRssKiB = 0;  // peak resident memory
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs processes through run_child, a small process of its own.
class Spawner {
 public:
  Spawner(const std::string& runChild, const std::string& scratch, int cpu)
      : stderrPath_(scratch + "/stderr.txt"), cpu_(cpu) {
    int requests[2], answers[2];
    if (::pipe2(requests, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0) throw std::runtime_error("cannot make pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, requests[0], 0);
    posix_spawn_file_actions_adddup2(&actions, answers[1], 1);
    char* args[] = {const_cast<char*>(runChild.c_str()), nullptr};
    const int spawned = posix_spawn(&child_, runChild.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(requests[0]);
    ::close(answers[1]);
    if (spawned != 0) throw std::runtime_error("cannot start " + runChild);
    to_ = ::fdopen(requests[1], "w");
    from_ = ::fdopen(answers[0], "r");
  }
  ~Spawner() {
    std::fclose(to_);
    std::fclose(from_);
    ::waitpid(child_, nullptr, 0);
  }

  // Runs argv to its end, on the one processor when confined; raises when it
  // exits with a status above highestStatus.
  Run run(const std::vector<std::string>& argv, bool confined, int highestStatus = 0) {
    std::fprintf(to_, "%d\t%s", confined ? cpu_ : -1, stderrPath_.c_str());
    for (const std::string& a : argv) std::fprintf(to_, "\t%s", a.c_str());
    std::fputc('\n', to_);
    std::fflush(to_);
    int status = -1;
    long rssKiB = 0;
    Run run;
    if (std::fscanf(from_, "%d %lf %lf %ld", &status, &run.wallMs, &run.cpuMs, &rssKiB) != 4)
      throw std::runtime_error("run_child gave no answer");
    run.maxRssKiB = static_cast<double>(rssKiB);
    if (status < 0 || status > highestStatus) {
      std::ifstream err(stderrPath_);
      std::stringstream text;
      text << err.rdbuf();
      throw std::runtime_error(argv[0] + " " + argv[1] + " failed: " + text.str());
    }
    return run;
  }

 private:
  std::string stderrPath_;
  int cpu_;
  pid_t child_ = 0;
  std::FILE* to_ = nullptr;
  std::FILE* from_ = nullptr;
};

std::size_t totalBytes(const std::vector<std::string>& files) {
  std::size_t bytes = 0;
  for (const std::string& path : files) bytes += static_cast<std::size_t>(fs::file_size(path));
  return bytes;
}

struct Row {
  std::string job;
  std::size_t size = 0;
  double wallAll = 0, wallOne = 0, cpu = 0;  // medians of the ratios to the floor
  double jobMs = 0, floorMs = 0, jobCpuMs = 0, floorCpuMs = 0;
  double rssKiB = 0;
  std::size_t inputBytes = 0, outputBytes = 0;
};

// Alternates job and floor runs (each pair in turns of order) and gives the
// medians of the ratios of each pair.
struct Paired {
  double wall = 0, cpu = 0, jobMs = 0, floorMs = 0, jobCpuMs = 0, floorCpuMs = 0, rssKiB = 0;
};

Paired measure(Spawner& spawner, const std::vector<std::string>& job, const std::vector<std::string>& floor,
               int runs, bool confined, int highestStatus) {
  std::vector<double> wall, cpu, jobMs, floorMs, jobCpu, floorCpu, rss;
  for (int i = 0; i < runs; ++i) {
    Run a, b;
    if (i % 2 == 0) {
      a = spawner.run(job, confined, highestStatus);
      b = spawner.run(floor, confined);
    } else {
      b = spawner.run(floor, confined);
      a = spawner.run(job, confined, highestStatus);
    }
    wall.push_back(a.wallMs / b.wallMs);
    cpu.push_back(a.cpuMs / std::max(b.cpuMs, 1e-3));
    jobMs.push_back(a.wallMs);
    floorMs.push_back(b.wallMs);
    jobCpu.push_back(a.cpuMs);
    floorCpu.push_back(b.cpuMs);
    rss.push_back(a.maxRssKiB);
  }
  return {median(wall), median(cpu), median(jobMs), median(floorMs), median(jobCpu), median(floorCpu),
          *std::max_element(rss.begin(), rss.end())};
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--runs") options.runs = std::max(1, std::stoi(value()));
    else if (arg == "--sizes") {
      options.sizes.clear();
      for (const std::string& s : split(value())) options.sizes.push_back(std::stoul(s));
    } else if (arg == "--jobs") options.jobs = split(value());
    else if (arg == "--cpu") options.cpu = std::stoi(value());
    else if (arg == "--cli") options.cli = value();
    else if (arg == "--floor") options.floor = value();
    else if (arg == "--out") options.out = value();
    else throw std::invalid_argument("unknown option " + arg);
  }
  return options;
}

// The last processor that this process may run on.
int lastAllowedProcessor() {
  cpu_set_t set;
  sched_getaffinity(0, sizeof set, &set);
  int last = 0;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &set)) last = c;
  return last;
}

std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string table(const std::vector<Row>& rows, double baselineKiB) {
  std::string t =
      "| job | rows | wall / floor, all processors | wall / floor, one processor | CPU / floor's CPU | job ms | "
      "floor ms | job CPU ms | max RSS MiB | baseline + input + output MiB |\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const Row& r : rows) {
    const double limitKiB = baselineKiB + static_cast<double>(r.inputBytes + r.outputBytes) / 1024;
    t += "| " + r.job + " | " + std::to_string(r.size) + " | " + fixed(r.wallAll, 2) + " | " + fixed(r.wallOne, 2) +
         " | " + fixed(r.cpu, 2) + " | " + fixed(r.jobMs, 2) + " | " + fixed(r.floorMs, 2) + " | " +
         fixed(r.jobCpuMs, 2) + " | " + fixed(r.rssKiB / 1024, 1) + " | " + fixed(limitKiB / 1024, 1) + " |\n";
  }
  t += "\nBaseline (max RSS of `mervox-cli --version`): " + fixed(baselineKiB / 1024, 1) +
       " MiB. Wall and CPU columns: medians of the ratios of neighbouring runs; job and floor ms: medians on all "
       "processors; max RSS: the highest of the job's runs.\n";
  return t;
}

int runBench(const Options& options) {
  const char* kept = std::getenv("MERVOX_BENCH_DATA");
  const bool keep = kept && *kept;
  const std::string root =
      keep ? std::string(kept) : (fs::temp_directory_path() / ("mervox-process-" + std::to_string(::getpid()))).string();
  struct Cleanup {
    std::string root;
    bool keep;
    ~Cleanup() {
      std::error_code ec;
      if (!keep) fs::remove_all(root, ec);
    }
  } cleanup{root, keep};
  fs::create_directories(root);

  Spawner spawner(options.runChild, root, options.cpu >= 0 ? options.cpu : lastAllowedProcessor());
  double baselineKiB = 0;
  for (int i = 0; i < 5; ++i) baselineKiB = std::max(baselineKiB, spawner.run({options.cli, "--version"}, false).maxRssKiB);

  std::map<std::size_t, DatasetFiles> datasets;
  auto dataset = [&](std::size_t size) -> const DatasetFiles& {
    auto it = datasets.find(size);
    if (it == datasets.end()) it = datasets.emplace(size, writeDataset(root + "/" + std::to_string(size), size)).first;
    return it->second;
  };

  std::vector<Row> rows;
  for (const ProcessJob& job : kJobs) {
    if (!options.jobs.empty() && std::find(options.jobs.begin(), options.jobs.end(), job.name) == options.jobs.end())
      continue;
    for (std::size_t size : options.sizes) {
      if (job.largestSize != 0) size = std::min(size, job.largestSize);
      const DatasetFiles& files = dataset(size);
      std::vector<std::string> argv = joined({options.cli}, job.arguments(files));
      // The units that --check compares with are those of the table.
      spawner.run(joined({options.cli}, {"generate-code", "--aspects", files.aspects, "--output-dir", files.outputDir}),
                  false);
      // The first run warms the caches; for the component hints it also
      // turns controls.tab into the job's own output, which every later run
      // rewrites unchanged.
      spawner.run(argv, false, job.highestStatus);
      Row row;
      row.job = job.name;
      row.size = size;
      row.inputBytes = totalBytes(job.inputs(files));
      row.outputBytes = totalBytes(job.outputs(files));
      std::vector<std::string> floor =
          job.against ? joined({options.cli}, job.against(files))
                      : joined({options.floor, files.floorFile, std::to_string(row.outputBytes)}, job.inputs(files));
      spawner.run(floor, false);
      const Paired all = measure(spawner, argv, floor, options.runs, false, job.highestStatus);
      const Paired one = measure(spawner, argv, floor, options.runs, true, job.highestStatus);
      row.wallAll = all.wall;
      row.wallOne = one.wall;
      row.cpu = all.cpu;
      row.jobMs = all.jobMs;
      row.floorMs = all.floorMs;
      row.jobCpuMs = all.jobCpuMs;
      row.floorCpuMs = all.floorCpuMs;
      row.rssKiB = std::max(all.rssKiB, one.rssKiB);
      rows.push_back(row);
      std::fprintf(stderr, "%s %zu: %.2f ms, ratios %.2f / %.2f / %.2f\n", job.name, size, row.jobMs, row.wallAll,
                   row.wallOne, row.cpu);
    }
  }
  const std::string text = table(rows, baselineKiB);
  std::fputs(text.c_str(), stdout);
  if (!options.out.empty()) std::ofstream(options.out) << text;
  return 0;
}

}  // namespace
}  // namespace mervox::bench

int main(int argc, char** argv) {
  try {
    return mervox::bench::runBench(mervox::bench::parseOptions(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_process: %s\n", e.what());
    return 1;
  }
}
