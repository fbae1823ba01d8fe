// The design view's property window in a design window, with the real
// mouse and keyboard (xdotool): two selected objects, the Properties
// command opens the floating window over both, a value typed into it
// changes both objects as one undo step that Undo takes back, and a right
// click on a selected object opens the window again.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/wx/properties/larkwxpropertydialog.h"
#include "forms/designer/wx/properties/larkwxpropertypanel.h"
#include "forms/designer/wx/properties/larkwxproplist.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/designer/wx/tests/gui/larkxdotool.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

// Finds the first property dialog on screen, or null. A hidden dialog does not count, so the tests
// can use null as the sign that the window has closed.
CLarkWxPropertyDialog* floatingPropertyWindow() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<CLarkWxPropertyDialog*>(window); dialog && dialog->IsShown()) return dialog;
  return nullptr;
}

LarkRect rectOf(const CLarkOb* object) {
  LarkRect rect;
  object->GetRect(rect);
  return rect;
}

class DesignPropertiesX : public ::testing::Test {
protected:
  // Two boxes with the same left edge, 20, one below the other, in an open design window.
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    // A modal property window would hold up the command that opens it, and the test could not go
    // on to work in it.
    LarkGetSettings()->m_bModalProperties = 0;
    // The design window covers 20 to 420 across, so at 460 the property window stands beside it
    // and hides neither box.
    LarkGetSettings()->m_ptPropertyWindow = {460, 40};
    view_.CreateViewOb();
    first_ = Add("Box1", {20, 20, 120, 60});
    second_ = Add("Box2", {20, 90, 120, 130});
    ASSERT_TRUE(host_.Open(view_, "Design", {wxPoint(20, 40), wxSize(400, 300)}));
  }
  void TearDown() override {
    host_.Close(view_);
    // The settings do not belong to the fixture, so the position from SetUp would otherwise stay
    // for later tests.
    LarkGetSettings()->m_ptPropertyWindow = {-1, 1};
    pvSetUserInterface(nullptr);
  }
  // The rectangle is set after the object has joined the view.
  LarkTestBox* Add(const char* name, LarkRect rect) {
    auto* object = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
    object->m_strName = name;
    view_.AddObject(object);
    object->SetRect(rect);
    return object;
  }
  // Waits for a full repaint first, so that the picture does not show an earlier state.
  std::string Shot(wxTopLevelWindow& top, const std::string& name) {
    top.Refresh();
    EXPECT_TRUE(pvguitest::WaitUntilPainted(top));
    pvguitest::PumpEvents();
    return pvguitest::SaveScreenshot(top, name);
  }
  // The row of the label id in the window's list; -1 none.
  static int RowOf(CLarkPropertyDlg& window, PVUInt32 propId) {
    // Rows and list items are numbered separately, so each row is turned into its item before the
    // ids are compared.
    for (std::size_t row = 0; row < window.GetRows().size(); ++row)
      if ((*window.GetList())[std::size_t(window.RowToItem(int(row)))]->m_nPropId == propId) return int(row);
    return -1;
  }
  void ClickValueOf(CLarkWxPropertyPanel& panel, int row) {
    CLarkPropList& list = panel.List();
    // A row out of view has no usable rectangle, so it is scrolled in and the scroll is carried
    // out before the rectangle is asked for.
    list.ScrollToRow(std::size_t(row));
    pvguitest::PumpEvents();
    const wxRect rect = list.GetItemRect(std::size_t(row));
    // 30 pixels right of the splitter lies in the value column, and half the row's height keeps
    // clear of its neighbours. xdotool needs screen coordinates.
    const wxPoint at = list.ClientToScreen(wxPoint(panel.Dialog().ListModel().GetSplitter() + 30, rect.y + rect.height / 2));
    ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y)));
    ASSERT_TRUE(xdotool("click 1"));
  }

  PVHeadlessUserInterface ui_{false};
  CLarkFmtView view_;
  LarkTestBox* first_ = nullptr;
  LarkTestBox* second_ = nullptr;
  LarkDesignWindowHost host_;
};

TEST_F(DesignPropertiesX, TheCommandShowsBothObjectsAndATypedValueChangesBothUntilUndo) {
  ASSERT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kSelectAll));
  ASSERT_EQ(view_.GetSelection().size(), 2u);
  ASSERT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kProperties));
  CLarkWxPropertyDialog* dialog = nullptr;
  // The window may open only after the command has returned, so the test waits for it.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return (dialog = floatingPropertyWindow()) != nullptr; }));
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  CLarkPropertyDlg& window = dialog->Dialog();
  ASSERT_TRUE(window.IsMulti());
  EXPECT_EQ(window.GetListArray()->size(), 2u) << "the window shows both objects";
  // The command shows as checked while the window is open.
  EXPECT_EQ(view_.QueryDesignCommand(LarkDesignCommand::kProperties)->check, 1);
  Shot(*dialog, "design_properties_two_objects");

  // The row with this id is the one whose value the test reads back as the left edge of both
  // boxes.
  const int left = RowOf(window, 27136);
  ASSERT_GE(left, 0);
  ClickValueOf(dialog->Panel(), left);
  // Keys typed before the edit box has the focus would be lost or land in another window.
  ASSERT_TRUE(pvguitest::WaitUntil([&] {
    return window.GetActiveEditor() == kLarkEditBox && dialog->Panel().EditBox().HasFocus();
  }));
  // Selecting the old text makes the typed value replace it; otherwise 45 would be added to what
  // is there.
  ASSERT_TRUE(xdotool("key --clearmodifiers ctrl+a"));
  ASSERT_TRUE(xdotool("type --delay 30 '45'"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog->Panel().EditBox().GetValue() == "45"; }));
  // Leaving the box with Tab hands the value over; until then it stands just in the edit box.
  ASSERT_TRUE(xdotool("key Tab"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return rectOf(first_).left == 45 && rectOf(second_).left == 45; }))
      << "both objects take the value: " << rectOf(first_).left << " " << rectOf(second_).left;
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  // The step on top of the undo stack is the property change, which the single Undo below takes
  // back for both boxes.
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoProperty);
  pvguitest::PumpEvents();
  Shot(*dialog, "design_properties_left_changed");
  Shot(*host_.frame, "design_properties_form_changed");

  ASSERT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kUndo));
  pvguitest::PumpEvents();
  // The boxes are fetched from the view again, so the check does not depend on Undo keeping the
  // objects that first_ and second_ point to.
  ASSERT_EQ(view_.Objects().GetCount(), 2u);
  EXPECT_EQ(rectOf(view_.Objects()[0]).left, 20) << "Undo restores the objects";
  EXPECT_EQ(rectOf(view_.Objects()[1]).left, 20);
  Shot(*host_.frame, "design_properties_form_undone");
}

TEST_F(DesignPropertiesX, ARightClickOnASelectedObjectOpensTheWindowAndTheSwitchClosesIt) {
  ASSERT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kSelectAll));
  // The point lies in Box2, which spans 20 to 120 across and 90 to 130 down, and below Box1, which
  // ends at 60.
  const wxPoint at = host_.OnScreen({60, 110});
  ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y)));
  // Button 3 is the right one.
  ASSERT_TRUE(xdotool("click 3"));
  CLarkWxPropertyDialog* dialog = nullptr;
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return (dialog = floatingPropertyWindow()) != nullptr; }));
  // Clicking one of several selected objects must not narrow the selection to that object.
  EXPECT_TRUE(dialog->Dialog().IsMulti()) << "the selection stays: both objects";
  EXPECT_EQ(view_.GetSelection().size(), 2u);

  // The command that opens the window also closes it when it is already open, and its check mark
  // goes back to 0.
  ASSERT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kProperties));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return floatingPropertyWindow() == nullptr; }));
  EXPECT_FALSE(view_.IsPropertyWindowOpen());
  EXPECT_EQ(view_.QueryDesignCommand(LarkDesignCommand::kProperties)->check, 0);
}

}  // namespace
