// The command line of mervox-cli, taken the GNU getopt way: options and
// operands may be interleaved, "--" ends the options, the last of a repeated
// option counts, and a long option may be cut to any unique beginning.
#pragma once

namespace mervox::cli {

// Parses the arguments, runs the command they name and gives the exit status.
int runCommandLine(int argc, char** argv);

}  // namespace mervox::cli
