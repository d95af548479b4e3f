// The console the program runs in.
#pragma once

namespace mervox::platform {

// Whether the standard error stream is a terminal (not a file or a pipe).
bool stderrIsTerminal();

}  // namespace mervox::platform
