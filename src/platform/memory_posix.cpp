#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "platform/memory.h"

namespace mervox::platform {
namespace {

constexpr std::align_val_t kAlignment{64};
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Below this a block takes the ordinary heap: few pages to fault in.
constexpr std::size_t kSmallestLarge = std::size_t{1} << 20;

std::size_t largeSpan(std::size_t size) { return (size + kLargePage - 1) / kLargePage * kLargePage; }

}  // namespace

void* allocateTextMemory(std::size_t size) {
  if (size < kSmallestLarge) return ::operator new[](size, kAlignment);
  // The span starts on a large page: a mapping with room for that, cut to it.
  const std::size_t span = largeSpan(size);
  void* area = ::mmap(nullptr, span + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) throw std::bad_alloc();
  char* const start = static_cast<char*>(area);
  const auto offset = reinterpret_cast<std::uintptr_t>(start) % kLargePage;
  char* const block = offset == 0 ? start : start + (kLargePage - offset);
  if (block != start) ::munmap(start, static_cast<std::size_t>(block - start));
  if (block + span != start + span + kLargePage)
    ::munmap(block + span, static_cast<std::size_t>(start + kLargePage - block));
  ::madvise(block, span, MADV_HUGEPAGE);  // a hint: without large pages the block works all the same
  return block;
}

void releaseTextMemory(void* block, std::size_t size) noexcept {
  if (size < kSmallestLarge)
    ::operator delete[](block, kAlignment);
  else
    ::munmap(block, largeSpan(size));
}

}  // namespace mervox::platform
