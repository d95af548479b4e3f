// The code generation job on a full aspects table (16,368 rows, every object
// type, transfer type and number of unit sets), next to the I/O floor of the
// same run: reading the same table and writing the same number of output bytes
// with plain buffered I/O. The "ratio" counter is job time over floor time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/session.h"
#include "aspects/aspects_loader.h"
#include "aspects/bounded_list.h"
#include "codegen/code_generator.h"
#include "support/dataset.h"

namespace fs = std::filesystem;

namespace mervox {
namespace {

class QuietStatus : public StatusSink {
 public:
  void setStatus(const std::string&) override {}
};
class NoDialogs : public FileChooser {
 public:
  std::optional<std::string> choose(FileRole, const OpenDialogState&) override { return std::nullopt; }
};
class NoMessages : public MessageWindow {
 public:
  void show(const std::string&, const std::string&) override {}
};

struct Folders {
  Folders() : root((fs::temp_directory_path() / ("mervox-bench-codegen-" + std::to_string(::getpid()))).string()) {
    for (const char* sub : {"/in", "/out", "/floor"}) fs::create_directories(root + sub);
  }
  ~Folders() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string in() const { return root + "/in"; }
  std::string out() const { return root + "/out"; }
  std::string floor() const { return root + "/floor"; }
  std::string root;
};

const Folders& folders() {
  static Folders f;
  return f;
}

struct Kind {
  const char* prefix;
  const char* access;
  int share;  // rows in 100
};

// Soil patch first and big enough for all three parts, the plant for both.
constexpr Kind kKinds[] = {
    {"kSoilPatch", "soilPatch.layers[index].", 30}, {"kWeather", "weather.params.", 10},
    {"kPlant", "plant.pGeneral.", 35},              {"kPlantZZDraw", "drawingPlant.pDraw.", 15},
    {"kGarden", "garden.options.", 5},              {"kBag", "bag.contents.", 5},
};

constexpr int kTransferTypes[] = {1, 2, 2, 2, 3, 4, 5, 6, 7, 100, 2, 1};

std::string extraSet(std::size_t n, int key) {
  std::string k = std::to_string(key);
  return "\t" + k + "\t" + std::to_string(20 + key) + "\t21\t-1\t0\t0.0\t" + std::to_string(n % 1000) +
         ".125\t1E3\t0.0012345\t" + k;
}

// Writes the table; returns its path.
std::string writeTable(std::size_t rows) {
  std::string path = folders().in() + "/aspects.tab";
  std::ofstream tab(path, std::ios::binary);
  tab << "fieldID\tname\tfieldType\tindexType\tunit1\tunit2\tunit3\tunit4\tbound1\tbound2\tbound3\tbound4\tcode"
         "\textra\tflag1\tflag2\taccess\ttransfer\tkey1\r\n";
  std::size_t n = 0;
  for (const Kind& kind : kKinds) {
    std::size_t count = rows * static_cast<std::size_t>(kind.share) / 100;
    if (&kind == &kKinds[std::size(kKinds) - 1]) count = rows - n;
    for (std::size_t i = 0; i < count; ++i, ++n) {
      std::string field = "temperatureResponseOfValue" + std::to_string(n) + (n % 7 == 3 ? "_degC" : "_kg");
      std::string id = std::string(kind.prefix) + "TemperatureResponse" + std::to_string(n);
      tab << id << "\t\"Temperature response " << n << " of the plant's value\"\t" << 1 + n % 12 << "\t"
          << 1 + n % 7 << "\t10\t11\t12\t-1\t" << (n % 2 ? "MIN" : "0") << "\tMAX\t" << n % 90 << ".25\tPI*2\t"
          << n % 40 << "\t" << (n % 5 == 0 ? "-1" : "0") << "\t" << (n % 2 ? "TRUE" : "FALSE") << "\t"
          << (n % 3 ? "FALSE" : "TRUE") << "\t" << kind.access << field << "\t"
          << kTransferTypes[n % std::size(kTransferTypes)];
      int sets = static_cast<int>(n % 4);
      for (int s = 1; s <= sets; ++s) tab << extraSet(n, s);
      if (sets < 3) tab << "\t0";
      tab << "\r\n";
    }
  }
  return path;
}

// A session over the real disk: aspects.tab beside the pretend program, the units into out.
struct BenchSession {
  QuietStatus status;
  NoDialogs chooser;
  NoMessages messages;
  Session session{status, chooser, messages, diskFiles(), folders().out(), folders().in() + "/mervox"};
};

std::size_t outputBytes() {
  std::size_t bytes = 0;
  for (auto& entry : fs::directory_iterator(folders().out())) bytes += fs::file_size(entry.path());
  return bytes;
}

void BM_GenerateCode(benchmark::State& state) {
  const std::size_t rows = static_cast<std::size_t>(state.range(0));
  writeTable(rows);
  double jobSeconds = 0, floorSeconds = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    BenchSession run;
    auto start = std::chrono::steady_clock::now();
    generateCode(run.session);
    auto middle = std::chrono::steady_clock::now();
    if (run.session.aspectList.size() != rows) state.SkipWithError("table not loaded whole");
    bytes = outputBytes();
    auto floorStart = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(bench::ioFloor(folders().in(), bytes, folders().floor()));
    auto end = std::chrono::steady_clock::now();
    double job = std::chrono::duration<double>(middle - start).count();
    jobSeconds += job;
    floorSeconds += std::chrono::duration<double>(end - floorStart).count();
    state.SetIterationTime(job);
  }
  state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["floor_ms"] = floorSeconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["ratio"] = jobSeconds / floorSeconds;
}

// The load alone, to tell the loader's share of the job from the writers'.
void BM_LoadAspects(benchmark::State& state) {
  const std::size_t rows = static_cast<std::size_t>(state.range(0));
  writeTable(rows);
  for (auto _ : state) {
    BenchSession run;
    loadAspectsFromTabFile(run.session);
    if (run.session.aspectList.size() != rows) state.SkipWithError("table not loaded whole");
  }
}

BENCHMARK(BM_LoadAspects)->Arg(kListCapacity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateCode)->Arg(kListCapacity / 2)->Arg(kListCapacity)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mervox

BENCHMARK_MAIN();
