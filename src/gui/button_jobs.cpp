#include "gui/button_jobs.h"

#include "app/record_lists.h"
#include "app/session.h"
#include "codegen/code_generator.h"
#include "hints/component_hints.h"
#include "hints/help_file.h"
#include "hints/hints_merge.h"
#include "reports/aspect_report.h"
#include "reports/group_report.h"

namespace mervox::gui {

// No input is given: each is asked for.
void generateCodeClick(Session& session, RecordLists& lists) { generateCode(session, lists, {}); }

void generateReportClick(Session& session, RecordLists& lists) { generateAspectReport(session, lists, {}); }

void generateGroupAspectsReportClick(Session& session, RecordLists& lists) {
  generateGroupAspectsReport(session, lists, {});
}

// The hints jobs keep their rows for one run: the lists are not theirs.
void generateComponentsListClick(Session& session, RecordLists&) { generateComponentsList(session, {}); }

void mergeTwoAspectHintFilesClick(Session& session, RecordLists&) { mergeTwoAspectHintFiles(session, {}); }

void generateAspectsHelpFileClick(Session& session, RecordLists&) { generateAspectsHelpFile(session, {}); }

}  // namespace mervox::gui
