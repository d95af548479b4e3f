// mervox: the desktop window that runs the six jobs.
#include <QApplication>

#include "gui/form_controls.h"
#include "gui/mervox_form.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The application title is the main window's caption and the error box's
  // caption. It is not made Qt's display name, which some platforms append to
  // every window title (the read-only message's caption is the program's file name).
  QApplication::setApplicationName(QStringLiteral("mervox"));
  QApplication::setDesktopFileName(QStringLiteral("mervox"));
  int status = 0;
  {
    mervox::gui::TMervoxForm form;
    mervox::gui::MervoxForm = &form;
    form.show();
    status = QApplication::exec();
    mervox::gui::MervoxForm = nullptr;
  }
  return status;
}
