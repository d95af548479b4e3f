// mervox: the desktop window that runs the six jobs.
#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gui/application_identity.h"
#include "gui/display_start.h"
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
    "Qt's own options, such as -platform offscreen, are taken as well; any other\n"
    "option, and any argument, is refused.\n"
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
    "  1  no display could be opened\n"
    "  2  usage error (an unknown option or an argument)\n"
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

// The words of the command line that Qt did not take: the usage error they
// make, if any (the window takes no option of its own and no argument).
std::optional<std::string> usageError(int argc, char** argv) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--" && !optionsEnded) {
      optionsEnded = true;
    } else if (!optionsEnded && word.size() > 1 && word[0] == '-') {
      return "unrecognized option '" + word + "'";
    } else {
      return "unexpected argument '" + word + "'";
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::optional<int> status = answerInformationRequest(argc, argv)) return *status;
  // Qt's own options are known to Qt alone: what it leaves over is checked
  // once it has taken them.
  std::unique_ptr<QApplication> application = mervox::gui::openDisplay(argc, argv);
  if (std::optional<std::string> error = usageError(argc, argv)) {
    std::fputs(("mervox: " + *error + "\nRun 'mervox --help' for more information.\n").c_str(), stderr);
    return 2;
  }
  mervox::gui::setUpApplication();
  int status = 0;
  {
    mervox::gui::TMervoxForm form;
    form.show();
    status = QApplication::exec();
  }
  return status;
}
