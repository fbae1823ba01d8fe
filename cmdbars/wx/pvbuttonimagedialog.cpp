/*
 * Builds a dialog with a category list beside one image picker per category, and returns the image
 * id picked. List, pickers and categories share the same order, so one index serves all three.
 * Choose runs the dialog modally; a click in a picker stores the id and ends it, while a list
 * selection goes through ShowCategory, which swaps the visible picker and remembers the index in
 * gLastImageCategory for the next dialog.
 */
#include "cmdbars/wx/pvbuttonimagedialog.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvbuttonimages.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

namespace {

constexpr int kCategoryList = 1012;
constexpr int kDialogTitle = 63862;

}  // namespace

PVImagePickerBar::PVImagePickerBar(wxWindow* parent, std::function<void(int)> chosen)
    : wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxSize(260, -1),
                   wxAUI_TB_PLAIN_BACKGROUND | wxAUI_TB_HORZ_LAYOUT),
      chosen_(std::move(chosen)) {
  // Tool ids are the image ids given to AddTool, so the event's id is the chosen image.
  Bind(wxEVT_TOOL, [this](wxCommandEvent& event) { chosen_(event.GetId()); });
}

void PVImagePickerBar::ShowImages(const std::vector<int>& ids, const std::function<wxBitmap(int)>& image) {
  ClearTools();
  for (int id : ids) {
    wxBitmap bitmap = image ? image(id) : wxBitmap();
    if (!bitmap.IsOk()) continue;  // an id without an image offers nothing to pick
    AddTool(id, wxEmptyString, bitmap);
  }
  // Tools added since ClearTools are laid out only by this call.
  Realize();
}

PVButtonImageDialog::PVButtonImageDialog(wxWindow* parent, std::vector<PVCommandCategory> categories,
                                         std::function<wxBitmap(int)> image)
    : wxDialog(parent, wxID_ANY, pvToWx(pvLoadMessage(kDialogTitle)), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      categories_(std::move(categories)),
      image_(std::move(image)) {
  list_ = new wxListBox(this, kCategoryList, wxDefaultPosition, wxSize(150, 200));
  for (const PVCommandCategory& category : categories_) list_->Append(pvToWx(category.name));
  auto* pickers = new wxBoxSizer(wxVERTICAL);
  for (const PVCommandCategory& category : categories_) {
    auto* picker = new PVImagePickerBar(this, [this](int id) {
      chosen_ = id;
      EndDialog(wxID_OK);
    });
    picker->SetWindowStyleFlag(picker->GetWindowStyleFlag() | wxAUI_TB_OVERFLOW);
    picker->ShowImages(category.ids, image_);
    // Every picker starts hidden; the ShowCategory call at the end of the constructor reveals one.
    picker->Hide();
    pickers->Add(picker, 0, wxEXPAND);
    pickers_.push_back(picker);
  }
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(list_, 0, wxEXPAND | wxRIGHT, 8);
  row->Add(pickers, 1, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(row, 1, wxEXPAND | wxALL, 8);
  sizer->Add(CreateStdDialogButtonSizer(wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(sizer);
  list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { ShowCategory(event.GetInt()); });
  ShowCategory(gLastImageCategory);
}

void PVButtonImageDialog::ShowCategory(int index) {
  if (categories_.empty()) return;
  // The remembered index may come from a dialog with more categories: 7 with only five categories
  // here falls back to 0.
  if (index < 0 || index >= static_cast<int>(categories_.size())) index = 0;
  pickers_[static_cast<std::size_t>(shown_)]->Hide();
  shown_ = gLastImageCategory = index;
  // Selecting from code sends no wxEVT_LISTBOX, so this does not call back into ShowCategory.
  list_->SetSelection(index);
  pickers_[static_cast<std::size_t>(index)]->Show();
  Layout();
}

int PVButtonImageDialog::Choose() {
  // Reset first, because ShowModal's result is ignored: unless a picker stores an id, kCancelled
  // is what comes back.
  chosen_ = kCancelled;
  ShowModal();
  return chosen_;
}
