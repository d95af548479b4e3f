#include "cli/nearest_name.h"

#include <algorithm>

namespace mervox::cli {
namespace {

// Edits from a to b, a swap of two neighbours counting as one.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t replace = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, replace});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> nearestName(std::string_view word, const std::vector<std::string>& names) {
  if (word.empty()) return std::nullopt;
  std::vector<const std::string*> begun;
  for (const std::string& name : names)
    if (name.size() > word.size() && name.compare(0, word.size(), word) == 0) begun.push_back(&name);
  if (begun.size() == 1) return *begun.front();
  // At most two edits, and fewer than a third of the word: "bogus" is no "help".
  const std::size_t limit = std::min<std::size_t>(2, (word.size() - 1) / 3);
  std::optional<std::string> best;
  std::size_t bestDistance = limit + 1;
  for (const std::string& name : names) {
    std::size_t distance = editDistance(word, name);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = name;
    }
  }
  return best;
}

}  // namespace mervox::cli
