// A pipe that a thread writes into, for the tests that read a stream whose
// size is not known ahead.
#pragma once

#include <string>
#include <thread>

namespace mervox::test {

// Makes the pipe name (a FIFO on POSIX, a named pipe "\\.\pipe\..." on
// Windows) and returns the thread that writes bytes into it once a reader
// opens it, then closes it; a reader that goes before the end stops the
// writer (on POSIX the caller ignores SIGPIPE). The thread is not joinable
// when the pipe could not be made.
std::thread pipeWriter(const std::string& name, std::string bytes);

}  // namespace mervox::test
