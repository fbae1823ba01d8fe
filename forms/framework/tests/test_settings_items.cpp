/*
 * Checks the program's settings record and the property items that edit a bound variable. An item
 * keeps a pointer to the variable, a working value and the value saved when it was made. Apply
 * copies the working value to the variable, Refresh reads it back, and Revert restores the saved
 * one. The bound variable must therefore outlive its item.
 */
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksettings.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsRecord, OneRecordWithItsDefaults) {
  LarkSettings* settings = LarkGetSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings, LarkGetSettings());
  // The defaults are read from a new record, since the shared one may already have been changed in
  // this process.
  const LarkSettings fresh;
  EXPECT_EQ(fresh.m_strToolkitPath, ".");
  EXPECT_EQ(fresh.m_strDefaultsDir, ".");
  EXPECT_EQ(fresh.m_nUndoLimit, 20);
  EXPECT_EQ(fresh.m_ptPropertyWindow, (LarkPoint{-1, 1}));
  EXPECT_EQ(fresh.m_ptObjectBarFloat, (LarkPoint{40, 40}));
  EXPECT_EQ(fresh.m_ptFramePosition, (LarkPoint{-1, -1}));
  EXPECT_EQ(fresh.m_bShowToolBars[1], 1);
  EXPECT_EQ(fresh.m_bShowToolBars[2], 0);
  EXPECT_EQ(fresh.m_nInterval40, 30);
  EXPECT_EQ(fresh.m_defaultFont.m_logFont, LarkLogFont{}) << "zero until a run view sets it";

  LarkSettings set;
  // Fills the fonts of the record it is given; the constructor alone leaves them zero.
  LarkSetDefaultFonts(set);
  EXPECT_EQ(set.m_defaultFont.m_logFont.lfHeight, -11);
  EXPECT_EQ(set.m_defaultFont.m_logFont.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(set.m_fixedFont.m_logFont.lfPitchAndFamily, 49);
  EXPECT_EQ(set.m_fixedFont.m_logFont.lfFaceName, "Courier New");
}

TEST(MemberBoundItems, RevertRestoresTheValueTheItemWasMadeWith) {
  PVInt32 width = 1;
  // SetLong writes width at once, while m_value waits for Apply. The last round sets 4 and then
  // applies 14. Revert goes back to 1, the value at construction, and not to the one before the
  // last Apply.
  CPropLong item(27000, &width);
  for (PVInt32 value : {2, 3, 4}) {
    item.SetLong(value);  // straight into the member
    item.m_value = value + 10;
    item.Apply();
  }
  EXPECT_EQ(width, 14);
  item.Revert();
  EXPECT_EQ(width, 1);

  CAnchorFmt anchors;
  anchors.m_nNextID = 4;
  CPropAnchor list(27441, &anchors);
  // This changes the item's own copy; anchors stays empty until Apply.
  list.m_value.m_entries.resize(2);
  list.m_value.m_nNextID = 9;
  list.Apply();
  EXPECT_EQ(anchors.GetCount(), 2u);
  EXPECT_EQ(anchors.m_nNextID, 9) << "the extra values travel with the entries";
  list.Revert();
  EXPECT_EQ(anchors.GetCount(), 0u);
  EXPECT_EQ(anchors.m_nNextID, 4);
}

TEST(MemberBoundItems, EqualityCopyAndApplyFrom) {
  double a = 0.0, b = -0.0;
  CPropDbl first(1, &a, kLarkEditBox, 0);
  CPropDbl second(1, &b, kLarkEditBox, 0);
  EXPECT_TRUE(first.IsEqual(second)) << "0.0 and -0.0 are one value";
  second.m_value = 2.5;
  EXPECT_FALSE(first.IsEqual(second));
  // ApplyFrom writes the other item's value into this item's variable a. CopyValue below does the
  // reverse and changes m_value.
  first.ApplyFrom(second);
  EXPECT_EQ(a, 2.5);
  EXPECT_EQ(first.m_value, 0.0) << "applying from another leaves the own value";
  first.CopyValue(second);
  EXPECT_EQ(first.m_value, 2.5);
  double read = 0;
  EXPECT_TRUE(first.GetDouble(read));
  EXPECT_EQ(read, 2.5);

  PVInt32 number = 5;
  // Items compare and answer by kind: the typed getters return false for another kind and convert
  // nothing, even between int and long.
  CPropInt integer(1, &number, kLarkEditBox, 0);
  EXPECT_FALSE(integer.IsEqual(first)) << "items of other kinds";
  PVInt32 out = 0;
  EXPECT_FALSE(first.GetLong(out));
  EXPECT_FALSE(integer.GetLong(out)) << "an int is no long";
  EXPECT_TRUE(integer.GetInt(out));
  EXPECT_EQ(out, 5);

  CLarkFont font;
  CPropFont fontItem(1, &font, kLarkEditButton, 0);
  // The font goes through its text form, whose fourteen fields must come back unchanged and in
  // order.
  EXPECT_TRUE(fontItem.SetString("-12,0,0,0,700,0,0,0,0,3,2,1,49,Courier New"));
  std::string text;
  EXPECT_TRUE(fontItem.GetString(text));
  EXPECT_EQ(text, "-12,0,0,0,700,0,0,0,0,3,2,1,49,Courier New");
}

TEST(MemberBoundItems, AColourItemMadeWithIdZeroIsFilledByRefresh) {
  PVInt32 colour = 0x336699;
  // With id 0 the constructor doesn't take the variable's value, so m_value differs from it until
  // Refresh. Refresh reports whether the value changed, which is why the second call answers
  // false.
  CPropColor unset(&colour, 0);
  EXPECT_EQ(unset.m_nControlId, CPropColor::kColorPicker);
  EXPECT_EQ(unset.m_nKind, kLarkPropColor);
  EXPECT_NE(unset.m_value, colour);
  EXPECT_TRUE(unset.Refresh());
  EXPECT_EQ(unset.m_value, 0x336699);
  EXPECT_FALSE(unset.Refresh()) << "unchanged since";

  // With a real id the value is read at once, into both m_value and the copy for Revert.
  CPropColor made(&colour, 27154);
  EXPECT_EQ(made.m_value, 0x336699);
  EXPECT_EQ(made.m_saved, 0x336699);
}

TEST(MemberBoundItems, ListHelpers) {
  CPropList list;
  PVInt32 value = 0;
  // The result is the index of the new item. A null item gives -1 and leaves the list as it was,
  // so the next one gets index 1.
  EXPECT_EQ(LarkListAppend(list, std::make_unique<CPropInt>(1, &value, kLarkEditBox, 0)), 0);
  EXPECT_EQ(LarkListAppendIfAny(list, nullptr), -1);
  EXPECT_EQ(LarkListAppendIfAny(list, std::make_unique<CPropInt>(2, &value, kLarkEditBox, 0)), 1);
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace
