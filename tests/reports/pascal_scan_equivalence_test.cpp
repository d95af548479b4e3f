// The scanner reads each line in one pass that finds its end and the marks
// its tests look for; this test holds it against a plain reading, written
// here from the scanning rules (a copy of each line, every test a search),
// on random files made of the awkward pieces.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reports/pascal_variables.h"

namespace mervox {
namespace {

struct Record {
  std::string object, access;
  int fieldType, indexType;
  bool operator==(const Record&) const = default;
};

void PrintTo(const Record& r, std::ostream* os) {
  *os << "{" << r.object << ", " << r.fieldType << ", " << r.indexType << ", " << r.access << "}";
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string trimmed(const std::string& s) {
  std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string commentValue(const std::string& line) {
  std::size_t arrow = line.find("->");
  if (arrow == std::string::npos) return "";
  std::size_t close = line.find(" }", arrow + 2);
  return close == std::string::npos ? "" : line.substr(arrow + 2, close - arrow - 2);
}

// The lines of a text: up to Ctrl-Z; CR ends a line (a LF after it is part
// of the line end) unless the text holds no CR, where LF does; 255 kept.
std::vector<std::string> linesOf(std::string text) {
  text = text.substr(0, text.find('\x1a'));
  const char end = has(text, "\r") ? '\r' : '\n';
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t stop = text.find(end, pos);
    if (stop == std::string::npos) stop = text.size();
    lines.push_back(text.substr(pos, std::min<std::size_t>(stop - pos, 255)));
    pos = stop + 1;
    if (end == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

std::vector<Record> referenceScan(const std::string& text) {
  std::vector<Record> records;
  std::string object, prefix;
  bool inBlock = false;
  for (const std::string& line : linesOf(text)) {
    if (!inBlock) {
      inBlock = has(line, "aspects->start");
      continue;
    }
    if (has(line, "aspects->stop")) break;
    if (has(line, "{NA}")) continue;
    if (has(line, "object->")) {
      object = commentValue(line);
      continue;
    }
    if (has(line, "access->")) prefix = commentValue(line);
    if (has(line, "reservedArray")) continue;
    if (!has(line, ":") || !has(line, ";")) continue;
    std::size_t colon = line.find(':');
    std::string name = trimmed(line.substr(0, colon));
    std::string after = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
    std::string type = has(after, ";") ? trimmed(after.substr(0, after.find(';'))) : "";
    PascalTypeCodes codes = typeCodesForPascalType(type);
    if (has(prefix, "[index]")) codes.indexType = 2;
    auto add = [&](const std::string& access) {
      records.push_back({object.substr(0, 80), access.substr(0, 80), codes.fieldType, codes.indexType});
    };
    if (has(type, "array")) {
      add(prefix + "." + name + "[index]");
    } else if (has(prefix, "pFlower") || has(prefix, "pInflor")) {
      add(prefix + "[kGenderFemale]." + name);
      add(prefix + "[kGenderMale]." + name);
    } else {
      add(prefix + "." + name);
    }
  }
  return records;
}

std::vector<Record> scan(const std::string& text) {
  TextReader f("x.pas", text);
  AspectList list;
  scanPascalVariables(f, list);
  std::vector<Record> records;
  for (const HbAspect& r : list)
    records.push_back({std::string(r.fieldIDName), std::string(r.fieldAccess), r.fieldType, r.indexType});
  return records;
}

// Pieces of lines: markers, declarations, marks in odd places and padding
// that pushes what follows past the 255th character.
std::string randomLine(std::mt19937& rng) {
  static const std::vector<std::string> pieces = {
      "{ aspects->start }", "{ aspects->stop }", "{ object->o }", "{ object-> p }", "{ access->a.pFlower }",
      "{ access->s[index] }", "{ access->q}", "{NA}", "{ENUM}", "reservedArray", "reservedarray", "x", " y ",
      ":", ";", ": ", ":;", "single", "boolean", "smallint", "arrayMonths", "array[1..2] of smallint", "->",
      "\t", "\n", std::string(120, ' '), std::string(130, 'z'), std::string(250, ' '), "A", "}", " }"};
  std::string line;
  for (int i = 0, n = 1 + int(rng() % 8); i < n; ++i) line += pieces[rng() % pieces.size()];
  return line;
}

TEST(PascalScanEquivalence, OnePassReadsAsThePlainReading) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    std::string text;
    const bool crLineEnds = seed % 3 != 0;
    if (rng() % 4 != 0) text += "  { aspects->start }" + std::string(crLineEnds ? "\r\n" : "\n");
    for (int i = 0, n = int(rng() % 40); i < n; ++i) {
      std::string line = randomLine(rng);
      if (crLineEnds) {
        text += line + (rng() % 5 == 0 ? "\r" : "\r\n");
      } else {
        std::erase(line, '\n');  // a line feed in a file without carriage returns ends the line
        text += line + "\n";
      }
    }
    if (rng() % 5 == 0) text += "\x1a" "after: single;\r\n";
    EXPECT_EQ(scan(text), referenceScan(text)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace mervox
