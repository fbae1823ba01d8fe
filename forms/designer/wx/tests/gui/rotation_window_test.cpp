// Turning an object in a design view's window with the X server's own
// pointer: in rotation mode the selected box shows round handles, a drag
// of one along a quarter circle turns the box a quarter turn, and Escape
// during a drag leaves it as it was; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

#include <cmath>
#include <numbers>

namespace {

class RotationWindow : public ::testing::Test {
protected:
  void SetUp() override {
    if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    ASSERT_TRUE(host_.Open(view_, "Rotation", {wxDefaultPosition, wxSize(420, 320)}));
    box_ = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
    box_->m_strName = "Box";
    view_.AddObject(box_);
    box_->SetRect({140, 110, 260, 170});
    view_.CLarkView::BeginSelectionChange(false);
    view_.AddToSelection(*box_, true);
    view_.CLarkView::EndSelectionChange();
    view_.OnDesignCommand(LarkDesignCommand::kRotationMode);
    ASSERT_TRUE(view_.IsRotationModeOn());
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
  }
  std::string Screen(LarkPoint client) const {
    const wxPoint at = host_.OnScreen(client);
    return std::to_string(at.x) + " " + std::to_string(at.y);
  }
  // Pressed on the top-right handle, moved along the circle about the box's
  // centre to the turn, the extra xdotool commands, let go.
  std::string ArcDrag(double turn, const std::string& beforeRelease) const {
    const LarkRect rect = box_->GetDrawRect(nullptr);
    const LarkPoint press = box_->GetGeometry()->HandleRect(kLarkHitTopRight, rect).Center();
    const LarkPoint c = box_->GetGeometry()->GetRotationCenter();
    const double radius = std::hypot(press.x - c.x, press.y - c.y);
    const double from = std::atan2(press.y - c.y, press.x - c.x);
    std::string script = "mousemove " + Screen(press) + " sleep 0.3 mousedown 1 sleep 0.3";
    for (int step = 1; step <= 6; ++step) {
      const double t = from + turn * std::numbers::pi / 180 * step / 6;
      const LarkPoint at{PVInt32(std::lround(c.x + radius * std::cos(t))), PVInt32(std::lround(c.y + radius * std::sin(t)))};
      script += " mousemove " + Screen(at) + " sleep 0.2";
    }
    return script + beforeRelease + " mouseup 1";
  }
  double Angle() const { return box_->GetGeometry()->m_dAngle; }

  PVHeadlessUserInterface ui_{false};
  CLarkFmtView view_;
  LarkDesignWindowHost host_;
  LarkTestBox* box_ = nullptr;
};

}  // namespace

TEST_F(RotationWindow, DraggingARoundHandleAQuarterCircleTurnsTheBoxAQuarterTurn) {
  const std::string before = host_.Shot("rotation_round_handles");
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(pvpointer::Run(ArcDrag(90, ""), [&] { return Angle() != 0 && !view_.GetActiveRotation(); }));
  EXPECT_NEAR(Angle(), 90, 3);
  EXPECT_FALSE(host_.window->HasCapture());
  EXPECT_TRUE(view_.IsRotationModeOn());
  const LarkRect turned = box_->GetDrawRect(nullptr);
  EXPECT_NEAR(turned.Width(), 60, 4) << "upright now";
  EXPECT_NEAR(turned.Height(), 120, 4);
  EXPECT_FALSE(host_.Shot("rotation_turned_quarter").empty());
  view_.Undo();
  EXPECT_EQ(view_.Objects()[0]->GetGeometry()->m_dAngle, 0);
}

TEST_F(RotationWindow, EscapeDuringTheDragLeavesTheBoxAsItWas) {
  ASSERT_TRUE(pvpointer::Run(ArcDrag(60, " key Escape sleep 0.3"), [&] { return !view_.GetActiveRotation(); }));
  EXPECT_EQ(Angle(), 0);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
  EXPECT_FALSE(host_.window->HasCapture());
}
