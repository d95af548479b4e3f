#include "aspects/group_rows.h"

namespace mervox {

std::string_view cutAtSingleUnderscore(std::string_view s) {
  std::size_t first = s.find('_');
  if (first == std::string_view::npos || s.find('_', first + 1) != std::string_view::npos) return s;
  return s.substr(0, first);
}

void readGroupRows(TextReader& f, GroupList& list) {
  NoGroupRowWatch watch;
  readGroupRows(f, list, watch);
}

}  // namespace mervox
