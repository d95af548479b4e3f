// The generated units compile with Free Pascal against stand-ins of the host
// units, and the host program creates every aspect that has a creation procedure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "codegen/codegen_fixture.h"

namespace mervox::test {
namespace {

// Compiles and runs the host program in dir; returns what it printed (the
// number of aspects created), or fails the test with the compiler's output.
std::string compileAndRun(const std::string& dir) {
  int status = compileHostProgram(dir);
  EXPECT_EQ(status, 0) << readBytes(dir + "/fpc.log");
  if (status != 0) return {};
  std::string output = dir + "/ugentest.out";
  EXPECT_EQ(std::system((dir + "/ugentest > " + output).c_str()), 0);
  return readBytes(output);
}

// The number of aspects that the generated units create: all but the garden's.
std::string createdCount(const AspectList& aspects) {
  std::size_t created = 0;
  for (const HbAspect& aspect : aspects) created += aspect.fieldIDName.find("kGarden") != 0;
  return std::to_string(created) + "\n";
}

std::string exampleTable() { return readBytes(std::string(MERVOX_SOURCE_DIR) + "/examples/aspects.tab"); }

TEST(PascalCompile, ExampleTableCompiles) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  CodegenRun gen(TestFolder::onDisk);  // fpc reads the units from the disk
  gen.dir.write("aspects.tab", exampleTable());
  gen.generate();
  ASSERT_EQ(gen.run.status.last(), "Finished. Close window to quit.");
  EXPECT_EQ(compileAndRun(gen.dir.path()), createdCount(gen.run.lists.aspectList));
}

TEST(PascalCompile, ApostrophesInNamesAndAccessesGiveClosedLiterals) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  // Doubled, the apostrophe of this name would straddle the cut at 80.
  std::string longName(79, 'n');
  longName += "'s";
  // The interface declares five transfer procedures: the example table has them all.
  CodegenRun gen(TestFolder::onDisk);  // fpc reads the units from the disk
  gen.dir.write(
      "aspects.tab",
      exampleTable() +
          crlf({tabLine({.id = "kBagItemX", .access = "bag.items['x'].numItems", .transfer = 1, .name = longName}),
                tabLine(
                    {.id = "kBagItemY", .access = "bag.items['y'].totalWeight_kg", .transfer = 2, .name = "it's"})}));
  gen.generate();
  ASSERT_EQ(gen.run.status.last(), "Finished. Close window to quit.");
  EXPECT_EQ(compileAndRun(gen.dir.path()), createdCount(gen.run.lists.aspectList));
}

}  // namespace
}  // namespace mervox::test
