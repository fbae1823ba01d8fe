#pragma once

#include "panes/pventitydeclpane.h"

#include <wx/panel.h>

class wxAuiManager;
class wxButton;
class wxComboBox;
class wxListCtrl;
class wxTextCtrl;

// The window of an entity declaration pane: the declarations (list 600),
// the name (301), then the text (303) of an internal entity or the system
// (303) and public (304) identifiers of an external one, the notation (701)
// for data entities, and the buttons Declare (401), Change (402), Delete
// (403), Browse (406, external ones) and Help.
enum class PVEntityFaceKind { kInternalText, kExternalText, kExternalData };

class PVWxEntityFace : public wxPanel, public PVEntityPaneFace {
public:
  PVWxEntityFace(wxWindow* parent, wxAuiManager& dock, PVEntityDeclPane& pane, PVEntityFaceKind kind);
  ~PVWxEntityFace() override;

  void ShowFace(bool show) override;
  void OnPaneDeleted(bool destroyWindow) override;
  void Redraw() override;
  void StoreFields() override;

  wxListCtrl* GetList() const { return list_; }

private:
  wxTextCtrl* AddField(wxSizer& grid, int id, const wxString& label);
  void FillList();
  void UpdateButtons();

  wxAuiManager& dock_;
  PVEntityDeclPane* pane_;  // null once the pane is gone
  wxListCtrl* list_;
  wxTextCtrl* name_ = nullptr;
  wxTextCtrl* systemId_ = nullptr;  // the text of an internal entity
  bool internal_ = false;
  wxTextCtrl* publicId_ = nullptr;
  wxComboBox* notation_ = nullptr;
  bool redrawing_ = false;
};
