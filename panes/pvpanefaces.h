#pragma once

class PVEntityDeclPane;
class PVResultsPane;

// The windowed face of a pane: shown and hidden with it, and told when the
// pane is deleted (destroying its window unless the pane table keeps it).
class PVPaneFace {
public:
  virtual ~PVPaneFace() = default;
  virtual void ShowFace(bool show) = 0;
  virtual void OnPaneDeleted(bool destroyWindow) = 0;
};

// Where the windowed layer gives new panes their faces; the pane factory
// asks it after making a pane.
class PVPaneFaceMaker {
public:
  virtual ~PVPaneFaceMaker() = default;
  virtual void MakeResultsFace(PVResultsPane& pane) = 0;
  virtual void MakeEntityFace(PVEntityDeclPane& pane, int paneType) = 0;
};

// The maker in force (not owned); null while there is none, and then panes
// stay without faces.
void pvSetPaneFaceMaker(PVPaneFaceMaker* maker);
PVPaneFaceMaker* pvPaneFaceMaker();
