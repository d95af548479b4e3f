// The program entry of mervox: --help and --version print and end the
// program before the window system starts, so they work without a display.
#include <QtTest>

#include "support/test_support.h"

class EntryTest : public QObject {
  Q_OBJECT
 private slots:
  void informationRequestsNeedNoDisplay();
};

void EntryTest::informationRequestsNeedNoDisplay() {
  mervox::test::TempDir dir;
  // Without a window system a started window would fail: these must not start one.
  const std::string program = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY '" MERVOX_BINARY_DIR "/src/gui/mervox'";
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
    mervox::test::CommandResult r = mervox::test::runCommand(program + " " + c.arguments, dir.path());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, std::string());
    QCOMPARE(r.out.substr(0, c.outStart.size()), c.outStart);
  }
  QVERIFY(mervox::test::runCommand(program + " --help", dir.path()).out.find("\nExample:\n  ") != std::string::npos);
}

QTEST_APPLESS_MAIN(EntryTest)
#include "entry_test.moc"
