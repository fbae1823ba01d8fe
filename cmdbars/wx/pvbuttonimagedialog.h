#pragma once

#include "cmdbars/pvcommandspage.h"

#include <functional>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxListBox;

// The images of one category of the button-image dialog: a left click on
// an image chooses it.
class PVImagePickerBar : public wxAuiToolBar {
public:
  PVImagePickerBar(wxWindow* parent, std::function<void(int imageId)> chosen);
  void ShowImages(const std::vector<int>& ids, const std::function<wxBitmap(int)>& image);

private:
  std::function<void(int)> chosen_;
};

// The dialog in which the author picks a button image (dialog 109): the
// image sets and the program's image categories, each with a picker bar of
// its own of which the shown category's is shown; the category shown last
// is shown again.
class PVButtonImageDialog : public wxDialog {
public:
  static constexpr int kCancelled = 2;

  PVButtonImageDialog(wxWindow* parent, std::vector<PVCommandCategory> categories,
                      std::function<wxBitmap(int)> image);
  // The image chosen; kCancelled when the dialog was closed without one.
  int Choose();
  void ShowCategory(int index);
  // The shown category's picker.
  PVImagePickerBar& GetPicker() const { return *pickers_[static_cast<std::size_t>(shown_)]; }

private:
  std::vector<PVCommandCategory> categories_;
  std::function<wxBitmap(int)> image_;
  wxListBox* list_;
  std::vector<PVImagePickerBar*> pickers_;
  int shown_ = 0;
  int chosen_ = kCancelled;
};
