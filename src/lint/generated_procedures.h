// Every procedure that code generation writes for a table, with what fpc's
// limit on a procedure's registers makes of it (procedure_limits.h).
#pragma once

#include <functional>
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
//
// accessWatch, when given, is told of each access that a transfer entry
// passes as a variable (transfer types 1 to 5), with the aspect's list
// position, as parseDesignator read it for its registers: a caller that
// judges the accesses too reads each once.
using AccessWatch = std::function<void(std::size_t position, const std::optional<Designator>& access)>;
std::vector<GeneratedProcedure> generatedProcedures(const TypedAspectList& aspects,
                                                    const AccessWatch& accessWatch = {});

}  // namespace mervox
