// The X server's own pointer moved by xdotool, in a process of its own,
// while the test runs the toolkit's events as the program would while an
// author's hand moves it.
#pragma once

#include <functional>
#include <string>

#include <wx/gdicmn.h>

namespace pvpointer {

bool HasXdotool();

// Runs `xdotool ARGUMENTS` and the event loop until xdotool has ended and
// the condition (when given) holds; false at a limit only a hang reaches.
bool Run(const std::string& arguments, const std::function<bool()>& done = {});
// A drag from one screen point to the other as a hand makes it: pressed,
// moved a little to start the drag, in steps to the point, let go there.
bool Drag(const wxPoint& press, const wxPoint& drop, const std::function<bool()>& done = {});

}  // namespace pvpointer
