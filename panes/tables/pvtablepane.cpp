/*
 * Update runs before the face's ShowValues, so the window is filled from freshly read values.
 */
#include "panes/tables/pvtablepane.h"

PVPane* PVTablePane::Show(bool show) {
  PVPane::Show(show);
  if (show) Update();
  if (face_) {
    face_->ShowFace(show);
    if (show) face_->ShowValues();
  }
  return this;
}

void PVTablePane::IdleUpdate(int) {
  if (IsShown() && Update() && face_) face_->ShowValues();
}
