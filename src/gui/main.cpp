// mervox: the desktop window that runs the six jobs.
#include <QApplication>

#include <cstdio>
#include <optional>
#include <string_view>

#include "gui/application_identity.h"
#include "gui/form_controls.h"
#include "gui/mervox_form.h"

namespace {

const char kHelp[] =
    "Usage: mervox [QT-OPTION]...\n"
    "  or:  mervox --help | --version\n"
    "Opens the Mervox converter window. Its buttons run the six jobs of\n"
    "mervox-cli(1): the seven Pascal units from aspects.tab, the aspect report, the\n"
    "group aspect report, the button hints file, the merge of the aspect hints and\n"
    "the aspects help file. aspects.tab is read from the folder of the mervox\n"
    "executable when it is there, and output/groups.tab from that folder; every\n"
    "other input is asked for in a dialog. The units and the reports go into the\n"
    "current directory, which starts as the folder that mervox was started in and\n"
    "moves to the folder of a file chosen in a dialog.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "Qt's own options, such as -platform offscreen, are taken as well.\n"
    "\n"
    "Environment:\n"
    "  QT_QPA_PLATFORM           the window system; offscreen runs the window\n"
    "                            without a display\n"
    "  LC_ALL, LC_NUMERIC, LANG  the first of them that is set names the locale\n"
    "                            whose decimal separator the bounds of\n"
    "                            aspects.tab are read with\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed\n"
    "\n"
    "Example:\n"
    "  cd tables && mervox\n";

// --help and --version are answered before Qt starts, so they need no display.
std::optional<int> answerInformationRequest(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "-h" || argument == "--help") {
      std::fputs(kHelp, stdout);
    } else if (argument == "--version") {
      std::fputs("mervox " MERVOX_VERSION "\n", stdout);
    } else {
      continue;
    }
    // What never reached stdout (a full disk) is a failure.
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::optional<int> status = answerInformationRequest(argc, argv)) return *status;
  QApplication application(argc, argv);
  mervox::gui::setUpApplication();
  int status = 0;
  {
    mervox::gui::TMervoxForm form;
    form.show();
    status = QApplication::exec();
  }
  return status;
}
