#pragma once

#include "shell/panes/pvresultspane.h"

#include <wx/panel.h>

class wxAuiManager;
class wxButton;
class wxListCtrl;
class wxListEvent;

// The validation results pane's window: list control 600 with a severity
// icon per row, Go to (401), Print (402) and Close (2).
class PVWxResultsFace : public wxPanel, public PVResultsFace {
public:
  // `printTitle` names the print job.
  PVWxResultsFace(wxWindow* parent, wxAuiManager& dock, PVResultsPane& pane, const wxString& printTitle);
  ~PVWxResultsFace() override;

  void ShowFace(bool show) override;
  void OnPaneDeleted(bool destroyWindow) override;
  void DeleteAllRows() override;
  void AddRow(const PVResultsRow& row) override;
  int GetSelectedRow() const override;
  void EnableGoTo(bool enable) override;
  bool PrintText(const std::u16string& text) override;

  wxListCtrl* GetList() const { return list_; }
  PVResultsPane* GetPane() const { return pane_; }

private:
  void BuildImageList();
  void LayOut();

  wxAuiManager& dock_;
  wxString printTitle_;
  PVResultsPane* pane_;  // null once the pane is gone
  wxListCtrl* list_;
  wxButton* goTo_;
  wxButton* print_;
  wxButton* close_;
};
