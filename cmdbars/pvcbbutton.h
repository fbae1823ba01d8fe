#pragma once

#include "cmdbars/pvcmdbarmodel.h"

// A push button on a toolbar, shown with its face image.
class PVCBButton : public PVCBControl {
public:
  PVCBButton(PVCBControls* parent, int id) : PVCBControl(parent, kButton, id) {}
  bool Write(PVTbrWriter& writer) const override;
};
