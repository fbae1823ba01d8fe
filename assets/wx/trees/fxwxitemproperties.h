#pragma once

#include <string>

class wxWindow;

// The properties of a file-system item: name, type, size, modification
// time and permissions, in a small dialog.
void FXShowItemProperties(wxWindow* parent, const std::u16string& path, const std::u16string& name);
