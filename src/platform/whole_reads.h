// What the faces' reads of a whole file share; not part of the platform's interface.
#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/files.h"

namespace mervox::platform {

// Reads a file to its end into memory through readSome (which reads at most
// its size into the bytes it is given and returns how many it read, 0 at the
// end), expecting expected bytes; more than largest fails with
// Fault::tooLarge. Room for one byte more than expected shows the end at once.
template <typename ReadSome>
std::size_t readToEnd(std::size_t expected, std::size_t largest, ReadMemory& memory, ReadSome&& readSome) {
  std::size_t room = expected + 1;
  char* bytes = memory.reserve(room, 0);
  std::size_t used = 0;
  for (;;) {
    if (used == room) {
      room = std::min(std::max<std::size_t>(room * 2, 65536), largest + 1);
      bytes = memory.reserve(room, used);
    }
    const std::size_t n = readSome(bytes + used, room - used);
    if (n == 0) return used;
    used += n;
    if (used > largest) throw Failure(Fault::tooLarge, 0);
  }
}

}  // namespace mervox::platform
