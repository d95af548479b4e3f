// The main window as it stands: caption, size, font, controls, the start
// status, Quit, its icon, and a screenshot for a person to look at.
#include <QAbstractScrollArea>
#include <QDir>
#include <QFontInfo>
#include <QIcon>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "gui/application_identity.h"
#include "gui_test_support.h"

using mervox::gui::Control;

// Drives a real main window through Qt Test and checks what a user sees and presses. The private
// slots run in the order of their declaration; a slot ending in _data fills the table for the slot
// it is named after, which then runs once for each row. Apart from the session test, which builds
// the form directly, each test makes its own TestWindow, so no state of a form passes from one
// test to the next. Tests that depend on focus or activation call showActive first, while tests of
// plain properties read the form unshown.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowFrame();
  void sessionOfTheProcess();
  void controls_data();
  void controls();
  void tabOrder();
  void startStatus();
  void labelSizedToText();
  void quitCloses();
  void keysPressTheFocusedButton_data();
  void keysPressTheFocusedButton();
  void heldReturnPressesOnce();
  void notSmallerThanDesigned();
  void icon();
  void screenshot();
};

void WindowTest::windowFrame() {
  mervox::test::TestWindow w;
  QCOMPARE(w.form->objectName(), QStringLiteral("MervoxForm"));
  QCOMPARE(w.form->windowTitle(), QStringLiteral("Mervox converter"));
  QCOMPARE(w.form->size(), QSize(291, 370));
  // font() gives the family that was asked for; QFontInfo, used below, gives the one the system
  // resolved it to.
  QCOMPARE(w.form->font().family(), QStringLiteral("Arial"));
  QCOMPARE(w.form->font().pixelSize(), 13);
  QCOMPARE(w.form->font().bold(), false);
  // fonts-liberation makes Arial resolve to its metric twin.
  QVERIFY2(QStringList({"Arial", "Liberation Sans"}).contains(QFontInfo(w.form->font()).family()),
           qPrintable(QFontInfo(w.form->font()).family()));
  // findChildren searches the whole tree below the form, so a menu bar or scroll area nested
  // inside another widget would fail here too.
  QVERIFY(w.form->findChildren<QMenuBar*>().isEmpty());
  QVERIFY(w.form->findChildren<QAbstractScrollArea*>().isEmpty());
  // QRect::center rounds to whole pixels, hence the tolerance. The two distances are added, so
  // only one axis may be off, and by one pixel: (1, 0) passes, (1, 1) does not.
  QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  QVERIFY((w.form->geometry().center() - screenCentre).manhattanLength() <= 1);
}

// The form is built without TestWindow so that its session describes the running process. The
// working directory comes without a closing slash, the executable's directory with one. The file
// name is that of this test program, so renaming the program means changing the last check.
void WindowTest::sessionOfTheProcess() {
  mervox::gui::TMervoxForm form;
  QCOMPARE(QString::fromStdString(form.session().currentDirectory()), QDir::currentPath());
  QCOMPARE(QString::fromStdString(form.session().executableDirectory()), QCoreApplication::applicationDirPath() + "/");
  QCOMPARE(QString::fromStdString(form.session().executableFileName()), QStringLiteral("window_test"));
}

// The name of each row is also the object name expected of the button. The tooltip column tells
// whether the hint is shown as a tooltip too; three buttons keep a hint without showing it, and
// Quit has none.
void WindowTest::controls_data() {
  QTest::addColumn<int>("control");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<bool>("tooltip");
  QTest::newRow("generateCode") << int(Control::generateCode) << QRect(21, 51, 251, 25) << "Generate aspect code."
                                << "Generate ugenkeys, ugen_drw, etc. pascal code files to create aspects." << true;
  QTest::newRow("generateReport") << int(Control::generateReport) << QRect(21, 83, 251, 25)
                                  << "Generate aspect report."
                                  << "Report compares variables in uhrecs, uhsketch, and uhsack with aspects." << true;
  QTest::newRow("generateGroupAspectsReport")
      << int(Control::generateGroupAspectsReport) << QRect(21, 116, 251, 25) << "Generate group aspect report."
      << "Report shows aspects in aspects.tab but missing from groups.tab and vice versa." << true;
  QTest::newRow("generateComponentsList")
      << int(Control::generateComponentsList) << QRect(24, 152, 249, 29) << "Generate button hints file from code."
      << "Reads all Pascal files in directory and makes button hints file, uses another hints file to link to "
         "existing hints."
      << false;
  QTest::newRow("mergeTwoAspectHintFiles")
      << int(Control::mergeTwoAspectHintFiles) << QRect(24, 188, 249, 29) << "Merge aspects file with existing hints."
      << "Takes IDs from aspect file and links them up with existing hints in aspect hints file." << false;
  QTest::newRow("generateAspectsHelpFile")
      << int(Control::generateAspectsHelpFile) << QRect(24, 224, 249, 33) << "Generate aspects help file."
      << "Writes out file in RTF format from aspect hints file to use in help system, using groups file for "
         "ordering."
      << false;
  QTest::newRow("quit") << int(Control::quit) << QRect(104, 328, 69, 29) << "Quit" << "" << false;
}

void WindowTest::controls() {
  QFETCH(int, control);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  QFETCH(QString, hint);
  QFETCH(bool, tooltip);
  mervox::test::TestWindow w;
  QPushButton* button = w.form->button(Control(control));
  // The row's tag is compared, so a renamed row fails just as a renamed button does.
  QCOMPARE(button->objectName(), QString::fromLatin1(QTest::currentDataTag()));
  QCOMPARE(button->geometry(), geometry);
  QCOMPARE(button->text(), caption);
  QCOMPARE(button->property("hint").toString(), hint);
  QCOMPARE(button->toolTip(), tooltip ? hint : QString());
  QCOMPARE(button->font().pixelSize(), 13);
  // Looking the button up by name must lead back to the same object, which a second button with
  // that name could prevent.
  QCOMPARE(w.form->findChild<QPushButton*>(button->objectName()), button);
}

void WindowTest::tabOrder() {
  mervox::test::TestWindow w;
  w.showActive();
  // The first button stands at the end again, so the seven Tab presses visit every button once and
  // the last one proves that the focus wraps around. The order is not that of the screen: Quit,
  // the lowest button, comes fourth.
  const std::vector<Control> order{Control::generateReport,         Control::generateCode,
                                   Control::generateGroupAspectsReport, Control::quit,
                                   Control::generateComponentsList, Control::generateAspectsHelpFile,
                                   Control::mergeTwoAspectHintFiles, Control::generateReport};
  QCOMPARE(QApplication::focusWidget(), w.form->button(order.front()));
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form->button(order[i]));
  }
  QCOMPARE(w.form->messageLabel()->focusPolicy(), Qt::NoFocus);
}

void WindowTest::startStatus() {
  mervox::test::TestWindow w;
  // The placeholder stays until the window is first activated; showActive below brings the start
  // text.
  QCOMPARE(w.status(), QStringLiteral("xxx"));
  QCOMPARE(w.form->messageLabel()->textFormat(), Qt::PlainText);
  w.showActive();
  QCOMPARE(w.status(), QStringLiteral("Click on a button to start."));
  // Coming back to the window (from a dialog, say) leaves a job's last text alone.
  w.form->session().setStatus("Finished. Close window to quit.");
  w.form->statusLine().flush();
  // Made by hand and sent directly, so the handler has finished when sendEvent returns and no
  // second window has to take the activation away first.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(w.form.get(), &activate);
  QCOMPARE(w.status(), QStringLiteral("Finished. Close window to quit."));
}

void WindowTest::labelSizedToText() {
  mervox::test::TestWindow w;
  QLabel* label = w.form->messageLabel();
  // One label takes all three texts in turn, so its size has to follow each change and not just
  // the first.
  for (std::string text : {"xxx", "Loading aspects from tab file...", "<b>File x.pas</b> written."}) {
    w.form->session().setStatus(text);
    w.form->statusLine().flush();
    QCOMPARE(label->text(), QString::fromStdString(text));  // markup is shown as it stands
    QCOMPARE(label->pos(), QPoint(16, 12));
    QCOMPARE(label->height(), 16);
    // Wide enough for the whole text, and no wider than its natural size.
    int advance = label->fontMetrics().horizontalAdvance(label->text());
    // For a text 100 pixels wide, widths of 100 to 102 pass.
    QVERIFY2(label->width() >= advance && label->width() <= advance + 2, qPrintable(QString::number(label->width())));
  }
}

// The form is read after it has closed, so closing must hide it and not delete it.
void WindowTest::quitCloses() {
  mervox::test::TestWindow w;
  w.showActive();
  w.click(Control::quit);
  QVERIFY(!w.form->isVisible());
}

// Return is the main key and Enter the one on the keypad; Qt reports them apart, so both need a
// row. The letter shows that not just any key starts a job.
void WindowTest::keysPressTheFocusedButton_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("jobs");
  QTest::newRow("Space") << int(Qt::Key_Space) << 1;
  QTest::newRow("Return") << int(Qt::Key_Return) << 1;
  QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
  QTest::newRow("a letter") << int(Qt::Key_G) << 0;
}

void WindowTest::keysPressTheFocusedButton() {
  QFETCH(int, key);
  QFETCH(int, jobs);
  mervox::test::TestWindow w;
  w.showActive();
  // The job's first dialog is cancelled: each press shows it once.
  QPushButton* button = w.form->button(Control::generateComponentsList);
  button->setFocus();
  QTest::keyClick(button, Qt::Key(key));
  QCOMPARE(w.chooser.shown.size(), std::size_t(jobs));
  // The focus must be back on the button once the dialog is gone, so that the next key press
  // reaches it.
  QCOMPARE(QApplication::focusWidget(), button);
}

// The button goes down on the press and starts its job on the release. Starting on the press would
// let a held key open one dialog after another.
void WindowTest::heldReturnPressesOnce() {
  mervox::test::TestWindow w;
  w.showActive();
  QPushButton* button = w.form->button(Control::generateComponentsList);
  button->setFocus();
  QTest::keyPress(button, Qt::Key_Return);
  QVERIFY(button->isDown());
  for (int i = 0; i < 3; ++i) {
    // The closing true marks the event as an auto-repeat, which is what a keyboard sends while a
    // key is held.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(button, &repeat);
  }
  QVERIFY(w.chooser.shown.empty());
  QTest::keyRelease(button, Qt::Key_Return);
  QCOMPARE(w.chooser.shown.size(), std::size_t(1));
  QVERIFY(!button->isDown());
}

void WindowTest::notSmallerThanDesigned() {
  mervox::test::TestWindow w;
  w.showActive();
  QCOMPARE(w.form->minimumSize(), QSize(291, 370));
  // Qt holds a resize to the minimum size, so the form keeps its 370 pixels of height and Quit,
  // which ends at 328 + 29 = 357, stays inside.
  w.form->resize(200, 120);
  QCOMPARE(w.form->size(), QSize(291, 370));
  QCOMPARE(w.form->button(Control::quit)->geometry(), QRect(104, 328, 69, 29));
  QVERIFY(w.form->rect().contains(w.form->button(Control::quit)->geometry()));
}

void WindowTest::icon() {
  // Has to come before the icon is read: a window without an icon of its own reports the
  // application's.
  mervox::gui::setUpApplication();
  mervox::test::TestWindow w;
  const QIcon icon = w.form->windowIcon();
  QVERIFY(!icon.isNull());
  QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(64, 64), QSize(256, 256)}));
  // Drawn, not blank: the corner is clear, the middle is not.
  const QImage image = icon.pixmap(64).toImage();
  QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(image.pixel(32, 32)), 255);
}

void WindowTest::screenshot() {
  mervox::test::TestWindow w;
  w.showActive();
  // Runs the event loop for a moment so that pending layout and paint events are handled before
  // the picture is taken.
  QTest::qWait(50);
  QString dir = QStringLiteral(MERVOX_BINARY_DIR "/screenshots");
  QDir().mkpath(dir);
  QString path = dir + "/mervox-window.png";
  QVERIFY(w.form->grab().toImage().save(path));
  // Loading the file again proves that a readable picture was written. At a device pixel ratio of
  // 2 it measures 582 by 740.
  QImage saved(path);
  QCOMPARE(saved.size(), QSize(291, 370) * w.form->devicePixelRatio());
}

// Supplies main with a QApplication. The moc file included below belongs to it, because a Q_OBJECT
// class defined in a source file needs its generated code in the same unit.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
