// What the Windows face's files share; not part of the platform's interface.
// Paths are UTF-8 inside the program and UTF-16 at the system's calls.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace mervox::platform {

// An open handle, closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() { reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
    if (valid()) ::CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_;
};

// UTF-8 as UTF-16; a text that is no UTF-8 is no valid file name
// (Fault::invalidName).
std::wstring wideFromUtf8(std::string_view text);
// UTF-16 as UTF-8 (an unpaired surrogate becomes U+FFFD).
std::string utf8FromWide(std::wstring_view text);

// The failure of the call that has just failed (GetLastError).
Failure lastFailure();

// Opens path to ask what it is (its attributes, its identity), following
// links: a folder opens as well as a file.
HANDLE openToAsk(const std::wstring& path);

// Writes all of data; raises Failure.
void writeAll(HANDLE file, const char* data, std::size_t size);

// A name drawn afresh for a temporary file of this process (another is
// drawn when it is taken), and whether a folder's entry is one
// (temporary_names.h has the names).
std::string drawTemporaryName();
bool isTemporaryName(const std::wstring& name);
// Takes the lock that a temporary file holds for its whole life (a byte far
// beyond any content, so that readers of the file meet no lock); false when
// another process holds it.
bool lockTemporaryFile(HANDLE file);
// Marks the file open as file for removal when its last handle closes.
bool removeWhenClosed(HANDLE file);
// Whether the file open as file has been removed meanwhile (by another run's
// clean-up, between its creation and its lock).
bool removedMeanwhile(HANDLE file);
// Removes the temporary files in folder (ending in a separator, or empty for
// the working directory) that earlier runs left behind: those whose lock can
// be taken, so never one that a running job holds.
void removeLeftTemporaryFiles(const std::wstring& folder);

}  // namespace mervox::platform
