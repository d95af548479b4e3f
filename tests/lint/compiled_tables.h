// Tables loaded as code generation loads them, and their units compiled by
// Free Pascal: the ground truth of the linter's model of fpc.
#pragma once

#include <string>
#include <vector>

#include "aspects/aspect_list.h"

namespace mervox::test {

// The aspects of an aspects.tab text (header line first).
AspectList loadedAspects(const std::string& table);

struct Compiled {
  int status;       // fpc's exit status: 0 when the units compiled
  std::string log;  // what fpc said
};

// Generates the units of each table in a folder of its own and compiles them
// with the host program, several at once; in the order of tables. A table
// that generation stops at fails the test.
std::vector<Compiled> compileTables(const std::vector<std::string>& tables);

// Compiles each Pascal source, a unit named u, on its own with fpc -Mdelphi,
// several at once; in the order of sources.
std::vector<Compiled> compileUnits(const std::vector<std::string>& sources);

}  // namespace mervox::test
