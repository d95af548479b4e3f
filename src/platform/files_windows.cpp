#include <windows.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/whole_reads.h"
#include "platform/windows_calls.h"

namespace mervox::platform {
namespace {

// What tells that a file changed: another file at the path (volume and file
// index), or the same one with another size or time stamp.
struct FileState {
  BY_HANDLE_FILE_INFORMATION file{};
  LARGE_INTEGER changed{};  // the change time, which a write of metadata moves too
};

bool stateOf(HANDLE handle, FileState& state) {
  FILE_BASIC_INFO basic{};
  if (!::GetFileInformationByHandle(handle, &state.file)) return false;
  if (::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)) state.changed = basic.ChangeTime;
  return true;
}

bool sameState(const FileState& a, const FileState& b) {
  const BY_HANDLE_FILE_INFORMATION &x = a.file, &y = b.file;
  return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
         x.nFileIndexLow == y.nFileIndexLow && x.nFileSizeHigh == y.nFileSizeHigh && x.nFileSizeLow == y.nFileSizeLow &&
         x.ftLastWriteTime.dwLowDateTime == y.ftLastWriteTime.dwLowDateTime &&
         x.ftLastWriteTime.dwHighDateTime == y.ftLastWriteTime.dwHighDateTime &&
         a.changed.QuadPart == b.changed.QuadPart;
}

std::uint64_t sizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

// Reads the file to its end into memory, expecting expected bytes; more
// than largest fails. A pipe whose writer has gone has reached its end.
std::size_t readToEnd(HANDLE file, std::size_t expected, std::size_t largest, ReadMemory& memory) {
  return readToEnd(expected, largest, memory, [file](char* bytes, std::size_t room) -> std::size_t {
    DWORD n = 0;
    if (::ReadFile(file, bytes, static_cast<DWORD>(std::min<std::size_t>(room, DWORD{1} << 30)), &n, nullptr)) return n;
    if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
    throw lastFailure();
  });
}

class WindowsOutputFile : public OutputFile {
 public:
  explicit WindowsOutputFile(HANDLE file) : file_(file) {}
  ~WindowsOutputFile() override {
    if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
  }
  void write(const char* data, std::size_t size) override { writeAll(file_, data, size); }
  void close() override {
    const HANDLE file = file_;
    file_ = INVALID_HANDLE_VALUE;
    if (file != INVALID_HANDLE_VALUE && !::CloseHandle(file)) throw lastFailure();
  }

 private:
  HANDLE file_;
};

// Whether a folder entry is a regular file: a link (a reparse point) is asked
// where it leads, so that a link to a regular file counts as one.
bool isRegularFile(const std::wstring& folder, const WIN32_FIND_DATAW& entry) {
  const DWORD attributes = entry.dwFileAttributes;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
  const Handle file(openToAsk(folder + entry.cFileName));
  BY_HANDLE_FILE_INFORMATION info{};
  return file.valid() && ::GetFileType(file.get()) == FILE_TYPE_DISK &&
         ::GetFileInformationByHandle(file.get(), &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The folder's path as the listing takes it: ending in a separator, "" for
// the working directory.
std::wstring folderPrefix(const std::string& path) {
  std::wstring folder = wideFromUtf8(path);
  if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/' && folder.back() != L':') folder += L'\\';
  return folder;
}

}  // namespace

std::size_t readWholeFile(const std::string& path, std::size_t largest, ReadMemory& memory,
                          const AfterReading& afterReading) {
  const std::wstring wide = wideFromUtf8(path);
  for (int reading = 1;; ++reading) {
    // Shared for all: another program may write, rename or remove the file
    // meanwhile, which the check below sees.
    const Handle file(::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS: ERROR_ACCESS_DENIED.
    if (!file.valid()) throw lastFailure();
    const DWORD type = ::GetFileType(file.get());
    if (type == FILE_TYPE_CHAR) throw Failure(Fault::accessDenied, ERROR_ACCESS_DENIED);
    if (type != FILE_TYPE_DISK) return readToEnd(file.get(), 0, largest, memory);
    FileState before;
    if (!stateOf(file.get(), before)) throw lastFailure();
    const std::uint64_t size = sizeOf(before.file);
    if (size > largest) throw Failure(Fault::tooLarge, 0, size);
    const std::size_t length = readToEnd(file.get(), static_cast<std::size_t>(size), largest, memory);
    if (afterReading) afterReading(reading);
    const Handle now(openToAsk(wide));
    FileState after;
    if (now.valid() && stateOf(now.get(), after) && sameState(before, after)) return length;
    if (reading > kRereads) throw Failure(Fault::changedWhileRead, 0);
  }
}

PathStatus statusOf(const std::string& path) {
  std::wstring wide;
  try {
    wide = wideFromUtf8(path);
  } catch (const Failure&) {
    return {PathKind::nothing};
  }
  const Handle file(openToAsk(wide));
  if (!file.valid()) {
    // A path that names no entry, or one on the way that is no folder.
    switch (::GetLastError()) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_INVALID_NAME:
      case ERROR_DIRECTORY:
      case ERROR_BAD_PATHNAME: return {PathKind::nothing};
      default: return {PathKind::unknown};
    }
  }
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return {PathKind::other, true};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.get(), &info)) return {PathKind::unknown};
  const PathKind kind =
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::folder : PathKind::regularFile;
  // The read-only attribute is what the owner-write bit is on POSIX.
  return {kind, (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0};
}

std::vector<FolderEntry> listFolder(const std::string& path) {
  const std::wstring folder = folderPrefix(path);
  WIN32_FIND_DATAW entry{};
  const HANDLE search =
      ::FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    // A folder that exists but holds nothing (not even "." at a drive's root).
    if (::GetLastError() == ERROR_FILE_NOT_FOUND) return {};
    throw lastFailure();
  }
  std::vector<FolderEntry> entries;
  do {
    const std::wstring_view name = entry.cFileName;
    if (name == L"." || name == L"..") continue;
    entries.push_back({utf8FromWide(name), isRegularFile(folder, entry)});
  } while (::FindNextFileW(search, &entry));
  const DWORD ended = ::GetLastError();
  ::FindClose(search);
  if (ended != ERROR_NO_MORE_FILES) throw failureOf(static_cast<int>(ended));
  return entries;
}

std::unique_ptr<OutputFile> createFile(const std::string& path) {
  // OPEN_ALWAYS and a cut to nothing, not CREATE_ALWAYS: that refuses a file
  // that is hidden or a system file, which POSIX has no notion of.
  const HANDLE file = ::CreateFileW(wideFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw lastFailure();
  auto output = std::make_unique<WindowsOutputFile>(file);
  if (::GetFileType(file) == FILE_TYPE_DISK && !::SetEndOfFile(file)) throw lastFailure();
  return output;
}

}  // namespace mervox::platform
