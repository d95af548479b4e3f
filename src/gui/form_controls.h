// The controls of the main window as its form description stores them, and
// the job of each button.
#pragma once

#include <array>

#include "gui/button_jobs.h"

namespace mervox::gui {

inline constexpr const char* kApplicationTitle = "Mervox converter";
inline constexpr int kClientWidth = 291;
inline constexpr int kClientHeight = 370;
inline constexpr int kFontPixelSize = 13;
inline constexpr int kLabelLeft = 16;
inline constexpr int kLabelTop = 12;

enum class Control {
  generateCode,
  generateReport,
  generateGroupAspectsReport,
  generateComponentsList,
  mergeTwoAspectHintFiles,
  generateAspectsHelpFile,
  quit,
};

struct ButtonDescription {
  Control control;
  const char* name;
  int left, top, width, height;
  int tabOrder;
  const char* caption;
  const char* hint;  // stored with the button ("" for none)
  bool showHint;     // shown as its tooltip
  ButtonJob job;     // what a click runs; nullptr for Quit, which closes the window
};

// From top to bottom, as they stand on the screen.
inline constexpr std::array<ButtonDescription, 7> kButtons{{
    {Control::generateCode, "generateCode", 21, 51, 251, 25, 1, "Generate aspect code.",
     "Generate ugenkeys, ugen_drw, etc. pascal code files to create aspects.", true, generateCodeClick},
    {Control::generateReport, "generateReport", 21, 83, 251, 25, 0, "Generate aspect report.",
     "Report compares variables in uhrecs, uhsketch, and uhsack with aspects.", true, generateReportClick},
    {Control::generateGroupAspectsReport, "generateGroupAspectsReport", 21, 116, 251, 25, 2,
     "Generate group aspect report.", "Report shows aspects in aspects.tab but missing from groups.tab and vice versa.",
     true, generateGroupAspectsReportClick},
    {Control::generateComponentsList, "generateComponentsList", 24, 152, 249, 29, 4,
     "Generate button hints file from code.",
     "Reads all Pascal files in directory and makes button hints file, uses another hints file to link to "
     "existing hints.",
     false, generateComponentsListClick},
    {Control::mergeTwoAspectHintFiles, "mergeTwoAspectHintFiles", 24, 188, 249, 29, 6,
     "Merge aspects file with existing hints.",
     "Takes IDs from aspect file and links them up with existing hints in aspect hints file.", false,
     mergeTwoAspectHintFilesClick},
    {Control::generateAspectsHelpFile, "generateAspectsHelpFile", 24, 224, 249, 33, 5, "Generate aspects help file.",
     "Writes out file in RTF format from aspect hints file to use in help system, using groups file for "
     "ordering.",
     false, generateAspectsHelpFileClick},
    {Control::quit, "quit", 104, 328, 69, 29, 3, "Quit", "", false, nullptr},
}};

}  // namespace mervox::gui
