// groups.tab: one row per aspect, naming its group (column 1) and the
// identifier of its field-ID constant (column 2).
#pragma once

#include <string>
#include <string_view>

#include "aspects/group_list.h"
#include "aspects/group_rows.h"
#include "textio/text_reader.h"

namespace mervox {

class InputFile;
class Session;

// Finds groups.tab (the file given; else output/groups.tab beside the
// executable, or by the dialog) and reloads groupList from it. False when the
// dialog was cancelled.
bool loadGroupsFromTabFile(Session& session, GroupList& groupList, const InputFile& groups);

}  // namespace mervox
