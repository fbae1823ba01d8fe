/*
 * Lets the full-screen logic read and change the main frame without knowing its windows: bars and
 * panes go by name, the window by a placement. IsPaneVisible and ShowPane look up the names from
 * PaneNames by comparing view titles again, so a title that changed in between no longer matches.
 */
#include "shell/wx/frame/pvwxfullscreen.h"

#include "platform/wx/pvwxtext.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxdockingview.h"
#include "shell/wx/frame/pvwxplacement.h"
#include "shell/wx/bars/pvwxtoolbars.h"

#include <wx/statusbr.h>
#include <wx/wupdlock.h>

PVCmdBars* PVWxFullScreenFrame::GetCommandBars() {
  return toolbars_.FrameOrder().empty() ? nullptr : &toolbars_.GetCommandBars();
}

std::vector<std::u16string> PVWxFullScreenFrame::BarNames() const {
  // The menu bar comes first and is listed even when FrameOrder is empty, the case in which
  // GetCommandBars gives null.
  std::vector<std::u16string> names{std::u16string(PVCmdBar::kMenuBarName)};
  for (const PVCmdBar* bar : toolbars_.FrameOrder()) names.push_back(bar->GetName());
  return names;
}

std::vector<std::u16string> PVWxFullScreenFrame::PaneNames() const {
  std::vector<std::u16string> names;
  for (const auto& view : frame_.GetDockingViews()) names.push_back(pvFromWx(view->GetTitle()));
  if (frame_.GetStatusBar()) names.emplace_back(kStatusBarName);
  return names;
}

bool PVWxFullScreenFrame::IsPaneVisible(std::u16string_view name) const {
  if (name == kStatusBarName) return frame_.GetStatusBar() && frame_.GetStatusBar()->IsShown();
  for (const auto& view : frame_.GetDockingViews())
    if (pvFromWx(view->GetTitle()) == name) return view->IsVisible();
  return false;
}

void PVWxFullScreenFrame::ShowPane(std::u16string_view name, bool show) {
  if (name == kStatusBarName) {
    if (!frame_.GetStatusBar()) return;
    frame_.GetStatusBar()->Show(show);
    // The frame has to lay itself out again to give the status bar its space or take it back.
    frame_.SendSizeEvent();
    return;
  }
  for (const auto& view : frame_.GetDockingViews())
    if (pvFromWx(view->GetTitle()) == name) {
      view->ShowView(show);
      return;
    }
}

void PVWxFullScreenFrame::SetWorkbookMode(bool on) {
  workbook_ = on;
  // -1 lets the notebook work out the tab height itself. The mode is remembered even when there is
  // no client window.
  if (wxAuiMDIClientWindow* workbook = frame_.GetClientWindow()) workbook->SetTabCtrlHeight(on ? -1 : 0);
}

PVWindowPlacement PVWxFullScreenFrame::GetPlacement() const { return pvWindowPlacementOf(frame_); }

void PVWxFullScreenFrame::RestoreWindow() { frame_.Maximize(false); }

void PVWxFullScreenFrame::SetPlacement(const PVWindowPlacement& placement, bool fullScreen) {
  wxWindowUpdateLocker locked(&frame_);
  if (fullScreen) {
    frame_.ShowFullScreen(true, wxFULLSCREEN_NOBORDER | wxFULLSCREEN_NOCAPTION);
    return;
  }
  // Full screen has to end before the rectangle is set, which is meant for the normal window. On
  // the way in, the placement is not used.
  if (frame_.IsFullScreen()) frame_.ShowFullScreen(false);
  pvPlaceWindow(frame_, placement);
}
