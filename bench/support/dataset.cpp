#include "support/dataset.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace mervox::bench {
namespace {

struct ObjectKind {
  const char* prefix;   // fieldIDName prefix, decides the object type
  const char* access;   // access prefix of the Pascal declarations
  const char* object;   // object comment
  const char* group;
  const char* source;   // which Pascal source declares it
  int share;            // parts in 100
};

const ObjectKind kKinds[] = {
    {"kBag", "bag.contents", "bag", "Bag", "uhsack", 3},
    {"kWeather", "weather.stateOfDay", "weather", "Weather", "uhrecs", 10},
    {"kPlant", "plant.development", "plant", "Plant development", "uhrecs", 35},
    {"kPlantZZDraw", "drawingPlant.params", "drawing plant", "Plant drawing", "uhsketch", 15},
    {"kSoilPatch", "soilPatch.layers", "soil patch", "Soil", "uhrecs", 32},
    {"kGarden", "garden.options", "garden", "Garden", "uhsack", 5},
};

std::string number(std::size_t n) { return std::to_string(n); }

void put(std::ofstream& out, const std::string& line) { out << line << "\r\n"; }

std::size_t fileSize(const std::string& path) { return static_cast<std::size_t>(fs::file_size(path)); }

}  // namespace

DatasetFiles writeDataset(const std::string& dir, std::size_t aspects) {
  fs::create_directories(dir);
  DatasetFiles files;
  files.dir = dir.back() == '/' ? dir : dir + "/";
  files.aspects = files.dir + "aspects.tab";
  files.groups = files.dir + "groups.tab";
  files.hints = files.dir + "asphints.tab";
  files.uhrecs = files.dir + "uhrecs.pas";
  files.uhsketch = files.dir + "uhsketch.pas";
  files.uhsack = files.dir + "uhsack.pas";
  files.formsDir = files.dir + "forms/";
  files.controls = files.formsDir + "controls.tab";
  fs::create_directories(files.formsDir);

  std::ofstream tab(files.aspects, std::ios::binary), groups(files.groups, std::ios::binary),
      hints(files.hints, std::ios::binary);
  put(tab, "fieldID\tname\tfieldType\tindexType\tunit1\tunit2\tunit3\tunit4\tbound1\tbound2\tbound3\tbound4\tcode\t"
           "extra\tflag1\tflag2\taccess\ttransfer\tkey1");
  put(groups, "group\tfieldID\tcomment");
  put(hints, "FieldID\tname\thint");
  std::map<std::string, std::vector<std::string>> declarations;  // source -> lines
  std::size_t start = 0;
  for (const ObjectKind& kind : kKinds) {
    std::size_t count = aspects * static_cast<std::size_t>(kind.share) / 100;
    if (&kind == &kKinds[std::size(kKinds) - 1]) count = aspects - start;
    auto& lines = declarations[kind.source];
    lines.push_back("  { object->" + std::string(kind.object) + " }");
    lines.push_back("  { access->" + std::string(kind.access) + " }");
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t n = start + i;
      std::string field = "value" + number(n);
      std::string id = std::string(kind.prefix) + "Value" + number(n);
      if (n % 7 == 3) id += "_kg";
      int transfer = static_cast<int>(n % 5 == 4 ? 100 : 1 + n % 3);
      std::string row = id + "\t\"Value " + number(n) + " of the " + kind.object + "'s state\"\t1\t" +
                        (n % 4 == 0 ? "2" : "1") + "\t10\t11\t0\t0\t0\tMAX\t" + number(n % 90) + ".25\tPI*2\t0\t" +
                        number(n % 3) + "\tTRUE\tFALSE\t" + kind.access + "." + field +
                        (n % 4 == 0 ? "[index]" : "") + "\t" + number(transfer) + "\t";
      if (n % 3 == 0) row += "2\t20\t21\t0\t0\t0.5\t100\t1E3\t2.5\t1\t0";
      else row += "0";
      put(tab, row);
      put(groups, std::string(kind.group) + "\t" + id + "\tshown");
      put(hints, id + "\tValue " + number(n) + "\tThe value " + number(n) + " of the " + kind.object +
                     ", as the model computes it each day.");
      if (n % 4 != 1) {
        std::string type = n % 4 == 0 ? "arraySoilLayers" : (n % 11 == 5 ? "smallint" : "single");
        lines.push_back("    " + field + ": " + type + ";");
      }
    }
    lines.push_back("    unmatched" + number(start) + ": single;");
    start += count;
  }
  for (const auto& [source, lines] : declarations) {
    std::ofstream pas(files.dir + source + ".pas", std::ios::binary);
    put(pas, "unit " + source + ";");
    put(pas, "interface");
    put(pas, "type");
    put(pas, "  HbRecord = record");
    put(pas, "  { aspects->start }");
    for (const auto& line : lines) put(pas, line);
    put(pas, "  { aspects->stop }");
    put(pas, "  end;");
    put(pas, "implementation");
    put(pas, "end.");
  }
  for (const char* source : {"uhrecs", "uhsketch", "uhsack"})
    if (!fs::exists(files.dir + source + ".pas")) std::ofstream(files.dir + source + ".pas", std::ios::binary);

  std::ofstream controls(files.controls, std::ios::binary);
  put(controls, "form\ttype\tname\tshortHint\tlongHint");
  const char* classes[] = {"TButton", "TCheckBox", "TComboBox", "TEdit", "TListBox", "TPanel"};
  for (std::size_t f = 0; f * 200 < aspects; ++f) {
    std::string form = "TForm" + number(f);
    std::ofstream pas(files.formsDir + "uform" + number(f) + ".pas", std::ios::binary);
    put(pas, "unit uform" + number(f) + ";");
    put(pas, "interface");
    put(pas, "type");
    put(pas, "  " + form + " = class(HbForm)");
    for (std::size_t c = f * 200; c < std::min(aspects, (f + 1) * 200); ++c) {
      std::string cls = classes[c % std::size(classes)];
      put(pas, "    control" + number(c) + ": " + cls + ";");
      if (c % 2 == 0)
        put(controls, form + "\t" + cls + "\tcontrol" + number(c) + "\tShort hint " + number(c) + "\tThe long hint of control " +
                          number(c) + ".");
    }
    put(pas, "    procedure FormCreate(Sender: TObject);");
    put(pas, "  end;");
    put(pas, "implementation");
    put(pas, "end.");
  }
  tab.close();
  groups.close();
  hints.close();
  controls.close();
  for (auto& entry : fs::recursive_directory_iterator(files.dir))
    if (entry.is_regular_file()) files.inputBytes += fileSize(entry.path().string());
  return files;
}

std::size_t ioFloor(const std::string& inputs, std::size_t outputBytes, const std::string& scratch) {
  std::size_t sum = 0;
  std::vector<char> buffer(65536);
  for (auto& entry : fs::recursive_directory_iterator(inputs)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
      sum += static_cast<std::size_t>(in.gcount()) + static_cast<unsigned char>(buffer[0]);
  }
  std::ofstream out(scratch + "/floor.out", std::ios::binary | std::ios::trunc);
  std::string line(80, 'x');
  line += "\r\n";
  for (std::size_t written = 0; written < outputBytes; written += line.size()) out << line;
  out.close();
  return sum;
}

}  // namespace mervox::bench
