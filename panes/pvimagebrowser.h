#pragma once

#include <string>
#include <string_view>

// How a pane asks the author for an image file: the chosen path, or empty.
// The application installs its image file dialog at start-up.
using PVImageBrowser = std::u16string (*)(std::u16string_view defaultExtension, std::u16string_view initialFolder);

// Installs the browser (null: none, and browsing chooses nothing).
void pvSetImageBrowser(PVImageBrowser browser);
std::u16string pvBrowseForImage(std::u16string_view defaultExtension, std::u16string_view initialFolder);
