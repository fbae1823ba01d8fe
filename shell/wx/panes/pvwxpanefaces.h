#pragma once

#include "shell/panes/pvpanefacemaker.h"

#include "panes/elementlist/pvelementlistenginehost.h"

#include <wx/string.h>

#include <memory>

class PVApp;
class PVElementList;
class PVWxDockingView;
class PVWxElementList;
class wxAuiManager;
class wxWindow;

// The faces of the validation results pane and of the entity panes: panels
// in panes of the main frame's dock manager, hidden until their pane shows.
class PVWxPaneFaces : public PVPaneFaceMaker {
public:
  PVWxPaneFaces(wxWindow& frame, wxAuiManager& dock, PVApp& app) : frame_(frame), dock_(dock), app_(app) {}
  ~PVWxPaneFaces() override;

  void MakeResultsFace(PVResultsPane& pane) override;
  void MakeEntityFace(PVEntityDeclPane& pane, int paneType) override;
  void MakeFindFace(PVFindReplacePane& pane) override;
  void MakeInspectorFace(PVAttrInspector& inspector) override;
  void MakeEntityListFace(PVEntityPane& pane) override;
  void MakeTableFace(PVTablePane& pane) override;
  void MakeFtpNeighborhoodFace(PVFtpNeighborhoodSlot& slot) override;
  // The element list in the docking module's "elements" view, made once
  // the modules made their views; its window is made when the view first
  // shows or takes the focus, which most starts never ask for.
  void MakeElementListFace();

private:
  void Dock(wxWindow* panel, const char* name, const wxString& caption, bool bottom);
  void MakeElementListWindow();

  wxWindow& frame_;
  wxAuiManager& dock_;
  PVApp& app_;
  PVElementListEngineHost elementListHost_;
  PVWxDockingView* elementListView_ = nullptr;
  PVElementList* elementList_ = nullptr;   // the pane table's, until its window takes it
  PVWxElementList* elementListWindow_ = nullptr;
  int elementListSlot_ = -1;
  // The view's windows outlive these faces: their handlers look here first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
