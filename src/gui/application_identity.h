// How the desktop knows the program: its name, its desktop entry and the icon
// of its windows.
#pragma once

namespace mervox::gui {

// Sets the application's name ("mervox"), its desktop file name and its
// window icon, which every window without an icon of its own shows. Call it
// once the application object exists.
void setUpApplication();

}  // namespace mervox::gui
