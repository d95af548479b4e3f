#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/program.h"
#include "platform/windows_calls.h"

namespace mervox::platform {
namespace {

UINT consoleCodePage = 0;  // the console's output code page before ours; 0: not changed

void restoreConsoleCodePage() {
  if (consoleCodePage != 0) ::SetConsoleOutputCP(consoleCodePage);
}

}  // namespace

void prepareStandardStreams() {
  // Text mode would write every LF as CR LF: the bytes go out as they are.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // A console shows the UTF-8 of file names and the status line's escape
  // sequences; its code page is put back when the program ends, since the
  // console outlives it.
  bool console = false;
  for (DWORD stream : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    const HANDLE handle = ::GetStdHandle(stream);
    DWORD mode = 0;
    if (!::GetConsoleMode(handle, &mode)) continue;
    console = true;
    ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
  if (console && ::GetConsoleOutputCP() != CP_UTF8) {
    consoleCodePage = ::GetConsoleOutputCP();
    if (::SetConsoleOutputCP(CP_UTF8)) std::atexit(restoreConsoleCodePage);
  }
}

Failure lastStreamFailure() {
  // The C library keeps the system's code of a failed write beside errno; a
  // write that the system cut short without one is a full disk.
  if (_doserrno != 0) return failureOf(static_cast<int>(_doserrno));
  if (errno == ENOSPC) return Failure(Fault::diskFull, ERROR_DISK_FULL);
  return Failure(Fault::other, errno);
}

std::vector<std::string> argumentsInUtf8(int argc, wchar_t** argv) {
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) words.push_back(utf8FromWide(argv[i]));
  return words;
}

}  // namespace mervox::platform
