/*
 * Answers through isatty, which gives 0 for a closed descriptor too.
 */
#include <unistd.h>

#include "platform/console.h"

namespace mervox::platform {

bool stderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace mervox::platform
