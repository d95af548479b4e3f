/*
 * Converts byte strings to Qt strings for display, and file paths both ways through Qt's file name
 * encoding.
 */
#include "gui/qt_text.h"

#include <QFile>
#include <QStringDecoder>

namespace mervox::gui {

QString displayText(std::string_view bytes) {
  QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(view);
  // One invalid byte, such as E9 before a letter, sends the whole text to Latin-1, its valid UTF-8
  // parts included.
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(view);
}

QString pathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string pathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace mervox::gui
