#pragma once

#include "forms/designer/tracker/larktrackerhost.h"

class CLarkView;

// The design view as its trackers see it: its zoom and conversions, its
// grid and selection, the keys held, its window's scrolling, and a repaint
// (the design overlay draws the feedback) at every change.
class CLarkViewTrackerHost final : public ILarkTrackerHost {
public:
  explicit CLarkViewTrackerHost(CLarkView& view) : m_view(view) {}

  PVInt32 GetTrackZoom() const override;
  LarkRect TrackToDevice(const LarkRect& logical) const override;
  LarkRect TrackToLogical(const LarkRect& device) const override;
  PVInt32 GetSnapStepX() const override;
  PVInt32 GetSnapStepY() const override;
  PVInt32 GetGridStepXForTimer() const override;
  bool IsGridLocked() const override;
  bool HasMultiSelection() const override;
  bool IsTrackKeyHeld(PVUInt32 virtualKey) const override;
  // A tracked rectangle stays inside the page as a new object's does.
  void ConstrainTrackedRect(LarkRect& logical, bool mayFlip, bool resize, bool selfSnap) override;
  LarkSize GetTrackClientSize() const override;
  LarkScrollRange GetTrackScrollRange(bool vertical) const override;
  LarkPoint ScrollTrackLine(int dx, int dy) override;
  void OnTrackerChanged() override;
  void ShowTrackedRect(const LarkRect& logical) override;

private:
  CLarkView& m_view;
};
