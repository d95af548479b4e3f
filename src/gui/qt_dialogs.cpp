#include "gui/qt_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "gui/qt_text.h"

namespace mervox::gui {

QString qtNameFilter(const std::string& filter) {
  QStringList parts = displayText(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    // Qt takes the patterns from the parentheses of the description.
    if (!patterns.isEmpty() && !description.contains(QLatin1Char('(')))
      description += QStringLiteral(" (") + QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                     QLatin1Char(')');
    filters << description;
  }
  return filters.join(QStringLiteral(";;"));
}

QtFileChooser::QtFileChooser(QWidget* parent, std::function<std::string()> currentDirectory)
    : parent_(parent), currentDirectory_(std::move(currentDirectory)) {}

std::optional<std::string> QtFileChooser::choose(const OpenDialogState& dialog) {
  QString directory = pathToQt(currentDirectory_());
  if (directory.isEmpty()) directory = QDir::currentPath();
  QFileDialog box(parent_, displayText(dialog.title), directory, qtNameFilter(dialog.filter));
  box.setAcceptMode(QFileDialog::AcceptOpen);
  // Only existing files can be chosen, whatever the options say: every job opens what it is given.
  box.setFileMode(QFileDialog::ExistingFile);
  // The preset name: a bare name in that directory, or the full path that the
  // last choice left (the dialog then opens in that file's folder).
  if (!dialog.fileName.empty()) box.selectFile(pathToQt(dialog.fileName));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
  return pathFromQt(QFileInfo(box.selectedFiles().constFirst()).absoluteFilePath());
}

namespace {

void showBox(QMessageBox& box, const std::string& caption, const std::string& text) {
  box.setWindowTitle(displayText(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(displayText(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace

void QtMessageWindow::show(const std::string& caption, const std::string& text) {
  QMessageBox box(parent_);
  box.setIcon(QMessageBox::NoIcon);
  showBox(box, caption, text);
}

void QtErrorBox::show(const std::string& caption, const std::string& text, const std::string& details) {
  QMessageBox box(parent_);
  box.setIcon(QMessageBox::Critical);
  if (!details.empty()) box.setDetailedText(displayText(details));
  showBox(box, caption, text);
}

}  // namespace mervox::gui
