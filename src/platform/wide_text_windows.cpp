/*
 * Converts text between UTF-8 and UTF-16 and wraps Win32 file calls; wideFromUtf8 and writeAll
 * throw Failure, while openToAsk leaves checking the handle to its caller.
 */
#include "platform/windows_calls.h"

namespace mervox::platform {

std::wstring wideFromUtf8(std::string_view text) {
  // MultiByteToWideChar fails on a zero length, so without this an empty text would be thrown as
  // invalidName.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // With no buffer the call only measures: "é" is 2 bytes in, 1 unit out.
  const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length <= 0) throw Failure(Fault::invalidName, ERROR_NO_UNICODE_TRANSLATION);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

std::string utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

Failure lastFailure() { return failureOf(static_cast<int>(::GetLastError())); }

HANDLE openToAsk(const std::wstring& path) {
  // Backup semantics is what lets CreateFileW open a folder.
  return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

void writeAll(HANDLE file, const char* data, std::size_t size) {
  while (size > 0) {
    // WriteFile counts in a DWORD, so 2.5 GiB goes out as 1, 1 and 0.5 GiB when each write is
    // complete.
    const DWORD chunk = size > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!::WriteFile(file, data, chunk, &written, nullptr)) throw lastFailure();
    data += written;
    size -= written;
  }
}

}  // namespace mervox::platform
