/*
 * Generates the benchmark's input files from nothing but the number of aspects, and measures plain
 * file traffic for comparison. Every variation comes from a remainder of the aspect number n, so
 * equal sizes give equal contents. writeDataset goes through the object kinds once, writing the
 * aspects and hints rows while it collects the ids and the Pascal lines; groups.tab, the Pascal
 * sources and the forms follow from those. ioFloor and totalBytes work on finished files,
 * whichever data set they belong to.
 */
#include "support/dataset.h"

#include "aspects/bounded_list.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace mervox::bench {
namespace {

struct ObjectKind {
  const char* prefix;  // fieldIDName prefix, decides the object type
  const char* access;  // access prefix of the Pascal declarations
  const char* object;  // object comment and the words of names and hints
  const char* source;  // which Pascal source declares it
  int share;           // parts in 100
};

// The soil patch comes first and is big enough for its three parts at 1,000 aspects.
const ObjectKind kKinds[] = {
    {"kSoilPatch", "soilPatch.layers", "soil patch", "uhrecs", 32},
    {"kWeather", "weather.stateOfDay", "weather", "uhrecs", 10},
    {"kPlant", "plant.development", "plant", "uhrecs", 33},
    {"kPlantZZDraw", "drawingPlant.params", "drawing plant", "uhsketch", 15},
    {"kGarden", "garden.options", "garden", "uhsack", 5},
    {"kBag", "bag.contents", "bag", "uhsack", 5},
};

// A declared Pascal type and the field and index type codes it stands for.
struct DeclaredType {
  const char* pascal;
  int fieldType;
  int indexType;
  bool array;  // its access ends in "[index]"
};

// Picked by n % 8. Pascal declarations are written for even n only, so just entries 0, 2, 4 and 6
// appear as declared types; the odd entries supply type codes to aspects.tab alone.
const DeclaredType kTypes[] = {
    {"single", 1, 1, false},          {"smallint", 2, 1, false},    {"arraySoilLayers", 1, 2, true},
    {"boolean", 8, 1, false},         {"arrayMonths", 1, 3, true},  {"single", 1, 1, false},
    {"smallint {ENUM}", 11, 1, false}, {"TColorRef", 7, 1, false},
};

// Picked by n % 12; the repeated values make types 1 and 2 more frequent than the others.
constexpr int kTransferTypes[] = {1, 2, 2, 2, 3, 4, 5, 6, 7, 100, 2, 1};

std::string number(std::size_t n) { return std::to_string(n); }

// A text file written with CR LF line ends.
class LineFile {
 public:
  // Binary mode keeps the C library from translating the line ends that put() writes itself. If
  // opening fails the constructor throws, so the destructor does not run on a null handle.
  explicit LineFile(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) throw std::runtime_error("cannot create " + path);
  }
  ~LineFile() { std::fclose(file_); }
  // The object owns its handle; a copy would close it a second time.
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;
  void put(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fwrite("\r\n", 1, 2, file_);
  }

 private:
  std::string path_;
  std::FILE* file_;
};

// Returns ten columns with a leading tab, ready to append to a row. For n = 1003 and key 2 they
// are 2, 22, 21, -1, 0, 0.0, 3.125, 1E3, 0.0012345 and 2.
std::string extraSet(std::size_t n, int key) {
  std::string k = std::to_string(key);
  return "\t" + k + "\t" + std::to_string(20 + key) + "\t21\t-1\t0\t0.0\t" + number(n % 1000) +
         ".125\t1E3\t0.0012345\t" + k;
}

std::string aspectRow(const ObjectKind& kind, std::size_t n, const std::string& id, const std::string& access) {
  const DeclaredType& type = kTypes[n % std::size(kTypes)];
  // In every 32 rows, rows 6 and 22 get field type 3 and row 14 gets index type 7. All three have
  // n % 8 == 6, and their declaration keeps the Pascal type of kTypes, so the two sides disagree
  // on purpose-made rows.
  int fieldType = n % 16 == 6 ? 3 : type.fieldType;
  int indexType = n % 32 == 14 ? 7 : type.indexType;
  std::string row = id + "\t\"Value " + number(n) + " of the " + kind.object + "'s state\"\t" +
                    std::to_string(fieldType) + "\t" + std::to_string(indexType) + "\t10\t11\t12\t-1\t" +
                    (n % 2 ? "MIN" : "0") + "\tMAX\t" + number(n % 90) + ".25\tPI*2\t" + number(n % 40) + "\t" +
                    (n % 5 == 0 ? "-1" : "0") + "\t" + (n % 2 ? "TRUE" : "FALSE") + "\t" +
                    (n % 3 ? "FALSE" : "TRUE") + "\t" + access + "\t" +
                    std::to_string(kTransferTypes[n % std::size(kTransferTypes)]);
  // Zero to three sets follow the 18 fixed columns. A lone 0 ends the row when there are fewer
  // than three: n = 6 gives two sets and a 0, n = 7 gives three sets and no 0.
  int sets = static_cast<int>(n % 4);
  for (int s = 1; s <= sets; ++s) row += extraSet(n, s);
  if (sets < 3) row += "\t0";
  return row;
}

void writePascalSource(const std::string& path, const std::string& unit, const std::vector<std::string>& block) {
  LineFile pas(path);
  pas.put("unit " + unit + ";");
  for (const char* line : {"", "interface", "", "uses uhfacet;", "", "type", "  { aspects->start }"}) pas.put(line);
  for (const auto& line : block) pas.put(line);
  for (const char* line : {"  { aspects->stop }", "", "implementation", "", "end."}) pas.put(line);
}

void writeForms(DatasetFiles& files, std::size_t components) {
  const char* classes[] = {"TButton", "TCheckBox", "TComboBox", "TEdit", "TListBox", "TPanel", "TSpinEdit", "TBitBtn"};
  LineFile controls(files.controls);
  controls.put("form\ttype\tname\tshortHint\tlongHint");
  // Cuts the components into units of 200: 450 of them give three forms with 200, 200 and 50. With
  // none, controls.tab holds its header only.
  for (std::size_t f = 0; f * 200 < components; ++f) {
    std::string form = "TForm" + number(f);
    std::string path = files.formsDir + "uform" + number(f) + ".pas";
    files.formUnits.push_back(path);
    LineFile pas(path);
    pas.put("unit uform" + number(f) + ";");
    pas.put("");
    pas.put("interface");
    pas.put("");
    pas.put("uses WinTypes, WinProcs, Classes, Graphics, Forms, Controls, StdCtrls, uhform;");
    pas.put("");
    pas.put("type");
    pas.put("  " + form + " = class(HbForm)");
    for (std::size_t c = f * 200; c < std::min(components, (f + 1) * 200); ++c) {
      std::string cls = classes[c % std::size(classes)];
      pas.put("    control" + number(c) + ": " + cls + ";");
      // Classes repeat every eight components, so the even ones that get a hints row are always a
      // TButton, TComboBox, TListBox or TSpinEdit.
      if (c % 2 == 0)
        controls.put(form + "\t" + cls + "\tcontrol" + number(c) + "\tShort hint " + number(c) +
                     "\tThe long hint of control " + number(c) + ", shown in the status line when the mouse is over it.");
    }
    pas.put("    procedure FormCreate(Sender: TObject);");
    pas.put("  private");
    pas.put("    procedure updateControls;");
    pas.put("  end;");
    pas.put("");
    pas.put("implementation");
    pas.put("");
    pas.put("end.");
  }
}

}  // namespace

DatasetFiles writeDataset(const std::string& dir, std::size_t aspects) {
  DatasetFiles files;
  // dir must not be empty, since back() needs a last character. The paths below are joined by
  // plain concatenation and depend on this slash.
  files.dir = dir.back() == '/' ? dir : dir + "/";
  files.aspects = files.dir + "aspects.tab";
  files.groups = files.dir + "groups.tab";
  files.hints = files.dir + "asphints.tab";
  files.formsDir = files.dir + "forms/";
  files.controls = files.formsDir + "controls.tab";
  files.outputDir = files.dir + "out";
  files.floorFile = files.dir + "floor.out";
  fs::create_directories(files.formsDir);
  fs::create_directories(files.outputDir);

  // These stay open until the function returns; the last buffered lines reach the disk when the
  // destructors close them.
  LineFile tab(files.aspects), groups(files.groups), hints(files.hints);
  tab.put("fieldID\tname\tfieldType\tindexType\tunit1\tunit2\tunit3\tunit4\tbound1\tbound2\tbound3\tbound4\tcode\t"
          "extra\tflag1\tflag2\taccess\ttransfer\tkey1");
  groups.put("Group\tFieldID\tOrder");
  hints.put("FieldID\tname\thint");
  // Kinds that name the same source add to one block, in the order of kKinds: uhrecs collects
  // three records, uhsack two.
  std::map<std::string, std::vector<std::string>> blocks;  // source -> lines of its aspect block
  std::vector<std::string> ids;
  std::size_t start = 0;
  for (const ObjectKind& kind : kKinds) {
    std::size_t count = aspects * static_cast<std::size_t>(kind.share) / 100;
    // The shares are rounded down, so the last kind takes whatever is left. For 1,010 aspects the
    // first five get 323, 101, 333, 151 and 50, and the bag gets 52.
    if (&kind == &kKinds[std::size(kKinds) - 1]) count = aspects - start;
    auto& block = blocks[kind.source];
    block.push_back("  { object->" + std::string(kind.object) + " }");
    block.push_back("  " + std::string(kind.prefix).substr(1) + "Record = record");
    block.push_back("    { access->" + std::string(kind.access) + " }");
    for (std::size_t n = start; n < start + count; ++n) {
      const DeclaredType& type = kTypes[n % std::size(kTypes)];
      std::string field = "value" + number(n) + (n % 7 == 3 ? "_kg" : "");
      // The _kg suffix goes into both field and id, _m_s into the id alone: n = 31 gives
      // value31_kg and kSoilPatchValue31_kg_m_s.
      std::string id = std::string(kind.prefix) + "Value" + number(n) + (n % 7 == 3 ? "_kg" : "") +
                       (n % 13 == 5 ? "_m_s" : "");
      // Now and then an aspect whose name before its only underscore is the
      // one before it: both match the same groups rows.
      if (n % 61 == 30 && (n - 1) % 13 != 5) id = std::string(kind.prefix) + "Value" + number(n - 1) + "_g";
      // n runs on across the kinds without restarting, so ids[n] is the id of aspect n; the groups
      // loop counts on that.
      ids.push_back(id);
      tab.put(aspectRow(kind, n, id, std::string(kind.access) + "." + field + (type.array ? "[index]" : "")));
      hints.put(id + "\tValue " + number(n) + " of the " + kind.object + "\tThe value " + number(n) + " of the " +
                kind.object + ", as the model computes it each day; see the " + kind.object + " window.");
      if (n % 2 == 0)
        block.push_back("    " + field + ": " + type.pascal + ";");
      else
        block.push_back("    spare" + number(n) + ": single;");
      // n % 10 == 4 is always even, so this line comes right after a matching declaration.
      if (n % 10 == 4) block.push_back("    note" + number(n) + ": single; {NA}");
    }
    block.push_back("    end;");
    start += count;
  }
  for (std::size_t n = 0; n < ids.size(); ++n) {
    std::string id = ids[n];
    // The two cases cannot meet, as n ends in 9 in one and in 7 in the other. Row 7 repeats the id
    // of row 6, leaving aspect 7 without a row of its own; both rows fall in the same group.
    if (n % 40 == 9) id = "kPlantStale" + number(n);
    else if (n % 50 == 7) id = ids[n - 1];
    groups.put("Group " + number(n / 40) + "\t" + id + "\t" + number(n % 40 + 1));
  }
  // The list is spelled out because going through the map would put uhsack before uhsketch, and
  // runAspectReport picks the sources by position.
  for (const char* source : {"uhrecs", "uhsketch", "uhsack"}) {
    std::string path = files.dir + source + ".pas";
    files.pascalSources.push_back(path);
    writePascalSource(path, source, blocks[source]);
  }
  // controls.tab is read from its first line on, the header as a row: one
  // component fewer than the list holds leaves room for it.
  writeForms(files, std::min(aspects, kListCapacity - 1));
  return files;
}

std::size_t ioFloor(const std::vector<std::string>& inputs, std::size_t outputBytes, const std::string& outputPath) {
  static char buffer[65536];
  // Only the length and last byte of each chunk are added, which keeps the arithmetic small beside
  // the reading.
  std::size_t sum = 0;
  for (const auto& path : inputs) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) throw std::runtime_error("cannot open " + path);
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) sum += n + static_cast<unsigned char>(buffer[n - 1]);
    std::fclose(in);
  }
  // The buffer served the reads, so it is filled only after them.
  std::fill(std::begin(buffer), std::end(buffer), 'x');
  std::FILE* out = std::fopen(outputPath.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot create " + outputPath);
  // 150,000 bytes go out as 65,536, 65,536 and 18,928; zero bytes still create an empty file.
  for (std::size_t left = outputBytes; left > 0;) {
    std::size_t n = std::min(left, sizeof buffer);
    std::fwrite(buffer, 1, n, out);
    left -= n;
  }
  std::fclose(out);
  return sum;
}

// file_size throws for a file that does not exist, so outputs can be measured only once they are
// written. An empty list gives 0.
std::size_t totalBytes(const std::vector<std::string>& files) {
  std::size_t bytes = 0;
  for (const auto& path : files) bytes += static_cast<std::size_t>(fs::file_size(path));
  return bytes;
}

}  // namespace mervox::bench
