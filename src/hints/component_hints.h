// The component hints file: every component that the form classes of the
// Pascal files of one directory declare, one row each in controls.tab, with
// the hints of an earlier hints file carried over.
#pragma once

#include <cstdint>
#include <string>

#include "hints/hint.h"

namespace mervox {

class Session;

// The component class table, by index 0 to 17; empty for any other index.
std::string componentClassName(std::int16_t index);

// Asks for a Pascal file (its directory is scanned) and an existing hints
// file, and writes controls.tab into that directory.
void generateComponentsList(Session& session);

}  // namespace mervox
