// groups.tab: one row per aspect, naming its group (column 1) and the
// identifier of its field-ID constant (column 2).
#pragma once

#include <string>
#include <string_view>

#include "aspects/group_list.h"
#include "textio/text_reader.h"

namespace mervox {

class InputFile;
class Session;

// The name by which identifiers are matched, as a view into s: the part
// before the only underscore; the whole identifier when it holds none, or two
// or more.
std::string_view cutAtSingleUnderscore(std::string_view s);

// Reads the rows of an open groups table (after its header) into list, which
// it empties first: of each row only column 2, as fieldIDName; the rest of
// the line is skipped.
void readGroupRows(TextReader& f, GroupList& list);

// Finds groups.tab (the file given; else output/groups.tab beside the
// executable, or by the dialog) and reloads groupList from it. False when the
// dialog was cancelled.
bool loadGroupsFromTabFile(Session& session, GroupList& groupList, const InputFile& groups);

}  // namespace mervox
