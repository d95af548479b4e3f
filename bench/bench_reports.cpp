// The two reports at the largest tables their lists allow, next to the I/O
// floor of the same run: reading the same inputs and writing the same output
// bytes with plain buffered stdio. Each runs at half and at full size, so that
// the growth of the cost with the rows shows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "aspects/bounded_list.h"
#include "reports/aspect_report.h"
#include "reports/group_report.h"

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

// A scratch folder for the generated tables, removed at exit.
const std::string& scratch() {
  static struct Folder {
    Folder() : path((fs::temp_directory_path() / ("mervox-bench-reports-" + std::to_string(::getpid()))).string()) {
      fs::create_directories(path);
    }
    ~Folder() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
    std::string path;
  } folder;
  return folder.path;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  for (const auto& line : lines) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fwrite("\r\n", 1, 2, f);
  }
  std::fclose(f);
}

std::string aspectRow(const std::string& id, int fieldType, int indexType, const std::string& access) {
  return id + "\tThe value of " + id + "\t" + std::to_string(fieldType) + "\t" + std::to_string(indexType) +
         "\t10\t11\t0\t0\t0\tMAX\t0.25\tPI*2\t0\t1\tTRUE\tFALSE\t" + access + "\t1\t0";
}

struct Inputs {
  std::string dir;
  std::vector<std::string> files;  // every input the job reads
};

// aspects.tab with pairs matched aspects and as many unmatched ones; three
// Pascal sources with pairs matching declarations and as many unmatched ones.
// One pair in eight differs in its field type and one in sixteen in both codes.
Inputs aspectReportInputs(std::size_t pairs) {
  Inputs in{scratch() + "/aspect-" + std::to_string(pairs), {}};
  fs::create_directories(in.dir);
  std::vector<std::string> tab{"fieldID\tname\tfieldType\tindexType"};
  std::vector<std::string> sources[3];
  for (auto& s : sources) s = {"unit u;", "interface", "type", "  { aspects->start }", "  { object->plant }"};
  for (std::size_t i = 0; i < pairs; ++i) {
    std::string n = std::to_string(i);
    std::string group = "plant.part" + std::to_string(i / 500);
    auto& source = sources[i % 3];
    if (i % 500 < 3) source.push_back("  { access->" + group + " }");
    tab.push_back(aspectRow("kPlantValue" + n, i % 8 == 0 ? 2 : 1, i % 16 == 0 ? 3 : 1, group + ".value" + n));
    tab.push_back(aspectRow("kPlantSpare" + n, 1, 1, "plant.spare.value" + n));
    source.push_back("    value" + n + ": single;");
    source.push_back("    other" + n + ": smallint;");
  }
  for (auto& s : sources) {
    s.push_back("  { aspects->stop }");
    s.push_back("end.");
  }
  writeLines(in.dir + "/aspects.tab", tab);
  const char* names[] = {"uhrecs.pas", "uhsketch.pas", "uhsack.pas"};
  for (int k = 0; k < 3; ++k) writeLines(in.dir + "/" + names[k], sources[k]);
  in.files = {in.dir + "/aspects.tab", in.dir + "/uhrecs.pas", in.dir + "/uhsketch.pas", in.dir + "/uhsack.pas"};
  return in;
}

// rows aspects and rows groups rows: most match, some by the part before an
// underscore, some twice, some not at all.
Inputs groupReportInputs(std::size_t rows) {
  Inputs in{scratch() + "/group-" + std::to_string(rows), {}};
  fs::create_directories(in.dir + "/output");
  std::vector<std::string> tab{"fieldID\tname\tfieldType\tindexType"};
  std::vector<std::string> groups{"group\tfieldID\tcomment"};
  for (std::size_t i = 0; i < rows; ++i) {
    std::string n = std::to_string(i);
    std::string id = "kPlantValue" + n + (i % 7 == 3 ? "_kg" : "");
    tab.push_back(aspectRow(i % 50 == 7 ? "kPlantValue" + std::to_string(i - 1) + "_m" : id, 1, 1, "plant.v" + n));
    std::string row = i % 40 == 9 ? "kPlantStale" + n : "kPlantValue" + n;
    groups.push_back("Group " + std::to_string(i / 100) + "\t" + row + "\tshown");
  }
  writeLines(in.dir + "/aspects.tab", tab);
  writeLines(in.dir + "/output/groups.tab", groups);
  in.files = {in.dir + "/aspects.tab", in.dir + "/output/groups.tab"};
  return in;
}

// One run of the job on fresh lists, the way a click starts it.
std::unique_ptr<Session> runJob(const Inputs& in, void (*job)(Session&)) {
  static QuietStatus status;
  static NoDialogs chooser;
  static NoMessages messages;
  auto session = std::make_unique<Session>(status, chooser, messages, diskFiles(), in.dir, in.dir + "/mervox");
  job(*session);
  return session;
}

std::string readAll(const std::string& path) {
  std::string bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

struct Case {
  Inputs inputs;
  std::string report;  // the report's bytes, as the job writes them
};

const Case& reportCase(bool aspectReport, std::size_t size) {
  static std::map<std::pair<bool, std::size_t>, Case> cases;
  auto key = std::make_pair(aspectReport, size);
  auto it = cases.find(key);
  if (it != cases.end()) return it->second;
  Case c{aspectReport ? aspectReportInputs(size) : groupReportInputs(size), {}};
  runJob(c.inputs, aspectReport ? generateReport : generateGroupAspectsReport);
  c.report = readAll(c.inputs.dir + (aspectReport ? "/asp_rep.txt" : "/asp_grp.txt"));
  return cases.emplace(key, std::move(c)).first->second;
}

void reportJob(benchmark::State& state, bool aspectReport) {
  const Case& c = reportCase(aspectReport, static_cast<std::size_t>(state.range(0)));
  std::unique_ptr<Session> last;
  for (auto _ : state) {
    last = runJob(c.inputs, aspectReport ? generateReport : generateGroupAspectsReport);
    benchmark::DoNotOptimize(last.get());
  }
  state.counters["rows"] = static_cast<double>(last->aspectList.size() + last->variableList.size() +
                                               last->matchedList.size() + last->groupList.size());
  state.counters["report_bytes"] = static_cast<double>(c.report.size());
}

// Reads the same inputs and writes the same report bytes with stdio.
void ioFloor(benchmark::State& state, bool aspectReport) {
  const Case& c = reportCase(aspectReport, static_cast<std::size_t>(state.range(0)));
  const std::string out = c.inputs.dir + "/floor.txt";
  for (auto _ : state) {
    std::size_t read = 0;
    for (const auto& path : c.inputs.files) read += readAll(path).size();
    std::FILE* f = std::fopen(out.c_str(), "wb");
    std::fwrite(c.report.data(), 1, c.report.size(), f);
    std::fclose(f);
    benchmark::DoNotOptimize(read);
  }
}

void BM_AspectReport(benchmark::State& state) { reportJob(state, true); }
void BM_AspectReportIoFloor(benchmark::State& state) { ioFloor(state, true); }
void BM_GroupReport(benchmark::State& state) { reportJob(state, false); }
void BM_GroupReportIoFloor(benchmark::State& state) { ioFloor(state, false); }

// 8,184 pairs fill matchedList; with as many leftovers on each side the aspect
// and variable lists are full too. The group report fills aspectList and groupList.
constexpr long kMaxPairs = kListCapacity / 2;
constexpr long kMaxRows = kListCapacity;

BENCHMARK(BM_AspectReport)->Arg(kMaxPairs / 2)->Arg(kMaxPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AspectReportIoFloor)->Arg(kMaxPairs / 2)->Arg(kMaxPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupReport)->Arg(kMaxRows / 2)->Arg(kMaxRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupReportIoFloor)->Arg(kMaxRows / 2)->Arg(kMaxRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mervox

BENCHMARK_MAIN();
