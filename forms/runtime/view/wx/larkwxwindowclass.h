#pragma once

#include <string>

class wxWindow;

// The class of a form's child window as the run view's window-class tests
// name it: "Edit" for text controls, "Button" for push, check, radio and
// toggle buttons, "ComboBox", "ListBox", "Static" and "ScrollBar"; any other
// window by its toolkit class. Empty for no window.
std::string LarkWindowClassOf(const wxWindow* window);
