#include "hints/component_classes.h"

#include <cstdint>

namespace mervox {
namespace {

// For each character, the indexes of the class table's entries whose second
// character it is, highest first, ended by -1.
using EntriesByChar = std::array<std::array<std::int8_t, 5>, 256>;
constexpr EntriesByChar entriesBySecondChar() {
  EntriesByChar table{};
  for (auto& entries : table) entries.fill(-1);
  for (std::size_t entry = kComponentClasses.size(); entry-- > 0;) {
    auto& entries = table[static_cast<unsigned char>(kComponentClasses[entry][1])];
    std::size_t free = 0;
    while (entries[free] >= 0) ++free;
    entries[free] = static_cast<std::int8_t>(entry);
  }
  return table;
}
constexpr EntriesByChar kEntriesBySecondChar = entriesBySecondChar();

}  // namespace

std::string componentClassName(std::int16_t index) {
  if (index < 0 || index >= static_cast<std::int16_t>(kComponentClasses.size())) return {};
  return std::string(kComponentClasses[static_cast<std::size_t>(index)]);
}

// Every entry starts with "T": at each "T" of line only the entries whose
// second character follows it, and only those above the best one so far, are
// tried.
std::string_view componentClassIn(std::string_view line) {
  int found = -1;
  for (std::size_t at = line.find('T'); at != std::string_view::npos && at + 1 < line.size();
       at = line.find('T', at + 1)) {
    for (std::int8_t entry : kEntriesBySecondChar[static_cast<unsigned char>(line[at + 1])]) {
      if (entry <= found) break;  // also the -1 that ends the entries
      if (line.substr(at).starts_with(kComponentClasses[static_cast<std::size_t>(entry)])) {
        found = entry;
        break;
      }
    }
  }
  return found < 0 ? std::string_view() : kComponentClasses[static_cast<std::size_t>(found)];
}

}  // namespace mervox
