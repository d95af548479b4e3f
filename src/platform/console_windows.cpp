#include <windows.h>

#include "platform/console.h"

namespace mervox::platform {

// A console has a mode; a file, a pipe or the NUL device has none.
bool stderrIsTerminal() {
  DWORD mode = 0;
  return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace mervox::platform
