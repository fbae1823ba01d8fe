#pragma once

#include "cmdbars/pvbardrag.h"
#include "cmdbars/pvcommandspage.h"
#include "cmdbars/pvmenupage.h"
#include "cmdbars/pvtoolbarspage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dialog.h>

class PVCustomToolBar;
class PVToolBarManager;
class wxBookCtrlEvent;
class wxNotebook;
class PVWxToolbarsPanel;
class PVWxCommandsPanel;
class PVWxMenuPanel;

// What the frame gives the Customize sheet.
struct PVCustomizeSheetSetup {
  // The bar windows in the frame's order.
  std::vector<PVCustomToolBar*> bars;
  // A new bar of the author's floats at the offset below the top dock.
  std::function<void(PVCustomToolBar&, int offset)> floatNewBar;
  // The image of a command's button; invalid when it has none.
  std::function<wxBitmap(int command)> commandImage;
  // The drag the frame's bars share, and where a button let go at a screen
  // point lands.
  PVBarDrag* drag = nullptr;
  std::function<PVBarDrop(const wxPoint& screen)> dropAt;
  // The active document's type, when there is a document.
  std::optional<std::u16string> documentType;
  PVCommandsPage::MacroSets macroSets;
  // The commands whose menu items the Menu page leaves as they are.
  PVMenuPage::FixedCommand fixedCommand;
  int productCode = 0;
};

// The Customize sheet: the Toolbars, Commands and (while the menu bar may be
// customized) Menu pages over the frame's toolbar manager, each in customize
// mode while it is shown. OK sits in
// Cancel's place as "Close"; Escape cancels the display settings.
class PVCustomizeSheet : public wxDialog, private PVToolbarsPageHost {
public:
  PVCustomizeSheet(wxWindow* parent, PVToolBarManager& manager, PVCustomizeSheetSetup setup);
  ~PVCustomizeSheet() override;

  PVToolbarsPage& GetToolbarsPage() { return toolbarsPage_; }
  PVCommandsPage& GetCommandsPage() { return commandsPage_; }
  // Null when the sheet has no Menu page.
  PVMenuPage* GetMenuPage() { return menuPage_.get(); }
  wxNotebook& GetBook() const { return *book_; }
  // The Toolbars page's list and controls show its state anew.
  void ShowToolbarsPage();

private:
  bool Ask(int message) override;
  void Tell(int message) override;
  std::optional<std::u16string> AskNewToolbarName() override;
  void FloatNewBar(PVCustomToolBar& bar, int offset) override;
  std::u16string CaptionOf(const PVCustomToolBar& bar) const override;

  PVCustomizePage& PageAt(int index);
  void OnPageChanging(wxBookCtrlEvent& event);
  void OnPageChanged(wxBookCtrlEvent& event);
  void OnClose(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

  PVToolBarManager& manager_;
  PVCustomizeSheetSetup setup_;
  PVToolbarsPage toolbarsPage_{*this};
  PVCommandsPage commandsPage_;
  std::unique_ptr<PVMenuPage> menuPage_;
  wxNotebook* book_ = nullptr;
  PVWxToolbarsPanel* toolbarsPanel_ = nullptr;
  PVWxCommandsPanel* commandsPanel_ = nullptr;
  PVWxMenuPanel* menuPanel_ = nullptr;
};
