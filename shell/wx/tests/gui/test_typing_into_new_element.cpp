// Typing straight into an element just inserted from the element list, as
// the author does it: a double click on the list's entry puts the keys back
// into the document, and a single click in the new element's placeholder
// then typing replaces the placeholder with the text, one undo step.
#include "base/commands/pvoperation.h"
#include "engine/editor/pveditordisplay.h"
#include "layout/display/pvdocdisplay.h"
#include "model/nodes/pvcontentnode.h"
#include "panes/wx/pvwxelementlist.h"
#include "shell/tests/doc_road_fakes.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxdockingview.h"
#include "shell/wx/tests/gui/authorfixture.h"

#include <wx/listctrl.h>
#include <wx/utils.h>

namespace {

class TypingIntoNewElementTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
    AuthorRoadTest::SetUp();
    StartWith(std::string(QN_TESTDATA) + "/sample/book.xml", "book.xml");
  }
  PVWxElementList* ShownElementList() {
    for (const auto& view : frame_->GetDockingViews()) {
      if (view->GetName() != u"elements") continue;
      view->ShowView(true);
      pvguitest::PumpEvents();
      for (wxWindow* child : view->GetInnerWindow()->GetChildren())
        if (auto* list = dynamic_cast<PVWxElementList*>(child)) return list;
    }
    return nullptr;
  }
  // The keyboard focus is the X server's: given a few tries.
  static bool FocusReaches(wxWindow& window) {
    for (int attempt = 0; attempt < 20 && wxWindow::FindFocus() != &window; ++attempt) {
      pvguitest::PumpEvents();
      wxMilliSleep(20);
    }
    return wxWindow::FindFocus() == &window;
  }
  PVNode* Para() { return docroad::findText(Editor().GetDocument()->GetRoot(), u"Write the content."); }
};

TEST_F(TypingIntoNewElementTest, AClickInThePlaceholderAndTypedKeysReplaceIt) {
  PVNode* text = Para();
  ASSERT_NE(text, nullptr);
  PVNode* para = text->GetParent();
  Editor().SetSelection(PVCaretPos(PVSpan(text, 5, 5), &Editor(), false));
  PVWxElementList* elements = ShownElementList();
  ASSERT_NE(elements, nullptr);
  auto* control = dynamic_cast<wxListCtrl*>(elements->GetListWindow());
  ASSERT_NE(control, nullptr);
  const long row = control->FindItem(-1, "emphasis");
  ASSERT_NE(row, -1) << "emphasis may stand in a para";

  // A double click on the entry, as the mouse gives it.
  control->SetFocus();
  control->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, control->GetId());
  activate.m_itemIndex = row;
  activate.SetEventObject(control);
  control->ProcessWindowEvent(activate);
  pvguitest::PumpEvents();
  PVNode* placeholder = nullptr;
  for (PVNode* n = para->GetFirstChild(); n && !placeholder; n = n->NextInSubtree(para))
    if (PVDocEditor::IsReplaceTextPI(*n)) placeholder = n;
  ASSERT_NE(placeholder, nullptr) << "the new element holds a placeholder";
  PVNode* emphasis = placeholder->GetParent();
  ASSERT_TRUE(emphasis->IsElement());
  EXPECT_TRUE(FocusReaches(Display())) << "the keys go back to the document";
  Shoot("new_element_placeholder");

  // One click inside the placeholder's braces, then the keys.
  PVDocDisplay& display = *Display().GetDisplay();
  PVCaretPoint point;
  ASSERT_TRUE(display.GetCaretPoint(placeholder, 3, false, nullptr, &point));
  Click(Display(), wxPoint(point.x - display.GetScrollX(), point.y + point.height / 2 - display.GetScrollY()));
  ASSERT_NE(Editor().GetSelection(), nullptr);
  Type(Display(), u"bold");
  // The element holds the typed text where the placeholder stood.
  EXPECT_EQ(emphasis->GetFirstChild(), nullptr) << "the placeholder is replaced";
  const auto* content = pvNodeCast<PVContentNode>(emphasis);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(std::u16string(content->GetText(), content->GetLength()), u"bold");
  Shoot("new_element_typed");

  // One undo: the placeholder again.
  Choose(PVOperation::kUndoCommand);
  ASSERT_NE(emphasis->GetFirstChild(), nullptr);
  EXPECT_TRUE(PVDocEditor::IsReplaceTextPI(*emphasis->GetFirstChild()));
  EXPECT_EQ(pvNodeCast<PVContentNode>(emphasis)->GetLength(), 1u) << "only the placeholder";
}

}  // namespace
