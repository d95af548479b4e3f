// The model of fpc's limit on a procedure: the registers of each kind of
// generated statement, where a procedure turns from compiling to the early
// warning to rejected, and which procedures a table gives with which
// aspects. (procedure_limits_fpc_test.cpp has fpc compile the edges.)
#include <gtest/gtest.h>

#include "codegen/codegen_fixture.h"
#include "lint/compiled_tables.h"
#include "lint/generated_procedures.h"
#include "lint/procedure_limits.h"

namespace mervox::test {
namespace {

const AspectUnitSet kSets[4] = {};

HbAspect aspectWith(int sets, std::string_view name = "Value", std::string_view access = "bag.icon",
                    std::int16_t transfer = 1) {
  HbAspect aspect;
  aspect.fieldIDName = "kBagX";
  aspect.aspectName = name;
  aspect.fieldAccess = access;
  aspect.unitSets = kSets;
  aspect.unitSetCount = static_cast<std::int16_t>(sets);
  aspect.transferType = transfer;
  return aspect;
}

TEST(ProcedureLimits, AnAspectBlockTakesThirteenAndSixForEachUnitSet) {
  EXPECT_EQ(aspectBlockRegisters(aspectWith(1)), 19u);
  EXPECT_EQ(aspectBlockRegisters(aspectWith(2)), 25u);
  EXPECT_EQ(aspectBlockRegisters(aspectWith(4)), 37u);
  // fpc passes nil for an empty string constant.
  EXPECT_EQ(aspectBlockRegisters(aspectWith(3, "")), 30u);
  EXPECT_EQ(aspectBlockRegisters(aspectWith(3, "", "")), 29u);
}

TEST(ProcedureLimits, ACaseEntryByTransferTypeAndAccess) {
  struct Case {
    std::int16_t transfer;
    const char* access;
    RegisterCount expected;
  };
  const std::vector<Case> cases = {
      {1, "garden.weatherFileName", {6, 6}},
      {1, "garden", {5, 5}},  // the object variable is its own address
      {1, "weatherFileName", {6, 6}},
      {2, "garden.date.dayOfYear", {10, 10}},
      {2, "plant.pFlower[index].numOpen", {11, 11}},
      {2, "soilPatch.layers[INDEX].waterContent_mm", {11, 11}},
      {1, "plant.pFlower[kGenderMale].numOpen", {6, 6}},
      {1, "bag.items['x'].numItems", {6, 6}},
      {1, "soilPatch.layers[kMaxLayers - 1].temperature_degC", {6, 6}},
      {1, "(garden.date).dayOfYear", {6, 6}},
      {1, "garden.next^.date", {7, 7}},
      {3, "plant.pGeneral.tempResponseSCurve", {6, 6}},
      {4, "plant.pGeneral.harvestItemTemplates[index]", {6, 6}},
      {4, "plant.pGeneral.harvestItemTemplates[3]", {5, 5}},
      {5, "drawingPlant.pDraw.leafObject3D", {5, 5}},
      {6, "plant.pGeneral.type", {4, 4}},  // 6 and 7 do not write the access
      {7, "", {5, 5}},
      {100, "plant.name", {0, 0}},
      {8, "plant.name", {0, 0}},  // generation stops there
      // What the text does not tell: bounds.
      {1, "soilPatch.layers[index + 1].waterContent_mm", {6, 6 + 3 * 8}},
      {1, "soilPatch.layers[numLayers].waterContent_mm", {6, 6 + 8}},
      {1, "TFoo(x).y", {6, 6 + 2 * 8}},
      {1, "a..b", {4, 4 + 4 * 8}},
  };
  for (const Case& c : cases) {
    const RegisterCount found = caseEntryRegisters(c.transfer, c.access, "garden");
    EXPECT_EQ(found.least, c.expected.least) << c.transfer << " " << c.access;
    EXPECT_EQ(found.most, c.expected.most) << c.transfer << " " << c.access;
  }
}

// The first n with head + n * each over the count.
std::size_t firstAbove(std::size_t count, std::size_t head, std::size_t each) { return (count - head) / each + 1; }

TEST(ProcedureLimits, AProcedureCompilesThenNearsTheLimitThenIsRejected) {
  CreationProcedureShape shape;
  const HbAspect aspect = aspectWith(4);  // 37 registers
  const std::size_t near = firstAbove(kEarlyWarningRegisters - 1, 0, 37);
  const std::size_t rejected = firstAbove(kMostRegisters, 0, 37);
  EXPECT_EQ(near, 1683u);
  EXPECT_EQ(rejected, 1771u);
  for (std::size_t n = 1; n <= rejected; ++n) {
    shape.addAspect(aspect);
    const ProcedureVerdict expected = n < near       ? ProcedureVerdict::compiles
                                      : n < rejected ? ProcedureVerdict::nearLimit
                                                     : ProcedureVerdict::rejected;
    ASSERT_EQ(shape.verdict(), expected) << n;
  }
  EXPECT_EQ(shape.firstOver(), rejected - 1);
  EXPECT_EQ(shape.registers().least, 1771u * 37);
  EXPECT_TRUE(shape.registers().exact());
}

TEST(ProcedureLimits, WhatTheTextDoesNotTellWarnsEarlyButRejectsOnlyForCertain) {
  // 6 to 30 registers an entry (an index that computes): at its most past the
  // limit long before its least is.
  TransferProcedureShape shape("Plant");
  const HbAspect unclear = aspectWith(1, "Value", "plant.pFlower[index + 1].numOpen");
  std::size_t n = 0;
  while (shape.verdict() != ProcedureVerdict::nearLimit) shape.addAspect(unclear), ++n;
  EXPECT_EQ(n, firstAbove(kEarlyWarningRegisters - 1, 15, 30));
  EXPECT_EQ(shape.firstOver(), n - 1);
  while (shape.verdict() != ProcedureVerdict::rejected) shape.addAspect(unclear), ++n;
  EXPECT_EQ(n, firstAbove(kMostRegisters, 15, 6));
  EXPECT_EQ(shape.firstOver(), n - 1);
  EXPECT_FALSE(shape.registers().exact());
}

std::vector<GeneratedProcedure> proceduresOf(const std::vector<AspectRow>& rows) {
  return generatedProcedures(typedAspects(loadedAspects(aspectsTable(rows))));
}

const GeneratedProcedure& named(const std::vector<GeneratedProcedure>& procedures, const std::string& name) {
  for (const GeneratedProcedure& p : procedures)
    if (p.name == name) return p;
  throw std::runtime_error("no procedure " + name);
}

std::vector<AspectRow> concat(std::vector<std::vector<AspectRow>> parts) {
  std::vector<AspectRow> rows;
  for (auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

TEST(GeneratedProcedures, TheProceduresOfATableWithTheirAspects) {
  // Leading aspects of no type, 200 soil patch aspects, two weather, three more
  // soil patch aspects (offsets 202 to 204), 350 plant aspects, a garden run
  // with a type 100 entry and one that stops generation.
  std::vector<AspectRow> garden = numberedRows("kGardenG", 3);
  garden[1].transfer = 100;
  garden[2].transfer = 9;
  const std::vector<GeneratedProcedure> procedures =
      proceduresOf(concat({numberedRows("kNone", 2), numberedRows("kSoilPatchA", 200), numberedRows("kWeatherW", 2),
                           numberedRows("kSoilPatchB", 3), numberedRows("kPlantP", 350), garden}));
  std::vector<std::pair<std::string, std::size_t>> found;
  for (const GeneratedProcedure& p : procedures) {
    found.emplace_back(p.name, p.aspects);
    EXPECT_EQ(p.verdict, ProcedureVerdict::compiles) << p.name;
    EXPECT_FALSE(p.firstOver) << p.name;
  }
  const std::vector<std::pair<std::string, std::size_t>> expected = {
      {"SoilPatch_directTransferField", 200}, {"Weather_directTransferField", 2}, {"SoilPatch_directTransferField", 3},
      {"Plant_directTransferField", 350},     {"Garden_directTransferField", 3},  {"Bag_createAspects", 0},
      {"Weather_createAspects", 2},           {"Plant_createAspects1", 151},      {"Plant_createAspects2", 150},
      {"DrawingPlant_createAspects", 0},      {"SoilPatch_createAspects1", 151},  {"SoilPatch_createAspects2", 52},
      {"SoilPatch_createAspects3", 0}};
  EXPECT_EQ(found, expected);
  EXPECT_EQ(named(procedures, "Garden_directTransferField").registers.least, 15u + 6);
  EXPECT_EQ(named(procedures, "SoilPatch_createAspects2").registers.least, 52u * 19);
}

TEST(GeneratedProcedures, TheFirstAspectOverIsNamedByItsPlaceInTheList) {
  // Weather aspects of 4 sets after 400 soil patch aspects: part 3 holds 99 of
  // them, the weather procedure 1771, the last of which passes the limit.
  const std::vector<GeneratedProcedure> procedures =
      proceduresOf(concat({numberedRows("kSoilPatchA", 400), [] {
                             std::vector<AspectRow> rows = numberedRows("kWeatherW", 1771);
                             for (AspectRow& row : rows) row.extraSets.assign(3, "5\t1\t2\t3\t4\t0\t1\t2\t3\t9");
                             return rows;
                           }()}));
  const GeneratedProcedure& weather = named(procedures, "Weather_createAspects");
  EXPECT_EQ(weather.verdict, ProcedureVerdict::rejected);
  EXPECT_EQ(weather.firstOver, 400u + 1770);
  EXPECT_EQ(weather.registers.least, 1771u * 37);
  EXPECT_EQ(named(procedures, "SoilPatch_createAspects3").aspects, 99u);
  EXPECT_EQ(named(procedures, "Weather_directTransferField").verdict, ProcedureVerdict::compiles);
}

}  // namespace
}  // namespace mervox::test
