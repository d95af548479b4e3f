// mervox-cli generate-code: the seven units from aspects.tab, or with --check
// the list of units whose text would change.
#include "app/record_lists.h"
#include "cli/command_arguments.h"
#include "cli/job_run.h"
#include "codegen/code_generator.h"
#include "textio/paths.h"

namespace mervox::cli {

int runGenerateCode(const GenerateCodeArguments& arguments) {
  const InputFile aspects = InputFile::at(arguments.aspects);
  JobRun run(arguments.verbose, arguments.outputDir, diskFiles(), arguments);
  RecordLists lists;
  const int status = run.run([&](Session& session) { generateCode(session, lists, aspects); });
  if (status != kDone || !arguments.check) return status;
  // The units by their bare names.
  return run.printChangedOutputs([](const std::string& path) { return fileNameOf(path); }) ? kFailed : kDone;
}

}  // namespace mervox::cli
