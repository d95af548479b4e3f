#include <windows.h>

#include <utility>

#include "platform/failure.h"

namespace mervox::platform {
namespace {

// The Windows error codes that the file layer's messages name, as the errno
// values of the POSIX face name them; any other is its number. A missing
// folder on the way (ERROR_PATH_NOT_FOUND) is "File not found", as ENOENT
// is on POSIX for the same path, so that one case has one message on both
// systems.
constexpr std::pair<DWORD, Fault> kFaults[] = {
    {ERROR_FILE_NOT_FOUND, Fault::notFound},
    {ERROR_PATH_NOT_FOUND, Fault::notFound},
    {ERROR_INVALID_NAME, Fault::invalidName},
    {ERROR_FILENAME_EXCED_RANGE, Fault::invalidName},
    {ERROR_BAD_PATHNAME, Fault::invalidName},
    {ERROR_DIRECTORY, Fault::invalidName},
    {ERROR_INVALID_PARAMETER, Fault::invalidName},
    {ERROR_NO_UNICODE_TRANSLATION, Fault::invalidName},
    {ERROR_CANT_RESOLVE_FILENAME, Fault::invalidName},
    {ERROR_ACCESS_DENIED, Fault::accessDenied},
    {ERROR_SHARING_VIOLATION, Fault::accessDenied},
    {ERROR_LOCK_VIOLATION, Fault::accessDenied},
    {ERROR_WRITE_PROTECT, Fault::accessDenied},
    {ERROR_TOO_MANY_OPEN_FILES, Fault::tooManyOpenFiles},
    {ERROR_DISK_FULL, Fault::diskFull},
    {ERROR_HANDLE_DISK_FULL, Fault::diskFull},
    {ERROR_INVALID_DRIVE, Fault::invalidDrive},
    {ERROR_NOT_READY, Fault::invalidDrive},
    {ERROR_BAD_NETPATH, Fault::invalidDrive},
    {ERROR_BAD_NET_NAME, Fault::invalidDrive},
};

}  // namespace

Failure failureOf(int code) {
  for (const auto& [err, fault] : kFaults)
    if (err == static_cast<DWORD>(code)) return Failure(fault, code);
  return Failure(Fault::other, code);
}

}  // namespace mervox::platform
