#pragma once

#include "script/editctrl/srsyntaxeditctrl.h"

#include <wx/print.h>

// The script edit control's text on paper, each page as the control lays it
// out within its print margins; a page asked for before the earlier ones
// were printed is found by laying those out unseen.
class CSRSyntaxEditPrintout : public wxPrintout {
public:
  CSRSyntaxEditPrintout(CSRSyntaxEditCtrl& ctrl, const wxString& title);

  void OnBeginPrinting() override;
  void OnEndPrinting() override;
  bool HasPage(int page) override;
  bool OnPrintPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;

private:
  // Maps the control's layout units to the paper, its corner at the origin.
  void PrepareDC();

  CSRSyntaxEditCtrl& m_ctrl;
};

// The page set-up of command 57605: the control's margins in the dialog
// and, on OK, in the control and for controls made later. A margin left
// alone keeps its exact value.
bool SRRunScriptPageSetup(wxWindow* parent, CSRSyntaxEditCtrl& ctrl);
