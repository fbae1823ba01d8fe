#pragma once

// The windowed face of a pane: shown and hidden with it, and told when the
// pane is deleted (destroying its window unless the pane table keeps it).
class PVPaneFace {
public:
  virtual ~PVPaneFace() = default;
  virtual void ShowFace(bool show) = 0;
  virtual void OnPaneDeleted(bool destroyWindow) = 0;
};
