// The largest input that the readers take: a larger file is refused before it
// is read, so that no input, however large or endless (a sparse file of
// gigabytes, a pipe that never ends), is held in memory whole.
//
// The largest table the formats can hold is aspects.tab: a header line and
// 16,368 rows (the capacity of every list), each of at most 48 columns whose
// texts the readers keep to 255 characters. Exported with every field in
// double quotes (which the reader drops) and a tab after it, a column takes
// 255 + 2 + 1 bytes, a row 48 * 258 + 2 (CR LF) = 12,386 bytes, and the
// table 16,369 * 12,386 = 202,746,434 bytes. The other tables are smaller:
// a hints table of 16,368 rows of five such fields takes about a tenth of
// that. Pascal sources are not bounded by a list: the readers keep 255
// characters of a line, and 256 MiB holds over a million such lines, far
// beyond any unit that declares a form or an aspect block. One limit for all
// inputs, then: the aspects table's worst case rounded up to a power of two.
#pragma once

#include <cstddef>

namespace mervox {

inline constexpr std::size_t kLargestInput = std::size_t{256} << 20;  // 268,435,456 bytes

}  // namespace mervox
