// The application's error box: how a job's failure reaches the user.
#pragma once

#include <string>

namespace mervox::gui {

class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  // A modal box with a stop icon and OK; details (the file and line of the
  // error) are shown on request, the text stays exactly the message.
  virtual void show(const std::string& caption, const std::string& text, const std::string& details) = 0;
};

}  // namespace mervox::gui
