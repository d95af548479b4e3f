// Conversions between the program's byte strings and Qt's strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace mervox::gui {

// A text of the program as shown on the screen: UTF-8 where it is valid
// UTF-8, else one character per byte (the tables of the host simulation are
// often in a single-byte code page).
QString displayText(std::string_view bytes);

// A file path as the file system has it, and back.
QString pathToQt(const std::string& path);
std::string pathFromQt(const QString& path);

}  // namespace mervox::gui
