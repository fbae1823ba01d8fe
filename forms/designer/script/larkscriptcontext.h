#pragma once

#include <string>
#include <string_view>

class CLarkFormScripts;
class CLarkView;

// "This" (string 27361) in a form's script names the object whose code is
// edited: an expression whose first segment is that word, in any case,
// stands for the object's name; any other expression for itself.
std::u16string LarkResolveThis(std::u16string_view expression, std::u16string_view objectName);

// The form scripts of a design view; null without a view or scripts.
CLarkFormScripts* LarkFormScriptsOf(const CLarkView* view);
