#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <map>

#include "support/child_process.h"
#include "support/test_support.h"

// Last, for its macros.
#include "support/windows_api.h"

namespace mervox::test {
namespace {

std::wstring wide(const std::string& text) {
  if (text.empty()) return {};
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
  return result;
}

// One word of a command line as the C runtime splits it again: in double
// quotes, a quote escaped with a backslash, and the backslashes before a
// quote (or the closing one) doubled.
std::wstring quoted(const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
  std::wstring line = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  return line + L"\"";
}

std::wstring upper(std::wstring name) {
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  return name;
}

// The environment block of the child: this process's, with the options'
// changes (Windows compares the names of variables without regard to case).
std::wstring environmentFor(const ChildOptions& options) {
  std::map<std::wstring, std::wstring> variables;  // by the upper-case name: the variable as it is written
  wchar_t* block = ::GetEnvironmentStringsW();
  for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
    const std::wstring text = entry;
    const std::size_t equals = text.find(L'=', 1);  // "=C:=C:\..." names a drive's folder
    if (equals != std::wstring::npos) variables[upper(text.substr(0, equals))] = text;
  }
  ::FreeEnvironmentStringsW(block);
  for (const auto& [name, value] : options.set) variables[upper(wide(name))] = wide(name) + L"=" + wide(value);
  for (const std::string& name : options.unset) variables.erase(upper(wide(name)));
  std::wstring environment;
  for (const auto& entry : variables) environment += entry.second + L'\0';
  return environment + L'\0';
}

HANDLE inheritable(const std::wstring& path, bool write) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

CommandResult runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& dir,
                         const ChildOptions& options) {
  TempDir capture;
  const std::string out = capture.file("out"), err = capture.file("err");
  std::wstring line = quoted(wide(program));
  for (const std::string& argument : arguments) line += L" " + quoted(wide(argument));
  const HANDLE in = inheritable(options.input.empty() ? L"NUL" : wide(options.input), false);
  const HANDLE outFile = inheritable(wide(options.output.empty() ? out : options.output), true);
  const HANDLE errFile = inheritable(wide(err), true);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = outFile;
  start.hStdError = errFile;
  std::wstring environment = environmentFor(options);
  PROCESS_INFORMATION child{};
  const std::wstring folder = wide(dir);
  const BOOL started = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                                        environment.data(), folder.c_str(), &start, &child);
  for (HANDLE handle : {in, outFile, errFile})
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  CommandResult result;
  if (!started) {
    // What the child wrote before it failed to start, if it started at all.
    const DWORD error = ::GetLastError();
    result.err = "CreateProcessW failed with " + std::to_string(error) + "; the child wrote: " + readBytes(err);
    return result;
  }
  ::WaitForSingleObject(child.hProcess, INFINITE);
  DWORD code = 0;
  ::GetExitCodeProcess(child.hProcess, &code);
  ::CloseHandle(child.hThread);
  ::CloseHandle(child.hProcess);
  result.status = static_cast<int>(code);
  if (options.output.empty()) result.out = readBytes(out);
  result.err = readBytes(err);
  return result;
}

}  // namespace mervox::test
