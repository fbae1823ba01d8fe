#include "forms/framework/lists/larkchoicefmtdlg.h"
#include "forms/framework/lists/larkeditformat.h"
#include "forms/framework/lists/larklocalfmtdlg.h"
#include "forms/framework/tests/larkvarfixture.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> namesAndIndexes(const std::vector<std::optional<CLocalItem>>& entries) {
  std::vector<std::string> rows;
  for (const auto& entry : entries) rows.push_back(entry ? CLocalFmtDlg::RowIndex(*entry) + entry->m_strName : "");
  return rows;
}

CLocalFmt threeLocals() {
  CLocalFmt list;
  list.m_items = {LarkLocal(0, kLarkVarLong, "a", "1"), LarkLocal(1, kLarkVarBool, "b", "0"),
                  LarkLocal(2, kLarkVarString, "c", "x")};
  return list;
}

TEST(LarkLocalDialog, NewDeclarationsAreDoublesNumberedByPosition) {
  CLocalFmt edited;
  CLocalFmtDlg dialog(edited);
  EXPECT_EQ(dialog.GetSelection(), -1);
  EXPECT_FALSE(dialog.HasDeclaration());
  EXPECT_FALSE(dialog.IsDeleteEnabled());
  ASSERT_TRUE(dialog.OnNew());
  const CLocalItem& made = *dialog.GetEntries()[0];
  EXPECT_EQ(CLocalFmtDlg::RowIndex(made), "0.");
  EXPECT_EQ(CLocalFmtDlg::TypeName(made), "double");
  EXPECT_EQ(made.m_strName, "var_double0");
  EXPECT_EQ(dialog.GetInitial(), "0.0");
  EXPECT_EQ(dialog.GetTypePosition(), 1);
  EXPECT_EQ(dialog.GetValueFormat(), LarkEditFormat::Make(LarkEditFormat::kSignedDecimal, 32));
  EXPECT_TRUE(dialog.IsDeleteEnabled());
  EXPECT_FALSE(dialog.IsUpEnabled());
  EXPECT_FALSE(dialog.IsDownEnabled());

  dialog.SetTypePosition(0);
  EXPECT_EQ(dialog.GetInitial(), "");
  EXPECT_EQ(dialog.GetEntries()[0]->m_nType, kLarkVarBool);
  EXPECT_EQ(dialog.GetValueFormat(), LarkEditFormat::Make(LarkEditFormat::kBinaryDigits, 1));
  dialog.SetName("Flow");
  EXPECT_EQ(dialog.GetEntries()[0]->m_strName, "Flow");
  ASSERT_TRUE(dialog.OnOK());
  ASSERT_EQ(edited.m_items.size(), 1u);
  EXPECT_EQ(edited.m_items[0], LarkLocal(0, kLarkVarBool, "Flow"));
}

TEST(LarkLocalDialog, MovesAndDeletesRenumberTheDeclarations) {
  CLocalFmt edited = threeLocals();
  CLocalFmtDlg dialog(edited);
  EXPECT_TRUE(edited.m_items.empty());  // the list box holds them
  ASSERT_TRUE(dialog.OnDown());
  EXPECT_EQ(namesAndIndexes(dialog.GetEntries()), (std::vector<std::string>{"0.b", "1.a", "2.c"}));
  EXPECT_EQ(dialog.GetSelection(), 1);
  EXPECT_EQ(dialog.GetName(), "a");
  ASSERT_TRUE(dialog.OnUp());
  EXPECT_EQ(namesAndIndexes(dialog.GetEntries()), (std::vector<std::string>{"0.a", "1.b", "2.c"}));
  ASSERT_TRUE(dialog.OnDelete());
  EXPECT_EQ(namesAndIndexes(dialog.GetEntries()), (std::vector<std::string>{"0.b", "1.c"}));
  EXPECT_EQ(dialog.GetSelection(), 0);
  ASSERT_TRUE(dialog.OnSelect(1));
  ASSERT_TRUE(dialog.OnDelete());
  EXPECT_EQ(dialog.GetSelection(), 0);  // the last went: the new last is selected
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(edited.m_items, (std::vector<CLocalItem>{LarkLocal(0, kLarkVarBool, "b", "0")}));
}

TEST(LarkLocalDialog, AnIndexGapShowsAnEmptyEntry) {
  CLocalFmt edited;
  edited.m_items = {LarkLocal(0, kLarkVarLong, "a"), LarkLocal(2, kLarkVarLong, "c")};
  CLocalFmtDlg dialog(edited);
  EXPECT_EQ(namesAndIndexes(dialog.GetEntries()), (std::vector<std::string>{"0.a", "", "2.c"}));
  ASSERT_TRUE(dialog.OnSelect(1));
  EXPECT_FALSE(dialog.HasDeclaration());
  EXPECT_EQ(dialog.GetTypePosition(), -1);
  EXPECT_EQ(dialog.GetValueFormat(), LarkEditFormat::Make(LarkEditFormat::kPrintable, 80));
  // Deleting the empty entry closes the gap.
  ASSERT_TRUE(dialog.OnDelete());
  EXPECT_EQ(namesAndIndexes(dialog.GetEntries()), (std::vector<std::string>{"0.a", "1.c"}));
}

TEST(LarkLocalDialog, CancelGivesTheListBackAsItWas) {
  CLarkServer server;
  CLocalFmt edited = threeLocals();
  edited.m_pServer = &server;
  edited.m_nBaseId = 0x8001;
  const CLocalFmt before = edited;
  CLocalFmtDlg dialog(edited);
  dialog.OnNew();
  dialog.SetName(std::string(81, 'n'));  // too long: kept in the field, not in the list
  EXPECT_EQ(dialog.GetFailure(), CLocalFmtDlg::kMsgTooLong);
  EXPECT_FALSE(dialog.OnOK());
  dialog.OnCancel();
  EXPECT_EQ(edited, before);
  EXPECT_EQ(edited.m_pServer, &server);
  EXPECT_EQ(edited.m_nBaseId, 0x8001);
}

TEST(LarkChoiceDialog, NewChoicesAreNoneWithTheirPosition) {
  CChoiceFmt edited;
  edited.m_items = {{"Low", 0}, {"High", 1}};
  CChoiceFmtDlg dialog(edited);
  EXPECT_EQ(dialog.GetText(), "Low");
  ASSERT_TRUE(dialog.OnNew());
  EXPECT_EQ(dialog.GetText(), "(None)");
  EXPECT_EQ(dialog.GetValueText(), "2");
  dialog.SetValueText("4294967295");
  EXPECT_TRUE(dialog.LeaveValue());
  dialog.SetValueText("-1");
  EXPECT_FALSE(dialog.LeaveValue());
  EXPECT_EQ(dialog.GetFailure(), CChoiceFmtDlg::kMsgIntegerRange);
  EXPECT_FALSE(dialog.OnSelect(0));  // a bad value keeps the selection
  dialog.SetValueText(" 7 ");
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(edited.m_items, (std::vector<CChoiceItem>{{"Low", 0}, {"High", 1}, {"(None)", 7}}));

  CChoiceFmtDlg cancelled(edited);
  cancelled.OnDelete();
  cancelled.OnCancel();
  EXPECT_EQ(edited.m_items.size(), 3u);
}

TEST(LarkEditFormat, CharacterClassesTakeTheirCharacters) {
  using F = LarkEditFormat;
  const struct {
    int characterClass;
    const char* taken;
    const char* refused;
  } cases[] = {
      {F::kSignedDigits, "-09", ".a "}, {F::kDigits, "09", "-."},  {F::kSignedDecimal, "-.5", "e+"},
      {F::kDecimal, ".5", "-"},         {F::kPrintable, " a~", "\t"}, {F::kBinaryDigits, "01", "2"},
  };
  for (const auto& c : cases) {
    const PVUInt32 format = F::Make(c.characterClass, 12);
    EXPECT_EQ(F::Limit(format), 12);
    for (const char* p = c.taken; *p; ++p) EXPECT_TRUE(F::Accepts(format, char32_t(*p))) << c.characterClass << *p;
    for (const char* p = c.refused; *p; ++p) EXPECT_FALSE(F::Accepts(format, char32_t(*p))) << c.characterClass << *p;
    EXPECT_TRUE(F::Accepts(format, 8));   // backspace
    EXPECT_TRUE(F::Accepts(format, 13));  // Enter
  }
}

TEST(LarkChoiceDialog, ParsesOnlyUnsignedDecimals) {
  const std::pair<const char*, bool> cases[] = {{"0", true},   {"12", true}, {"4294967296", false}, {"", false},
                                                {"1x", false}, {"-0", false}, {"+3", false},       {" 9", true}};
  for (const auto& [text, ok] : cases) {
    PVUInt32 value = 0;
    EXPECT_EQ(LarkParseUnsigned(text, value), ok) << text;
  }
}

}  // namespace
