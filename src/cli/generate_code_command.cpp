// mervox-cli generate-code: the seven units from aspects.tab, or with --check
// the list of units whose text would change.
#include "app/record_lists.h"
#include "cli/command_table.h"
#include "cli/job_run.h"
#include "codegen/code_generator.h"
#include "textio/paths.h"

namespace mervox::cli {

int runGenerateCode(const Arguments& arguments) {
  const OutputOptions outputs = OutputOptions::of(arguments);
  const InputFile aspects = InputFile::at(arguments.value("aspects", "aspects.tab"));
  JobRun run(arguments.verbose, arguments.value("output-dir", ""), diskFiles(), outputs);
  RecordLists lists;
  const int status = run.run([&](Session& session) { generateCode(session, lists, aspects); });
  if (status != kDone || !outputs.check) return status;
  // The units by their bare names.
  const auto changed = run.changedOutputs();
  run.printChangedOutputs(changed, [](const std::string& path) { return fileNameOf(path); });
  return changed.empty() ? kDone : kFailed;
}

}  // namespace mervox::cli
