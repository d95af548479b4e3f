/*
 * Splits, joins and displays paths purely as text, never asking the disk. Both splitters cut right
 * after the last separator, so directoryOf(p) followed by fileNameOf(p) gives back p.
 */
#include "textio/paths.h"

namespace mervox {
namespace {

// Where the last separator of path stands; npos when it has none.
std::size_t lastSeparator(std::string_view path) {
  // i stays one past the character tested, so the unsigned count ends at 0 without wrapping.
  for (std::size_t i = path.size(); i > 0; --i)
    if (endsFolder(path[i - 1])) return i - 1;
  return std::string_view::npos;
}

}  // namespace

std::string directoryOf(std::string_view path) {
  const auto end = lastSeparator(path);
  if (end == std::string_view::npos) return {};
  return std::string(path.substr(0, end + 1));
}

std::string fileNameOf(std::string_view path) {
  const auto end = lastSeparator(path);
  return std::string(end == std::string_view::npos ? path : path.substr(end + 1));
}

std::string asFolder(std::string_view dir) {
  std::string path(dir);
  if (path.empty() || !endsFolder(path.back())) path += '/';
  return path;
}

std::string joinPath(std::string_view dir, std::string_view name) {
  // Without this, asFolder would turn an empty dir into "/", the root.
  if (dir.empty()) return std::string(name);
  return asFolder(dir) + std::string(name);
}

std::string escapeControls(std::string_view path) {
  std::string shown;
  shown.reserve(path.size());
  for (char c : path) {
    // Unsigned, so that bytes from 128 up, as in UTF-8 names, never compare as negative and pass
    // unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) {
      shown += c;
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      // Byte 27 gives the digits 1 and 11, shown as \x1b.
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  return shown;
}

}  // namespace mervox
