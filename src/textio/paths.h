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

}  // namespace mervox
