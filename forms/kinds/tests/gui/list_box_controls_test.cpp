// The list box kind as a live control of a form window: its lines from a
// list variable, a line picked with the X server's pointer, the picked
// text saved into the value variable and taken out of the list.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkdataexchange.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larklistbox.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <map>

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

namespace list_box_controls {

// Counts change notices per object, which lets a test tell a user's pick, which raises one, from a
// selection made by the program, which raises none.
class CountingView : public LarkTestView {
public:
  void NotifyObjectChanged(CLarkOb& object) override {
    // A first notice makes its map entry at zero and leaves it at 1; the base class still gets
    // every notice.
    ++changes[&object];
    LarkTestView::NotifyObjectChanged(object);
  }
  // Ids run upward from 0x6F00 without reuse, so two controls of one view never share one.
  PVInt32 AllocControlId(CLarkOb&) override { return nextId++; }
  std::map<const CLarkOb*, int> changes;
  PVInt32 nextId = 0x6F00;
};

class ListBoxControls : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.SetServer(&server_);
    list_ = lend(new CVarString, 11, 1);
    value_ = lend(new CVarString, 12, 2);
    list_->SetFromText("North\r\nEast\r\nSouth\r\nWest");
    frame_ = new wxFrame(nullptr, wxID_ANY, "List box", wxDefaultPosition, wxSize(320, 260));
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    box_ = static_cast<CListBoxRt*>(view_.Adopt(static_cast<CLarkOb*>(CListBoxRt::CreateObject()), "List", {20, 20, 200, 180}));
    // These ids must match the ones lent above: 11 holds the lines, 12 receives the picked text.
    box_->m_nListID = 11;
    box_->m_nValueID = 12;
    box_->m_nRemoveSelection = 1;
    box_->m_strItems = "North\r\nEast\r\nSouth\r\nWest";
    box_->m_strValue = "East";
    frame_->Show();
  }
  // Destroying a top-level window is deferred in wxWidgets, so the events are pumped here, while
  // the view and server that the form window works with still exist.
  void TearDown() override {
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    for (PVInt32 id : {11, 12}) server_.RemoveVariable(id);
    pvSetUserInterface(nullptr);
  }
  CVarString* lend(CVarString* variable, PVInt32 id, PVInt32 group) {
    server_.AddVariable(variable, id, group, -1, [](CLarkServer&) { return 1; });
    return variable;
  }
  // Set designMode before calling this: in design mode the bindings stay released, otherwise they
  // are resolved before the first paint. It returns void because ASSERT_TRUE requires that.
  void run() {
    box_->ReleaseBindings(false);
    if (!view_.designMode) box_->ResolveBindings();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  // Relies on the list box being the form window's first child; a child of another class gives
  // null, which the tests check for.
  wxListBox* control() const { return dynamic_cast<wxListBox*>(window_->GetChildren()[0]); }

  PVHeadlessUserInterface ui_{false};
  CLarkServer server_;
  // Declared after the server, so it is destroyed before the server it points to.
  CountingView view_;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  CListBoxRt* box_ = nullptr;
  CVarString* list_ = nullptr;
  CVarString* value_ = nullptr;
};

TEST_F(ListBoxControls, TheDesignPictureStandsInForTheControl) {
  view_.designMode = true;
  run();
  ASSERT_NE(control(), nullptr);
  EXPECT_FALSE(control()->IsShown());
  window_->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "form_list_box_design").empty());
}

TEST_F(ListBoxControls, APickedLineIsSavedAndTakenOutOfTheList) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  run();
  wxListBox* list = control();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 4u);
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND) << "the value variable is empty";
  box_->SetCurSel(0);
  EXPECT_EQ(view_.changes[box_], 0) << "a selection by the program is no change";
  int rowY = -1;
  // Probes every second pixel down the list until index 2, "South", is hit. A hit at y = 36 gives
  // rowY = 40, a little inside the row instead of on its edge.
  for (int y = 0; y < list->GetClientSize().y && rowY < 0; y += 2)
    if (list->HitTest(wxPoint(20, y)) == 2) rowY = y + 4;
  ASSERT_GE(rowY, 0) << "the third line is in sight";
  // HitTest works in client coordinates, while the pointer is moved in screen coordinates.
  const wxPoint at = list->ClientToScreen(wxPoint(20, rowY));
  ASSERT_TRUE(pvpointer::Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1",
                             [&] { return box_->m_strValue == "South"; }));
  EXPECT_EQ(view_.changes[box_], 1);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "form_list_box_run").empty());
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 1 | 2);
  std::string text;
  EXPECT_EQ(value_->GetString(text, false), "South");
  EXPECT_EQ(list_->GetString(text, false), "North\r\nEast\r\nWest");
  // Resolving again reloads the shortened list. The value variable still holds "South", but no
  // line matches it now, so nothing is selected.
  box_->ResolveBindings();
  EXPECT_EQ(list->GetCount(), 3u);
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
}

}  // namespace list_box_controls
