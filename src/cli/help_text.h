// The help texts of mervox-cli, made from the command table. The manual page
// is made from the program's help, so the two cannot drift apart.
#pragma once

#include <string>

#include "cli/command_table.h"

namespace mervox::cli {

// "generate-code [--aspects FILE] [--output-dir DIR] [--check] [-v]".
std::string usage(const Command& command);
// What --help prints.
std::string programHelp();
// What COMMAND --help and help COMMAND print.
std::string commandHelp(const Command& command);

}  // namespace mervox::cli
