/*
 * Loads aspect tables, and compiles tables or Pascal sources to give each one's status and log.
 * Both compiling functions first write every input to a folder of its own, then pass the paths to
 * a shared runner that works in batches. They hold the folder objects until the runner returns,
 * since the compiles and the log reading need the folders, and results keep the order of the
 * inputs.
 */
#include "lint/compiled_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>

#include "aspects/aspects_loader.h"
#include "codegen/codegen_fixture.h"

namespace mervox::test {

AspectList loadedAspects(const std::string& table) {
  AspectList aspects;
  TextReader f("aspects.tab", table);
  f.readWholeLine();
  readAspectRows(f, aspects, ".");
  return aspects;
}

namespace {

// Runs compile(folder) for each folder, a few at a time (the suite runs beside
// other tests), and gathers the status with the folder's fpc.log.
std::vector<Compiled> compileAll(const std::vector<std::string>& folders, int (*compile)(const std::string&)) {
  constexpr std::size_t kAtOnce = 4;
  std::vector<Compiled> results;
  // Six folders run as 0 to 3, then 4 and 5: a batch starts only after the whole batch before it
  // has ended.
  for (std::size_t first = 0; first < folders.size(); first += kAtOnce) {
    std::vector<std::future<int>> running;
    for (std::size_t i = first; i < std::min(folders.size(), first + kAtOnce); ++i)
      running.push_back(std::async(std::launch::async, compile, folders[i]));
    for (std::size_t i = first; i < first + running.size(); ++i) {
      // The log is read only after get() returns, when the compile has finished writing it.
      const int status = running[i - first].get();
      results.push_back({status, readBytes(folders[i] + "/fpc.log")});
    }
  }
  return results;
}

int compileUnitIn(const std::string& dir) {
  // -FU keeps each compile's output in its own folder, because every unit is named u and several
  // compile at once.
  const std::string command = "fpc -Mdelphi -FU" + dir + " " + dir + "/u.pas > " + dir + "/fpc.log 2>&1";
  return std::system(command.c_str());
}

}  // namespace

std::vector<Compiled> compileTables(const std::vector<std::string>& tables) {
  std::vector<std::unique_ptr<CodegenRun>> runs;
  std::vector<std::string> folders;
  for (const std::string& table : tables) {
    runs.push_back(std::make_unique<CodegenRun>(TestFolder::onDisk));  // fpc reads the units from the disk
    runs.back()->dir.write("aspects.tab", table);
    runs.back()->generate();
    // A failed expectation does not leave the loop, so the folder is still added and results stay
    // in step with tables.
    EXPECT_EQ(runs.back()->run.status.last(), "Finished. Close window to quit.");
    folders.push_back(runs.back()->dir.path());
  }
  return compileAll(folders, compileHostProgram);
}

std::vector<Compiled> compileUnits(const std::vector<std::string>& sources) {
  std::vector<std::unique_ptr<TempDir>> dirs;
  std::vector<std::string> folders;
  for (const std::string& source : sources) {
    dirs.push_back(std::make_unique<TempDir>());
    dirs.back()->write("u.pas", source);
    folders.push_back(dirs.back()->path());
  }
  return compileAll(folders, compileUnitIn);
}

}  // namespace mervox::test
