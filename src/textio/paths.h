// POSIX path pieces as the jobs use them.
#pragma once

#include <string>
#include <string_view>

namespace mervox {

// The path up to and including its last "/"; empty when it has none.
std::string directoryOf(std::string_view path);
// The text after the last "/".
std::string fileNameOf(std::string_view path);
// name inside dir; an empty dir means the process's working directory.
std::string joinPath(std::string_view dir, std::string_view name);
// A text as a message line shows a file name (or a status text on the
// terminal): its control characters (below 32, and 127) as escapes (\t, \n,
// \r, else \x and two hex digits), so that the line stays one line and no
// terminal sequence passes through.
std::string escapeControls(std::string_view path);

}  // namespace mervox
