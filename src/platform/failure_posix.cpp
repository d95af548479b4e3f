/*
 * Turns an errno value into a Failure by searching a fixed table, and keeps the number itself
 * beside the kind of fault.
 */
#include <cerrno>
#include <utility>

#include "platform/failure.h"

namespace mervox::platform {
namespace {

// The errno values that the file layer's messages name; any other is its number.
constexpr std::pair<int, Fault> kFaults[] = {
    {ENOENT, Fault::notFound},      {ENOTDIR, Fault::invalidName},     {ENAMETOOLONG, Fault::invalidName},
    {ELOOP, Fault::invalidName},    {EINVAL, Fault::invalidName},      {EACCES, Fault::accessDenied},
    {EPERM, Fault::accessDenied},   {EROFS, Fault::accessDenied},      {EISDIR, Fault::accessDenied},
    {ETXTBSY, Fault::accessDenied}, {EMFILE, Fault::tooManyOpenFiles}, {ENFILE, Fault::tooManyOpenFiles},
    {ENOSPC, Fault::diskFull},      {EDQUOT, Fault::diskFull},         {ENXIO, Fault::invalidDrive},
    {ENODEV, Fault::invalidDrive},
};

}  // namespace

// Does not read errno itself: the caller must take the value before another call changes it.
Failure failureOf(int code) {
  for (const auto& [err, fault] : kFaults)
    if (err == code) return Failure(fault, code);
  // EIO, for one, is not in the table and is told by its number.
  return Failure(Fault::other, code);
}

}  // namespace mervox::platform
