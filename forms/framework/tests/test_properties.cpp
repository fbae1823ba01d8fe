/*
 * Checks the property items a form object offers to the designer. One test builds the whole list
 * and compares its ids in order, then changes the object's state and builds it again. The other
 * makes single items by id, edits them as text and looks at the object's member before and after.
 * An item works on its own copy of the value: SetValueText changes the copy, Apply writes it to
 * the member, and Revert writes back what the member held when the item was made.
 */
#include "forms/framework/larkob.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/tests/larktestview.h"

#include <gtest/gtest.h>

namespace {

std::vector<PVUInt32> idsOf(const CPropList& list) {
  std::vector<PVUInt32> ids;
  for (const auto& item : list) ids.push_back(item->m_nPropId);
  return ids;
}

TEST(PropertyList, TheItemsOfAnObjectInTheDesignersOrder) {
  LarkTestView view;
  CLarkOb* object = view.Add("Text");
  CPropList list;
  object->BuildPropList(list, true);
  // No rotation for the base object, no anchors yet.
  EXPECT_EQ(idsOf(list), (std::vector<PVUInt32>{27142, 27136, 27137, 27138, 27139, 27262, 27257, 27382, 27149,
                                                27150, 27381, 27154, 27155, 27158, 27455, 27385, 27386, 27433,
                                                27432, 27434, 27436, 27438, 27466, 27468, 60817, 60816, 60802,
                                                60804, 60806, 60800, 60809}));

  object->m_nGroupID = 3;
  object->m_pWnd = object;  // shown through a child window
  // Emptied so that the ids below come from the changed object alone.
  list.clear();
  object->BuildPropList(list, true);
  const std::vector<PVUInt32> grouped = idsOf(list);
  // The first list began 27142, 27136 to 27139, 27262, 27257. The four edges are gone and 27258
  // stands in for 27257.
  EXPECT_EQ(std::vector<PVUInt32>(grouped.begin(), grouped.begin() + 4), (std::vector<PVUInt32>{27142, 27262, 27258, 27382}))
      << "no edges for a grouped object; OnChange for a windowed one";
  EXPECT_EQ(std::count(grouped.begin(), grouped.end(), 27381), 0);
  // The object was its own window only for this test; the pointer is cleared before the view goes.
  object->m_pWnd = nullptr;
}

TEST(PropertyList, ItemsEditTheirMembersOnlyWhenApplied) {
  LarkTestView view;
  const LarkRect rect{1, 2, 30, 40};
  CLarkOb* object = view.Add("Text", &rect);

  std::unique_ptr<CPropOb> left = object->CreatePropItem(27136, true);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetLabel(), "Left");
  EXPECT_EQ(left->m_nControlId, kLarkEditBox);
  EXPECT_EQ(left->GetValueText(), "1");
  // Text that is no number is refused.
  EXPECT_FALSE(left->SetValueText("x5"));
  EXPECT_TRUE(left->SetValueText("5"));
  EXPECT_EQ(object->GetGeometry()->m_rect.left, 1);
  left->Apply();
  EXPECT_EQ(object->GetGeometry()->m_rect.left, 5);

  std::unique_ptr<CPropOb> resize = object->CreatePropItem(27385, true);
  EXPECT_EQ(resize->GetValueText(), "Fixed");
  EXPECT_TRUE(resize->SetValueText("Proportional"));
  resize->Apply();
  // The choice is shown as a word but stored as a number: Fixed is 0, Proportional 3.
  EXPECT_EQ(object->m_nHorzResize, 3);
  resize->Revert();
  EXPECT_EQ(object->m_nHorzResize, 0) << "the value the member had when the item was made";

  std::unique_ptr<CPropOb> visible = object->CreatePropItem(27150, true);
  EXPECT_EQ(visible->m_nKind, kLarkPropBinding);
  EXPECT_EQ(visible->GetValueText(), "True");
  EXPECT_TRUE(visible->SetValueText("False"));
  visible->Apply();
  // The words True and False are only for show; the binding holds 1 or 0 as text.
  EXPECT_EQ(object->m_bindVisible.m_strText, "0");
  EXPECT_FALSE(object->IsVisible());

  std::unique_ptr<CPropOb> click = object->CreatePropItem(27257, true);
  EXPECT_EQ(click->m_nKind, kLarkPropEvent);
  EXPECT_EQ(click->m_nControlId, kLarkEditButton);
  EXPECT_EQ(click->GetValueText(), "(None)");
  click->SetValueText("Sub Text1_OnClick()\nEnd Sub");
  click->Apply();
  EXPECT_TRUE(object->m_bindClick.IsScript());
  EXPECT_FALSE(object->m_bindClick.IsEmpty());

  std::unique_ptr<CPropOb> font = object->CreatePropItem(27158, true);
  EXPECT_TRUE(font->SetValueText("-13,0,0,0,400,0,1,0,0,3,2,1,34,Courier New"));
  font->Apply();
  EXPECT_EQ(object->m_font.ToText(), "-13,0,0,0,400,0,1,0,0,3,2,1,34,Courier New");
  // The thirteenth field, 34 above, must fit in a byte, so 255 is its limit.
  EXPECT_FALSE(font->SetValueText("-13,0,0,0,400,0,1,0,0,3,2,1,999,Courier New")) << "a byte field out of range";

  // An id the object does not offer gives null, so callers must test the result.
  EXPECT_EQ(object->CreatePropItem(27049, true), nullptr) << "the base object does not rotate";
  EXPECT_EQ(object->CreatePropItem(1, true), nullptr);
}

}  // namespace
