// The aspect hints merge: the FieldIDs and names of an aspects file joined
// with the rows of an existing aspect hints file, written as newhints.tab.
#pragma once

#include "app/input_file.h"
#include "hints/hint.h"

namespace mervox {

class Session;

struct HintsMergeInputs {
  InputFile aspects;  // whose FieldIDs and names are used
  InputFile hints;    // the aspect hints file
};

// Writes newhints.tab into the folder of the hints file: every aspect with
// its name and its hint.
void mergeTwoAspectHintFiles(Session& session, const HintsMergeInputs& inputs);

// The FieldID and name of each row of an aspects file (after its header).
void readAspectIdentifierRows(TextReader& f, AspectIdentifierList& list);

}  // namespace mervox
