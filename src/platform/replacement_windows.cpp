#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>

#include <optional>

#include "platform/replacement.h"
#include "platform/termination.h"
#include "platform/windows_calls.h"

namespace mervox::platform {
namespace {

// The folder of a path: up to and including its last separator ("\", "/" or
// the colon of a drive); empty for a bare name.
std::wstring folderOf(const std::wstring& path) {
  const auto end = path.find_last_of(L"\\/:");
  return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

// The file that target names once its links are followed: where the
// replacement goes, so that a link stays a link. A path that is no link
// stays as it is (the steps that follow raise what is wrong with it).
std::wstring linkedFile(const std::wstring& target) {
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return target;
  const Handle file(openToAsk(target));
  if (!file.valid()) throw lastFailure();
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(file.get(), path.data(), static_cast<DWORD>(path.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) throw lastFailure();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length + 1);
  }
}

// The attributes that a replaced file gives the new one (the read-only one
// is never there: the file layer refuses such a target before anything is
// written).
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The codes with which a file system says that it keeps no such thing.
bool refusesToKeep(DWORD err) { return err == ERROR_NOT_SUPPORTED || err == ERROR_INVALID_FUNCTION; }

// Whether a DACL holds more than what the folder passes on to every new file
// in it: an access entry of its own, or protection from the folder's.
bool hasOwnEntries(PACL dacl, SECURITY_DESCRIPTOR_CONTROL control) {
  if (dacl == nullptr || (control & SE_DACL_PROTECTED) != 0) return true;
  for (DWORD i = 0; i < dacl->AceCount; ++i) {
    void* entry = nullptr;
    if (::GetAce(dacl, i, &entry) && (static_cast<ACE_HEADER*>(entry)->AceFlags & INHERITED_ACE) == 0) return true;
  }
  return false;
}

}  // namespace

struct FileReplacement::State {
  std::wstring file;       // the file replaced: the target, its links followed
  std::wstring temporary;  // the temporary file's path
  Handle handle;           // open on it, with its lock, for as long as it lives
  std::optional<RemovedOnTermination> removal;
  ReplacementOptions options;
  bool committed = false;

  // The options' hook before a step: nonzero is the Windows error code with
  // which the step fails, as if the system had refused it.
  void refuseIfHooked(ReplacementStep step) const {
    if (!options.beforeStep) return;
    if (const int err = options.beforeStep(step)) throw failureOf(err);
  }
  void create(const std::wstring& folder);
  void keepAttributes();
  void keepAccess(HANDLE old);
  void putInPlace();
};

void FileReplacement::State::keepAttributes() {
  const Handle old(::CreateFileW(file.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!old.valid()) {
    // A new target gets the usual attributes and the folder's access.
    const DWORD err = ::GetLastError();
    if (err == ERROR_FILE_NOT_FOUND) return;
    throw failureOf(static_cast<int>(err));
  }
  FILE_BASIC_INFO was{};
  if (!::GetFileInformationByHandleEx(old.get(), FileBasicInfo, &was, sizeof was)) throw lastFailure();
  // Times of 0 stay as they are: the new file keeps its write time and takes
  // the old one's creation time, as a file edited in place would have.
  FILE_BASIC_INFO now{};
  now.CreationTime = was.CreationTime;
  now.FileAttributes =
      (was.FileAttributes & kKeptAttributes) != 0 ? was.FileAttributes & kKeptAttributes : FILE_ATTRIBUTE_NORMAL;
  refuseIfHooked(ReplacementStep::attribute);
  if (!::SetFileInformationByHandle(handle.get(), FileBasicInfo, &now, sizeof now)) throw lastFailure();
  keepAccess(old.get());
}

void FileReplacement::State::keepAccess(HANDLE old) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  DWORD err =
      ::GetSecurityInfo(old, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr, &descriptor);
  if (err != ERROR_SUCCESS) {
    if (refusesToKeep(err)) return;
    throw failureOf(static_cast<int>(err));
  }
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  ::GetSecurityDescriptorControl(descriptor, &control, &revision);
  // The old file's own entries go to the new one; a DACL that only repeats
  // what the folder gives is there already.
  if (hasOwnEntries(dacl, control)) {
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION | ((control & SE_DACL_PROTECTED) != 0 ? PROTECTED_DACL_SECURITY_INFORMATION
                                                                        : UNPROTECTED_DACL_SECURITY_INFORMATION);
    err = ::SetSecurityInfo(handle.get(), SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
  }
  ::LocalFree(descriptor);
  if (err != ERROR_SUCCESS && !refusesToKeep(err)) throw failureOf(static_cast<int>(err));
}

void FileReplacement::State::create(const std::wstring& folder) {
  // No control event comes between the file's creation and its being named for removal.
  TerminationHeld held;
  for (;;) {
    refuseIfHooked(ReplacementStep::create);
    const std::string drawn = drawTemporaryName();
    const std::wstring path = folder + wideFromUtf8(drawn);
    // Shared for all, so that the rename at commit may move it while it is
    // open: the lock, not the sharing, keeps other runs' clean-ups away.
    handle.reset(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE | READ_CONTROL | WRITE_DAC,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
      if (::GetLastError() == ERROR_FILE_EXISTS) continue;
      throw lastFailure();
    }
    // Between the creation and the lock, another run's clean-up may have
    // taken the file for a leftover: then another name is drawn.
    if (!lockTemporaryFile(handle.get()) || removedMeanwhile(handle.get())) {
      handle.reset();
      continue;
    }
    temporary = path;
    removal.emplace(0, utf8FromWide(temporary));
    return;
  }
}

void FileReplacement::State::putInPlace() {
  refuseIfHooked(ReplacementStep::rename);
  // A rename of the open file, written through: ReplaceFileW would keep more
  // of the old file by itself, but it refuses a replacement that is open, and
  // the open handle holds the lock that keeps other runs' clean-ups away.
  if (!::MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw lastFailure();
}

FileReplacement::FileReplacement(const std::string& target, ReplacementOptions options)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.options = std::move(options);
  const std::wstring given = wideFromUtf8(target);
  s.file = linkedFile(given);
  const Handle existing(openToAsk(given));
  if (existing.valid()) {
    // Renaming over a device (NUL, CON) or a folder would put a plain file
    // in its place: such a target is not replaced.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(existing.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(existing.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      throw Failure(Fault::accessDenied, ERROR_ACCESS_DENIED);
  }
  const std::wstring folder = folderOf(s.file);
  removeLeftTemporaryFiles(folder);
  s.create(folder);
}

FileReplacement::~FileReplacement() {
  State& s = *state_;
  if (!s.committed && s.handle.valid()) removeWhenClosed(s.handle.get());
}

void FileReplacement::write(const char* data, std::size_t size) {
  state_->refuseIfHooked(ReplacementStep::write);
  writeAll(state_->handle.get(), data, size);
}

std::optional<OwnerNotKept> FileReplacement::commit() {
  State& s = *state_;
  s.keepAttributes();
  s.refuseIfHooked(ReplacementStep::flush);
  if (!::FlushFileBuffers(s.handle.get())) throw lastFailure();
  {
    // No control event's handler removes the file between the rename and
    // the slot's release.
    TerminationHeld held;
    s.putInPlace();
    s.committed = true;
    s.removal.reset();
  }
  s.handle.reset();
  // A file on Windows belongs to whoever made it, and only an administrator
  // may give one away: the new file is the user's own, which is not reported.
  return std::nullopt;
}

}  // namespace mervox::platform
