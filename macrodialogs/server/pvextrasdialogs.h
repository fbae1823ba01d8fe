#pragma once

#include "macrodialogs/colorchooser/pvcolorentry.h"

#include <optional>
#include <string>

// What the server's classes ask of the window system: each call shows one
// modal dialog and answers none for Cancel. Texts are UTF-8.
struct PVFileDialogRequest {
  bool open = true;
  bool image = false;  // with the preview, and no question about replacing
  std::string title;   // empty: the toolkit's own
  std::string filter;  // "Description|pattern|...||"
  std::string initDir;
  std::string defaultExt;
  std::string initFileName;
};

struct PVFileDialogAnswer {
  std::string path;
  // Of the image the preview showed last; 0 when it showed none.
  int imageWidth = 0;
  int imageHeight = 0;
};

enum class PVFolderDialogKind { kFolderFileDialog, kBrowseForFolder };

class PVExtrasDialogs {
public:
  virtual std::optional<PVFileDialogAnswer> RunFileDialog(const PVFileDialogRequest& request) = 0;
  virtual std::optional<std::string> RunFolderDialog(PVFolderDialogKind kind, const std::string& title,
                                                     const std::string& initDir) = 0;
  virtual std::optional<PVColorEntry> RunColorDialog(const PVColorEntry& initial) = 0;

protected:
  ~PVExtrasDialogs() = default;
};

// The dialogs the classes show: the toolkit's unless a test set others.
void pvSetExtrasDialogs(PVExtrasDialogs* dialogs);
PVExtrasDialogs* pvExtrasDialogs();
