// How the process keeps memory between jobs.
#pragma once

namespace mervox {

// The jobs allocate and free megabytes at a time: the read files, thousands
// of records, their indexes. By default the C library hands freed memory at
// the top of the heap back to the system and maps large blocks afresh, so a
// job run again (the window's buttons, many times a day) takes a page fault
// on every page it touches. This keeps freed memory in the heap for the next
// job instead. Front ends call it once at start-up.
void keepMemoryBetweenJobs();

}  // namespace mervox
