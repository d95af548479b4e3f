// The GNU rules for long options that CLI11 lacks, applied to the words of a
// command line before CLI11 parses them.
#pragma once

#include <string>
#include <vector>

#include "cli/command_table.h"

namespace mervox::cli {

// Spells out every long option among words as CLI11 wants it:
// - a long option may be cut to any unique beginning of its name ("--asp" is
//   --aspects); one that begins several names is a usage error naming them;
// - "--opt=VALUE" is "--opt" "VALUE", so that an empty VALUE is still the
//   value (CLI11 would take the next word instead);
// - "--flag=VALUE" is a usage error (CLI11 would read VALUE as true or false).
// The word after an option that takes a value is its value and stays as it
// is. "--" ends the options, and so does the first operand when untilOperand
// is set (what follows belongs to the command that operand names). Unknown
// options stay as they are, for CLI11 to leave over.
std::vector<std::string> spellOutLongOptions(std::vector<std::string> words,
                                             const std::vector<const CommandOption*>& options, bool untilOperand);

}  // namespace mervox::cli
