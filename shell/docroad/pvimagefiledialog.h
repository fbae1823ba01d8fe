#pragma once

#include <string>
#include <string_view>

// What the image file dialog is opened with and what it hands back.
struct PVImageFileRequest {
  std::u16string title;
  std::u16string openLabel;        // the text of the open button
  std::u16string filter;           // descriptions and patterns separated by "|"
  std::u16string folder;           // where the dialog starts
  int filterIndex = 0;             // in: the type to show; out: the type left with
  std::u16string chosen;           // after OK: the chosen path
};

// The filter of the dialog from the variable image_exts (";"-separated; the
// program's image types when empty): message 8858 with the shown list
// ("*.gif, *.jpg") and the pattern list ("*.gif; *.jpg") inserted, its
// parts separated by "|".
std::u16string pvBuildImageFilter();

// Asks for an image file with a preview of the selected file: the chosen
// path, or empty after Cancel. The folder of the last chosen file and the
// file type the author left the dialog with are kept for the next call
// within the run; the first call starts in `initialFolder` (the home folder
// when there is none). The chooser picks existing files only, so a default
// extension is never needed to complete a typed name.
std::u16string pvBrowseImageFile(std::u16string_view defaultExtension, std::u16string_view initialFolder);

// Forgets the kept folder and file type (a new run of the program).
void pvResetImageFileMemory();
