// fpc judges what the linter says of an aspect's texts: the reserved words
// are exactly the candidates that fpc refuses as names, string constants
// compile exactly when their texts are accepted, and for field IDs and
// accesses of each kind, the generated units compile exactly when the
// predicates accept the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "aspects/object_types.h"
#include "codegen/codegen_fixture.h"
#include "lint/compiled_tables.h"
#include "lint/pascal_syntax.h"
#include "textio/text_routines.h"

namespace mervox::test {
namespace {

std::vector<std::string> candidateWords() {
  std::ifstream in(std::string(MERVOX_SOURCE_DIR) + "/tests/lint/fpc_word_candidates.txt");
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') words.push_back(line);
  return words;
}

// A unit with each word where the units have a field ID (a constant's name,
// a case label, an argument) and where an access has a field name (after "."
// and through "with"). Only TValue names a type after the constants, which
// may hide any other.
std::string unitWithNames(const std::vector<std::string>& words) {
  std::string constants, fields, labels, withs;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    constants += "  " + w + " = " + std::to_string(5000 + i) + ";\n";
    fields += "    &" + w + ": TValue;\n";
    labels += "    " + w + ": q(r." + w + ");\n";
    withs += "    q(" + w + ");\n";
  }
  return "unit u;\ninterface\ntype TValue = longint;\nconst\n" + constants +
         "implementation\ntype TR = class(TObject)\n" + fields +
         "  end;\nprocedure q(var x);\n  begin\n  end;\nprocedure p(r: TR);\n  var f: TValue;\n  begin\n  f := " +
         words.front() + ";\n  case f of\n" + labels + "    end;\n  with r do begin\n" + withs +
         "    end;\n  end;\nend.\n";
}

TEST(PascalSyntaxFpc, TheReservedWordsAreTheCandidatesThatFpcRefusesAsNames) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  std::vector<std::string> names, reserved;
  for (const std::string& word : candidateWords()) (isReservedWord(word) ? reserved : names).push_back(word);
  ASSERT_EQ(reserved.size(), 65u) << "every reserved word is a candidate";
  // All the other candidates at once: fpc takes each in every place.
  std::vector<std::string> sources = {unitWithNames(names)};
  for (const std::string& word : reserved) sources.push_back(unitWithNames({word}));
  const std::vector<Compiled> compiled = compileUnits(sources);
  EXPECT_EQ(compiled[0].status, 0) << compiled[0].log;
  for (std::size_t i = 0; i < reserved.size(); ++i)
    EXPECT_NE(compiled[i + 1].status, 0) << reserved[i] << " compiles as a name";
}

TEST(PascalSyntaxFpc, TextsBetweenApostrophesCompileExactlyWhenAccepted) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  const std::vector<std::string> texts = {
      "", "it''s", std::string("a\0b", 3), "\xe9\x7f\xff", "\x01\x1b\t\v\f", "it's", "'''", "a\nb", "a\rb", "a\x1a b"};
  std::vector<std::string> sources;
  std::vector<bool> predicted;
  for (const std::string& text : texts) {
    sources.push_back("unit u;\r\ninterface\r\nconst s = '" + text + "';\r\nimplementation\r\nend.\r\n");
    predicted.push_back(isAcceptedInStringLiteral(text));
  }
  EXPECT_EQ(std::count(predicted.begin(), predicted.end(), true), 5);
  const std::vector<Compiled> compiled = compileUnits(sources);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(compiled[i].status == 0, predicted[i]) << testing::PrintToString(texts[i]) << "\n" << compiled[i].log;
}

// A row of each type whose transfer procedure the interface declares, and
// the case's row: first when it has no object type, else beside the row of
// its type (so that the type stays one run).
std::string tableWith(const AspectRow& row, bool leading) {
  std::vector<AspectRow> rows = {{.id = "kSoilPatchDepth", .access = "soilPatch.params.plowDepth_m"},
                                 {.id = "kWeatherRain", .access = "weather.state.dayLength_hr"},
                                 {.id = "kPlantHeight", .access = "plant.biomassTotal_kg"},
                                 {.id = "kPlantZZDrawColor", .access = "drawingPlant.pDraw.leafColor"},
                                 {.id = "kBagWeight", .access = "bag.contents.totalWeight_kg"}};
  auto typeOf = [](const AspectRow& r) {
    HbAspect aspect;
    aspect.fieldIDName = r.id;
    return objectTypeForAspect(aspect);
  };
  auto at = rows.begin();
  if (!leading)
    while (at != rows.end() && typeOf(*at) != typeOf(row)) ++at;
  rows.insert(at, row);
  return aspectsTable(rows);
}

// Compiles each table and checks fpc against the prediction for it.
void expectFpcAgrees(const std::vector<std::string>& tables, const std::vector<bool>& predicted,
                     const std::vector<std::string>& texts) {
  const std::vector<Compiled> compiled = compileTables(tables);
  for (std::size_t i = 0; i < tables.size(); ++i)
    EXPECT_EQ(compiled[i].status == 0, predicted[i])
        << testing::PrintToString(texts[i]) << (predicted[i] ? " is rejected:\n" + compiled[i].log : " compiles");
}

TEST(PascalSyntaxFpc, FieldIDsCompileExactlyWhenAccepted) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  // A typed field ID is a constant, a case label and a string constant's text.
  const std::vector<std::string> typed = {"kBagTare ", " kBagTare", "kBagTare{x}",   "&kBagTare",  "kBag Tare",
                                          "kBag-Tare", "kBag.Tare", "kBagTar\xe9",   "kBagTare//", "kBagTare\f",
                                          "kBag{Tare", "kBagTare;", "kBagTare{it's}"};
  // A leading one of no type is a constant only.
  const std::vector<std::string> leading = {"&end", "endx", "otherwise_", "end", "until", "Record", "otherwise"};
  std::vector<std::string> tables, texts;
  std::vector<bool> predicted;
  for (const std::string& id : typed) {
    tables.push_back(tableWith({.id = id, .access = "bag.icon"}, false));
    predicted.push_back(isAcceptedIdentifier(id) && isAcceptedInStringLiteral(id));
    texts.push_back(id);
  }
  for (const std::string& id : leading) {
    tables.push_back(tableWith({.id = id}, true));
    predicted.push_back(isAcceptedIdentifier(id));
    texts.push_back(id);
  }
  EXPECT_EQ(std::count(predicted.begin(), predicted.end(), true), 8);
  expectFpcAgrees(tables, predicted, texts);
}

TEST(PascalSyntaxFpc, AccessesCompileExactlyWhenAccepted) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  struct Access {
    std::string id;
    std::string access;
    int transfer = 1;
  };
  const std::vector<Access> accesses = {
      {"kBagX", "bag.contents.numItems"},
      {"kBagX", "bag.items['x'].numItems"},
      {"kBagX", " bag . contents . numItems "},
      {"kBagX", "contents.numItems"},
      {"kBagX", "(bag.icon)"},
      {"kBagX", "bag.items(.'q'.).totalWeight_kg"},
      {"kBagX", "bag.{the icon}icon"},
      {"kBagX", "&bag.&icon"},
      {"kBagX", "bag.items[#120].numItems(*one*)"},
      {"kBagX", "bag.items[Chr(120)].numItems"},
      {"kSoilPatchX", "soilPatch.layers[index].waterContent_mm", 2},
      {"kSoilPatchX", "soilPatch.params.texture[index div 2]", 2},
      {"kSoilPatchX", "soilPatch.layers[kMaxLayers - 1].temperature_degC", 2},
      {"kPlantX", "plant.pGeneral.type", 6},  // not written for types 6 and 7
      {"kBagX", ""},
      {"kBagX", "  "},
      {"kBagX", "bag..icon"},
      {"kBagX", "bag.icon."},
      {"kBagX", "bag.items['x'.numItems"},
      {"kBagX", "bag.items[].numItems"},
      {"kBagX", "bag.contents.type"},
      {"kBagX", "bag.contents.end"},
      {"kBagX", "type"},
      {"kBagX", "bag.icon + 1"},
      {"kBagX", "@bag.icon"},
      {"kBagX", "bag.icon//"},
      {"kBagX", "bag.{icon"},
      {"kBagX", "bag.icon;"},
      {"kBagX", "bag.icon, v"},
      {"kBagX", "bag.ic on"},
      {"kBagX", "bag.icon!"},
      {"kBagX", "bag.items[%1].numItems"},
      {"kBagX", "bag.\vicon\f"},
  };
  std::vector<std::string> tables, texts;
  std::vector<bool> predicted;
  for (const Access& a : accesses) {
    tables.push_back(tableWith({.id = a.id, .access = a.access, .transfer = a.transfer}, false));
    const bool written = a.transfer <= 5;
    predicted.push_back((!written || isAcceptedDesignator(a.access)) &&
                        isAcceptedInStringLiteral(doubleApostrophes(a.access)));
    texts.push_back(a.access);
  }
  EXPECT_EQ(std::count(predicted.begin(), predicted.end(), true), 15);
  expectFpcAgrees(tables, predicted, texts);
}

}  // namespace
}  // namespace mervox::test
