#pragma once

#include "panes/pvpane.h"
#include "panes/pvpanefaces.h"

#include <memory>

// The docking pane of the ZAR Uzevuvidevoz until the asset chooser hosts
// its tree: a slot appended to the pane table at its first showing, shown
// and hidden through its face.
class PVFtpNeighborhoodSlot : public PVPane {
public:
  ~PVFtpNeighborhoodSlot() override {
    if (face_) face_->OnPaneDeleted(window != nullptr);
  }
  void SetFace(std::unique_ptr<PVPaneFace> face) { face_ = std::move(face); }
  PVPane* Show(bool show) override {
    if (face_) face_->ShowFace(show);
    return PVPane::Show(show);
  }

private:
  std::unique_ptr<PVPaneFace> face_;
};

// Shows the pane, or hides it when it shows (command 28040).
void pvToggleFtpNeighborhoodPane();
