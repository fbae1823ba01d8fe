#pragma once

#include "platform/text/pvwchar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small dialogs other parts of the engine call: the notice with two or
// three buttons, the folder chooser and the file dialog with the program's
// filters. The windowed program installs its chooser; without one the
// choosers answer none, as the headless interface does.

// The notice template a request takes.
inline constexpr char16_t kNoticeTemplate[] = u"NOTICE_DLG";
inline constexpr char16_t kNoticeThreeTemplate[] = u"NOTICE_3_DLG";
const char16_t* pvNoticeTemplateFor(const PVWChar* middle, const PVWChar* last);

// 1 for the first button, 2 for the middle one, 3 for the last. Without a
// last text the middle text labels the last button and no middle one shows.
int pvShowNotice3(const PVWChar* caption, const PVWChar* text, const PVWChar* first, const PVWChar* middle,
                  const PVWChar* last);

struct PVFileFilter {
  std::u16string description;  // "Images (*.gif,*.png,)"
  std::u16string pattern;      // "*.gif;*.png;"
};

struct PVFileDialogRequest {
  std::u16string title;
  std::vector<PVFileFilter> filters;
  int filterIndex = 1;  // 1-based, the chosen one afterwards
  std::u16string initialFolder;
  std::u16string defaultExtension;  // without its dot
  bool mustExist = false;
  bool save = false;  // asks before overwriting
};

class PVFileChooser {
public:
  virtual ~PVFileChooser() = default;
  virtual std::optional<std::u16string> ChooseFolder(std::u16string_view title, std::u16string_view initial) = 0;
  // The chosen path; the request's filter index becomes the chosen filter.
  virtual std::optional<std::u16string> ChooseFile(PVFileDialogRequest& request) = 0;
};

// Installs the chooser (not owned; null: none); the previous one.
PVFileChooser* pvSetFileChooser(PVFileChooser* chooser);

// The request for a pattern ("*.htm", "*.gif"): the all-files filter and the
// pattern's own, or for an image pattern the image filter over net_img_ext,
// second and preselected unless an index is given.
PVFileDialogRequest pvMakeFileDialogRequest(std::u16string_view title, std::u16string_view pattern,
                                            std::u16string_view folder, bool mustExist, bool save,
                                            int filterIndex);
// The chosen path, unchanged; none when cancelled or without a chooser.
std::optional<std::u16string> pvFileDialog(std::u16string_view title, std::u16string_view pattern,
                                           std::u16string_view folder, bool mustExist, bool save,
                                           int* filterIndex);
// The chosen path for a request made by the caller; none when cancelled or without a chooser.
std::optional<std::u16string> pvChooseFile(PVFileDialogRequest& request);
// A folder; the title defaults to message 5364.
std::optional<std::u16string> pvChooseFolder(const PVWChar* title, std::u16string_view initial);
