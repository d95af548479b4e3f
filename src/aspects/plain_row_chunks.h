// Plain aspects rows read in parallel: a large table is cut at line starts
// into chunks, and the plain rows at the start of each chunk are read on the
// process's workers. The loader then takes a chunk's records wherever its
// own reading arrives at the chunk's start, and reads on by itself wherever a
// chunk stopped early, so that the records are those of one reading in order.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "aspects/hb_aspect.h"

namespace mervox {

struct PlainChunk {
  std::size_t start = 0;  // where the chunk's first row begins, from the start of the text
  std::size_t stop = 0;   // where its plain rows end: the chunk's end, or its first row that is not plain
  std::vector<AspectRef> records;
  std::vector<std::size_t> rowStarts;  // where each record's row begins
};

// The number of chunks worth cutting a text of size characters into on this
// machine: a few per processor, each of at least minimum characters; 1 when
// parallel reading does not pay.
std::size_t plainChunkCount(std::size_t size, std::size_t minimum = std::size_t{1} << 17);

// Cuts text (rows from its first character) into count chunks at line starts
// and reads the plain rows of each, on the calling thread and the workers.
std::vector<PlainChunk> readPlainChunks(std::string_view text, bool lfLineEnds, char decimalSeparator,
                                        std::size_t count);

}  // namespace mervox
