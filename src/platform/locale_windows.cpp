#include <windows.h>

#include "platform/locale.h"
#include "platform/windows_calls.h"

namespace mervox::platform {
namespace {

// The separator of the locale named by a wide name (or LOCALE_NAME_USER_DEFAULT);
// "." when Windows knows no such locale.
std::string separatorOf(const wchar_t* name) {
  wchar_t separator[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = ::GetLocaleInfoEx(name, LOCALE_SDECIMAL, separator, LOCALE_NAME_MAX_LENGTH);
  if (length <= 1) return ".";
  return utf8FromWide(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
}

}  // namespace

std::string decimalSeparatorOfLocale(const std::string& name) {
  if (name.empty() || name == "C" || name == "POSIX") return ".";
  // A POSIX name such as de_DE.UTF-8 names the Windows locale de-DE.
  std::string windowsName = name.substr(0, name.find_first_of(".@"));
  for (char& c : windowsName)
    if (c == '_') c = '-';
  try {
    return separatorOf(wideFromUtf8(windowsName).c_str());
  } catch (const Failure&) {
    return ".";
  }
}

// The separator of the user's own settings (Region, or the registry's
// sDecimal that they write), as the window of the original read it.
std::string decimalSeparatorFromEnvironment() { return separatorOf(LOCALE_NAME_USER_DEFAULT); }

}  // namespace mervox::platform
