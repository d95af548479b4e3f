// The reader of aspects.tab: one HbAspect per row, numbered from 5000.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "aspects/aspect_list.h"
#include "textio/text_arena.h"
#include "textio/text_reader.h"

namespace mervox {

inline constexpr std::int32_t kFirstFieldID = 5000;

// Reads the rows of an open aspects table (after its header) into a new
// table, appending each to list. A full list raises "List index out of
// bounds" at the line where the row starts.
void readAspectRows(TextReader& f, AspectList& list);

// Fills record from the current row of f; the texts that reading changes
// are kept in table. scratch: a buffer the rows reuse.
void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, AspectTable& table, std::string& scratch);

// The display name as stored: apostrophes doubled, cut to 80 characters
// before and after, never ending in the lone half of a doubled apostrophe.
// A view of name, or of the doubled text kept in texts.
std::string_view storeAspectName(std::string_view name, TextArena& texts);

}  // namespace mervox
