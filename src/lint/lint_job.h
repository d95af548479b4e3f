// The lint job: the aspects table read as code generation reads it, and the
// groups table as the group report reads it, with every finding of the
// linter about them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "textio/diagnostics.h"

namespace mervox {

class AspectList;
class Session;

struct LintInputs {
  std::string aspects;
  std::string groups;  // empty: the groups table is not read
};

// The rows that lint read of each table.
struct LintCounts {
  std::size_t aspectRows = 0;
  std::optional<std::size_t> groupRows;  // nullopt: not read
};

// Shows "Starting..." and "Loading aspects from tab file...", reads the
// aspects table into aspectList, shows "Checking the table..." and adds its
// findings to findings; then, when a groups table is given, shows "Loading
// aspects from groups file..." and "Checking the groups table..." and adds
// its findings. The tables that cannot be read raise their errors.
LintCounts lintTables(Session& session, AspectList& aspectList, const LintInputs& inputs, DiagnosticList& findings);

}  // namespace mervox
