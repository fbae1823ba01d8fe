// The object list dialog in a design window, worked with the mouse and the
// keyboard: moves within a run, a rename, a refused drag across the runs,
// Cancel putting the form back, and the layout following the dialog's size.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/wx/order/larkwxobjectlistdialog.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/designer/wx/tests/gui/larkxdotool.h"
#include "forms/designer/wx/tests/gui/whenshown.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>

namespace object_list_dialog_tests {

// The window's client point as the "x y" in screen coordinates that xdotool takes.
std::string screenText(wxWindow& window, wxPoint at) {
  at = window.ClientToScreen(at);
  return std::to_string(at.x) + " " + std::to_string(at.y);
}

// With --sync xdotool waits for the pointer to arrive, so a click sent next lands at the new
// place.
bool moveTo(wxWindow& window, wxPoint at) { return xdotool("mousemove --sync " + screenText(window, at)); }
bool clickAt(wxWindow& window, wxPoint at) { return moveTo(window, at) && xdotool("click 1"); }
// Clicks the middle of the window. A null window gives false, so a FindWindow that finds nothing
// fails the caller's assertion instead of being dereferenced.
bool clickOn(wxWindow* window) {
  return window && clickAt(*window, wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2));
}
// The middle of a row of the list.
wxPoint rowPoint(wxVListBox& list, int row) {
  // The row has to be in view: wxVListBox gives an empty rectangle for one that is scrolled out.
  const wxRect rect = list.GetItemRect(std::size_t(row));
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// Drags from one row over the rows between to the other. The list's own
// mouse events are sent: the X test pointer's held button brings the
// list no motion under the bare X server.
void dragRow(wxVListBox& list, int from, int to) {
  const auto send = [&](wxEventType type, int row, bool down) {
    wxMouseEvent event(type);
    const wxPoint at = rowPoint(list, row);
    event.SetPosition(at);
    event.SetLeftDown(down);
    event.SetEventObject(&list);
    list.GetEventHandler()->ProcessEvent(event);
  };
  send(wxEVT_LEFT_DOWN, from, true);
  // Steps one row at a time towards the target, in either direction, with a motion on each row
  // entered: from 2 to 0 the motions fall on rows 1 and 0. With from equal to to there is no
  // motion, just a press and a release.
  for (int row = from; row != to;) {
    row += to > from ? 1 : -1;
    send(wxEVT_MOTION, row, true);
  }
  send(wxEVT_LEFT_UP, to, false);
}

class ObjectListDialogX : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    // The objects are added before the frame is shown, so the first paint already has them: three
    // controls, then a box that is not a control.
    ASSERT_TRUE(host_.Open(view_, "Object list", {wxDefaultPosition, wxSize(420, 240)}, [&] {
      for (const char* name : {"P", "Q", "R"}) Add(LarkTestControl::CreateObject(), name);
      Add(LarkTestBox::CreateObject(), "X");
    }));
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
    LarkSetObjectListDialogRunner(nullptr);
  }
  void Add(CLarkVBPSOb* made, const char* name) {
    auto* object = static_cast<CLarkOb*>(made);
    object->m_strName = name;
    view_.AddObject(object);
    // The count already includes the new object, hence the minus one: P starts at x 40, Q at 130,
    // R at 220 and X at 310, each 60 wide, so all four fit the frame's width of 420.
    const auto left = PVInt32(40 + 90 * (view_.Objects().GetCount() - 1));
    object->SetRect({left, 60, left + 60, 90});
  }
  // The names in object order, run together: "PQRX" after SetUp. One comparison thus checks moves,
  // deletions and renames alike.
  std::string Order() const {
    std::string names;
    for (std::size_t i = 0; i < view_.Objects().GetCount(); ++i) names += view_.Objects()[i]->m_strName;
    return names;
  }
  // Runs the command while a timer works the dialog once it is up and painted.
  void RunCommandWith(const std::function<void(LarkWxObjectListDialog&)>& work) {
    // Made before the command, which blocks in the modal dialog until the work has closed it. The
    // check of Ran matters because the assertions sit inside the work: if the dialog never came
    // up, none of them would have run.
    WhenShown<LarkWxObjectListDialog> worker(work);
    view_.OnDesignCommand(LarkDesignCommand::kObjectOrder);
    EXPECT_TRUE(worker.Ran());
  }

  PVHeadlessUserInterface ui_{false};
  CLarkFmtView view_;
  LarkDesignWindowHost host_;
};

TEST_F(ObjectListDialogX, MovesAControlUpTheTabOrderRenamesItAndKeepsBothAsOneStep) {
  RunCommandWith([&](LarkWxObjectListDialog& dialog) {
    wxVListBox& list = dialog.List();
    ASSERT_EQ(list.GetItemCount(), 4u);
    EXPECT_FALSE(dialog.FindWindow(LarkObjectListDlg::kCmdProperties)->IsEnabled());
    // The list shows the controls in the reverse of their object order, then the box: rows 0 to 3
    // are R, Q, P, X. Row 1 is therefore Q, with index 1.
    ASSERT_TRUE(clickAt(list, rowPoint(list, 1)));
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return view_.GetCurrentIndex() == 1; })) << "Q becomes current";
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.NameEdit().GetValue() == "Q"; }));
    EXPECT_TRUE(dialog.FindWindow(LarkObjectListDlg::kCmdUp)->IsEnabled());
    EXPECT_TRUE(pvguitest::WaitUntilPainted(dialog));
    pvguitest::SaveScreenshot(*host_.frame, "object_list_marks");
    pvguitest::SaveScreenshot(dialog, "object_list_q_selected");
    ASSERT_TRUE(clickOn(dialog.FindWindow(LarkObjectListDlg::kCmdUp)));
    // Up takes Q from row 1 to row 0, past R; in object order that puts it behind R, so PQRX
    // becomes PRQX.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return Order() == "PRQX"; }));
    ASSERT_TRUE(clickOn(&dialog.NameEdit()));
    // The keys go to the window with the focus, so typing before the name field has it would miss
    // the field.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.NameEdit().HasFocus(); }));
    ASSERT_TRUE(xdotool("key --clearmodifiers ctrl+a") && xdotool("type --delay 30 '9 my-name!'"));
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.NameEdit().GetValue() == "9 my-name!"; }));
    pvguitest::SaveScreenshot(dialog, "object_list_renamed");
    ASSERT_TRUE(clickOn(dialog.FindWindow(wxID_OK)));
  });
  // The field held "9 my-name!" as typed, but the object is named "myname": the leading digit, the
  // space, the hyphen and the exclamation mark are dropped.
  EXPECT_EQ(Order(), "PRmynameX");
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoTabOrder);
  EXPECT_FALSE(view_.IsTabOrderModeOn()) << "the marks go with the dialog";
  // A single undo takes back both the move and the new name, which shows that they were recorded
  // as one step.
  view_.Undo();
  EXPECT_EQ(Order(), "PQRX");
}

TEST_F(ObjectListDialogX, AControlDragsWithinItsRunANonControlNotAmongTheControlsAndEscapeRestoresTheForm) {
  RunCommandWith([&](LarkWxObjectListDialog& dialog) {
    wxVListBox& list = dialog.List();
    // Row 2 is P, the first object, since the controls are listed in reverse.
    ASSERT_TRUE(clickAt(list, rowPoint(list, 2)));
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return view_.GetCurrentIndex() == 0; })) << "P";
    // From row 2 to row 0 P passes Q and R and becomes the last of the controls in object order:
    // PQRX turns into QRPX.
    dragRow(list, 2, 0);
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return Order() == "QRPX"; })) << "P dragged to the head of the tab order";
    ASSERT_TRUE(clickAt(list, rowPoint(list, 3)));
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return view_.GetCurrentIndex() == 3; }));
    EXPECT_FALSE(dialog.FindWindow(LarkObjectListDlg::kCmdUp)->IsEnabled()) << "the first non-control";
    dragRow(list, 3, 0);
    // A refused drag changes nothing that could be waited for, so the pending events are handled
    // first and the order is compared after them.
    pvguitest::PumpEvents();
    EXPECT_EQ(Order(), "QRPX") << "the box stays behind the controls";
    // The pointer rests where the drag ended: the click goes a little beside it.
    ASSERT_TRUE(clickAt(list, rowPoint(list, 0) + wxPoint(8, 0)));
    // After its drag P stands in row 0 and has index 2, so it is P that the Delete button removes,
    // leaving QRX.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return view_.GetCurrentIndex() == 2; }));
    ASSERT_TRUE(clickOn(dialog.FindWindow(LarkObjectListDlg::kCmdDelete)));
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return Order() == "QRX"; }));
    ASSERT_TRUE(xdotool("key Escape"));
  });
  EXPECT_EQ(Order(), "PQRX") << "Cancel puts back the move and the deleted control";
  // The move and the deletion were made on the form itself while the dialog was open, yet
  // cancelling leaves no undo step for either.
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
}

TEST_F(ObjectListDialogX, TheListAndTheNameGrowWithTheDialogAndTheButtonsFollowItsRightEdge) {
  RunCommandWith([&](LarkWxObjectListDialog& dialog) {
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    // The rectangles are copies taken before the dialog grows, and every check below measures
    // against them.
    const wxRect list = dialog.List().GetRect(), name = dialog.NameEdit().GetRect(), button = ok->GetRect();
    dialog.SetClientSize(dialog.GetClientSize() + wxSize(100, 60));
    // The new layout may come only with the size event, so the OK button's shift by the full 100
    // is waited for before the rest is compared.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return ok->GetRect().x == button.x + 100; }));
    EXPECT_EQ(ok->GetRect().y, button.y);
    EXPECT_EQ(dialog.List().GetRect().GetSize(), list.GetSize() + wxSize(100, 60));
    EXPECT_EQ(dialog.NameEdit().GetRect().GetWidth(), name.width + 100);
    // The list takes up the 60 of extra height, so the name field below it moves down by 60 and
    // grows only in width.
    EXPECT_EQ(dialog.NameEdit().GetRect().y, name.y + 60);
    pvguitest::SaveScreenshot(dialog, "object_list_grown");
    ASSERT_TRUE(clickOn(dialog.FindWindow(wxID_CANCEL)));
  });
}

}  // namespace object_list_dialog_tests
