// Every procedure that code generation writes for a table, with what fpc's
// limit on a procedure's registers makes of it (procedure_limits.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aspects/object_types.h"
#include "lint/procedure_limits.h"

namespace mervox {

struct GeneratedProcedure {
  std::string name;       // "Garden_directTransferField", "SoilPatch_createAspects3", ...
  std::string_view unit;  // the file it is written in: "ugenkeys.pas", "ugen_g3.pas", ...
  ProcedureVerdict verdict;
  RegisterCount registers;
  std::size_t aspects;                   // the aspects it holds (a transfer procedure: those of its run)
  std::optional<std::size_t> firstOver;  // the list position of the aspect with which the verdict begins
};

// The transfer procedures, one for each run of aspects of one object type
// (leading aspects of no type have none), then the eight creation procedures,
// each with the aspects that its part takes. What stops generation (an aspect
// of no type after typed ones, a transfer type outside 1 to 7 and 100) is
// passed over: such an aspect adds no entry.
std::vector<GeneratedProcedure> generatedProcedures(const TypedAspectList& aspects);

}  // namespace mervox
