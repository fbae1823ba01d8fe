#pragma once

class PVDocEditor;
class PVWxImageMapWindow;

// The host of the image-map editor: a tool command (20808, 20811-20814)
// for a document window without a map editor opens one over the image at
// the caret, its shapes loaded from the image's MAP, and sets the tool;
// with one open it only sets the tool. Installed once by the main frame.
void pvInstallImageMapHost();
// The map editor open over the editor's main display; null when none.
PVWxImageMapWindow* pvImageMapWindowOf(const PVDocEditor& editor);
