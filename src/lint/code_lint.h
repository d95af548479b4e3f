// The checks of an aspects table against what the code generator makes of it:
// where generation stops, what Free Pascal rejects in the seven units (a
// field ID or access that is no Pascal name or variable where the units write
// it, a text that breaks its string constant, a procedure beyond fpc's limit
// on its registers, by the model of procedure_limits.h), procedures that come
// near that limit, and aspects that no creation procedure creates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "aspects/aspect_list.h"
#include "textio/diagnostics.h"

namespace mervox {

// The rows that the reading dropped after errors: the table holds them,
// though the aspects read do not. A finding that a type has no aspect (or the
// table none) would not hold once they read.
struct DroppedRows {
  std::size_t count = 0;
  std::uint32_t objectTypes = 0;  // bit t: the field ID of a dropped row holds the marker of type t
  bool has(int objectType) const { return ((objectTypes >> objectType) & 1) != 0; }
};

// Adds the findings about the units that aspects, loaded from file, give.
void lintGeneratedCode(const AspectList& aspects, std::shared_ptr<const FileText> file, DiagnosticList& findings,
                       const DroppedRows& dropped = {});

}  // namespace mervox
