#include "forms/framework/viewobs/larkrunframe.h"

#include "forms/framework/larksettings.h"
#include "forms/framework/larkview.h"

namespace {

// A copy: a hook may open or close frames.
std::vector<CLarkRunFrame*> openFrames() { return LarkGetSettings()->m_runFrames; }

}  // namespace

void LarkGUIEventAll() {
  for (CLarkRunFrame* frame : openFrames()) {
    frame->OnGUIEvent();
    for (ILarkView* view : frame->GetViews()) view->ProcessGUIEvent(0);
  }
}

void LarkClearDataAll() {
  for (CLarkRunFrame* frame : openFrames()) {
    frame->OnClearData();
    if (frame->IsClosing()) continue;
    for (ILarkView* view : frame->GetViews()) view->ClearData();
  }
}

void LarkUpdateAll() {
  for (CLarkRunFrame* frame : openFrames())
    for (ILarkView* view : frame->GetViews()) view->UpdateObjects(0);
}
