/*
 * Checks the object that stands for a group of form objects: its combined properties, moving,
 * script access, property items and stored record. Members are found through the view, by
 * comparing their m_nGroupID with the group's, so changing an id changes the membership at once.
 * Property reads combine the members' values and writes go to the members; for most properties -1
 * means that there is no common value. The last test goes the other way, from an object to the
 * group information it carries or finds through its group.
 */
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larkob.h"
#include "forms/framework/tests/larktestview.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace {

// The third box stays outside the group, so a group that took in the whole view would be noticed.
// The view is declared before the group, which makes it exist first and be destroyed last; the
// group is given its address.
struct GroupFixture {
  GroupFixture() {
    group->SetView(&view);
    group->m_nGroupID = 1;
    a = view.AddBox({0, 0, 40, 40});
    b = view.AddBox({50, 0, 90, 40});
    view.AddBox({100, 0, 140, 40});  // not a member
    a->m_nGroupID = b->m_nGroupID = 1;
  }
  LarkTestView view;
  LarkGroupInfoPtr group = LarkNewGroupInfo();
  LarkTestBox* a;
  LarkTestBox* b;
};

TEST(ObjectGroups, CombinedValuesAnswerMinusOneWhenTheMembersDisagree) {
  GroupFixture f;
  f.a->m_nPenWidth = 1;
  f.b->m_nPenWidth = 2;
  EXPECT_EQ(f.group->GetPenWidth(), -1);
  f.group->SetPenWidth(3);
  EXPECT_EQ(f.a->m_nPenWidth, 3);
  EXPECT_EQ(f.b->m_nPenWidth, 3);
  EXPECT_EQ(f.group->GetPenWidth(), 3);
  EXPECT_GE(f.view.changes[f.a], 1) << "the members are updated";

  f.a->m_clrFore = 0x112233;
  f.b->m_clrFore = 0x112233;
  EXPECT_EQ(f.group->GetForeColor(), 0x112233);

  // Members that are not drawn objects answer no pen.
  CLarkOb* plain = f.view.Add("Text");
  plain->m_nGroupID = 2;
  f.group->m_nGroupID = 2;
  // A member without a pen gives the same -1 as members that disagree or a group without members,
  // so a caller cannot tell these apart.
  EXPECT_EQ(f.group->GetPenWidth(), -1);
  EXPECT_EQ(f.group->GetPenStyle(), -1);
  f.group->SetPenStyle(2);
  EXPECT_EQ(f.group->GetPenStyle(), -1) << "writing changes nothing";

  f.group->m_nGroupID = 9;  // no members
  EXPECT_EQ(f.group->GetBackColor(), -1);
  EXPECT_EQ(f.group->GetEnable(), -1);
  EXPECT_EQ(f.group->GetVisible(), -1);
  EXPECT_EQ(f.group->GetLayerID(), -1);
  EXPECT_EQ(f.group->GetSubObject(0), nullptr);
}

TEST(ObjectGroups, TextFontLayerAndSubObjects) {
  GroupFixture f;
  f.a->m_strCaption = "one";
  f.b->m_strCaption = "two";
  // Text does not follow the -1 rule: differing captions are joined in the order of the members.
  EXPECT_EQ(f.group->GetText(), "onetwo") << "each member extends the text";
  f.group->SetText("same");
  EXPECT_EQ(f.b->m_strCaption, "same");
  f.group->SetFont("-12,0,0,0,700,0,0,0,0,3,2,1,49,Courier New");
  EXPECT_EQ(f.b->m_font.m_logFont.lfWeight, 700);
  EXPECT_EQ(f.group->GetFont(), "-12,0,0,0,700,0,0,0,0,3,2,1,49,Courier New");
  f.group->SetLayerID(4);
  EXPECT_EQ(f.a->m_nLayerID, 4);
  EXPECT_EQ(f.group->GetLayerID(), 4);

  IDispatch* second = f.group->GetSubObject(1);
  ASSERT_EQ(second, f.b->GetIDispatch(false));
  // GetSubObject hands over a reference that the caller has to release. The pointer from
  // GetIDispatch(false) is only compared, and nothing is released for it.
  second->Release();
  EXPECT_EQ(f.group->GetSubObject(2), nullptr);
  EXPECT_EQ(f.group->GetSubObject(-1), nullptr);
}

TEST(ObjectGroups, MoveLeavesAGroupWhoseFirstMemberIsSelected) {
  GroupFixture f;
  f.view.designMode = true;
  f.group->Move(5, 7);
  EXPECT_EQ(f.a->GetGeometry()->m_rect, (LarkRect{5, 7, 45, 47}));
  EXPECT_EQ(f.b->GetGeometry()->m_rect, (LarkRect{55, 7, 95, 47}));
  f.a->OnSelect(true);
  // Without the selection this would take the second box on to {60, 14, 100, 54}.
  f.group->Move(5, 7);
  EXPECT_EQ(f.b->GetGeometry()->m_rect, (LarkRect{55, 7, 95, 47})) << "the designer is moving it";
}

TEST(ObjectGroups, ThroughTheScriptInterface) {
  GroupFixture f;
  DISPPARAMS none{};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(f.group->Invoke(1289, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 2);
  VARIANT width;
  VariantInit(&width);
  width.vt = VT_I4;
  width.lVal = 4;
  // In COM a property put passes the new value as an argument named DISPID_PROPERTYPUT, hence one
  // value and one name below.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS put{&width, &named, 1, 1};
  ASSERT_EQ(f.group->Invoke(-505, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(f.a->m_nPenWidth, 4);
}

TEST(ObjectGroups, PropertyItemsAndCopies) {
  GroupFixture f;
  f.group->m_strName = "Pair";
  // Each bit set makes one anchor: 0x1FF has nine, and the copy below counts nine.
  f.group->m_anchorHolder.SetStandardAnchors(0x1FF);
  CPropList list;
  f.group->BuildPropList(list, true);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->m_nPropId, 26693u);
  EXPECT_EQ(list[1]->GetValueText(), "False") << "Symbol 0";
  EXPECT_EQ(list[2]->m_nPropId, 27441u);
  EXPECT_EQ(list[2]->m_nKind, kLarkPropAnchors);
  // The flag hides the anchors without deleting them. GetAnchors answers null while it is off, and
  // once it is on again all nine are there to be copied.
  f.group->m_bAnchors = false;
  list.clear();
  f.group->BuildPropList(list, false);
  EXPECT_EQ(list.size(), 2u) << "no anchor item without anchors";
  EXPECT_EQ(f.group->GetAnchors(), nullptr);

  f.group->m_bAnchors = true;
  LarkGroupInfoPtr copy = LarkCopyGroupInfo(f.group.get());
  EXPECT_EQ(copy->m_strName, "Pair");
  EXPECT_EQ(copy->GetAnchors()->GetCount(), 9u);
  EXPECT_EQ(copy->GetMembers().size(), 2u) << "the same view and group id";
  EXPECT_TRUE(copy->GetFlag2());
  EXPECT_FALSE(copy->GetFlag1());
  EXPECT_TRUE(copy->GetNotFlag1());
}

TEST(ObjectGroups, TheRecordAndItsUntaggedForm) {
  LarkGroupInfoPtr group = LarkNewGroupInfo();
  group->m_nGroupID = 3;
  group->m_rect = {1, 2, 30, 40};
  group->m_strName = "Pair";
  group->m_nSymbol = 1;
  group->m_anchorHolder.SetStandardAnchors(0x100);
  CSLArchiveWriter writer;
  group->Serialize(writer);
  CSLArchiveReader reader(writer.Bytes());
  LarkGroupInfoPtr read = LarkNewGroupInfo();
  read->Serialize(reader);
  // Reading has to use up exactly what writing produced; otherwise whatever came next in an
  // archive would be read from the wrong place.
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_EQ(read->m_nGroupID, 3);
  EXPECT_EQ(read->m_rect, (LarkRect{1, 2, 30, 40}));
  EXPECT_EQ(read->m_strName, "Pair");
  EXPECT_EQ(read->m_nSymbol, 1);
  EXPECT_EQ(read->GetAnchors()->GetCount(), 1u);

  CSLArchiveWriter old;
  // The untagged form is just four 32-bit edges, 16 bytes in the order left, top, right, bottom.
  // Everything else keeps the value it has in a new group.
  for (PVUInt32 edge : {5u, 6u, 70u, 80u}) old.WriteUInt32(edge);
  CSLArchiveReader oldReader(old.Bytes());
  LarkGroupInfoPtr untagged = LarkNewGroupInfo();
  untagged->Serialize(oldReader);
  EXPECT_EQ(untagged->m_rect, (LarkRect{5, 6, 70, 80}));
  EXPECT_EQ(untagged->m_nGroupID, -1);
  EXPECT_TRUE(untagged->m_strName.empty());
  EXPECT_TRUE(untagged->m_bAnchors) << "the default stays";
  EXPECT_EQ(oldReader.Remaining(), 0u);
}

TEST(ObjectGroups, AnObjectMovesItsGroupsRectangleAndFindsTheGroupOfItsFirstMember) {
  GroupFixture f;
  f.a->m_pGroupInfo = LarkNewGroupInfo();
  f.a->m_pGroupInfo->m_rect = {0, 0, 90, 40};
  // The box moves by 10 and 5 at the same size, and its group's rectangle is shifted by as much:
  // {0, 0, 90, 40} becomes {10, 5, 100, 45}.
  f.a->SetRect({10, 5, 50, 45});
  EXPECT_EQ(f.a->m_pGroupInfo->m_rect, (LarkRect{10, 5, 100, 45}));
  EXPECT_EQ(f.b->GetGroupInfo(), nullptr) << "outside design mode only its own";
  f.view.designMode = true;
  f.b->OnSelect(false);
  // The second box has no information of its own. The lookup yields the very object held by the
  // first member, not a copy.
  EXPECT_EQ(f.b->GetGroupInfo(), f.a->m_pGroupInfo.get());
  EXPECT_EQ(f.b->GetGroupRect(nullptr), (LarkRect{10, 5, 100, 45}));
  EXPECT_FALSE(f.b->IsTopLevel());
  f.view.settings.groupEdit = true;
  EXPECT_FALSE(f.b->IsTopLevel()) << "grouped";
  // An id of -1 means no group, as in a newly made group record.
  f.b->m_nGroupID = -1;
  EXPECT_TRUE(f.b->IsTopLevel());
}

}  // namespace
