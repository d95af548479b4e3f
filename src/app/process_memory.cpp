#include "app/process_memory.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mervox {

void keepMemoryBetweenJobs() {
#if defined(__GLIBC__)
  // Blocks up to 32 MiB come from the heap, and up to 256 MiB of free memory
  // at its top stays there.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace mervox
