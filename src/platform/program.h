// What a program gets from the system at its start: its arguments in UTF-8,
// standard streams that pass bytes as they are, and how a failed write to
// one of them is told.
#pragma once

#include <string>
#include <vector>

#include "platform/failure.h"

namespace mervox::platform {

// Makes stdout and stderr write every byte as it is given: on Windows the
// streams leave text mode (which would write each LF as CR LF) and a console
// shows UTF-8 and the terminal's escape sequences; on POSIX nothing changes.
void prepareStandardStreams();

// The failure behind the last failed write or flush of a C stream: errno on
// POSIX; on Windows the system's own code, which the C library keeps beside
// its errno.
Failure lastStreamFailure();

#ifdef _WIN32
// The arguments that wmain got in UTF-16, in UTF-8, whatever the code page.
std::vector<std::string> argumentsInUtf8(int argc, wchar_t** argv);
#endif

}  // namespace mervox::platform
