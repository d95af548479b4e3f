// Qt's application object over the display, or, where Qt can open none, one
// line that says so and exit status 1 (Qt itself would abort the program
// with a page of text about its plugins).
#pragma once

#include <QApplication>
#include <memory>

namespace mervox::gui {

// The application object; Qt takes its own options (-platform, -style, ...)
// out of argc and argv. Without a display it prints
// "mervox: cannot open a display (...)" on stderr, naming the Qt platforms
// tried and the display variables, and ends the process with exit status 1.
// Qt's messages of the start show only once it has succeeded.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

}  // namespace mervox::gui
