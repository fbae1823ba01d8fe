#pragma once

#include "shell/panes/pvpanefacemaker.h"

#include "panes/elementlist/pvelementlistenginehost.h"

#include <wx/string.h>

class PVApp;
class wxAuiManager;
class wxWindow;

// The faces of the validation results pane and of the entity panes: panels
// in panes of the main frame's dock manager, hidden until their pane shows.
class PVWxPaneFaces : public PVPaneFaceMaker {
public:
  PVWxPaneFaces(wxWindow& frame, wxAuiManager& dock, PVApp& app) : frame_(frame), dock_(dock), app_(app) {}

  void MakeResultsFace(PVResultsPane& pane) override;
  void MakeEntityFace(PVEntityDeclPane& pane, int paneType) override;
  void MakeFindFace(PVFindReplacePane& pane) override;
  void MakeInspectorFace(PVAttrInspector& inspector) override;
  void MakeEntityListFace(PVEntityPane& pane) override;
  void MakeTableFace(PVTablePane& pane) override;
  // The element list in the docking module's "elements" view, made once
  // the modules made their views.
  void MakeElementListFace();

private:
  void Dock(wxWindow* panel, const char* name, const wxString& caption, bool bottom);

  wxWindow& frame_;
  wxAuiManager& dock_;
  PVApp& app_;
  PVElementListEngineHost elementListHost_;
};
