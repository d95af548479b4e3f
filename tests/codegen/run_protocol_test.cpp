// The run and the per-file protocol: status texts, the read-only guard, files
// that cannot be created or written, and errors that stop the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "codegen/codegen_fixture.h"
#include "textio/error.h"

namespace mervox::test {
namespace {

const std::vector<std::string> kAllStatusTexts = {
    "Starting...",
    "Loading aspects from tab file...",
    "Writing constants and transfer fields...",
    "Writing weather aspects...",
    "Writing plant aspects...",
    "Writing drawing plant aspects...",
    "Writing soil aspects...",
    "Finished. Close window to quit.",
};

std::vector<AspectRow> oneOfEach() {
  return {{.id = "kSoilPatchDepth_m"}, {.id = "kWeatherRain_mm"}, {.id = "kPlantHeight_cm"},
          {.id = "kPlantZZDrawLeaf"},  {.id = "kGardenName"},     {.id = "kBagCount"}};
}

// The message of the error that the run raises (empty when it raises none).
std::string runError(CodegenRun& gen, std::string* file = nullptr) {
  try {
    gen.generate();
  } catch (const Error& e) {
    if (file) *file = e.file();
    return e.message();
  }
  return {};
}

TEST(CodegenRunProtocol, StatusTextsInOrderAndSevenUnits) {
  CodegenRun gen(oneOfEach());
  gen.generate();
  EXPECT_EQ(gen.run.status.texts, kAllStatusTexts);
  for (const auto& file : kUnitFiles) EXPECT_TRUE(gen.dir.exists(gen.dir.file(file))) << file;
  EXPECT_TRUE(gen.run.messages.shown.empty());
}

TEST(CodegenRunProtocol, CancelledDialogWritesNothing) {
  CodegenRun gen;  // no aspects.tab beside the program, and the dialog is cancelled
  gen.generate();
  EXPECT_EQ(gen.run.status.texts, std::vector<std::string>{"Starting..."});
  EXPECT_TRUE(gen.dir.list(gen.dir.path()).empty());
}

TEST(CodegenRunProtocol, ReadOnlyUnitsAreSkippedAndTheRunGoesOn) {
  struct Case {
    std::string readOnly;
    std::vector<std::string> notWritten;  // besides the read-only file itself
  };
  const Case cases[] = {
      {"ugenkeys.pas", {}},
      {"ugen_sky.pas", {}},
      {"ugen_g1.pas", {"ugen_g2.pas", "ugen_g3.pas"}},  // the guard on ugen_g1.pas covers all three
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.readOnly);
    CodegenRun gen(oneOfEach());
    std::string path = gen.dir.write(c.readOnly, "old");
    gen.dir.makeReadOnly(path);
    gen.generate();
    ASSERT_EQ(gen.run.messages.shown.size(), 1u);
    EXPECT_EQ(gen.run.messages.shown[0].first, "mervox");
    EXPECT_EQ(gen.run.messages.shown[0].second, "File " + c.readOnly + " is read-only.");
    EXPECT_EQ(gen.dir.read(path), "old");
    EXPECT_EQ(gen.run.status.last(), "Finished. Close window to quit.");
    for (const auto& file : kUnitFiles) {
      if (file == c.readOnly) continue;
      bool skipped = std::find(c.notWritten.begin(), c.notWritten.end(), file) != c.notWritten.end();
      EXPECT_EQ(gen.dir.exists(gen.dir.file(file)), !skipped) << file;
    }
  }
}

TEST(CodegenRunProtocol, UnwritableSecondSoilUnitStopsTheRun) {
  CodegenRun reference(oneOfEach());
  reference.generate();

  CodegenRun gen(oneOfEach());
  // A directory of that name cannot be replaced, for root too.
  gen.dir.makeDirectory("ugen_g2.pas");
  std::string file;
  EXPECT_EQ(runError(gen, &file), "File access denied");
  EXPECT_EQ(file, gen.dir.file("ugen_g2.pas"));
  EXPECT_EQ(gen.unit("ugen_g1.pas"), reference.unit("ugen_g1.pas"));
  EXPECT_FALSE(gen.dir.exists(gen.dir.file("ugen_g3.pas")));
  EXPECT_EQ(gen.run.status.last(), "Writing soil aspects...");
}

TEST(CodegenRunProtocol, BadTransferTypeStopsTheRunAtItsEntry) {
  for (int transfer : {0, 8, -1}) {
    SCOPED_TRACE(transfer);
    CodegenRun gen({{.id = "kBagCount", .access = "bag.count", .transfer = 1},
                    {.id = "kPlantOdd", .access = "plant.odd", .transfer = transfer},
                    {.id = "kPlantHeight", .access = "plant.height", .transfer = 1}});
    gen.dir.write("ugen_sky.pas", "previous");
    EXPECT_EQ(runError(gen),
              "Error in writeTransferFieldFunctionsToFile: writeTransferFieldLineForAspect: transfer type zero");
    // ugenkeys.pas stays as far as it was written: up to the plant procedure's head.
    std::string keys = gen.unit("ugenkeys.pas");
    const std::string tail = "    end;\r\n  end;\r\n\r\n" + crlf({
        "procedure Plant_directTransferField(plantProxy: HbStreamableObject; var v;",
        "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);",
        "  var plant: HbPlant;",
        "  begin",
        "  if plantProxy = nil then",
        "    raise Exception.create('Plant_directTransferField: nil plant');",
        "  plant := plantProxy as HbPlant;",
        "  with plant do case fieldID of",
    });
    ASSERT_GE(keys.size(), tail.size());
    EXPECT_EQ(keys.substr(keys.size() - tail.size()), tail);
    EXPECT_EQ(gen.unit("ugen_sky.pas"), "previous");
    EXPECT_FALSE(gen.dir.exists(gen.dir.file("ugen_crp.pas")));
    EXPECT_EQ(gen.run.status.last(), "Writing constants and transfer fields...");
  }
}

TEST(CodegenRunProtocol, AspectWithoutObjectTypeAfterAnotherStopsTheRun) {
  CodegenRun gen({{.id = "kBagCount", .access = "bag.count", .transfer = 1}, {.id = "kStray", .transfer = 1}});
  EXPECT_EQ(runError(gen),
            "Error in writeTransferFieldFunctionsToFile: writeFunctionHeaderForObjectType: no object type");
  std::vector<std::string> keys = gen.unitLines("ugenkeys.pas");
  EXPECT_EQ(countLines(keys, "{ Undefined }"), 1);
  // The bag procedure was closed before the error.
  std::vector<std::string> tail = {"    kBagCount: ", "      MFD(bag.count, v, ft, d);", "    end;", "  end;", ""};
  ASSERT_GE(keys.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(keys.end() - static_cast<long>(tail.size()), keys.end()), tail);
}

// Where each writer's part of ugenkeys.pas starts and ends.
struct Section {
  std::string writerPrefix;  // "" for the fixed lines written by the unit itself
  std::string startMarker;
  std::string endMarker;
};

TEST(CodegenRunProtocol, WriteErrorCarriesTheNameOfTheWriterThenRunning) {
  // Enough bag aspects that every writer's part spans more than one output buffer.
  std::vector<AspectRow> rows = numberedRows("kBagAspectWithAFairlyLongIdentifierForTheBuffer_", 3000);
  CodegenRun reference(rows);
  reference.generate();
  const std::string good = reference.unit("ugenkeys.pas");
  const std::size_t kBuffer = 65536;

  const Section sections[] = {
      {"Error in writeConstantsToFile: ", "const\r\n", "procedure Bag_directTransferField"},
      {"Error in writeTransferFieldFunctionsToFile: ", "\r\nprocedure Bag_directTransferField(bagProxy: HbStreamableObject; var v;\r\n  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);\r\n  var",
       "procedure CreateAllAspects(aspectManager: HbAspectManager);\r\n  begin"},
      {"Error in writeCreateAspectsFunctionToFile: ", "procedure Bag_createAspects(aspectManager: HbAspectManager);\r\n  var",
       "end.\r\n"},
  };
  for (const auto& section : sections) {
    SCOPED_TRACE(section.writerPrefix);
    std::size_t start = good.find(section.startMarker);
    std::size_t end = good.find(section.endMarker, start);
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // The buffer that fills up at the first multiple of its size inside the section fails.
    std::size_t full = (start / kBuffer + 1) * kBuffer;
    ASSERT_LT(full + 1000, end);
    CodegenRun gen(rows);
    gen.run.files.failWriteAfter["ugenkeys.pas"] = full - kBuffer;
    std::string file;
    EXPECT_EQ(runError(gen, &file), section.writerPrefix + "Disk full");
    EXPECT_EQ(file, gen.dir.file("ugenkeys.pas"));
    EXPECT_EQ(gen.unit("ugenkeys.pas"), good.substr(0, full - kBuffer));
    EXPECT_FALSE(gen.dir.exists(gen.dir.file("ugen_sky.pas")));
    EXPECT_EQ(gen.run.status.last(), "Writing constants and transfer fields...");
  }

  // The last buffer is written at closing, after every writer: no prefix.
  CodegenRun gen(rows);
  gen.run.files.failWriteAfter["ugenkeys.pas"] = good.size() / kBuffer * kBuffer;
  EXPECT_EQ(runError(gen), "Disk full");
}

}  // namespace
}  // namespace mervox::test
