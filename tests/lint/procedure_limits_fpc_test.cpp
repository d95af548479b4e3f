// fpc compiles the procedures at the model's edges: for a few mixed shapes,
// the most aspects that the model lets through compile, and one more is
// "Procedure too complex" in that procedure.
#include <gtest/gtest.h>

#include <functional>

#include "codegen/codegen_fixture.h"
#include "lint/compiled_tables.h"
#include "lint/generated_procedures.h"

namespace mervox::test {
namespace {

using Rows = std::function<std::vector<AspectRow>(std::size_t n)>;

// The rows of the other types whose transfer procedures the interface declares.
std::vector<AspectRow> others(const std::string& except) {
  std::vector<AspectRow> rows;
  for (const AspectRow& row :
       std::vector<AspectRow>{{.id = "kSoilPatchDepth", .access = "soilPatch.name"},
                              {.id = "kWeatherRain", .access = "weather.params.stationName"},
                              {.id = "kPlantHeight", .access = "plant.name"},
                              {.id = "kPlantZZDrawColor", .access = "drawingPlant.pDraw.leafColor"},
                              {.id = "kBagWeight", .access = "bag.icon"}})
    if (row.id.rfind(except, 0) != 0 || (except == "kPlant" && row.id.rfind("kPlantZZDraw", 0) == 0))
      rows.push_back(row);
  return rows;
}

std::string tableOf(const Rows& rows, std::size_t n, const std::string& type) {
  std::vector<AspectRow> all = rows(n);
  for (const AspectRow& row : others(type)) all.push_back(row);
  return aspectsTable(all);
}

struct Edge {
  std::size_t last;  // the most aspects that the model says compile
  std::string below, above;
};

// The model's edge for the procedure, by bisection over n; at n + 1 the model
// rejects the procedure from its last aspect on.
Edge modelEdge(const Rows& rows, const std::string& type, const std::string& procedure, std::size_t most) {
  auto procedureAt = [&](std::size_t n) {
    for (GeneratedProcedure& p : generatedProcedures(typedAspects(loadedAspects(tableOf(rows, n, type)))))
      if (p.name == procedure) return p;
    throw std::runtime_error("no procedure " + procedure);
  };
  std::size_t low = 1, high = most;  // compiles at low, rejected at high
  EXPECT_NE(procedureAt(low).verdict, ProcedureVerdict::rejected);
  EXPECT_EQ(procedureAt(high).verdict, ProcedureVerdict::rejected);
  while (high - low > 1) {
    const std::size_t middle = (low + high) / 2;
    (procedureAt(middle).verdict == ProcedureVerdict::rejected ? high : low) = middle;
  }
  const GeneratedProcedure over = procedureAt(high);
  EXPECT_EQ(over.firstOver, high - 1);  // the procedure's rows come first
  EXPECT_TRUE(over.registers.exact());
  EXPECT_LE(procedureAt(low).registers.most, kMostRegisters);
  return {low, tableOf(rows, low, type), tableOf(rows, high, type)};
}

void expectFpcAgreesAtTheEdge(const Rows& rows, const std::string& type, const std::string& procedure,
                              const std::string& unit, std::size_t most) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  const Edge edge = modelEdge(rows, type, procedure, most);
  const std::vector<Compiled> compiled = compileTables({edge.below, edge.above});
  EXPECT_EQ(compiled[0].status, 0) << procedure << " with " << edge.last << " aspects:\n" << compiled[0].log;
  EXPECT_NE(compiled[1].status, 0) << procedure << " with " << edge.last + 1 << " aspects compiles";
  EXPECT_NE(compiled[1].log.find(unit + "("), std::string::npos) << compiled[1].log;
  EXPECT_NE(compiled[1].log.find("Fatal: Procedure too complex, it requires too many registers"), std::string::npos)
      << compiled[1].log;
}

TEST(ProcedureLimitsFpc, ACreationProcedureOfMixedAspects) {
  // One to four unit sets, empty names and accesses, apostrophes; only the
  // first aspect has a transfer entry.
  const Rows rows = [](std::size_t n) {
    std::vector<AspectRow> all;
    for (std::size_t i = 0; i < n; ++i) {
      AspectRow row{.id = "kWeatherW" + std::to_string(i),
                    .access = "weather.params.stationName",
                    .transfer = i == 0 ? 1 : 100,
                    .name = i % 3 == 0 ? "" : "it's " + std::to_string(i)};
      if (i % 5 == 1) row.access = "";
      row.extraSets.assign(i % 4, "5\t1\t-2\t3\t32767\t0.001\t-1E10\t0\t3.4E38\t-9");
      all.push_back(row);
    }
    return all;
  };
  expectFpcAgreesAtTheEdge(rows, "kWeather", "Weather_createAspects", "ugen_sky.pas", 4000);
}

using Entries = std::vector<std::pair<std::string, int>>;  // an access and its transfer type

// n rows of one type, their entries taken from entries in turn.
Rows cycled(std::string prefix, Entries entries) {
  return [prefix, entries](std::size_t n) {
    std::vector<AspectRow> all;
    for (std::size_t i = 0; i < n; ++i) {
      const auto& [access, transfer] = entries[i % entries.size()];
      all.push_back({.id = prefix + std::to_string(i), .access = access, .transfer = transfer});
    }
    return all;
  };
}

TEST(ProcedureLimitsFpc, AGardenTransferProcedureOfMixedEntries) {
  const Rows rows = cycled("kGardenG", {{"garden.weatherFileName", 1},
                                        {"garden.date.dayOfYear", 2},
                                        {"weatherFileName", 2},
                                        {"garden.weatherFileName", 100},
                                        {"garden", 1},
                                        {"(date).dayOfYear", 1}});
  expectFpcAgreesAtTheEdge(rows, "kGarden", "Garden_directTransferField", "ugenkeys.pas", 16000);
}

TEST(ProcedureLimitsFpc, APlantTransferProcedureOfEveryTransferType) {
  // The plant's two creation procedures take 301 aspects: the transfer
  // procedure meets the limit first.
  const Rows rows = cycled("kPlantP", {{"plant.pFlower[kGenderFemale].numOpen", 1},
                                       {"plant.pFlower[index].numOpen", 2},
                                       {"plant.pGeneral.tempResponseSCurve", 3},
                                       {"plant.pGeneral.harvestItemTemplates[index]", 4},
                                       {"plant.pGeneral.storageOrganLumping", 6},
                                       {"plant.pGeneral.bundleHarvestItems[index]", 7},
                                       {"plant.name", 100},
                                       {"plant.pGeneral.reserveRatio_frn", 2}});
  expectFpcAgreesAtTheEdge(rows, "kPlant", "Plant_directTransferField", "ugenkeys.pas", 16000);
}

}  // namespace
}  // namespace mervox::test
