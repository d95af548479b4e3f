// The split of the soil patch over three procedures and of the plant over
// two, by offset from the type's first aspect in the whole table.
#include <gtest/gtest.h>

#include <algorithm>

#include "codegen/codegen_fixture.h"

namespace mervox::test {
namespace {

// The identifiers of the aspect blocks of a unit, in order.
std::vector<std::string> blockIds(const std::vector<std::string>& lines) {
  // A block opens with this text, the identifier, an apostrophe and a comma, so taking off the
  // head and the last two characters leaves the bare identifier.
  const std::string head = "  aspect := HbAspect.createWithInfo('";
  std::vector<std::string> ids;
  for (const auto& line : lines)
    if (line.compare(0, head.size(), head) == 0) ids.push_back(line.substr(head.size(), line.size() - head.size() - 2));
  return ids;
}

// The range is half-open: 151 to 301 gives rows 151 to 300. The caller keeps to within
// rows.size().
std::vector<std::string> idsOf(const std::vector<AspectRow>& rows, std::size_t from, std::size_t to) {
  std::vector<std::string> ids;
  for (std::size_t i = from; i < to; ++i) ids.push_back(rows[i].id);
  return ids;
}

template <typename First, typename... Parts>
First concat(const First& first, const Parts&... parts) {
  // first is const, so this copy takes the insertions; the comma fold runs left to right and keeps
  // the parts in argument order.
  First all = first;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

TEST(CreationSplit, SoilPatchPartsCountOffsetsOverTheWholeTable) {
  auto first = numberedRows("kSoilPatchA", 200);
  auto weather = numberedRows("kWeatherW", 2);
  auto last = numberedRows("kSoilPatchB", 3);
  auto plants = numberedRows("kPlantP", 350);
  // The groups land at rows 0 to 199, 200 to 201, 202 to 204 and 205 to 554.
  std::vector<AspectRow> rows = concat(first, weather, last, plants);
  CodegenRun gen(rows);
  gen.generate();

  EXPECT_EQ(blockIds(gen.unitLines("ugen_g1.pas")), idsOf(first, 0, 151));
  // The last three soil-patch aspects stand at offsets 202 to 204.
  EXPECT_EQ(blockIds(gen.unitLines("ugen_g2.pas")), concat(idsOf(first, 151, 200), idsOf(last, 0, 3)));
  EXPECT_TRUE(blockIds(gen.unitLines("ugen_g3.pas")).empty());
  EXPECT_EQ(blockIds(gen.unitLines("ugen_sky.pas")), idsOf(weather, 0, 2));

  // 151 and 150 plants; the last 49 are created nowhere but keep constant and transfer entry.
  std::vector<std::string> crp = gen.unitLines("ugen_crp.pas");
  EXPECT_EQ(blockIds(crp), idsOf(plants, 0, 301));
  // The heading occurs twice, as the interface declaration and then above the body. The second
  // search starts one line further on to reach the body, so the blocks from there to the end are
  // those of part two alone.
  auto second = std::find(crp.begin(), crp.end(), "procedure Plant_createAspects2(aspectManager: HbAspectManager);");
  second = std::find(second + 1, crp.end(), "procedure Plant_createAspects2(aspectManager: HbAspectManager);");
  ASSERT_NE(second, crp.end());
  EXPECT_EQ(blockIds({second, crp.end()}), idsOf(plants, 151, 301));
  std::vector<std::string> keys = gen.unitLines("ugenkeys.pas");
  // 205 rows stand before the plants, so the plant at offset 349 is row 554 and gets 5554: the
  // number follows the table row, whether or not the aspect is created.
  EXPECT_EQ(countLines(keys, "kPlantP349 = " + std::to_string(5000 + 205 + 349) + ";"), 1);
  EXPECT_EQ(countLines(keys, "    kPlantP349: "), 1);
  // The heading is written again when a type comes back after another one: the weather rows cut
  // the soil patches into two runs.
  EXPECT_EQ(countLines(keys, "{ Soil Patch }"), 2);
}

TEST(CreationSplit, PartSizesOfContiguousSoilPatches) {
  struct Case {
    int soilPatches;
    std::size_t part1, part2, part3;
  };
  // 301 fills the first two parts exactly (151 + 150), and 400 leaves 99 for the third.
  const Case cases[] = {{151, 151, 0, 0}, {152, 151, 1, 0}, {301, 151, 150, 0}, {400, 151, 150, 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.soilPatches);
    CodegenRun gen(numberedRows("kSoilPatchS", c.soilPatches));
    gen.generate();
    EXPECT_EQ(blockIds(gen.unitLines("ugen_g1.pas")).size(), c.part1);
    EXPECT_EQ(blockIds(gen.unitLines("ugen_g2.pas")).size(), c.part2);
    EXPECT_EQ(blockIds(gen.unitLines("ugen_g3.pas")).size(), c.part3);
  }
}

TEST(CreationSplit, UnitSetsAreWrittenInOrderUpToTheirCount) {
  AspectRow four{.id = "kBagFour", .access = "bag.four"};
  four.extraSets = {"1\t11\t12\t13\t14\t1.5\t2.5\t3.5\t4.5\t15", "2\t21\t22\t23\t24\t0\t1\t2\t3\t25",
                    "3\t-31\t32\t33\t34\t-1\t-2\t-3\t-4\t35"};
  AspectRow two{.id = "kBagTwo", .access = "bag.two"};
  two.extraSets = {"5\t1\t1\t1\t1\t0\t0\t0\t0\t6"};
  CodegenRun gen({four, two});
  gen.generate();
  std::vector<std::string> keys = gen.unitLines("ugenkeys.pas");
  // The first column of an extra set is the number written: kBagTwo goes from set 0 to set 5
  // without renumbering. The closing end shows that no further set or block follows.
  std::vector<std::string> sets = {
      "  aspect.addUnitsAndBounds(0, 1, 2, 3, 4, 0.0, 3.4E38, 0.5, 12.34, 7);",
      "  aspect.addUnitsAndBounds(1, 11, 12, 13, 14, 1.5, 2.5, 3.5, 4.5, 15);",
      "  aspect.addUnitsAndBounds(2, 21, 22, 23, 24, 0.0, 1.0, 2.0, 3.0, 25);",
      "  aspect.addUnitsAndBounds(3, -31, 32, 33, 34, -1.0, -2.0, -3.0, -4.0, 35);",
      "  aspectManager.addAspect(aspect);",
      "  aspect := HbAspect.createWithInfo('kBagTwo',",
      "      'Value',",
      "      5001, 1, 1, false, 0, ",
      "      1, 'bag.two', true);",
      "  aspect.addUnitsAndBounds(0, 1, 2, 3, 4, 0.0, 3.4E38, 0.5, 12.34, 7);",
      "  aspect.addUnitsAndBounds(5, 1, 1, 1, 1, 0.0, 0.0, 0.0, 0.0, 6);",
      "  aspectManager.addAspect(aspect);",
      "    end;",
  };
  EXPECT_NE(std::search(keys.begin(), keys.end(), sets.begin(), sets.end()), keys.end());
}

}  // namespace
}  // namespace mervox::test
