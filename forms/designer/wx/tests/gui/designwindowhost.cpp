/*
 * Puts a design view on the screen in a frame of its own, feeds it mouse events and takes pictures
 * of it. Open makes the frame, then the form window, then the design window. Mouse, OnScreen and
 * Shot use those pointers unchecked, so they belong between Open and Close. Close drops the design
 * window first, because it was built on the form window that goes with the frame.
 */
#include "forms/designer/wx/tests/gui/designwindowhost.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

bool LarkDesignWindowHost::Open(CLarkView& view, const wxString& title, const Place& place,
                                const std::function<void()>& beforeShow) {
  frame = new wxFrame(nullptr, wxID_ANY, title, place.position, place.size);
  window = new LarkWxFormWindow(frame, view, place.windowStyle);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  frame->SetSizer(sizer);
  if (beforeShow) beforeShow();
  frame->Show();
  design = std::make_unique<LarkWxDesignWindow>(*window, view);
  // On false the view has not been told its size, but the windows exist, so Close is still due.
  if (!pvguitest::WaitUntilPainted(*frame)) return false;
  const wxSize client = window->GetClientSize();
  view.OnSize({client.x, client.y}, false);
  return true;
}

void LarkDesignWindowHost::Close(CLarkView& view) {
  design.reset();
  view.Shutdown();
  if (frame) frame->Destroy();
  frame = nullptr;
  window = nullptr;
  // wxFrame::Destroy only marks the frame for deletion; the event loop has to run for it to go.
  pvguitest::PumpEvents();
  LarkSetKeyStateReader(nullptr);
}

void LarkDesignWindowHost::Mouse(wxEventType type, LarkPoint at) const {
  wxMouseEvent event(type);
  event.SetEventObject(window);
  event.m_x = at.x;
  event.m_y = at.y;
  event.m_leftDown = type != wxEVT_LEFT_UP;
  window->GetEventHandler()->ProcessEvent(event);
}

wxPoint LarkDesignWindowHost::OnScreen(LarkPoint client) const { return window->ClientToScreen(wxPoint(client.x, client.y)); }

std::string LarkDesignWindowHost::Shot(const std::string& name) const {
  window->Refresh();
  EXPECT_TRUE(pvguitest::WaitUntilPainted(*frame));
  return pvguitest::SaveScreenshot(*window, name);
}
