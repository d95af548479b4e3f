// Memory for the bytes of input files, which are read into it whole: 64-byte
// aligned, and a large block in the system's large pages where it has them,
// so that reading a file of megabytes into it does not fault in its pages
// one small page at a time (which costs more than the read's copy itself).
#pragma once

#include <cstddef>

namespace mervox::platform {

// A block of at least size bytes; raises std::bad_alloc when there is none.
void* allocateTextMemory(std::size_t size);
// Gives back a block that allocateTextMemory gave for the same size.
void releaseTextMemory(void* block, std::size_t size) noexcept;

}  // namespace mervox::platform
