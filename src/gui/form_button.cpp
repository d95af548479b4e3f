/*
 * Turns Return and Enter into a Space event for QPushButton, on press and release alike; other
 * keys pass unchanged.
 */
#include "gui/form_button.h"

#include <QKeyEvent>

namespace mervox::gui {
namespace {

bool isReturnOrEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// The same key event as if Space had been pressed or let go.
QKeyEvent asSpace(const QKeyEvent* event) {
  // The auto-repeat flag is kept so that QPushButton can tell a held key's repeats from a real
  // press or release.
  return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), event->isAutoRepeat(),
                   static_cast<quint16>(event->count()));
}

}  // namespace

void FormButton::keyPressEvent(QKeyEvent* event) {
  if (!isReturnOrEnter(event)) return QPushButton::keyPressEvent(event);
  QKeyEvent space = asSpace(event);
  QPushButton::keyPressEvent(&space);
  // QPushButton answered only the copy; Qt reads the original's flag to decide whether the parent
  // gets the key.
  event->setAccepted(space.isAccepted());
}

void FormButton::keyReleaseEvent(QKeyEvent* event) {
  if (!isReturnOrEnter(event)) return QPushButton::keyReleaseEvent(event);
  QKeyEvent space = asSpace(event);
  QPushButton::keyReleaseEvent(&space);
  event->setAccepted(space.isAccepted());
}

}  // namespace mervox::gui
