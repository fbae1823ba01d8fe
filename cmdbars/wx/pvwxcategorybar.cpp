/*
 * Mirrors the button list kept by the base class in a wxAuiToolBar, rebuilding the whole control
 * on each repaint, with images and tips asked for by button id.
 */
#include "cmdbars/wx/pvwxcategorybar.h"

#include <wx/aui/auibar.h>

PVWxCategoryBar::PVWxCategoryBar(PVToolBarManager& manager, int barId, wxAuiToolBar& toolbar,
                                 std::function<wxBitmap(int)> image, std::function<wxString(int)> tip)
    : PVCustomToolBar(manager, barId), toolbar_(toolbar), image_(std::move(image)), tip_(std::move(tip)) {}

void PVWxCategoryBar::ShowBar(bool show) { toolbar_.Show(show); }

bool PVWxCategoryBar::IsBarShown() const { return toolbar_.IsShown(); }

void PVWxCategoryBar::SetButtons(const std::vector<int>& ids) {
  RemoveAllButtons();
  for (std::size_t i = 0; i < ids.size(); ++i) InsertButton(static_cast<int>(i), ids[i], ids[i] == 0, true);
  Repaint();
}

void PVWxCategoryBar::Repaint() {
  toolbar_.ClearTools();
  for (const PVKitButton& button : Buttons()) {
    if (button.separator) {
      toolbar_.AddSeparator();
      continue;
    }
    wxBitmap image = image_ ? image_(button.id) : wxBitmap();
    // A command without an image still gets a blank 16 x 16 one, so its button keeps its place.
    if (!image.IsOk()) image = wxBitmap(16, 16);
    toolbar_.AddTool(button.id, wxEmptyString, image, tip_ ? tip_(button.id) : wxString());
  }
  // Added tools are laid out only by Realize.
  toolbar_.Realize();
}
