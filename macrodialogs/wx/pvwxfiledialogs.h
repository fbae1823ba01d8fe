#pragma once

#include "macrodialogs/server/pvextrasdialogs.h"

#include <optional>
#include <string>

class wxWindow;

// The file and image-file dialogs of FileDlg over the toolkit's file
// dialog, and the folder dialogs of FolderDlg over its folder dialog.
std::optional<PVFileDialogAnswer> pvRunWxFileDialog(wxWindow* owner, const PVFileDialogRequest& request);
std::optional<std::string> pvRunWxFolderDialog(wxWindow* owner, PVFolderDialogKind kind, const std::string& title,
                                               const std::string& initDir);

// The preview's size rule: an image larger than the pane shrunk into it
// with its aspect kept, a smaller one at its size; centred either way.
struct PVPreviewPlacement {
  int x = 0, y = 0, width = 0, height = 0;
};
PVPreviewPlacement pvPlacePreview(int imageWidth, int imageHeight, int paneWidth, int paneHeight);
// No preview is decoded above this many pixels.
inline constexpr long long kPVMaxPreviewPixels = 40'000'000;
