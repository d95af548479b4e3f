// The user's decimal separator for bound texts. It comes from the environment,
// never from the process's current C locale, which Qt changes at start: so the
// window and the command line read the same table the same way.
#include "aspects/decimal_separator.h"

#include "platform/locale.h"

namespace mervox {

std::string decimalSeparatorOfLocale(const std::string& name) { return platform::decimalSeparatorOfLocale(name); }

std::string decimalSeparatorFromEnvironment() { return platform::decimalSeparatorFromEnvironment(); }

}  // namespace mervox
