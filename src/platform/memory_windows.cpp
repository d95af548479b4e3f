#include <windows.h>

#include <new>

#include "platform/memory.h"

namespace mervox::platform {
namespace {

constexpr std::align_val_t kAlignment{64};
// Below this a block takes the ordinary heap; above it, pages of its own
// (64 KiB aligned), given back to the system whole.
constexpr std::size_t kSmallestLarge = std::size_t{1} << 20;

}  // namespace

void* allocateTextMemory(std::size_t size) {
  if (size < kSmallestLarge) return ::operator new[](size, kAlignment);
  void* block = ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void releaseTextMemory(void* block, std::size_t size) noexcept {
  if (size < kSmallestLarge)
    ::operator delete[](block, kAlignment);
  else
    ::VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace mervox::platform
