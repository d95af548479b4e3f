// The known name that a mistyped one was most likely meant to be.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervox::cli {

// The name of names that word most likely stands for: the only one that word
// begins, or else the nearest by edit distance (insertions, deletions,
// replacements and swaps of neighbours) when that is small against the
// word's length; nullopt when none is close.
std::optional<std::string> nearestName(std::string_view word, const std::vector<std::string>& names);

}  // namespace mervox::cli
