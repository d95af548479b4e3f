// The frame of every generated unit's file: created in the session's current
// directory and closed on every way out; what was written before an error
// stays in the file. The per-file writers are in keys_unit.h and
// creation_units.h.
#pragma once

#include <functional>
#include <string_view>

#include "app/session.h"
#include "textio/text_writer.h"

namespace mervox {

// Creates unitName.pas (no guard), writes the head, the body and the ending,
// and closes it.
void writeUnitFile(Session& session, std::string_view unitName, bool emptyLineAfterEnd,
                   const std::function<void(TextWriter&)>& body);

}  // namespace mervox
