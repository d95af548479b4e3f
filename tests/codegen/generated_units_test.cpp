// Whole generated units for a small table holding every object type, with the
// drawing plant and the plant split into two runs each.
#include <gtest/gtest.h>

#include <algorithm>

#include "codegen/codegen_fixture.h"

namespace mervox::test {
namespace {

// Numbers follow row order, from 5000 for the first row to 5008 for the last, and the expected
// texts below spell them out, so a row added or moved here shifts constants, blocks and transfer
// entries alike. Transfer codes 1 to 7 and 100 each occur at least once.
std::vector<AspectRow> everyObjectType() {
  AspectRow bagWeight{.id = "kBagWeight_kg", .access = "bag.weight_kg", .transfer = 2, .name = "Bag's weight"};
  bagWeight.extraCode = -1;
  bagWeight.flags = "TRUE\tFALSE";
  // Ten columns: set number 3, units 5, 6, 7 and -8, four bounds and the closing 9. The bounds
  // come out as -0.004, 0.0012, 100.0 and 1E10, so 0.0012345 is cut and the whole 100 gains a
  // decimal.
  bagWeight.extraSets = {"3\t5\t6\t7\t-8\t-0.004\t0.0012345\t100\t1E10\t9"};
  return {
      bagWeight,
      {.id = "kSoilPatchDepth_m", .access = "soilPatch.depth_m", .transfer = 1},
      {.id = "kPlantZZDrawLeaf", .access = "drawingPlant.leaf", .transfer = 5},
      {.id = "kPlantHeight_cm", .access = "plant.height_cm", .transfer = 3},
      {.id = "kPlantZZDrawStem", .access = "drawingPlant.stem", .transfer = 100},
      {.id = "kWeatherRain_mm", .access = "weather.rain[index]", .transfer = 4},
      {.id = "kGardenName", .access = "garden.name", .transfer = 6},
      {.id = "kPlantLumps", .access = "plant.lumps", .transfer = 7},
      {.id = "kBagCount", .access = "bag.items['x'].count", .transfer = 1},
  };
}

// The block of a row with the default name, codes, flags and set 0.
std::vector<std::string> defaultBlock(const std::string& id, const std::string& fieldID, const std::string& transfer,
                                      const std::string& quotedAccess) {
  // The fixed parts mirror the defaults of AspectRow: false stands before the extra code 0, true
  // after the access, and set 0 turns 0 into 0.0, MAX into 3.4E38 and 12.345 into 12.34. A change
  // of those defaults must be made here too. quotedAccess goes in as it stands, so the caller
  // doubles its apostrophes.
  return {"  aspect := HbAspect.createWithInfo('" + id + "',",
          "      'Value',",
          "      " + fieldID + ", 1, 1, false, 0, ",
          "      " + transfer + ", '" + quotedAccess + "', true);",
          "  aspect.addUnitsAndBounds(0, 1, 2, 3, 4, 0.0, 3.4E38, 0.5, 12.34, 7);",
          "  aspectManager.addAspect(aspect);"};
}

// word gives the procedure and class names, lower the parameter and the variable, fully in lower
// case: SoilPatch and soilpatch. An entry that says soilPatch.depth_m still reaches that variable,
// because Pascal ignores case.
std::vector<std::string> transferHead(const std::string& word, const std::string& lower) {
  return {"procedure " + word + "_directTransferField(" + lower + "Proxy: HbStreamableObject; var v;",
          "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);",
          "  var " + lower + ": Hb" + word + ";",
          "  begin",
          "  if " + lower + "Proxy = nil then",
          "    raise Exception.create('" + word + "_directTransferField: nil " + lower + "');",
          "  " + lower + " := " + lower + "Proxy as Hb" + word + ";",
          "  with " + lower + " do case fieldID of"};
}

// The first end closes the case and the second the procedure's begin. A procedure without entries
// needs these lines as well.
const std::vector<std::string> kProcedureEnd = {"    end;", "  end;", ""};

std::vector<std::string> expectedKeysUnit() {
  std::vector<std::string> lines = unitHead("ugenkeys", ": Aspect creation constants and transferField functions.}");
  // A heading is written wherever the type differs from the row before, so Bag, Plant and Drawing
  // plant appear twice. The procedure declarations after the constants do not follow the rows:
  // Garden has a transfer procedure below but no line here.
  append(lines, {"const",
                 "",
                 "{ Bag }",
                 "kBagWeight_kg = 5000;",
                 "",
                 "{ Soil Patch }",
                 "kSoilPatchDepth_m = 5001;",
                 "",
                 "{ Drawing plant }",
                 "kPlantZZDrawFirstField = 5002;",
                 "kPlantZZDrawLeaf = 5002;",
                 "",
                 "{ Plant }",
                 "kPlantHeight_cm = 5003;",
                 "",
                 "{ Drawing plant }",
                 "kPlantZZDrawFirstField = 5004;",
                 "kPlantZZDrawStem = 5004;",
                 "",
                 "{ Weather }",
                 "kWeatherRain_mm = 5005;",
                 "",
                 "{ Garden }",
                 "kGardenName = 5006;",
                 "",
                 "{ Plant }",
                 "kPlantLumps = 5007;",
                 "",
                 "{ Bag }",
                 "kBagCount = 5008;",
                 "",
                 "procedure Bag_directTransferField(bagProxy: HbStreamableObject; var v;",
                 "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);",
                 "procedure Plant_directTransferField(plantProxy: HbStreamableObject; var v;",
                 "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);",
                 "procedure DrawingPlant_directTransferField(drawingPlantProxy: HbStreamableObject; var v;",
                 "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);",
                 "procedure SoilPatch_directTransferField(soilpatchProxy: HbStreamableObject; var v;",
                 "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);",
                 "procedure Weather_directTransferField(weatherProxy: HbStreamableObject; var v;",
                 "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);",
                 "procedure CreateAllAspects(aspectManager: HbAspectManager);",
                 "procedure Bag_createAspects(aspectManager: HbAspectManager);",
                 "",
                 "implementation",
                 "",
                 "uses SysUtils, uhyard, uhsky, uhearth, uhrecs, uhcrop, uhsketch, uhsack, uhmisc, uhreap, uhpen3d,",
                 "  ugen_sky, ugen_crp, ugen_drw, ugen_g1, ugen_g2, ugen_g3;",
                 ""});
  // Each run of neighbouring rows of one type gets its own head, entries and end. No two
  // neighbours in this table share a type, so its nine rows give nine procedures, in table order.
  append(lines, transferHead("Bag", "bag"));
  append(lines, {"    kBagWeight_kg: ", "      BDConvert(bag.weight_kg,",
                 "          v, kBagWeight_kg, dM, ft, d, index, updateList);"});
  append(lines, kProcedureEnd);
  append(lines, transferHead("SoilPatch", "soilpatch"));
  append(lines, {"    kSoilPatchDepth_m: ", "      MFD(soilPatch.depth_m, v, ft, d);"});
  append(lines, kProcedureEnd);
  append(lines, transferHead("DrawingPlant", "drawingplant"));
  // v is declared without a type, so the calls for codes 4 to 7 cast it: here to WzObject3D,
  // further down to a template, a smallint and a boolean. Code 3 passes it on as it is.
  append(lines, {"    kPlantZZDrawLeaf: ", "      transferObject3D(d, drawingPlant.leaf, WzObject3D(v));"});
  append(lines, kProcedureEnd);
  append(lines, transferHead("Plant", "plant"));
  append(lines, {"    kPlantHeight_cm: ", "      Utils_GetSetSCurveValue(d, plant.height_cm, index, v);"});
  append(lines, kProcedureEnd);
  append(lines, transferHead("DrawingPlant", "drawingplant"));  // only a type-100 aspect: no entry
  append(lines, kProcedureEnd);
  append(lines, transferHead("Weather", "weather"));
  append(lines, {"    kWeatherRain_mm: ", "      transferHarvestItemTemplate(d, weather.rain[index],",
                 "          HbHarvestItemTemplate(v));"});
  append(lines, kProcedureEnd);
  append(lines, transferHead("Garden", "garden"));
  // Codes 6 and 7 put the call on the label's own line and leave out the access text, so
  // garden.name appears nowhere in this unit.
  append(lines, {"    kGardenName: transferStorageOrganLumping(d, smallint(v));"});
  append(lines, kProcedureEnd);
  append(lines, transferHead("Plant", "plant"));
  append(lines, {"    kPlantLumps: transferHarvestBundling(d, boolean(v), index);"});
  append(lines, kProcedureEnd);
  append(lines, transferHead("Bag", "bag"));
  append(lines, {"    kBagCount: ", "      MFD(bag.items['x'].count, v, ft, d);"});
  append(lines, kProcedureEnd);
  // The calls stand in a fixed order, not in table order: the soil patch is the second row yet
  // comes last. Parts that hold no aspects are still called, as their empty procedures exist.
  // Garden has no call, so kGardenName has a constant and a transfer entry but no creation block.
  append(lines, {"procedure CreateAllAspects(aspectManager: HbAspectManager);",
                 "  begin",
                 "  if aspectManager = nil then",
                 "    raise Exception.create('CreateAllAspects: nil aspect manager');",
                 "  Bag_createAspects(aspectManager);",
                 "  Weather_createAspects(aspectManager);",
                 "  Plant_createAspects1(aspectManager);",
                 "  Plant_createAspects2(aspectManager);",
                 "  DrawingPlant_createAspects(aspectManager);",
                 "  SoilPatch_createAspects1(aspectManager);",
                 "  SoilPatch_createAspects2(aspectManager);",
                 "  SoilPatch_createAspects3(aspectManager);",
                 "  end;",
                 "",
                 "procedure Bag_createAspects(aspectManager: HbAspectManager);",
                 "  var aspect: HbAspect;",
                 "  begin",
                 "  aspect := HbAspect.createWithInfo('kBagWeight_kg',",
                 "      'Bag''s weight',",
                 "      5000, 1, 1, true, -1, ",
                 "      2, 'bag.weight_kg', false);",
                 "  aspect.addUnitsAndBounds(0, 1, 2, 3, 4, 0.0, 3.4E38, 0.5, 12.34, 7);",
                 "  aspect.addUnitsAndBounds(3, 5, 6, 7, -8, -0.004, 0.0012, 100.0, 1E10, 9);",
                 "  aspectManager.addAspect(aspect);"});
  // The access stands doubled inside the literal, unchanged in the transfer entry.
  append(lines, defaultBlock("kBagCount", "5008", "1", "bag.items[''x''].count"));
  // Creation gathers a type over the whole table: aspects 5000 and 5008 fill one bag procedure,
  // though each has a transfer procedure of its own. The last empty string stands for an empty
  // line after the final end.
  append(lines, {"    end;", "", "end.", ""});
  return lines;
}

// procedures and bodies run in step: bodies[i] fills procedures[i], so bodies needs an entry for
// each procedure, an empty one where nothing is created. All declarations come first, then the
// implementations in the same order.
std::vector<std::string> creationUnit(const std::string& unitName, const std::string& description,
                                      const std::vector<std::string>& procedures,
                                      const std::vector<std::vector<std::string>>& bodies, bool emptyLineAfterEnd) {
  std::vector<std::string> lines = unitHead(unitName, description);
  for (const auto& procedure : procedures) lines.push_back("procedure " + procedure + "(aspectManager: HbAspectManager);");
  append(lines, {"", "implementation", ""});
  for (std::size_t i = 0; i < procedures.size(); ++i) {
    append(lines, {"procedure " + procedures[i] + "(aspectManager: HbAspectManager);", "  var aspect: HbAspect;",
                   "  begin"});
    append(lines, bodies[i]);
    append(lines, {"    end;", ""});
  }
  lines.push_back("end.");
  if (emptyLineAfterEnd) lines.push_back("");
  return lines;
}

std::vector<std::string> joined(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> lines = a;
  append(lines, b);
  return lines;
}

TEST(GeneratedUnits, WholeFilesForEveryObjectType) {
  CodegenRun gen(everyObjectType());
  gen.generate();

  // The units are compared as whole texts with their line ends, so trailing blanks count too, such
  // as the one after the colon of a transfer label.
  EXPECT_EQ(gen.unit("ugenkeys.pas"), crlf(expectedKeysUnit()));
  EXPECT_EQ(gen.unit("ugen_sky.pas"),
            crlf(creationUnit("ugen_sky", ": Aspect creation for weather.}", {"Weather_createAspects"},
                              {defaultBlock("kWeatherRain_mm", "5005", "4", "weather.rain[index]")}, true)));
  // The plants are rows 3 and 7, counted from 0, so the second is at offset 4 from the first and
  // both fall to part one. Plant_createAspects2 is still written, with an empty body.
  EXPECT_EQ(gen.unit("ugen_crp.pas"),
            crlf(creationUnit("ugen_crp", ": Aspect creation for plant.}", {"Plant_createAspects1", "Plant_createAspects2"},
                              {joined(defaultBlock("kPlantHeight_cm", "5003", "3", "plant.height_cm"),
                                      defaultBlock("kPlantLumps", "5007", "7", "plant.lumps")),
                               {}},
                              false)));
  // The type-100 aspect has no transfer entry but its creation block.
  EXPECT_EQ(gen.unit("ugen_drw.pas"),
            crlf(creationUnit("ugen_drw", ": Aspect creation for drawing plant.}", {"DrawingPlant_createAspects"},
                              {joined(defaultBlock("kPlantZZDrawLeaf", "5002", "5", "drawingPlant.leaf"),
                                      defaultBlock("kPlantZZDrawStem", "5004", "100", "drawingPlant.stem"))},
                              false)));
  EXPECT_EQ(gen.unit("ugen_g1.pas"),
            crlf(creationUnit("ugen_g1", ": Aspect creation for soil patch (part 1).}", {"SoilPatch_createAspects1"},
                              {defaultBlock("kSoilPatchDepth_m", "5001", "1", "soilPatch.depth_m")}, false)));
  // The double braces make a list of one empty body, matching the one procedure. A single pair
  // would hold no body, and bodies[0] would read past the end.
  EXPECT_EQ(gen.unit("ugen_g2.pas"), crlf(creationUnit("ugen_g2", ": Aspect creation for soil patch (part 2).}",
                                                       {"SoilPatch_createAspects2"}, {{}}, false)));
  EXPECT_EQ(gen.unit("ugen_g3.pas"), crlf(creationUnit("ugen_g3", ": Aspect creation for soil patch (part 3).}",
                                                       {"SoilPatch_createAspects3"}, {{}}, false)));
}

TEST(GeneratedUnits, EmptyTableStillWritesTheFrame) {
  // Naming the vector type picks the constructor that writes aspects.tab, here with its header
  // line alone; the default constructor would write no table.
  CodegenRun gen(std::vector<AspectRow>{});
  gen.generate();
  std::vector<std::string> keys = gen.unitLines("ugenkeys.pas");
  // "const", one empty line, then the fixed declarations.
  ASSERT_GT(keys.size(), 14u);
  // The eleven head lines fill indexes 0 to 10, so the unit's own text starts at 11. The size
  // check above ends the test before these reads if the unit is too short.
  EXPECT_EQ(keys[11], "const");
  EXPECT_EQ(keys[12], "");
  EXPECT_EQ(keys[13], "procedure Bag_directTransferField(bagProxy: HbStreamableObject; var v;");
  // The transfer section is the closing lines alone, right after the uses clause.
  std::vector<std::string> expectedTail = {"  ugen_sky, ugen_crp, ugen_drw, ugen_g1, ugen_g2, ugen_g3;", "",
                                           "    end;", "  end;", "",
                                           "procedure CreateAllAspects(aspectManager: HbAspectManager);"};
  // The search wants the lines next to each other, so a transfer head written for an empty table
  // would stand between them and fail the test.
  auto at = std::search(keys.begin(), keys.end(), expectedTail.begin(), expectedTail.end());
  EXPECT_NE(at, keys.end());
  EXPECT_EQ(gen.unit("ugen_drw.pas"), crlf(creationUnit("ugen_drw", ": Aspect creation for drawing plant.}",
                                                        {"DrawingPlant_createAspects"}, {{}}, false)));
}

TEST(GeneratedUnits, LeadingAspectsWithoutObjectTypeHaveConstantsOnly) {
  // Aspects of object type 0 that stand before every other aspect get no
  // transfer entry, and their transfer type (0 here) is not checked.
  CodegenRun gen({{.id = "kOddOne", .access = "odd.one", .transfer = 0},
                  {.id = "kBagCount", .access = "bag.count", .transfer = 1}});
  gen.generate();
  // The last status shows that the run got to its end: transfer code 0 did not stop it.
  EXPECT_EQ(gen.run.status.last(), "Finished. Close window to quit.");
  std::vector<std::string> keys = gen.unitLines("ugenkeys.pas");
  // kOddOne stands without a heading yet uses up 5000, so the bag's aspect gets 5001.
  std::vector<std::string> constants = {"const", "kOddOne = 5000;", "", "{ Bag }", "kBagCount = 5001;", ""};
  EXPECT_NE(std::search(keys.begin(), keys.end(), constants.begin(), constants.end()), keys.end());
  std::vector<std::string> transfer = transferHead("Bag", "bag");
  append(transfer, {"    kBagCount: ", "      MFD(bag.count, v, ft, d);", "    end;", "  end;", ""});
  EXPECT_NE(std::search(keys.begin(), keys.end(), transfer.begin(), transfer.end()), keys.end());
  EXPECT_EQ(countLines(keys, "      MFD(odd.one, v, ft, d);"), 0);
  EXPECT_EQ(countLines(keys, "  aspect := HbAspect.createWithInfo('kOddOne',"), 0);
}

TEST(GeneratedUnits, ApostrophePairCutAtEightyLeavesAClosedLiteral) {
  // 79 letters and an apostrophe: doubled, the pair would straddle the cut at 80.
  std::string name(79, 'n');
  // With its apostrophe doubled the name has 82 characters. Cut at 80 it would end in a single
  // apostrophe, which would pair with the closing one and leave the literal open. The expected
  // text therefore stops before the apostrophe, at 79 letters.
  name += "'s";
  CodegenRun gen({{.id = "kBagLong", .access = "bag.long", .transfer = 1, .name = name}});
  gen.generate();
  std::vector<std::string> keys = gen.unitLines("ugenkeys.pas");
  EXPECT_EQ(countLines(keys, "      '" + std::string(79, 'n') + "',"), 1);
}

}  // namespace
}  // namespace mervox::test
