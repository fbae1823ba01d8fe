#pragma once

#include <functional>

class wxPoint;
class wxWindow;

// Lets the bars see a press on a native control hosted on them (a combo
// box's field or its list's arrow), which the toolkit's control would take
// for itself: the handler gets the press's screen position and answers
// whether it took the press, in which case the control never sees it.
void pvInterceptControlPress(wxWindow& control, std::function<bool(const wxPoint& screen)> handler);
