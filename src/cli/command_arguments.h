// What each command of mervox-cli takes, as typed fields that the command
// table fills once from the parse (defaults included), and the commands run
// with them.
#pragma once

#include <string>

namespace mervox::cli {

// What the options --check, --diff and --if-changed ask of a job's outputs.
struct OutputOptions {
  bool check = false;      // write nothing: the outputs are kept to be compared with the disk
  bool diff = false;       // with check: print a unified diff of each that would change
  bool ifChanged = false;  // write only the outputs whose bytes change
};

// What the commands of the jobs that write files take besides their files:
// the three above, and -v (before or after the command's name).
struct OutputFields : OutputOptions {
  bool verbose = false;
};

struct GenerateCodeArguments : OutputFields {
  std::string aspects;
  std::string outputDir;  // "": the working directory
};

struct AspectReportArguments : OutputFields {
  std::string aspects;
  std::string outputDir;
  bool diagnostics = false;
  std::string format;                    // of the findings: gcc, json, sarif or github
  std::string uhrecs, uhsketch, uhsack;  // the three Pascal sources
};

struct GroupReportArguments : OutputFields {
  std::string aspects;
  std::string groups;
  std::string outputDir;
  bool diagnostics = false;
  std::string format;
};

struct ComponentHintsArguments : OutputFields {
  std::string sourceDir;
  std::string hintsFile;
};

struct MergeHintsArguments : OutputFields {
  std::string aspectsFile;
  std::string hintsFile;
};

struct HelpFileArguments : OutputFields {
  std::string groupsFile;
  std::string hintsFile;
};

struct LintArguments {
  bool verbose = false;
  bool quiet = false;  // nothing printed when there is nothing to report
  std::string aspects;
  std::string groups;   // "": groups.tab when there is one
  std::string format;   // gcc, json, sarif or github
  std::string disable;  // rule names separated by commas
};

struct HelpArguments {
  std::string command;  // "": the program's help
};

int runGenerateCode(const GenerateCodeArguments& arguments);
int runAspectReport(const AspectReportArguments& arguments);
int runGroupReport(const GroupReportArguments& arguments);
int runComponentHints(const ComponentHintsArguments& arguments);
int runMergeHints(const MergeHintsArguments& arguments);
int runHelpFile(const HelpFileArguments& arguments);
int runLint(const LintArguments& arguments);
int runHelp(const HelpArguments& arguments);

}  // namespace mervox::cli
