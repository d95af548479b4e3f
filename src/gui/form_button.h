// A push button of the main window. Return and Enter press the focused button
// as Space does, as on the platform the tool comes from: the button goes down
// while the key is held and is clicked when it is let go, once however long
// the key repeats.
#pragma once

#include <QPushButton>

namespace mervox::gui {

class FormButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace mervox::gui
