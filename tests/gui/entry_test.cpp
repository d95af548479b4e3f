// The program entry of mervox: --help and --version print and end the
// program before the window system starts, so they work without a display;
// words that Qt does not take are usage errors; without a display the
// program says so in one line.
#include <QtTest>

#include "support/test_support.h"

class EntryTest : public QObject {
  Q_OBJECT
 private slots:
  void informationRequestsNeedNoDisplay();
  void wordsQtDoesNotTakeAreRefused();
  void withoutADisplay();
};

namespace {

const std::string kProgram = "'" MERVOX_BINARY_DIR "/src/gui/mervox'";

// Runs the words of a line (env and timeout in front of the program, with
// their own words) in dir.
mervox::test::CommandResult run(const std::string& line, const std::string& dir) {
  std::vector<std::string> words = mervox::test::words(line);
  const std::string program = words.front();
  words.erase(words.begin());
  return mervox::test::runProgram(program, words, dir);
}

}  // namespace

void EntryTest::informationRequestsNeedNoDisplay() {
  mervox::test::TempDir dir;
  // Without a window system a started window would fail: these must not start one.
  const std::string program = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " + kProgram;
  struct Case {
    std::string arguments;
    std::string outStart;
  };
  const std::vector<Case> cases = {
      {"--help", "Usage: mervox [QT-OPTION]...\n"},
      {"-h", "Usage: mervox [QT-OPTION]...\n"},
      {"-platform offscreen --help", "Usage: mervox [QT-OPTION]...\n"},
      {"--version", "mervox " MERVOX_VERSION "\n"},
  };
  for (const Case& c : cases) {
    mervox::test::CommandResult r = run(program + " " + c.arguments, dir.path());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, std::string());
    QCOMPARE(r.out.substr(0, c.outStart.size()), c.outStart);
  }
  QVERIFY(run(program + " --help", dir.path()).out.find("\nExample:\n  ") != std::string::npos);
}

void EntryTest::wordsQtDoesNotTakeAreRefused() {
  mervox::test::TempDir dir;
  struct Case {
    std::string arguments;
    std::string refused;
  };
  // Qt takes its own options (-platform, -style, -reverse, ...) wherever they
  // stand. Should one of these start the window, it is closed after a while.
  const std::vector<Case> cases = {
      {"--bogus", "unrecognized option '--bogus'"},
      {"-platform offscreen -style fusion -x", "unrecognized option '-x'"},
      {"-reverse aspects.tab", "unexpected argument 'aspects.tab'"},
      {"-- --bogus", "unexpected argument '--bogus'"},
  };
  for (const Case& c : cases) {
    mervox::test::CommandResult r =
        run("env QT_QPA_PLATFORM=offscreen timeout 20 " + kProgram + " " + c.arguments, dir.path());
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, std::string());
    // Qt may warn of its own set-up before.
    const std::string message = "mervox: " + c.refused + "\nRun 'mervox --help' for more information.\n";
    QVERIFY2(r.err.ends_with(message), r.err.c_str());
  }
}

void EntryTest::withoutADisplay() {
  mervox::test::TempDir dir;
  struct Case {
    std::string platform;
    std::string tried;
  };
  const std::vector<Case> cases = {
      {"QT_QPA_PLATFORM=xcb", "Qt platform \"xcb\"; DISPLAY and WAYLAND_DISPLAY are not set"},
      {"QT_QPA_PLATFORM=nonesuch", "Qt platform \"nonesuch\"; DISPLAY and WAYLAND_DISPLAY are not set"},
      {"-u QT_QPA_PLATFORM", "Qt platform \"xcb\"; DISPLAY and WAYLAND_DISPLAY are not set"},
      {"QT_QPA_PLATFORM=xcb DISPLAY=:97", "Qt platform \"xcb\"; DISPLAY=:97; WAYLAND_DISPLAY is not set"},
  };
  for (const Case& c : cases) {
    mervox::test::CommandResult r =
        run("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE " + c.platform + " " + kProgram, dir.path());
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, std::string());
    QCOMPARE(r.err, "mervox: cannot open a display (" + c.tried +
                        "); QT_QPA_PLATFORM=offscreen runs the window without one\n");
  }
}

QTEST_APPLESS_MAIN(EntryTest)
#include "entry_test.moc"
