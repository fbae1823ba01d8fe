#pragma once

#include "panes/tables/pvedittablepane.h"
#include "panes/wx/pvwxtabledialog.h"

#include <wx/propdlg.h>

#include <vector>

class PVWxTablePagePanel;

// The property sheet of an Edit Table pane (caption 4247): a page panel
// for each page the record asks for, and OK, Cancel, Apply and Help under
// them. OK, Apply and Enter apply the sheet through the pane (20722); OK,
// Cancel and Escape hide it. The pane keeps the page turned to and the
// window's place.
class PVWxTableSheet : public wxPropertySheetDialog, public PVWxTableWindow {
public:
  PVWxTableSheet(wxWindow* parent, PVEditTablePane& pane);
  ~PVWxTableSheet() override;

  void ShowValues() override;
  PVWxTablePagePanel* GetPagePanel(int index) const;

private:
  void RebuildPages();
  void TakeValues();
  void ApplySheet();
  void SaveRect();

  PVEditTablePane& pane_;
  std::vector<PVWxTablePagePanel*> panels_;
  std::vector<PVTablePageKind> built_;
};

// One page of the sheet, its controls made from the page's description.
class PVWxTablePagePanel : public wxPanel {
public:
  PVWxTablePagePanel(wxWindow* parent, PVEditTablePane& pane, PVTablePage& page);

  void ShowValues();
  void TakeValues();
  PVTablePage& GetPage() const { return page_; }
  // The first control of the page's control `index` (for tests).
  wxWindow* GetControl(std::size_t index) const;
  // The alignment choice whose picture control `index` shows; -1 for none.
  int GetShownPicture(std::size_t index) const;

private:
  struct Controls {
    wxWindow* main = nullptr;     // the edit, list or choice
    bool listOfText = false;      // main is a list whose entry is the text
    wxWindow* second = nullptr;   // the unit, the other text, the colour button
    std::vector<wxWindow*> choices;  // radio buttons
    std::vector<wxWindow*> pictures; // one per alignment choice, shown while chosen
  };
  void Build(std::size_t index, wxFlexGridSizer* grid);
  void ShowPictures(Controls& controls, int choice);
  void ColumnNameEdited(std::size_t index);
  void ChooseColour(std::size_t index);

  PVEditTablePane& pane_;
  PVTablePage& page_;
  std::vector<Controls> controls_;
  bool showing_ = false;
};
