#pragma once

#include "cmdbars/pvbardrag.h"

#include <functional>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>

class PVCommandsPage;
class PVToolBarManager;
class PVWxCategoryBar;
class wxAuiToolBar;
class wxListBox;
class wxMouseEvent;
class wxStaticText;
class wxTextCtrl;

// What the Commands page's window needs of the frame: the image of a
// command's button, the drag the frame's bars share and where a button let
// go at a screen point lands.
struct PVCommandsPanelSetup {
  std::function<wxBitmap(int command)> commandImage;
  PVBarDrag* drag = nullptr;
  std::function<PVBarDrop(const wxPoint& screen)> dropAt;
};

// The window of the Commands page: the categories, each with a bar of its
// buttons to drag onto the bars (a macro category's one button runs the
// selected macro) of which the shown category's is shown, its macros with
// their tip and description, or the note that its macro set is empty.
class PVWxCommandsPanel : public wxPanel {
public:
  PVWxCommandsPanel(wxWindow* parent, PVCommandsPage& page, PVToolBarManager& manager, PVCommandsPanelSetup setup);
  ~PVWxCommandsPanel() override;

  // The controls show the page's shown category anew.
  void ShowState();
  // The bar of the category at the index, each with a bar id of its own.
  PVWxCategoryBar& GetCategoryBar(int index) const { return *bars_[static_cast<std::size_t>(index)].bar; }

private:
  struct CategoryBar {
    wxAuiToolBar* toolbar;
    std::unique_ptr<PVWxCategoryBar> bar;
  };
  void AddCategoryBar(int index, bool macros);
  // The shown category's bar; null without one.
  const CategoryBar* ShownBar() const;
  void OnPress(const CategoryBar& source, wxMouseEvent& event);
  void OnRelease(const CategoryBar& source, wxMouseEvent& event);
  // After a drop: a macro button takes its macro, the category a fresh id.
  void AfterDrop(bool macroCategory);
  void ShowMacroFields();

  PVCommandsPage& page_;
  PVToolBarManager& manager_;
  PVCommandsPanelSetup setup_;
  wxListBox* categories_;
  wxBoxSizer* barPlace_;
  std::vector<CategoryBar> bars_;
  wxListBox* macros_;
  wxTextCtrl* toolTip_;
  wxTextCtrl* description_;
  wxStaticText* note_;
  bool showing_ = false;  // the fields are being filled
};
