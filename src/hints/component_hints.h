// The component hints file: every component that the form classes of the
// Pascal files of one directory declare, one row each in controls.tab, with
// the hints of an earlier hints file carried over.
#pragma once

#include "app/input_file.h"
#include "hints/hint.h"

namespace mervox {

class Session;

struct ComponentHintsInputs {
  // The folder of the Pascal form units, its path ending in "/"; asked for
  // as a Pascal file in it.
  InputFile sourceFolder;
  InputFile hints;  // an earlier hints file whose hints carry over
};

// Writes controls.tab into the source folder: a row for every component of
// the form classes of its Pascal files, with the hints carried over.
void generateComponentsList(Session& session, const ComponentHintsInputs& inputs);

}  // namespace mervox
