// Path pieces as the jobs use them. On POSIX a folder ends at the last "/"
// (a backslash is an ordinary character of a name); on Windows, as the
// original read its paths, at the last "\", "/" or ":" (a drive's colon), so
// that "C:aspects.tab", "sub\aspects.tab" and "\\server\share\x.tab" have
// their folders too.
#pragma once

#include <string>
#include <string_view>

namespace mervox {

// Whether c ends a folder in a path: "/"; on Windows also "\" and ":".
constexpr bool endsFolder(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\' || c == ':';
#else
  return c == '/';
#endif
}

// The path up to and including its last separator; empty when it has none.
std::string directoryOf(std::string_view path);
// The text after the last separator.
std::string fileNameOf(std::string_view path);
// name inside dir; an empty dir means the process's working directory.
// A "/" stands between them unless dir ends in a separator: Windows takes
// it as well as a backslash.
std::string joinPath(std::string_view dir, std::string_view name);
// dir with a "/" at its end, unless it ends in a separator already.
std::string asFolder(std::string_view dir);
// A text as a message line shows a file name (or a status text on the
// terminal): its control characters (below 32, and 127) as escapes (\t, \n,
// \r, else \x and two hex digits), so that the line stays one line and no
// terminal sequence passes through.
std::string escapeControls(std::string_view path);

}  // namespace mervox
