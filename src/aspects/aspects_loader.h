// The loader of aspects.tab: one HbAspect per row, numbered from 5000.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "aspects/hb_aspect.h"
#include "textio/text_reader.h"

namespace mervox {

class Session;

inline constexpr std::int32_t kFirstFieldID = 5000;

// Finds aspects.tab (beside the executable, or by the dialog) and reloads
// session.aspectList from it. False when the dialog was cancelled.
bool loadAspectsFromTabFile(Session& session);

// Reads the rows of an open aspects table (after its header) into list.
void readAspectRows(TextReader& f, AspectList& list);

// Fills record from the current row of f; scratch: a buffer the rows reuse.
void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, std::string& scratch);
void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID);

// The display name as stored: apostrophes doubled, cut to 80 characters
// before and after, never ending in the lone half of a doubled apostrophe.
void storeAspectName(BoundedText<80>& stored, std::string_view name);
std::string storedAspectName(std::string_view name);

}  // namespace mervox
