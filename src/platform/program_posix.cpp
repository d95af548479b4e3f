/*
 * Turns the current errno into a Failure; stream setup does nothing.
 */
#include <cerrno>

#include "platform/program.h"

namespace mervox::platform {

void prepareStandardStreams() {}

Failure lastStreamFailure() { return failureOf(errno); }

}  // namespace mervox::platform
