// The files and folders that a command line names, looked at before the job
// starts, so that a path of the wrong kind is a usage error that names it
// rather than a failure midway.
#pragma once

#include "cli/command_table.h"

namespace mervox::cli {

// Raises a UsageError for the first value or operand given whose path is not
// what its kind asks: an input file that is a folder, an input folder that is
// something else, an output folder that is missing or something else. A
// missing input is the job's to report where it opens it.
void checkNamedPaths(const Command& command, const ParsedLine& line);

}  // namespace mervox::cli
