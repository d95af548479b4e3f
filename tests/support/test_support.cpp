/*
 * Gives the tests real folders, scripted answers to dialogs, sessions over fakes and small helpers
 * for text, locales and the environment. A TempDir makes its folder when constructed and removes
 * it when destroyed, so the paths it gives hold for its lifetime. A TestSession wires the
 * recording fakes and a file layer into one Session, whose dialogs are answered from a queue that
 * the test fills beforehand.
 */
#include "support/test_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "textio/error.h"
#include "textio/paths.h"

namespace fs = std::filesystem;

namespace mervox::test {

TempDir::TempDir() {
  fs::path base = fs::path(MERVOX_BINARY_DIR) / "test-tmp";
  fs::create_directories(base);
  // A name that no other test process has taken: create_directory says
  // whether this one made the folder.
  static std::mt19937_64 draw{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (;;) {
    std::string name = "t-";
    // 36 is the number of letters and digits, without the zero that ends the array.
    for (int i = 0; i < 8; ++i) name += kLetters[draw() % 36];
    // False means that the name is taken, and the loop draws another; other failures throw.
    if (fs::create_directory(base / name)) {
      path_ = (base / name).generic_string();
      return;
    }
  }
}

TempDir::~TempDir() {
  // With an error code, failures in here are not thrown out of the destructor.
  std::error_code ec;
  // Read-only files inside are removed too: give write bits back first.
  for (auto& entry : fs::recursive_directory_iterator(path_, ec))
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
  fs::path p = fs::path(path_) / name;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
  // The stream closes on return, so the bytes are in the file by the time the caller has the path.
  return p.generic_string();
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A file that cannot be opened gives an empty text, just as an empty file does.
  s << in.rdbuf();
  return s.str();
}

bool fileExists(const std::string& path) { return fs::exists(path); }

void makeReadOnly(const std::string& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

std::vector<std::string> listFiles(const std::string& dir) {
  std::vector<std::string> names;
  // Folders are listed too. The iterator's order is unspecified, hence the sort.
  for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::optional<std::string> ScriptedChooser::choose(const OpenDialogState& dialog) {
  shown.push_back({dialog});
  // Runs before the queue is looked at, so the hook can still add the answer to this very dialog.
  if (whileShown) whileShown();
  if (answers.empty()) return std::nullopt;
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

// count must be at least 1, since the first record is returned in any case. The reference points
// into the shared table, which this function itself stops holding when it returns.
const HbAspect& appendBlankRecords(AspectList& list, std::size_t count) {
  auto table = std::make_shared<AspectTable>();
  for (std::size_t i = 0; i < count; ++i) table->add();
  const std::shared_ptr<const AspectTable> shared = table;
  for (std::size_t i = 0; i < count; ++i) list.append(shared, i);
  return (*table)[0];
}

// The header declares the fakes and files before session, so they are built before it and
// destroyed after it.
TestSession::TestSession(TestFolder& folder, std::string executablePath, std::string decimalSeparator)
    : files(folder.layer()),
      session(status, chooser, messages, files, folder.path(), std::move(executablePath), std::move(decimalSeparator)) {
}

// files is not named here, so it takes its default, the disk.
TestSession::TestSession(std::string currentDirectory, std::string executablePath, std::string decimalSeparator)
    : session(status, chooser, messages, files, std::move(currentDirectory), std::move(executablePath),
              std::move(decimalSeparator)) {}

}  // namespace mervox::test

// setlocale and newlocale keep the names of the locales they loaded (and, with
// LOCPATH set, the search path, made by argz_add_sep) for the whole process;
// LeakSanitizer would report them at exit. The suppressions match by function
// name, so the sanitizers need their symbolizer (scripts/test names it).
extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\nleak:setlocale\n"; }

namespace mervox::test {

std::optional<std::string> builtLocale(const std::string& source, const std::string& name) {
#ifdef _WIN32
  (void)source;
  (void)name;
  return std::nullopt;
#else
  const std::string loc = std::string(MERVOX_BINARY_DIR) + "/loc";
  std::filesystem::create_directories(loc);
  const std::string built = loc + "/" + name + "/LC_NUMERIC";
  // Tests run in parallel processes: one builds the locale, the others wait.
  const std::string command = "flock " + loc + "/.lock sh -c '[ -e " + built + " ] || localedef -i " + source +
                              " -c -f UTF-8 " + loc + "/" + name + "' >/dev/null 2>&1";
  // localedef can end with a nonzero status after mere warnings although it wrote the locale, so
  // the file decides.
  if (std::system(command.c_str()) != 0 && !std::filesystem::exists(built)) return std::nullopt;
  return loc;
#endif
}

void setEnvironment(const std::string& name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name.c_str(), value.c_str());
#else
  ::setenv(name.c_str(), value.c_str(), 1);
#endif
}

void unsetEnvironment(const std::string& name) {
#ifdef _WIN32
  // An empty value removes the variable on Windows, so setEnvironment cannot set an empty one
  // there, as it can on POSIX.
  _putenv_s(name.c_str(), "");
#else
  ::unsetenv(name.c_str());
#endif
}

std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A last line without CR LF counts as well: in "a\r\nb" the first end is 1 and start becomes 3,
  // then end is the size, 4, and start 6 ends the loop. "a\r\n" gives one line, an empty text
  // none.
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string errorOf(const std::function<void()>& action) {
  try {
    // Catches Error alone: an exception of another type goes on to the test.
    action();
  } catch (const Error& e) {
    return e.message() + " @" + e.file();
  }
  return "no error";
}

}  // namespace mervox::test
