// The bash completion of mervox-cli, made from its table of commands when the
// program is built: commands, each command's options, and files or folders
// for the values and operands that name them.
#pragma once

#include <string>

namespace mervox::cli {

std::string bashCompletion();

}  // namespace mervox::cli
