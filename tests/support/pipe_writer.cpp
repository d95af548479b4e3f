/*
 * Makes the pipe in the calling thread and then starts a thread that waits for the reader, so the
 * name can be opened as soon as the function returns. The thread holds its own copy of the bytes,
 * and the caller has to join it.
 */
#include "support/pipe_writer.h"

#include <cstdio>
#include <utility>

#ifdef _WIN32
#include "support/windows_api.h"
#else
#include <sys/stat.h>
#endif

namespace mervox::test {

#ifdef _WIN32
std::thread pipeWriter(const std::string& name, std::string bytes) {
  const HANDLE pipe =
      ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr);
  if (pipe == INVALID_HANDLE_VALUE) return {};
  return std::thread([pipe, bytes = std::move(bytes)] {
    DWORD written = 0;
    // A reader that connected before this call makes it return zero with ERROR_PIPE_CONNECTED,
    // which counts as connected.
    if (::ConnectNamedPipe(pipe, nullptr) || ::GetLastError() == ERROR_PIPE_CONNECTED)
      ::WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::FlushFileBuffers(pipe);
    ::CloseHandle(pipe);
  });
}
#else
std::thread pipeWriter(const std::string& name, std::string bytes) {
  if (::mkfifo(name.c_str(), 0600) != 0) return {};
  return std::thread([name, bytes = std::move(bytes)] {
    // Opening a FIFO for writing blocks until a reader opens it.
    if (FILE* out = std::fopen(name.c_str(), "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), out);
      std::fclose(out);
    }
  });
}
#endif

}  // namespace mervox::test
