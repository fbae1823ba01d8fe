/*
 * Keeps one process-wide pointer to the chooser in force and forwards the control-tab calls to it,
 * so that callers need no null check of their own.
 */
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

bool FXAddControlTab(const std::u16string& name, const std::u16string& controlClass) {
  return gFXChooserWnd && gFXChooserWnd->AddControlTab(name, controlClass);
}

bool FXSelectControlTab(const std::u16string& name) { return gFXChooserWnd && gFXChooserWnd->SelectControlTab(name); }

bool FXRemoveControlTab(const std::u16string& name) { return gFXChooserWnd && gFXChooserWnd->RemoveControlTab(name); }

// With no chooser the answer is true, as in the base class's default for a chooser without tabs:
// nothing is left to remove.
bool FXRemoveAllControlTabs() { return !gFXChooserWnd || gFXChooserWnd->RemoveAllControlTabs(); }

IDispatch* FXGetTabControl(const std::u16string& name) {
  return gFXChooserWnd ? gFXChooserWnd->GetTabControl(name) : nullptr;
}
