// The small POSIX steps that the disk's file layer and its replacements share.
#pragma once

#include <cstddef>
#include <string>

namespace mervox {

// Raises the layer's message for err, naming path.
[[noreturn]] void raiseErrno(int err, const std::string& path);
// An existing file (not a directory) whose owner-write bit is clear is never
// created anew, whoever asks: "File access denied" for path.
void refuseReadOnly(const std::string& path);
// Writes all of data to fd, going on after interruptions; raises the layer's
// message (without a file: the writer adds it).
void writeAll(int fd, const char* data, std::size_t size);

}  // namespace mervox
