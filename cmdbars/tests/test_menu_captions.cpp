/*
 * Checks how captions are written to and read from a menu held as a plain list of entries, without
 * any window. Writing goes by position and depends on the entry's kind and id; reading goes by id
 * or by position, and the two differ for system commands. A preparer installed for the whole
 * process can change the entries before a caption is written.
 */
#include "cmdbars/pvmenucaptions.h"

#include <gtest/gtest.h>

namespace {

// The tests address entries by index, so the order is fixed: 0 owner-drawn, 1 plain, 2 separator,
// 3 system command, 4 bitmap, 5 foreign owner-drawn.
PVBarMenu sample() {
  return {
      {PVBarMenuItem::kOwnerDrawn, 100, u"Old", u'o'},
      {PVBarMenuItem::kString, 101, u"Plain", 0, true, false},
      {PVBarMenuItem::kSeparator, 0, u""},
      {PVBarMenuItem::kString, 61536, u"Close"},
      {PVBarMenuItem::kBitmap, 102, u""},
      {PVBarMenuItem::kOtherOwnerDrawn, 103, u"Typed"},
  };
}

TEST(MenuCaptions, AnOwnerDrawnItemKeepsItsMnemonicInLowerCase) {
  struct Case {
    std::u16string_view text;
    char16_t mnemonic;
  };
  // The sample starts with mnemonic 'o', so the two cases expecting 0 prove that a stale one is
  // cleared; in "End&" nothing follows the ampersand.
  for (const Case& c : {Case{u"&File", u'f'}, Case{u"&1 Recent", u'1'}, Case{u"Save &as", u'a'}, Case{u"None", 0},
                        Case{u"End&", 0}}) {
    PVBarMenu menu = sample();
    ASSERT_TRUE(pvSetMenuItemCaption(menu, 0, c.text));
    EXPECT_EQ(menu[0].text, c.text);
    EXPECT_EQ(menu[0].mnemonic, c.mnemonic) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(MenuCaptions, PlainItemsChangeTheirTextOnlyOutsideTheSystemCommands) {
  PVBarMenu menu = sample();
  EXPECT_TRUE(pvSetMenuItemCaption(menu, 1, u"New"));
  EXPECT_EQ(menu[1].text, u"New");
  EXPECT_EQ(menu[1].id, 101);
  EXPECT_TRUE(menu[1].checked);  // the state stays
  EXPECT_FALSE(menu[1].enabled);
  EXPECT_FALSE(pvSetMenuItemCaption(menu, 2, u"x"));  // separator
  EXPECT_FALSE(pvSetMenuItemCaption(menu, 3, u"x"));  // a system command
  EXPECT_EQ(menu[3].text, u"Close");
  EXPECT_FALSE(pvSetMenuItemCaption(menu, 4, u"x"));  // bitmap
  // Index 9 lies past the six entries and is refused.
  EXPECT_FALSE(pvSetMenuItemCaption(menu, 9, u"x"));
}

TEST(MenuCaptions, CaptionsAreReadByIdAndByPosition) {
  const PVBarMenu menu = sample();
  EXPECT_EQ(pvGetMenuItemCaptionById(menu, 100), u"Old");
  EXPECT_EQ(pvGetMenuItemCaptionById(menu, 103), u"Typed");
  EXPECT_EQ(pvGetMenuItemCaptionById(menu, 61536), u"Close");
  EXPECT_EQ(pvGetMenuItemCaptionById(menu, 102), std::nullopt);
  EXPECT_EQ(pvGetMenuItemCaptionByPos(menu, 1), u"Plain");
  EXPECT_EQ(pvGetMenuItemCaptionByPos(menu, 3), std::nullopt);  // system commands are skipped
  EXPECT_EQ(pvGetMenuItemCaptionByPos(menu, 2), std::nullopt);
}

TEST(MenuCaptions, TheFramesBitmapMenusPrepareTheMenuFirst) {
  pvSetMenuPreparer([](PVBarMenu& menu) {
    for (PVBarMenuItem& item : menu)
      if (item.kind == PVBarMenuItem::kString && item.id == 101) item.kind = PVBarMenuItem::kOwnerDrawn;
  });
  PVBarMenu menu = sample();
  pvSetMenuItemCaption(menu, 1, u"&Format");
  // Removed before the checks, because the preparer is global and would reach later tests.
  pvSetMenuPreparer(nullptr);
  EXPECT_EQ(menu[1].kind, PVBarMenuItem::kOwnerDrawn);
  EXPECT_EQ(menu[1].mnemonic, u'f');
}

}  // namespace
