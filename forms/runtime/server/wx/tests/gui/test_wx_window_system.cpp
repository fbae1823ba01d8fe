/*
 * Checks the installed wx window system against a live frame: a native window id must resolve to
 * its frame, unknown ids to null, the dialog base units must be plausible, and a control window
 * must come up as a hidden child of the requested size. The window system is a global setting,
 * installed first and cleared last.
 */
#include "forms/runtime/server/qfwindowsystem.h"
#include "forms/runtime/server/wx/qfwxwindowsystem.h"
#include "platform/guitest/pvguitest.h"

#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>

namespace {

long windowIdOf(wxWindow& frame) {
  GdkWindow* surface = gtk_widget_get_window(frame.GetHandle());
  // 0 covers both a frame without a GDK window yet and one on a backend other than X11.
  return surface && GDK_IS_X11_WINDOW(surface) ? static_cast<long>(gdk_x11_window_get_xid(surface)) : 0;
}

TEST(FormControlWindows, TheEditorsWindowIdNamesItsFrameAndTheControlsWindowIsMadeBelowIt) {
  qfInstallWxWindowSystem();
  QFWindowSystem* windows = qfWindowSystem();
  ASSERT_TRUE(windows);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Editor");
  frame->Show();
  // The frame gets its X11 window only when it is realized, so the lookups below need this wait to
  // have an id to ask for.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return windowIdOf(*frame) != 0; }));
  EXPECT_EQ(windows->WindowOfHandle(windowIdOf(*frame)), frame);
  EXPECT_EQ(windows->WindowOfHandle(0), nullptr);
  EXPECT_EQ(windows->WindowOfHandle(windowIdOf(*frame) + 12345), nullptr) << "not a window of ours";

  PVInt32 x = 0, y = 0;
  windows->DialogBaseUnits(x, y);
  EXPECT_GT(x, 0);
  EXPECT_GT(y, x) << "a line is taller than a letter is wide";

  auto* window = static_cast<wxWindow*>(windows->CreateControlWindow(frame, 266, 124));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetParent(), frame);
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(window->GetSize(), wxSize(266, 124));
  windows->DestroyControlWindow(window);
  frame->Destroy();
  // Destroy on a wxFrame only queues the deletion; pumping events lets it happen while the window
  // system is still installed.
  pvguitest::PumpEvents();
  qfSetWindowSystem(nullptr);
}

}  // namespace
