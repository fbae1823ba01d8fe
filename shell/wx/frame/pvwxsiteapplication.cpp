/*
 * Answers the script site's two requests from the front end's present frame and the global engine,
 * either of which may be null.
 */
#include "shell/wx/frame/pvwxsiteapplication.h"

#include "engine/host/pvenginebase.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxfrontend.h"

#include <wx/toplevel.h>

HWND PVWxSiteApplication::GetMainWindow() {
  PVMainFrame* frame = frontEnd_.GetFrame();
  if (!frame) return nullptr;
  // A modal dialog over the frame owns what the script shows next.
  wxWindow* focus = wxWindow::FindFocus();
  wxWindow* top = focus ? wxGetTopLevelParent(focus) : nullptr;
  // The search starts at the parent because a dialog is its own top-level window. Focus in an
  // unrelated window gives the frame.
  if (top && top != frame && top->IsShown() && wxGetTopLevelParent(top->GetParent()) == frame) return top;
  return frame;
}

void PVWxSiteApplication::EnableModeless(bool enable) {
  if (!gEngine) return;
  if (enable)
    gEngine->EnableModelessWindows();
  else
    gEngine->DisableModelessWindows();
}
