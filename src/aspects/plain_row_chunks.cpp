#include "aspects/plain_row_chunks.h"

#include <algorithm>
#include <cstring>

#include "aspects/plain_aspect_row.h"
#include "textio/worker_pool.h"

namespace mervox {
namespace {

// How many chunks each thread takes on average: several, so that those that
// run on busy processors hold up the others less.
constexpr std::size_t kChunksPerThread = 4;

// The start of the line after the one that holds the character at pos, or
// the text's size.
std::size_t nextLineStart(std::string_view text, std::size_t pos, bool lfLineEnds) {
  const char lineEnd = lfLineEnds ? '\n' : '\r';
  const void* hit = std::memchr(text.data() + pos, lineEnd, text.size() - pos);
  if (!hit) return text.size();
  std::size_t next = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) + 1;
  if (!lfLineEnds && next < text.size() && text[next] == '\n') ++next;
  return next;
}

// Reads the plain rows from chunk.start up to end; stops at the first row
// that is not plain.
void readChunk(PlainChunk& chunk, std::size_t end, std::string_view text, bool lfLineEnds, char decimalSeparator) {
  AspectPool pool;
  PlainRowText row{{}, lfLineEnds, decimalSeparator};
  std::size_t pos = chunk.start;
  chunk.records.reserve((end - chunk.start) / 128);
  chunk.rowStarts.reserve(chunk.records.capacity());
  while (pos < end) {
    AspectRef record = pool.make();
    row.rest = text.substr(pos);
    std::size_t taken = readPlainAspectRow(*record, row);
    if (taken == 0) break;
    chunk.records.push_back(std::move(record));
    chunk.rowStarts.push_back(pos);
    pos += taken;
  }
  chunk.stop = pos;
}

}  // namespace

std::size_t plainChunkCount(std::size_t size, std::size_t minimum) {
  const std::size_t threads = WorkerPool::threads();
  if (threads == 1) return 1;
  return std::max<std::size_t>(1, std::min(threads * kChunksPerThread, size / std::max<std::size_t>(minimum, 1)));
}

std::vector<PlainChunk> readPlainChunks(std::string_view text, bool lfLineEnds, char decimalSeparator,
                                        std::size_t count) {
  std::vector<PlainChunk> chunks;
  std::vector<std::size_t> ends;
  for (std::size_t i = 0, start = 0; i < count && start < text.size(); ++i) {
    std::size_t end = i + 1 == count ? text.size() : nextLineStart(text, std::max(start, text.size() / count * (i + 1)), lfLineEnds);
    chunks.emplace_back().start = start;
    ends.push_back(end);
    start = end;
  }
  WorkerPool::shared().run(chunks.size(), [&](std::size_t i) {
    readChunk(chunks[i], ends[i], text, lfLineEnds, decimalSeparator);
  });
  return chunks;
}

}  // namespace mervox
