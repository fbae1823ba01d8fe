#pragma once

#include "panes/entitypane/pventitypane.h"

#include <wx/panel.h>

class wxAuiManager;
class wxButton;
class wxChoice;
class wxListCtrl;

// The insert entity pane's window in a pane of the dock manager: the entity
// set filter, the entities with their type and value, and Insert.
class PVWxEntityList : public wxPanel, public PVEntityListFace {
public:
  PVWxEntityList(wxWindow* parent, wxAuiManager& dock, PVEntityPane& pane);
  ~PVWxEntityList() override;

  void ShowFilter(const std::vector<std::u16string>& items, int selected) override;
  void ShowRows(const std::vector<PVEntityPaneRow>& rows, int selected, const int (&widths)[3]) override;
  void EnableInsert(bool enable) override;
  void ShowPane(bool show) override;
  bool IsPaneShown() const override;
  void OnPaneGone() override { pane_ = nullptr; }

private:
  wxAuiManager& dock_;
  PVEntityPane* pane_;  // null once the pane is gone
  wxChoice* filter_;
  wxListCtrl* list_;
  wxButton* insert_;
};
