// The element list's window over a document: the list shows what the
// checker allows at the caret, a double-click inserts the entry with its
// required content and undo takes it back; Tab moves through the tabs.
#include "../../../tests/panes_fixture.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "panes/elementlist/pvelementlistenginehost.h"
#include "panes/wx/pvwxelementlist.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listctrl.h>

namespace {

class ElementListWindowTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    panestest::open(editor, "inspect.xml");
    original = edtest::written(*editor.GetDocument());
    gActiveEditor = &editor;
    PVNode* chapter = edtest::find(*editor.GetDocument(), u"chapter");
    editor.SetSelection(PVCaretPos(PVSpan(chapter, 1, 1), &editor, false));
    frame = new wxFrame(nullptr, wxID_ANY, "Elements", wxPoint(50, 50), wxSize(240, 320));
    list = new PVElementList(host);
    PVWxElementList::View view;
    view.isVisible = [this] { return frame->IsShown(); };
    panel = new PVWxElementList(frame, *list, view, -1);
    frame->Show();
    list->RefreshForView(nullptr);
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    frame->Destroy();
    pvguitest::PumpEvents();
    delete list;
    gActiveEditor = nullptr;
    gElementListItems.clear();
    pvSetUserInterface(nullptr);
  }
  wxListCtrl& List() { return *static_cast<wxListCtrl*>(panel->GetListWindow()); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  PVElementListEngineHost host;
  PVElementList* list = nullptr;
  wxFrame* frame = nullptr;
  PVWxElementList* panel = nullptr;
  std::string original;
};

TEST_F(ElementListWindowTest, ADoubleClickInsertsTheEntryAndUndoTakesItBack) {
  ASSERT_EQ(List().GetItemCount(), 1);
  EXPECT_EQ(List().GetItemText(0), "para");
  EXPECT_EQ(List().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);

  wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, List().GetId());
  activated.m_itemIndex = 0;
  activated.SetEventObject(&List());
  List().GetEventHandler()->ProcessEvent(activated);
  pvguitest::PumpEvents();
  const std::string inserted = edtest::written(*editor.GetDocument());
  EXPECT_NE(inserted, original);
  EXPECT_NE(inserted.find("<para"), inserted.rfind("<para"));  // a second para

  PVCommand undo(PVOperation::kUndoCommand, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, undo));
  EXPECT_EQ(edtest::written(*editor.GetDocument()), original);
}

TEST_F(ElementListWindowTest, TabAndShiftTabWrapThroughTheTabs) {
  wxKeyEvent tab(wxEVT_KEY_DOWN);
  tab.m_keyCode = WXK_TAB;
  tab.SetEventObject(&List());
  List().GetEventHandler()->ProcessEvent(tab);
  EXPECT_EQ(list->GetSelectedTab(), 0);  // from the full tab round to the usage tab
  tab.SetShiftDown(true);
  List().GetEventHandler()->ProcessEvent(tab);
  EXPECT_EQ(list->GetSelectedTab(), 1);
  EXPECT_EQ(List().GetItemCount(), 1);
}

}  // namespace
