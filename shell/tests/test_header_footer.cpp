/*
 * Exercises three steps behind a print header and footer dialog: putting a field code into a text,
 * listing the font sizes on offer, and carrying the dialog's values to the settings. The first two
 * are checked as plain functions on tables of input. The last runs on the rc fixture, because a
 * confirmed value has to show up both in pvSettings() and in the stored rc variable.
 */
#include "shell/views/pvheaderfooter.h"

#include "shell/tests/rc_fixture.h"

#include <gtest/gtest.h>

namespace {

using HeaderFooterTest = RcTest;

// The caret ends up behind the inserted code, at the clipped start plus the code's length. In the
// second row "NN" (5 to 7) is replaced and the caret is 5 + 7 = 12. In the last row both ends are
// pulled back to 2, which gives 2 + 7 = 9.
TEST(HeaderFooter, AFieldCodeTakesThePlaceOfTheSelection) {
  struct Case {
    std::u16string_view text;
    int start, end;
    std::u16string_view code, expected;
    int caret;
  } cases[] = {
      {u"Page  of", 5, 5, u"&[Page]", u"Page &[Page] of", 12},
      {u"Page NN of", 5, 7, u"&[Page]", u"Page &[Page] of", 12},
      {u"", 0, 0, u"&[Date]", u"&[Date]", 7},
      // A selection beyond the text keeps inside it.
      {u"ab", 5, 9, u"&[Time]", u"ab&[Time]", 9},
  };
  for (const Case& c : cases) {
    const PVFieldInsert out = pvInsertFieldCode(c.text, c.start, c.end, c.code);
    EXPECT_EQ(out.text, c.expected);
    EXPECT_EQ(out.caret, c.caret);
  }
}

// A size already in the list is not repeated, as 10 shows. Another size is inserted in ascending
// order, also before the first (4) or after the last (30).
TEST(HeaderFooter, TheCurrentSizeIsListedInItsPlace) {
  EXPECT_EQ(pvPrinterFontSizes(10), (std::vector<int>{8, 9, 10, 12, 14, 18, 24}));
  EXPECT_EQ(pvPrinterFontSizes(11), (std::vector<int>{8, 9, 10, 11, 12, 14, 18, 24}));
  EXPECT_EQ(pvPrinterFontSizes(30), (std::vector<int>{8, 9, 10, 12, 14, 18, 24, 30}));
  EXPECT_EQ(pvPrinterFontSizes(4), (std::vector<int>{4, 8, 9, 10, 12, 14, 18, 24}));
}

TEST_F(HeaderFooterTest, ConfirmingStoresTheTextsAndKeepsASizeOfThreeOrLess) {
  pvSettings().print_left_header = u"old";
  PVHeaderFooterTexts texts = pvCurrentHeaderFooter();
  EXPECT_EQ(texts.parts[0], u"old");
  EXPECT_EQ(texts.fontName, u"Arial");
  EXPECT_EQ(texts.fontSize, u"10");
  texts.parts[0].clear();
  texts.parts[1] = u"Page &[Page]";
  texts.fontName.clear();
  texts.fontSize = u"3";
  pvApplyHeaderFooter(texts);
  // An emptied text clears the optional setting but still writes an empty rc value, which differs
  // from "(unset)". An empty font name and a size of 3 write nothing at all, so the earlier Arial
  // and 10 stay.
  EXPECT_FALSE(pvSettings().print_left_header.has_value());
  EXPECT_EQ(Rc(u"print_left_header"), u"");
  EXPECT_EQ(pvSettings().print_middle_header, u"Page &[Page]");
  EXPECT_EQ(Rc(u"print_middle_header"), u"Page &[Page]");
  EXPECT_EQ(pvSettings().wysiwg_printer_font_name, u"Arial");
  EXPECT_EQ(Rc(u"wysiwg_printer_font_name"), u"(unset)");
  EXPECT_EQ(pvSettings().wysiwg_printer_font_size, 10);
  EXPECT_EQ(Rc(u"wysiwg_printer_font_size"), u"(unset)");

  // The start-up range does not bound what the dialog stores.
  texts.fontSize = u"250";
  texts.fontName = u"DejaVu Serif";
  pvApplyHeaderFooter(texts);
  EXPECT_EQ(pvSettings().wysiwg_printer_font_size, 250);
  EXPECT_EQ(Rc(u"wysiwg_printer_font_size"), u"250");
  EXPECT_EQ(Rc(u"wysiwg_printer_font_name"), u"DejaVu Serif");
}

}  // namespace
