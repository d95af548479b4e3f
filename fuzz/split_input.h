// Cuts one fuzz input into the several files a job reads. The first byte holds
// two flag bits (what each target makes of them is its own) and, in its upper
// six bits, a ratio. The rest is cut at each "\x1f\x1f\x1f" (three unit
// separators), so that a mutation inside one file leaves the others in place;
// when fewer separators stand in it, each missing cut falls at ratio/64 of the
// remaining bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mervox::fuzz {

inline constexpr std::string_view kFileSeparator = "\x1f\x1f\x1f";

struct SplitInput {
  unsigned flags = 0;  // 0 to 3
  std::vector<std::string> files;
};

inline SplitInput splitInput(const std::uint8_t* data, std::size_t size, std::size_t count) {
  SplitInput input;
  if (size == 0) {
    input.files.assign(count, std::string());
    return input;
  }
  input.flags = data[0] & 3u;
  const unsigned ratio = data[0] >> 2;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (std::size_t i = 0; i + 1 < count; ++i) {
    std::size_t cut = rest.find(kFileSeparator);
    std::size_t skip = kFileSeparator.size();
    if (cut == std::string_view::npos) {
      cut = rest.size() * ratio / 64;
      skip = 0;
    }
    input.files.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut + skip);
  }
  input.files.emplace_back(rest);
  return input;
}

}  // namespace mervox::fuzz
