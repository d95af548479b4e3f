#include "gui/display_start.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace mervox::gui {
namespace {

// A message of Qt's, held back while the application object starts.
struct HeldMessage {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

// A text of the message's context as Qt gave it: none stays none.
const char* orNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// The platforms that Qt's messages name ('the Qt platform plugin "xcb"').
QStringList triedPlatforms() {
  static const QRegularExpression plugin(QStringLiteral("platform plugin \"([^\"]*)\""));
  QStringList names;
  for (const HeldMessage& message : held)
    for (const QRegularExpressionMatch& match : plugin.globalMatch(message.text))
      if (!names.contains(match.captured(1))) names << match.captured(1);
  return names;
}

// "DISPLAY=:1; WAYLAND_DISPLAY is not set", "DISPLAY and WAYLAND_DISPLAY are not set".
QString displayVariables() {
  QStringList set, unset;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
      unset << QString::fromLatin1(name);
    else
      set << QString::fromLatin1(name) + QLatin1Char('=') + value;
  }
  if (!unset.isEmpty())
    set << unset.join(QStringLiteral(" and ")) +
               (unset.size() > 1 ? QStringLiteral(" are not set") : QStringLiteral(" is not set"));
  return set.join(QStringLiteral("; "));
}

[[noreturn]] void reportNoDisplay() {
  QStringList tried;
  const QStringList platforms = triedPlatforms();
  if (!platforms.isEmpty())
    tried << (platforms.size() > 1 ? QStringLiteral("Qt platforms \"") : QStringLiteral("Qt platform \"")) +
                 platforms.join(QStringLiteral("\", \"")) + QLatin1Char('"');
  tried << displayVariables();
  const QString line = QStringLiteral("mervox: cannot open a display (") + tried.join(QStringLiteral("; ")) +
                       QStringLiteral("); QT_QPA_PLATFORM=offscreen runs the window without one\n");
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::lock_guard lock(heldLock);
  // Qt's fatal message about its platform plugins: it could open none. Any
  // other fatal message is printed plainly, after what was held, and Qt
  // aborts as it would have.
  if (type == QtFatalMsg && text.contains(QStringLiteral("platform plugin"))) reportNoDisplay();
  if (type == QtFatalMsg) {
    for (const HeldMessage& message : held) std::fprintf(stderr, "%s\n", qPrintable(message.text));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return;  // Qt aborts
  }
  held.push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv) {
  previousHandler = qInstallMessageHandler(holdMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previousHandler);
  std::lock_guard lock(heldLock);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
  return application;
}

}  // namespace mervox::gui
