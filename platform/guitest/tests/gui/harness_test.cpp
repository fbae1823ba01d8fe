// The GUI test harness itself: a frame opens on the test run's X server and
// its picture is written where a person can look at it.
#include "platform/guitest/pvguitest.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>

TEST(GuiHarness, FrameShowsAndIsCaptured) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "harness", wxPoint(0, 0), wxSize(320, 200));
  new wxStaticText(frame, wxID_ANY, "Quenta GUI test harness");
  frame->Show();
  pvguitest::PumpEvents();
  EXPECT_TRUE(frame->IsShown());
  const std::string shot = pvguitest::SaveScreenshot(*frame, "gui-harness");
  ASSERT_FALSE(shot.empty());
  EXPECT_GT(std::filesystem::file_size(shot), 0u);
  frame->Destroy();
  pvguitest::PumpEvents();
}
