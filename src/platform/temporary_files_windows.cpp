#include "platform/temporary_names.h"
#include "platform/windows_calls.h"

namespace mervox::platform {
namespace {

// The byte that a temporary file's lock covers: far beyond any content.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;

}  // namespace

std::string drawTemporaryName() { return drawTemporaryName(::GetCurrentProcessId()); }

bool isTemporaryName(const std::wstring& name) { return isTemporaryName(utf8FromWide(name)); }

bool lockTemporaryFile(HANDLE file) {
  OVERLAPPED at{};
  at.OffsetHigh = kLockOffsetHigh;
  return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

bool removeWhenClosed(HANDLE file) {
  FILE_DISPOSITION_INFO remove{};
  remove.DeleteFile = TRUE;
  return ::SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove) != 0;
}

bool removedMeanwhile(HANDLE file) {
  FILE_STANDARD_INFO info{};
  return !::GetFileInformationByHandleEx(file, FileStandardInfo, &info, sizeof info) || info.DeletePending;
}

void removeLeftTemporaryFiles(const std::wstring& folder) {
  WIN32_FIND_DATAW entry{};
  const HANDLE search =
      ::FindFirstFileExW((folder + std::wstring(kTemporaryPrefix.begin(), kTemporaryPrefix.end()) + L"*").c_str(),
                         FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;  // none, or a folder that cannot be listed
  do {
    const std::wstring name = entry.cFileName;
    if (!isTemporaryName(name) || (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) continue;
    const Handle file(::CreateFileW((folder + name).c_str(), GENERIC_READ | DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK) continue;
    // A lock taken is one that no running job holds; the file goes through
    // this very handle, so no job can take that name for its own meanwhile.
    if (lockTemporaryFile(file.get())) removeWhenClosed(file.get());
  } while (::FindNextFileW(search, &entry));
  ::FindClose(search);
}

}  // namespace mervox::platform
