// The inspector's panel over a document: the rows of the element at the
// caret, values typed into the in-place editor and committed with Tab,
// read-only rows skipped, Escape committing nothing, and undo.
#include "../../../tests/panes_fixture.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "panes/inspector/pvattrinspector.h"
#include "panes/wx/pvwxattrgrid.h"
#include "panes/wx/pvwxattrpanel.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string>

namespace {

class AttrPanelTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    panestest::open(editor, "inspect.xml");
    original = edtest::written(*editor.GetDocument());
    gActiveEditor = &editor;
    PVNode* para = edtest::find(*editor.GetDocument(), u"para");
    editor.SetSelection(PVCaretPos(PVSpan(para, 0, 0), &editor, false));
    frame = new wxFrame(nullptr, wxID_ANY, "Inspector", wxPoint(50, 50), wxSize(320, 300));
    PVWxAttrPanel::View view;
    view.show = [this](bool show) { frame->Show(show); };
    view.isVisible = [this] { return frame->IsShown(); };
    panel = new PVWxAttrPanel(frame, inspector, view);
    inspector.Show(true);
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    frame->Destroy();
    pvguitest::PumpEvents();
    gActiveEditor = nullptr;
    pvSetUserInterface(nullptr);
  }
  // A key as the toolkit hands it to the window with the focus first.
  void Key(wxWindow* target, int code, bool shift = false) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetShiftDown(shift);
    key.SetEventObject(target);
    key.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    target->GetEventHandler()->ProcessEvent(key);
    pvguitest::PumpEvents();
  }
  PVAttrGrid& Rows() { return inspector.GetGrid(); }
  std::string Written() { return edtest::written(*editor.GetDocument()); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  std::string original;
  PVAttrInspector inspector;
  wxFrame* frame = nullptr;
  PVWxAttrPanel* panel = nullptr;
};

TEST_F(AttrPanelTest, TypedValuesAreCommittedWithTabAndUndoTakesThemBack) {
  ASSERT_EQ(Rows().VisibleCount(), 3);
  EXPECT_EQ(panel->GetAncestors()->GetCount(), 3u);
  EXPECT_EQ(panel->GetAncestors()->GetSelection(), 0);
  PVWxAttrGrid& grid = *panel->GetGrid();
  const int role = Rows().FindVisibleRow(u"role");
  grid.FocusRow(PVAttrGrid::kFirstRowCommand + role);
  pvguitest::PumpEvents();
  ASSERT_TRUE(grid.GetEdit()->IsShown());
  grid.GetEdit()->ChangeValue("intro");
  Key(grid.GetEdit(), WXK_TAB);
  EXPECT_NE(Written().find("role=\"intro\""), std::string::npos) << Written();
  const int title = Rows().FindVisibleRow(u"title");
  EXPECT_EQ(Rows().ActiveRowIndex(), title);
  EXPECT_EQ(grid.GetEdit()->GetValue(), "First");
  pvguitest::SaveScreenshot(*frame, "attr_inspector_panel");

  // Escape gives the row its value back and the document keeps it.
  grid.GetEdit()->ChangeValue("Changed");
  Key(grid.GetEdit(), WXK_ESCAPE);
  EXPECT_EQ(Written().find("Changed"), std::string::npos);
  EXPECT_EQ(Rows().Row(title).value, u"First");
  EXPECT_EQ(Rows().ActiveRowIndex(), -1);

  // Tab from the last editable row passes the read-only one and leaves the grid.
  grid.FocusRow(PVAttrGrid::kFirstRowCommand + title);
  Key(grid.GetEdit(), WXK_TAB);
  EXPECT_EQ(Rows().ActiveRowIndex(), -1);
  EXPECT_FALSE(grid.GetEdit()->IsShown());

  PVCommand undo(PVOperation::kUndoCommand, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, undo));
  pvguitest::PumpEvents();
  inspector.Refresh(false);
  EXPECT_EQ(Written(), original);
  EXPECT_EQ(Rows().Row(Rows().FindVisibleRow(u"role")).value, u"");
}

TEST_F(AttrPanelTest, DroppedValuesAreCommittedAtOnceExceptOnReadOnlyRows) {
  PVWxAttrGrid& grid = *panel->GetGrid();
  EXPECT_TRUE(grid.DropValue(Rows().FindVisibleRow(u"role"), u"dropped"));
  EXPECT_NE(Written().find("role=\"dropped\""), std::string::npos) << Written();
  EXPECT_FALSE(grid.DropValue(Rows().FindVisibleRow(u"version"), u"2"));
  EXPECT_EQ(Written().find("version="), std::string::npos);
  EXPECT_EQ(grid.RowAt(wxPoint(5, PVWxAttrGrid::kRowHeight + 3)), 1);
  EXPECT_EQ(grid.RowAt(wxPoint(5, 10 * PVWxAttrGrid::kRowHeight)), -1);
}

// A drag on the name labels with the X server's own pointer: the active row
// follows the pointer and stays before the read-only row; the release frees
// the mouse.
TEST_F(AttrPanelTest, ADragOnTheLabelsMovesTheActiveRowWithThePointer) {
  if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
  frame->Raise();
  pvguitest::PumpEvents();
  PVWxAttrGrid& grid = *panel->GetGrid();
  const int role = Rows().FindVisibleRow(u"role"), title = Rows().FindVisibleRow(u"title");
  const int version = Rows().FindVisibleRow(u"version");
  ASSERT_TRUE(role >= 0 && title > role && version > title);
  const auto over = [&](int row) {
    const wxPoint at = grid.ClientToScreen(wxPoint(10, row * PVWxAttrGrid::kRowHeight + 10));
    return std::to_string(at.x) + " " + std::to_string(at.y);
  };
  // The pointer's own pace: the toolkit sees the press, each move and the release.
  const std::string script = "(xdotool mousemove " + over(role) + " mousedown 1 sleep 0.3 mousemove " + over(title) +
                             " sleep 0.3 mousemove " + over(version) + " sleep 0.3 mouseup 1) &";
  ASSERT_EQ(std::system(script.c_str()), 0);
  bool started = false;
  for (int i = 0; i < 300 && !(started && !grid.IsDraggingLabels()); ++i) {
    pvguitest::PumpEvents();
    started = started || grid.IsDraggingLabels();
    wxMilliSleep(10);
  }
  pvguitest::PumpEvents();
  EXPECT_TRUE(started);
  EXPECT_FALSE(grid.IsDraggingLabels());
  EXPECT_FALSE(grid.HasCapture());
  EXPECT_EQ(Rows().ActiveRowIndex(), title);
  EXPECT_TRUE(grid.GetEdit()->IsShown());
  EXPECT_EQ(grid.GetEdit()->GetValue(), "First");
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "attr_label_drag").empty());
}

}  // namespace
