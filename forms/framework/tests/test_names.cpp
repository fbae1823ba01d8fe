/*
 * Checks how a form object gets its name and type name, what creating its geometry sets, what a
 * clone shares with its source, and which cursors it offers. The name tests put objects in a test
 * view, whose names are what a candidate is compared with, then call MakeName directly and check
 * both the name and the returned number. Objects made by CreateObject or Clone that the view does
 * not keep are ended with Discard by the test itself.
 */
#include "forms/framework/larkob.h"
#include "forms/framework/tests/larktestview.h"

#include <gtest/gtest.h>

namespace {

TEST(FormObjectNames, MakeNameTakesTheFirstNumberNoObjectOfTheViewHas) {
  LarkTestView view;
  view.Add("Text");
  view.Add("Text");
  ASSERT_EQ(view.GetObjectAt(0)->m_strName, "Text1");
  ASSERT_EQ(view.GetObjectAt(1)->m_strName, "Text2");

  CLarkOb* outside = static_cast<CLarkOb*>(CLarkOb::CreateObject());
  outside->SetView(&view);
  outside->ReleaseBindings(true);  // attached to the view, not in its name table
  outside->m_strName.clear();
  // The result is the number after the one used: Text1 and Text2 are taken, so Text3 is given and
  // 4 comes back.
  EXPECT_EQ(outside->MakeName("Text", 1), 4);
  EXPECT_EQ(outside->m_strName, "Text3");

  view.GetObjectAt(1)->m_strName = "text3";  // names compare without regard to case
  outside->m_strName.clear();
  // The search starts at 3, which text3 holds, so 4 is used and 5 returned.
  EXPECT_EQ(outside->MakeName("Text", 3), 5);
  EXPECT_EQ(outside->m_strName, "Text4");

  outside->m_strName = "Free";
  // No number is used up, so the start number 1 comes back.
  EXPECT_EQ(outside->MakeName("Text", 1), 1) << "a name no object has is kept";
  EXPECT_EQ(outside->m_strName, "Free");
  outside->m_strName = "TEXT1";
  // Text2 is free again because its holder was renamed to text3 above.
  outside->MakeName("Text", 1);
  EXPECT_EQ(outside->m_strName, "Text2");
  outside->Discard();
}

TEST(FormObjectNames, AnObjectAlreadyInTheViewGetsANumberedName) {
  LarkTestView view;
  CLarkOb* object = view.Add("Box");
  ASSERT_EQ(object->m_strName, "Box1");
  EXPECT_EQ(object->MakeName("Box", 1), 3);
  EXPECT_EQ(object->m_strName, "Box2") << "the lookup finds the object itself";
  // With -1 the base name is used without a number, and -1 is returned.
  EXPECT_EQ(object->MakeName("Button", -1), -1);
  EXPECT_EQ(object->m_strName, "Button");
}

TEST(FormObjectNames, TypeNamesComeFromTheFormsStringTable) {
  CLarkOb* object = static_cast<CLarkOb*>(CLarkOb::CreateObject());
  std::string name;
  object->GetDefaultName(name);
  EXPECT_EQ(name, "Object");
  object->GetTypeName(name, 27257);
  EXPECT_EQ(name, "OnClick");
  object->GetTypeName(name, 1);
  EXPECT_EQ(name, "Object") << "an id without text falls back to the object's type";
  object->Discard();
}

TEST(FormObjectLifecycle, CreateMakesTheGeometryAndCreatingItAgainKeepsTheRectangle) {
  LarkTestView view;
  const LarkRect rect{10, 20, 110, 70};
  CLarkOb* object = view.Add("Text", &rect);
  CLarkObGeometry* geometry = object->GetGeometry();
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->m_rect, rect);
  EXPECT_EQ(geometry->m_rcFrame, rect) << "an empty rotation frame takes the rectangle";
  EXPECT_EQ(geometry->m_pOwner, object);
  geometry->m_nHandleSize = 3;
  geometry->m_nStyle = 5;
  geometry->m_nMinWidth = 1;
  // The pointer taken before this call is read again after it, so the geometry has to be reset in
  // place: the rectangle stays, while handle size, style and minimum width go back to 7, 0 and 10.
  object->CreateGeometry();
  EXPECT_EQ(geometry->m_rect, rect);
  EXPECT_EQ(geometry->m_nHandleSize, 7);
  EXPECT_EQ(geometry->m_nStyle, 0u);
  EXPECT_EQ(geometry->m_nMinWidth, 10);

  CLarkOb* bare = static_cast<CLarkOb*>(CLarkOb::CreateObject());
  bare->CreateGeometry();
  EXPECT_EQ(bare->GetGeometry()->m_rect, (LarkRect{0, 0, 50, 50}));
  bare->Discard();
}

TEST(FormObjectLifecycle, ACloneHasItsOwnGroupRecordAndCopiesOfTheBindings) {
  LarkTestView view;
  CLarkOb* object = view.Add("Text");
  object->m_nGroupID = 4;
  object->m_pGroupInfo = LarkNewGroupInfo();
  object->m_pGroupInfo->SetView(&view);
  object->m_bindClick.SetCode("Sub Text1_OnClick()\nEnd Sub");
  object->m_strTag = "kept";
  object->m_bKindFlag3 = false;

  CLarkOb* copy = object->Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->GetFormClass().name, "CLarkOb");
  ASSERT_NE(copy->m_pGroupInfo, nullptr);
  // With a shared record, a change to the group through the copy would reach the original too.
  EXPECT_NE(copy->m_pGroupInfo.get(), object->m_pGroupInfo.get());
  EXPECT_EQ(copy->m_pGroupInfo->m_pView, &view);
  EXPECT_TRUE(copy->m_bindClick.IsEqual(object->m_bindClick));
  EXPECT_EQ(copy->m_strTag, "kept");
  EXPECT_FALSE(copy->m_bKindFlag3);
  EXPECT_EQ(copy->GetGeometry()->m_rect, object->GetGeometry()->m_rect);
  copy->Discard();
}

TEST(FormObjectLifecycle, TheCursorChoicesInOrder) {
  CLarkOb* object = static_cast<CLarkOb*>(CLarkOb::CreateObject());
  PVInt32 cursor = 0;
  CPropCombo item(27382, &cursor, kLarkDropList, kLarkPropChoice);
  object->AddCursorChoices(item);
  const CLarkChoiceArray expected = {{"(Default)", 0}, {"Arrow", 32512}, {"I-beam", 32513}, {"Cross", 32515},
                                     {"Up arrow", 32516}, {"No", 32648},  {"Help", 32651},   {"Hand", 27913}};
  EXPECT_EQ(item.m_choices, expected);
  object->Discard();
}

}  // namespace
