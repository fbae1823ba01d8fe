#pragma once

#include "cmdbars/pvcmdbarmodel.h"

// An edit field hosted on a toolbar. Its place on the bar is unknown (-1
// four times) until its window is measured or a file gives it.
class PVCBEdit : public PVCBControl {
public:
  PVCBEdit(PVCBControls* parent, int id) : PVCBControl(parent, kEdit, id) { SetRect({-1, -1, -1, -1}); }
  bool Write(PVTbrWriter& writer) const override;
  // The base's join, then the source's place.
  void AssignFrom(const PVCBControl& source) override {
    PVCBControl::AssignFrom(source);
    SetRect(source.GetRect());
  }
};
