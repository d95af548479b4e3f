// What each job button of the window runs: its job, with every input found
// by the default-or-dialog step. They bear the names of the buttons' click
// handlers.
#pragma once

namespace mervox {
class Session;
struct RecordLists;
}  // namespace mervox

namespace mervox::gui {

using ButtonJob = void (*)(Session& session, RecordLists& lists);

void generateCodeClick(Session& session, RecordLists& lists);
void generateReportClick(Session& session, RecordLists& lists);
void generateGroupAspectsReportClick(Session& session, RecordLists& lists);
void generateComponentsListClick(Session& session, RecordLists& lists);
void mergeTwoAspectHintFilesClick(Session& session, RecordLists& lists);
void generateAspectsHelpFileClick(Session& session, RecordLists& lists);

}  // namespace mervox::gui
