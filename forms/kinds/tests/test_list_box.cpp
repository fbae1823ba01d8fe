// The list box kinds on a view with in-memory controls: the lines of the
// item text, selections by script and by the user, the variable binding
// with the chosen line taken out of the list, records and the picture.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larkdataexchange.h"
#include "forms/kinds/larklistbox.h"
#include "forms/kinds/tests/kindtestsupport.h"

#include <cstdint>

namespace {

// Follows list box items from the stored text, through splitting into lines, to the window and
// back into a bound variable. Each window item carries the offset where its line starts, packed
// into its data pointer, and this helper turns it back into a number. The model tests get a box
// from Box, which fills the window from the item text, or make one outside the view to see how it
// answers without a window. Where variables are bound, ids are set first, ResolveBindings then
// loads the window, and a saving exchange writes the choice back.
std::size_t startOf(void* data) { return std::size_t(reinterpret_cast<std::uintptr_t>(data)); }

TEST(ListBoxLines, EveryLineEndEndsALineAndLinesKeepTheirStarts) {
  struct Case {
    const char* items;
    std::vector<std::pair<std::string, std::size_t>> lines;
  };
  // Starts are offsets in the original text, line ends included. In the first case Red takes 0 to
  // 2 and its line end 3 and 4, so Green starts at 5, ends at 9, and Blue starts at 12. A line end
  // at the very end opens no further line, but one at the start or two in a row give an empty
  // line.
  const Case cases[] = {
      {"Red\r\nGreen\r\nBlue", {{"Red", 0}, {"Green", 5}, {"Blue", 12}}},
      {"Red\r\nGreen\r\n", {{"Red", 0}, {"Green", 5}}},
      {"Red\nGreen", {{"Red", 0}, {"Green", 4}}},
      {"Red\rGreen", {{"Red", 0}, {"Green", 4}}},
      {"\r\nRed", {{"", 0}, {"Red", 2}}},
      {"Red\r\n\r\nBlue", {{"Red", 0}, {"", 5}, {"Blue", 7}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::size_t>> got;
    for (const LarkItemLine& line : LarkSplitItemLines(c.items)) got.emplace_back(line.text, line.start);
    EXPECT_EQ(got, c.lines) << c.items;
  }
}

TEST(ListBoxLines, RemovingALineTakesItsLineEndAndALineEndLeftLast) {
  struct Case {
    const char* items;
    const char* line;
    bool removed;
    const char* left;
  };
  // A line must match as a whole, so "Gre" removes nothing. Of two equal lines one goes and one
  // stays. Removing Green from "Red\r\nGreen\r\n" would leave a line end after Red, and that is
  // taken too.
  const Case cases[] = {
      {"Red\r\nGreen\r\nBlue", "Green", true, "Red\r\nBlue"},
      {"Red\r\nGreen\r\nBlue", "Blue", true, "Red\r\nGreen"},
      {"Red\r\nGreen\r\n", "Green", true, "Red"},
      {"Red\r\nGreen", "Red", true, "Green"},
      {"Red\r\nRed", "Red", true, "Red"},
      {"Red\r\nGreen", "Gre", false, "Red\r\nGreen"},
  };
  for (const Case& c : cases) {
    // The function edits the string in place, so each case works on its own copy. When nothing
    // matches, the copy must be unchanged.
    std::string items = c.items;
    EXPECT_EQ(LarkRemoveItemLine(items, c.line), c.removed) << c.items << " - " << c.line;
    EXPECT_EQ(items, c.left) << c.items << " - " << c.line;
  }
}

class ListBoxModel : public KindTest {
protected:
  CListBoxRt* Box(const std::string& items, const std::string& value = {}) {
    auto* box = static_cast<CListBoxRt*>(view_.Adopt(static_cast<CLarkOb*>(CListBoxRt::CreateObject()), "List", {10, 10, 110, 90}));
    box->m_strItems = items;
    box->m_strValue = value;
    // The texts must be set before this call, which makes the window from them. Text assigned
    // later is not shown until the window is filled again.
    box->ReleaseBindings(false);
    // Clears whatever was counted during the set-up, so a test counts just its own changes.
    view_.valueChanges.clear();
    return box;
  }
};

TEST_F(ListBoxModel, TheWindowHoldsTheLinesWithTheirStartsAndTheExactValueSelected) {
  CListBoxRt* box = Box("Apple\r\nApp\r\nPear\r\n", "App");
  LarkMemoryChildWindow& window = WindowOf(*box);
  EXPECT_EQ(window.spec.kind, LarkChildKind::ListBox);
  // Masking with the three styles and comparing with the same three demands that all of them are
  // set and ignores other bits.
  EXPECT_EQ(window.spec.style & (kLarkWsBorder | CListBoxOb::kNotifyStyle | CListBoxOb::kKeyInputStyle),
            kLarkWsBorder | CListBoxOb::kNotifyStyle | CListBoxOb::kKeyInputStyle);
  ASSERT_EQ(window.list.GetCount(), 3) << "no empty item after the last line end";
  // "Apple" and its line end take 7 characters, and "App" with its own takes 5 more, hence 7 and
  // 12.
  EXPECT_EQ(startOf(window.list.GetItemData(1)), 7u);
  EXPECT_EQ(startOf(window.list.GetItemData(2)), 12u);
  EXPECT_EQ(window.list.selection, 1) << "the item equal to the value, not the first it begins";
  EXPECT_EQ(box->GetCurSel(), 1);
}

TEST_F(ListBoxModel, AScriptSelectionRunsNoChangeAndAUsersDoesWhenReported) {
  CListBoxRt* box = Box("Red\r\nGreen\r\nBlue");
  EXPECT_EQ(box->SetCurSel(2), 2);
  EXPECT_EQ(box->m_strValue, "Blue");
  // Index 7 lies past the three lines. The call answers -1 and also clears the earlier choice, so
  // the value becomes empty and does not stay "Blue".
  EXPECT_EQ(box->SetCurSel(7), -1);
  EXPECT_EQ(box->m_strValue, "") << "no selection";
  EXPECT_EQ(view_.valueChanges[box], 0);
  WindowOf(*box).UserPick(0);
  EXPECT_EQ(box->m_strValue, "Red");
  EXPECT_EQ(view_.valueChanges[box], 1);
  // With reporting off, the user's pick moves the window's selection, but the object neither
  // counts a change nor takes the text. Its value then lags behind the window.
  box->m_nReportChanges = 0;
  WindowOf(*box).UserPick(1);
  EXPECT_EQ(view_.valueChanges[box], 1) << "DoLBN_CHANGE off";
  EXPECT_EQ(box->m_strValue, "Red") << "not read either";
}

TEST_F(ListBoxModel, WindowCallsWithoutAWindowAnswerMinusOneAndTextsFallBackToTheItemText) {
  // This box is not given to a view, so it has no window, and the test deletes it itself at the
  // end.
  auto* box = static_cast<CListBoxOb*>(CListBoxOb::CreateObject());
  box->m_strItems = "One\r\nTwo";
  box->m_strValue = "Two";
  EXPECT_EQ(box->AddString("x"), -1);
  EXPECT_EQ(box->InsertString(0, "x"), -1);
  EXPECT_EQ(box->DeleteString(0), -1);
  EXPECT_EQ(box->GetCount(), -1);
  EXPECT_EQ(box->SetCurSel(0), -1);
  EXPECT_EQ(box->GetCurSel(), -1) << "no window object";
  // Without a window the text comes from splitting the item text. An index past the last line
  // gives an empty string, not a failure.
  EXPECT_EQ(box->GetItemText(1), "Two");
  EXPECT_EQ(box->GetItemText(2), "");
  EXPECT_EQ(box->m_strItems, "One\r\nTwo");
  delete box;
}

TEST_F(ListBoxModel, ScriptItemsChangeOnlyTheWindowUntilItIsMadeAgain) {
  CListBoxRt* box = Box("Red\r\nGreen");
  EXPECT_EQ(box->AddString("Blue"), 2);
  // AddString answers the new item's index, 2 behind two items. DeleteString answers how many are
  // left, 3 less 1, so the equal results mean different things.
  EXPECT_EQ(box->DeleteString(0), 2);
  EXPECT_EQ(box->GetItemText(0), "Green");
  EXPECT_EQ(box->m_strItems, "Red\r\nGreen");
  // Making the window again fills it from the item text, which the script calls left alone. The
  // added item is gone and the deleted one is back.
  box->ReleaseBindings(false);
  EXPECT_EQ(WindowOf(*box).list.GetCount(), 2);
  EXPECT_EQ(box->GetItemText(0), "Red");
}

TEST_F(ListBoxModel, SavingRemovesTheChosenLineFromTheListVariable) {
  // The last arguments, 2 here and 4 below, are separate bits. The exchange returns them combined,
  // so its result tells which variables were saved.
  auto* list = Lend(new CVarString, 40, 2);
  list->SetFromText("Red\r\nGreen\r\nBlue");
  auto* value = Lend(new CVarString, 41, 4);
  CListBoxRt* box = Box("");
  box->m_nListID = 40;
  box->m_nValueID = 41;
  box->m_nRemoveSelection = 1;
  // The ids were set after Box had filled the window from an empty text. Until this call the
  // window knows nothing of the list variable.
  box->ResolveBindings();
  ASSERT_EQ(WindowOf(*box).list.GetCount(), 3);
  WindowOf(*box).UserPick(1);
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 2 | 4);
  std::string text;
  EXPECT_EQ(value->GetString(text, false), "Green");
  EXPECT_EQ(list->GetString(text, false), "Red\r\nBlue");
  box->ResolveBindings();
  EXPECT_EQ(WindowOf(*box).list.GetCount(), 2) << "the next resolution no longer shows it";
  // The value variable still holds "Green", which is no longer among the lines, so nothing is
  // selected.
  EXPECT_EQ(WindowOf(*box).list.selection, -1);
}

TEST_F(ListBoxModel, WithoutBothVariablesTheItemTextFillsTheWindow) {
  auto* list = Lend(new CVarString, 42);
  list->SetFromText("From\r\nServer");
  CListBoxRt* box = Box("Own");
  box->m_nListID = 42;
  // The list variable exists and has two lines, but with no value variable it is not used: the
  // window shows the box's own text and the exchange saves nothing.
  box->m_nValueID = 26625;  // none
  box->ResolveBindings();
  ASSERT_EQ(WindowOf(*box).list.GetCount(), 1);
  EXPECT_EQ(WindowOf(*box).list.GetString(0), "Own");
  EXPECT_TRUE(WindowOf(*box).IsEnabled());
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 0);
}

// A list box that writes its record as an older program did.
class OlderListBox : public CListBoxOb {
public:
  std::vector<PVUInt8> VersionTwoRecord() {
    CSLArchiveWriter writer;
    CLarkCtrl::Serialize(writer);
    // The tag is made with version 2 explicitly, so the reader takes the older path. The fields
    // after it must then follow that version's order.
    CLarkSectionTag(writer, kClass.name, 2).WriteTag();
    for (PVUInt32 field : {0x41u, 0u, 0x00FF00u, 0x0000FFu}) writer.WriteUInt32(field);
    m_font.Serialize(writer);
    // The third, fourth and sixth words are the sort style, horizontal scroll and tab stops
    // checked after loading. No item or selected text is written, which is what sets this layout
    // apart.
    for (PVUInt32 field : {1u, 0u, 2u, 0x100000u, 0u, 0x80u, 0u}) writer.WriteUInt32(field);
    writer.WriteUInt32(0);  // no border
    return writer.Bytes();
  }
};

TEST_F(ListBoxModel, AVersionTwoRecordKeepsEmptyItemAndSelectedTexts) {
  OlderListBox older;
  auto* box = static_cast<CListBoxOb*>(CListBoxOb::CreateObject());
  ASSERT_TRUE(LoadRecord(*box, older.VersionTwoRecord()));
  EXPECT_EQ(box->m_strItems, "");
  EXPECT_EQ(box->m_strValue, "");
  EXPECT_EQ(box->m_nAccelerator, 0x41);
  EXPECT_EQ(box->m_nUseColors, 0);
  EXPECT_EQ(box->m_nSortStyle, 2);
  EXPECT_EQ(box->m_nHorzScroll, 0x100000);
  EXPECT_EQ(box->m_nTabStops, 0x80);
  EXPECT_EQ(box->m_nKeyInput, 0);
  EXPECT_EQ(box->m_nBorderStyle, 0);
  delete box;
}

TEST_F(ListBoxModel, TheRunTimeRecordRoundTripsItsFieldsAfterTheTexts) {
  CListBoxRt* box = Box("Red\r\nGreen", "Green");
  box->m_nListID = 7;
  box->m_nValueID = 8;
  box->m_nRemoveSelection = 1;
  // A new box reports changes, so 0 in the copy can only have come from the record.
  box->m_nReportChanges = 0;
  auto* copy = static_cast<CListBoxRt*>(CListBoxRt::CreateObject());
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*box)));
  EXPECT_EQ(copy->m_strItems, "Red\r\nGreen");
  EXPECT_EQ(copy->m_strValue, "Green");
  EXPECT_EQ(copy->m_nListID, 7);
  EXPECT_EQ(copy->m_nValueID, 8);
  EXPECT_EQ(copy->m_nRemoveSelection, 1);
  EXPECT_EQ(copy->m_nReportChanges, 0);
  delete copy;
}

TEST_F(ListBoxModel, TheDesignPictureFramesEveryLineEqualToTheSelectedText) {
  // Set before the box is made and drawn, so that Draw gives the design picture.
  view_.designMode = true;
  CListBoxRt* box = Box("Red\r\nGreen\r\nRed", "Red");
  LarkRecordingDC dc;
  box->Draw(dc);
  const std::vector<std::string> texts = dc.CallsStartingWith("DrawText");
  ASSERT_EQ(texts.size(), 2u) << "the items, then one row measured as the items were laid out";
  EXPECT_NE(texts[0].find("Red\r\nGreen\r\nRed"), std::string::npos);
  // The second call carries the calculate flag and the text "X": it measures a row's height and
  // draws no item.
  EXPECT_TRUE(texts[1].ends_with(std::to_string(kLarkTextNoPrefix | kLarkTextCalcRect) + " X")) << texts[1];
  // Inside the sunken edge (2) and one more, the left moved in 1 and the top up 1: rows of 13 from y = 12.
  EXPECT_EQ(dc.CallsStartingWith("FrameRect 14,12,").size(), 1u) << "the first line";
  // Rows are 13 high, so the third frame starts at 12 + 2 * 13 = 38 and the second would start at
  // 25. Both lines equal to "Red" are framed, not just the first match.
  EXPECT_EQ(dc.CallsStartingWith("FrameRect 14,38,").size(), 1u) << "the third line";
  EXPECT_TRUE(dc.CallsStartingWith("FrameRect 14,25,").empty()) << "not the second";
}

}  // namespace
