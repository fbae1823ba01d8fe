#pragma once

#include "cmdbars/pvcustomtoolbar.h"

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

class wxAuiToolBar;

// The buttons of a category of the Customize sheet's Commands page as a bar
// of the toolbar manager: the author drags copies of them onto the frame's
// bars, and the category keeps its buttons.
class PVWxCategoryBar : public PVCustomToolBar {
public:
  // The first category's bar id; each further category's is one less.
  static constexpr int kFirstCategoryBarId = 59567;

  PVWxCategoryBar(PVToolBarManager& manager, int barId, wxAuiToolBar& toolbar, std::function<wxBitmap(int)> image,
                  std::function<wxString(int)> tip);

  void ShowBar(bool show) override;
  bool IsBarShown() const override;
  bool KeepsDraggedButtons() const override { return true; }
  // The category's command ids (0 a separator) become the buttons.
  void SetButtons(const std::vector<int>& ids);
  wxAuiToolBar& GetToolbar() const { return toolbar_; }

protected:
  void Repaint() override;

private:
  wxAuiToolBar& toolbar_;
  std::function<wxBitmap(int)> image_;
  std::function<wxString(int)> tip_;
};
