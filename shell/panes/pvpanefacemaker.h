#pragma once

#include "panes/pvpanefaces.h"

class PVAttrInspector;
class PVEntityDeclPane;
class PVEntityPane;
class PVFindReplacePane;
class PVFtpNeighborhoodSlot;
class PVResultsPane;
class PVTablePane;

// Where the windowed layer gives new panes their faces; the pane factory
// asks it after making a pane.
class PVPaneFaceMaker {
public:
  virtual ~PVPaneFaceMaker() = default;
  virtual void MakeResultsFace(PVResultsPane& pane) = 0;
  virtual void MakeEntityFace(PVEntityDeclPane& pane, int paneType) = 0;
  virtual void MakeFindFace(PVFindReplacePane& pane) = 0;
  // The inspector's panel, in the inspector's docking view.
  virtual void MakeInspectorFace(PVAttrInspector&) {}
  // The insert entity pane's window.
  virtual void MakeEntityListFace(PVEntityPane&) {}
  // The window of a table dialog or an Edit Table pane.
  virtual void MakeTableFace(PVTablePane&) {}
  // The ZAR Uzevuvidevoz pane's window.
  virtual void MakeFtpNeighborhoodFace(PVFtpNeighborhoodSlot&) {}
};

// The maker in force (not owned); null while there is none, and then panes
// stay without faces.
void pvSetPaneFaceMaker(PVPaneFaceMaker* maker);
PVPaneFaceMaker* pvPaneFaceMaker();
