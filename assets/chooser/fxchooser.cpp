#include "assets/chooser/fxchooser.h"

namespace {

FXChooser* gFXChooserWnd = nullptr;

}  // namespace

FXChooser* FXGetChooserWnd() { return gFXChooserWnd; }

FXChooser* FXSetChooserWnd(FXChooser* chooser) {
  FXChooser* previous = gFXChooserWnd;
  gFXChooserWnd = chooser;
  return previous;
}
