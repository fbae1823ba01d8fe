#pragma once

#include "panes/pvpanefaces.h"

class PVAppProfile;
class PVWxFtpNeighborhoodHost;
class wxAuiManager;
class wxWindow;

// The ZAR Uzevuvidevoz pane's face: its host window docked at the left of
// the main frame, hidden until the pane shows; the tree is filled at its
// first showing.
class PVWxFtpNeighborhoodFace : public PVPaneFace {
public:
  PVWxFtpNeighborhoodFace(wxWindow& frame, wxAuiManager& dock, PVAppProfile* profile);
  void ShowFace(bool show) override;
  void OnPaneDeleted(bool destroyWindow) override;

private:
  wxAuiManager& dock_;
  PVWxFtpNeighborhoodHost* host_;
};
