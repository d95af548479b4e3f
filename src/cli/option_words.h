// The GNU getopt rules for options that CLI11 lacks, applied to the words of
// a command line before CLI11 parses them.
#pragma once

#include <string>
#include <vector>

#include "cli/command_table.h"

namespace mervox::cli {

// Checks the options among words and spells them out as CLI11 wants them;
// what is wrong is a UsageError, in GNU getopt's words:
// - a long option may be cut to any unique beginning of its name ("--asp" is
//   --aspects); one that begins several names is ambiguous, naming them;
// - "--opt=VALUE" is "--opt" "VALUE" (CLI11 would take the next word for an
//   empty VALUE); "--flag=VALUE" is an error (CLI11 would read it as true or
//   false);
// - the word after an option that takes a value is its value and stays as it
//   is; a value option that has no word after it, or whose value is empty,
//   "requires an argument";
// - short options are flags and may stand together ("-vh");
// - an option that is not among options is "unrecognized", with the long
//   option that it most likely stands for.
// "--" ends the options, and so does the first operand when untilOperand is
// set (what follows belongs to the command that operand names).
std::vector<std::string> spellOutOptions(std::vector<std::string> words,
                                         const std::vector<const CommandOption*>& options, bool untilOperand);

}  // namespace mervox::cli
