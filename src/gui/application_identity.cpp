#include "gui/application_identity.h"

#include <QApplication>
#include <QIcon>

// The icon's resources are linked from a static library: they are kept in the
// program only when something calls their set-up.
static void initWindowIcon() { Q_INIT_RESOURCE(window_icon); }

namespace mervox::gui {

void setUpApplication() {
  // The application title is the main window's caption and the error box's
  // caption. It is not made Qt's display name, which some platforms append to
  // every window title (the read-only message's caption is the program's file name).
  QApplication::setApplicationName(QStringLiteral("mervox"));
  QApplication::setDesktopFileName(QStringLiteral("mervox"));
  initWindowIcon();
  // mervox.svg drawn at two sizes (see window_icon.qrc).
  QIcon icon;
  icon.addFile(QStringLiteral(":/mervox/mervox-64.png"));
  icon.addFile(QStringLiteral(":/mervox/mervox-256.png"));
  QApplication::setWindowIcon(icon);
}

}  // namespace mervox::gui
