// The aspect hints merge: the FieldIDs and names of an aspects file joined
// with the rows of an existing aspect hints file, written as newhints.tab.
#pragma once

#include "hints/hint.h"

namespace mervox {

class Session;

// Asks for an aspects file and an aspect hints file, and writes newhints.tab
// into the folder of the hints file.
void mergeTwoAspectHintFiles(Session& session);

// The FieldID and name of each row of an aspects file (after its header).
void readAspectIdentifierRows(TextReader& f, AspectIdentifierList& list);

}  // namespace mervox
