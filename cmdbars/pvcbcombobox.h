#pragma once

#include "cmdbars/pvcmdbarmodel.h"

#include <array>

// A combo box hosted on a toolbar: a place on the bar as an edit field has,
// and four further values that a join copies, attaching to a window sets
// to 0 and no file records.
class PVCBComboBox : public PVCBControl {
public:
  PVCBComboBox(PVCBControls* parent, int id) : PVCBControl(parent, kComboBox, id) { SetRect({-1, -1, -1, -1}); }
  bool Write(PVTbrWriter& writer) const override;
  void AssignFrom(const PVCBControl& source) override {
    PVCBControl::AssignFrom(source);
    SetRect(source.GetRect());
    if (const auto* combo = dynamic_cast<const PVCBComboBox*>(&source)) values_ = combo->values_;
  }
  const std::array<int, 4>& GetValues() const { return values_; }
  void ClearValues() { values_ = {0, 0, 0, 0}; }

private:
  std::array<int, 4> values_{-1, -1, -1, -1};
};
