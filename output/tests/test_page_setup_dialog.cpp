// The Page Setup dialog without its windows: the pages' checks, spins and
// copies, the OK sequence, and the font and leader dialogs' lists, with the
// message boxes answered by a scripted user interface.
#include "output/pagesetup/dialog/pvcellfontdlg.h"
#include "output/pagesetup/dialog/pvcolortable.h"
#include "output/pagesetup/dialog/pvleaderdlg.h"
#include "output/pagesetup/dialog/pvnumberedit.h"
#include "output/pagesetup/dialog/pvsetupsheet.h"
#include "output/pagesetup/pvpagesetupstrings.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Answers each box with the next scripted answer (OK when none is left)
// and keeps the texts shown.
class ScriptedUserInterface final : public PVHeadlessUserInterface {
public:
  // Registers itself as the user interface for the whole process and withdraws in the destructor,
  // so two of these must not be alive at once.
  ScriptedUserInterface() : PVHeadlessUserInterface(false) { pvSetUserInterface(this); }
  ~ScriptedUserInterface() override { pvSetUserInterface(nullptr); }

  int ShowMessageBox(std::u16string_view text, std::u16string_view, unsigned) override {
    texts.push_back(pvToUtf8(text));
    // Tests that script nothing thus accept every box; a test that wants a refusal has to queue it
    // first.
    if (answers.empty()) return pvid::kOk;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::deque<int> answers;
  std::vector<std::string> texts;
};

// Expected texts are looked up by id, so the tests survive a change of wording. Comparing whole
// lists also checks the number and the order of the boxes.
std::vector<std::string> stringsOf(std::initializer_list<int> ids) {
  std::vector<std::string> texts;
  for (const int id : ids) texts.emplace_back(pageSetupString(id));
  return texts;
}

class PageSetupDialogTest : public ::testing::Test {
protected:
  // Lives as long as the fixture, so it outlasts the sheets made in a test body. Its texts pile up
  // over a test until they are cleared.
  ScriptedUserInterface ui_;
  PageSettings settings_;
};

TEST_F(PageSetupDialogTest, TheDefaultRecordThroughEveryTabAndOkComesBackWithInchMarksOnThePageSize) {
  CSetupSheet sheet(settings_);
  EXPECT_EQ(sheet.Margins().FieldText(CMarginPage::kLeft), "1.25\"");
  EXPECT_EQ(sheet.Margins().FieldText(CMarginPage::kColumns), "1");
  // Stops short of the Paper Size page, which has to be started before it has a selection to
  // check.
  for (int page = CSetupSheet::kMarginsPage; page < CSetupSheet::kPaperSizePage; ++page)
    EXPECT_TRUE(sheet.CanLeave(CSetupSheet::Page(page))) << page;
  sheet.PaperSize().Start();
  EXPECT_EQ(sheet.PaperSize().Selection(), 3);
  EXPECT_TRUE(sheet.CanLeave(CSetupSheet::kPaperSizePage));
  // No value means that no page needs correcting and the dialog may close; otherwise the answer is
  // the page to show.
  EXPECT_EQ(sheet.Ok(), std::nullopt);
  EXPECT_TRUE(ui_.texts.empty());

  PageSettings edited;
  // Filled with a value no page would produce, so the comparisons below prove that CopyOut wrote
  // these members and did not just leave defaults in place.
  edited.paperName = edited.pageWidth = edited.pageHeight = edited.marginTop = "x";
  sheet.CopyOut(edited);
  PageSettings expected;
  // The inch marks come from the Paper Size page, which was started above. The margins keep the
  // record's own form, so they are compared with an untouched new record.
  expected.pageWidth = "8.5\"";
  expected.pageHeight = "11\"";
  EXPECT_EQ(edited.paperName, "Letter");
  EXPECT_EQ(edited.pageWidth, expected.pageWidth);
  EXPECT_EQ(edited.pageHeight, expected.pageHeight);
  EXPECT_EQ(std::tie(edited.marginTop, edited.marginBottom, edited.marginLeft, edited.marginRight, edited.columnCount),
            std::tie(expected.marginTop, expected.marginBottom, expected.marginLeft, expected.marginRight,
                     expected.columnCount));
  EXPECT_EQ(edited.headerFont[kCentrePart].family, "Arial");
  EXPECT_EQ(edited.footerLeader.style, "solid");
  EXPECT_FALSE(edited.headerLeader.enabled);
}

TEST_F(PageSetupDialogTest, ATopMarginBelowTheLeastIsRaisedOnOkOrKeptOnCancel) {
  {
    CSetupSheet sheet(settings_);
    sheet.Margins().FieldChanged(CMarginPage::kTop, "0.05\"");
    // The unscripted box answers OK, which raises the margin to 0.13 but still keeps the dialog
    // open on the page, with the changed field ready for the focus.
    EXPECT_EQ(sheet.Ok(), CSetupSheet::kMarginsPage);
    EXPECT_EQ(ui_.texts, stringsOf({kStrOutsidePrintableArea}));
    EXPECT_EQ(sheet.Margins().FieldText(CMarginPage::kTop), "0.13\"");
    EXPECT_EQ(sheet.Margins().TakeFocus(), CMarginPage::kTop);
    // Accepted once, the question is not asked again.
    EXPECT_EQ(sheet.Ok(), CSetupSheet::kMarginsPage);
    // The second Ok again returned the Margins page, but without a new box.
    EXPECT_EQ(ui_.texts.size(), 1u);
  }
  // The first half left its text in the shared user interface; without this the list below would
  // hold two entries.
  ui_.texts.clear();
  // Cancel refuses the correction, not the OK: the dialog closes and the small margin goes out as
  // typed.
  ui_.answers = {pvid::kCancel};
  CSetupSheet sheet(settings_);
  sheet.Margins().FieldChanged(CMarginPage::kTop, "0.05");
  EXPECT_EQ(sheet.Ok(), std::nullopt);
  EXPECT_EQ(ui_.texts, stringsOf({kStrOutsidePrintableArea}));
  PageSettings edited;
  sheet.CopyOut(edited);
  EXPECT_EQ(edited.marginTop, "0.05");
}

TEST_F(PageSetupDialogTest, ATabChangeShowsTheMessageOfTheFirstFailingField) {
  struct Case {
    int field;
    const char* text;
    int message;
  };
  // Margins stop at 22 and columns run from 1 to 100, so 23, 0 and 101 are just outside. A column
  // count of 2.5 counts as a malformed number, not as one out of range.
  const Case cases[] = {
      {CMarginPage::kLeft, "23", kStrMarginOutOfRange},      {CMarginPage::kTop, "1.2.3", kStrNotValidMeasurement},
      {CMarginPage::kRight, "1a", kStrNotValidMeasurement},  {CMarginPage::kColumns, "0", kStrColumnsOutOfRange},
      {CMarginPage::kColumns, "101", kStrColumnsOutOfRange}, {CMarginPage::kColumns, "2.5", kStrNotValidMeasurement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui_.texts.clear();
    CSetupSheet sheet(settings_);
    // The other fields keep valid defaults, so the one changed here is the first to fail.
    sheet.Margins().FieldChanged(c.field, c.text);
    EXPECT_FALSE(sheet.CanLeave(CSetupSheet::kMarginsPage));
    EXPECT_EQ(ui_.texts, stringsOf({c.message}));
    EXPECT_EQ(sheet.Margins().TakeFocus(), c.field);
    // OK only makes the Margins page active, without a message.
    ui_.texts.clear();
    EXPECT_EQ(sheet.Ok(), CSetupSheet::kMarginsPage);
    EXPECT_TRUE(ui_.texts.empty());
  }
}

TEST_F(PageSetupDialogTest, LeavingTheMarginsPageCleansTheFieldsAndFillsEmptyOnes) {
  CSetupSheet sheet(settings_);
  CMarginPage& page = sheet.Margins();
  // Blanks and tabs go even from inside the number, then the closing inch mark: the value is 1.5,
  // and the field shows it with a fresh mark.
  page.FieldChanged(CMarginPage::kTop, " 1 .5\t\"");
  // Empty fields are not an error: they are filled with the default, 1.25 for the left margin and
  // 1 for the columns, even if just blanks were typed.
  page.FieldChanged(CMarginPage::kLeft, "");
  page.FieldChanged(CMarginPage::kColumns, " ");
  EXPECT_TRUE(sheet.CanLeave(CSetupSheet::kMarginsPage));
  EXPECT_EQ(page.FieldText(CMarginPage::kTop), "1.5\"");
  EXPECT_EQ(page.FieldText(CMarginPage::kLeft), "1.25\"");
  EXPECT_EQ(page.FieldText(CMarginPage::kColumns), "1");
  // Value gives the bare number for calculation, FieldText the form shown to the user.
  EXPECT_EQ(page.Value(CMarginPage::kTop), "1.5");
}

TEST(MarginTexts, CleaningValidityAndTenths) {
  struct Case {
    const char* text;
    const char* cleaned;
    bool valid;
    int tenths;
  };
  // Tenths are cut, not rounded: 1.25 gives 12. A closing point is dropped, so "3." is 3. At most
  // one inch mark is removed, so a text of two leaves one behind, which is not a number.
  const Case cases[] = {
      {"1.25", "1.25", true, 12}, {"1", "1", true, 10},     {".5", ".5", true, 5},
      {" 2 \"", "2", true, 20},   {"3.", "3", true, 30},    {"1.2.3", "1.2.3", false, 0},
      {"1a", "1a", false, 0},     {"\"\"", "\"", false, 0}, {"", "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(cleanMarginText(c.text), c.cleaned);
    // Takes the expected text and not the function's own output, so a fault in the cleaning does
    // not show up here a second time.
    EXPECT_EQ(isValidMargin(c.cleaned), c.valid);
    // For invalid texts the 0 in the table is a filler; marginTenths is called with valid margins
    // here.
    if (c.valid) {
      EXPECT_EQ(marginTenths(c.cleaned), c.tenths);
    }
  }
  EXPECT_EQ(editingInches("1.25in"), "1.25");
  EXPECT_EQ(editingInches("8.5\""), "8.5");
}

TEST(MarginTexts, SpinSteps) {
  struct Case {
    int field;
    const char* text;
    int step;
    const char* shown;
  };
  // A value between two tenths moves to the neighbouring one: 1.25 goes down to 1.2, not 1.1, and
  // up to 1.3. Steps stop at 0 and 22 for margins and at 1 and 100 for columns. Text that is no
  // number restarts at the least step, 0.1 or 1, whichever way the spin goes.
  const Case cases[] = {
      {CMarginPage::kTop, "1\"", 1, "1.1\""},   {CMarginPage::kTop, "1.1\"", -1, "1\""},
      {CMarginPage::kTop, "1.25", -1, "1.2\""}, {CMarginPage::kTop, "1.25", 1, "1.3\""},
      {CMarginPage::kTop, "0", -1, "0\""},      {CMarginPage::kTop, "22", 1, "22\""},
      {CMarginPage::kTop, "abc", 1, "0.1\""},   {CMarginPage::kTop, "", -1, "0.1\""},
      {CMarginPage::kColumns, "1", -1, "1"},    {CMarginPage::kColumns, "99", 1, "100"},
      {CMarginPage::kColumns, "100", 1, "100"}, {CMarginPage::kColumns, "2.5", 1, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " by " + std::to_string(c.step));
    CMarginPage page;
    page.FieldChanged(c.field, c.text);
    page.Spin(c.field, c.step);
    EXPECT_EQ(page.FieldText(c.field), c.shown);
  }
}

TEST_F(PageSetupDialogTest, APrintableAreaUnderThreeInchesKeepsTheDialogOpen) {
  CSetupSheet sheet(settings_);
  // Each margin is allowed by itself, but together they leave 8.5 - 3 - 3 = 2.5 inches, under the
  // 3 required.
  sheet.Margins().FieldChanged(CMarginPage::kLeft, "3");
  sheet.Margins().FieldChanged(CMarginPage::kRight, "3\"");
  EXPECT_EQ(sheet.Ok(), CSetupSheet::kMarginsPage);
  EXPECT_EQ(ui_.texts, stringsOf({kStrPrintableAreaTooSmall}));
  // The one place where the exact wording is checked, so a change to this string has to be made
  // here too.
  EXPECT_EQ(ui_.texts[0], "The printable area need to be larger than 3\"x3\".");
}

TEST_F(PageSetupDialogTest, ThePaperSizePageFindsItsLabelByPartOfTheName) {
  struct Case {
    const char* name;
    int selection;
    const char* shortName;
    const char* width;
    const char* height;
  };
  // The name is searched for within the labels with regard to case: "Exec" finds Executive,
  // "letter" finds nothing. An unknown name falls to the custom entry with sizes of 0, whereas an
  // empty name or "custom size" keeps the record's own 6 by 9.
  const Case cases[] = {
      {"A4", 2, "A4", "8.27\"", "11.69\""},         {"Letter", 3, "Letter", "8.5\"", "11\""},
      {"Exec", 1, "Executive", "7.25\"", "10.5\""}, {"letter", 4, "Custom Size", "0", "0"},
      {"Tabloid", 4, "Custom Size", "0", "0"},      {"custom size", 4, "Custom Size", "6\"", "9\""},
      {"", 4, "Custom Size", "6\"", "9\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings_.paperName = c.name;
    // One size carries a unit and the other none; both must be shown with an inch mark.
    settings_.pageWidth = "6in";
    settings_.pageHeight = "9";
    CPaperSizePage page;
    page.CopyIn(settings_);
    // CopyIn alone does not choose an entry; the selection is read after Start.
    page.Start();
    EXPECT_EQ(page.Selection(), c.selection);
    // Entry 4 is the custom one and has its own text, so it is not looked up among the known
    // sizes.
    EXPECT_EQ(CPaperSizePage::EntryText(page.Selection()),
              c.selection == 4 ? "Custom Size" : knownPaperSizes()[c.selection].label);
    EXPECT_EQ(page.PaperName(), c.shortName);
    EXPECT_EQ(page.FieldText(CPaperSizePage::kWidth), c.width);
    EXPECT_EQ(page.FieldText(CPaperSizePage::kHeight), c.height);
  }
}

TEST_F(PageSetupDialogTest, AnUnknownPaperFailsOkOnlyWhenItsPageWasShown) {
  settings_.paperName = "Tabloid";
  {
    CSetupSheet sheet(settings_);
    // The page was not started, so its check is skipped and the unknown name passes through
    // untouched. A user who never opens the tab is not stopped by it.
    EXPECT_EQ(sheet.Ok(), std::nullopt);
    PageSettings edited;
    sheet.CopyOut(edited);
    EXPECT_EQ(edited.paperName, "Tabloid");
  }
  CSetupSheet sheet(settings_);
  sheet.PaperSize().Start();
  // Start has replaced the unknown paper's sizes by 0, which lies outside the allowed range.
  EXPECT_FALSE(sheet.CanLeave(CSetupSheet::kPaperSizePage));
  EXPECT_EQ(ui_.texts, stringsOf({kStrPaperOutOfRange}));
  EXPECT_EQ(sheet.Ok(), CSetupSheet::kPaperSizePage);
  // A size chosen from the list passes.
  sheet.PaperSize().ChooseEntry(2);
  // Choosing an entry sets name, width and height together, which clears the failure without any
  // further call.
  EXPECT_EQ(sheet.Ok(), std::nullopt);
  PageSettings edited;
  sheet.CopyOut(edited);
  EXPECT_EQ(std::tie(edited.paperName, edited.pageWidth, edited.pageHeight),
            std::make_tuple(std::string("A4"), std::string("8.27\""), std::string("11.69\"")));
}

TEST(PaperSizeFields, InchMarksFollowTheFocusAndSizesMustLieFromThreeToTwentyTwo) {
  CPaperSizePage page;
  page.FieldChanged(CPaperSizePage::kWidth, "8.5\"");
  // The mark is taken away while the user edits and put back when the field is left.
  page.FieldFocused(CPaperSizePage::kWidth);
  EXPECT_EQ(page.FieldText(CPaperSizePage::kWidth), "8.5");
  page.FieldUnfocused(CPaperSizePage::kWidth);
  EXPECT_EQ(page.FieldText(CPaperSizePage::kWidth), "8.5\"");
  page.FieldChanged(CPaperSizePage::kHeight, "");
  // An empty field gets no mark, as a lone mark would look like content. It also fails the range
  // check, although the width is fine.
  page.FieldUnfocused(CPaperSizePage::kHeight);
  EXPECT_EQ(page.FieldText(CPaperSizePage::kHeight), "");
  EXPECT_FALSE(page.SizesInRange());

  EXPECT_EQ(paperInches(" 3 \""), 3.0);
  EXPECT_EQ(paperInches("22"), 22.0);
  // Blanks and an inch mark are accepted here but the "in" suffix is not, unlike in editingInches,
  // which strips it.
  EXPECT_EQ(paperInches("8.5in"), std::nullopt);
  EXPECT_EQ(paperInches(""), std::nullopt);
}

TEST(NumberEdit, OnlyDigitsBackspaceAndOnePointGetThrough) {
  EXPECT_TRUE(numberEditLetsThrough("", U'7'));
  EXPECT_TRUE(numberEditLetsThrough("8", U'.'));
  // Character 8 is the backspace; it must pass whatever the field holds, or nothing could be
  // deleted.
  EXPECT_TRUE(numberEditLetsThrough("8.5", char32_t(8)));
  // The first argument is the text already in the field: the same point is accepted after "8" and
  // refused after "8.5".
  EXPECT_FALSE(numberEditLetsThrough("8.5", U'.'));
  for (const char32_t typed : {U'a', U'Z', U'-', U' ', U'"', U'é'}) EXPECT_FALSE(numberEditLetsThrough("8", typed));
}

TEST(HeaderFooterPage, InsertButtonsNeedAFieldThatHadTheFocus) {
  PageSettings settings;
  settings.headerText = {"a", "b", "c"};
  settings.headerSkipFirst = true;
  CHeaderFooterPage page(CHeaderFooterPage::Kind::kHeader);
  page.CopyIn(settings);
  // Until a text field has had the focus there is nowhere to insert a token, so the target has no
  // value.
  EXPECT_EQ(page.InsertTarget(), std::nullopt);
  page.FieldFocused(kRightPart);
  EXPECT_EQ(page.InsertTarget(), kRightPart);
  // Leaving the field is what hands its text to the page; CopyOut below returns this text and not
  // the one copied in.
  page.FieldUnfocused(kRightPart, "c [$Date]");
  EXPECT_EQ(pageFieldButton(kDateToken).token, "[$Date]");
  EXPECT_EQ(page.Controls().insert[kDateToken], 219);
  EXPECT_EQ(page.FontTitle(kCentrePart), "Font --- Header(Center)");

  PageSettings edited;
  page.CopyOut(edited);
  EXPECT_EQ(edited.headerText[kRightPart], "c [$Date]");
  EXPECT_TRUE(edited.headerSkipFirst);
  // A header page writes the header's half of the record and leaves the footer's alone.
  EXPECT_EQ(edited.footerText[kLeftPart], "");

  CHeaderFooterPage footer(CHeaderFooterPage::Kind::kFooter);
  EXPECT_EQ(footer.LeaderTitle(), "Add Leader --- Footer");
  EXPECT_EQ(footer.Controls().insert[kPageNumberToken], 230);
}

TEST(HeaderFooterPage, UncheckingTheLeaderDisablesItsStyleButAndKeepsTheRule) {
  PageSettings settings;
  settings.footerLeader = {"dashed", "3", "red", true};
  CHeaderFooterPage page(CHeaderFooterPage::Kind::kFooter);
  page.CopyIn(settings);
  EXPECT_TRUE(page.LeaderStyleEnabled());
  // Switches the flag alone. Style, thickness and colour stay in the page, so checking the box
  // again brings the same rule back.
  page.SetLeaderEnabled(false);
  EXPECT_FALSE(page.LeaderStyleEnabled());
  PageSettings edited;
  page.CopyOut(edited);
  EXPECT_FALSE(edited.footerLeader.enabled);
  EXPECT_EQ(std::tie(edited.footerLeader.style, edited.footerLeader.thickness, edited.footerLeader.color),
            std::make_tuple(std::string("dashed"), std::string("3"), std::string("red")));
}

TEST_F(PageSetupDialogTest, TheFontDialogShowsFallbacksAndReturnsWhatWasNotChangedAsItCame) {
  // An empty face, odd capitals, blanks round the style and a unit on the size: each must find a
  // list entry without being rewritten in the record.
  CellFont font{"", "BOLD", " Italic ", "10pt", "", false};
  CCellFontDlg dialog("Font --- Header(Left)", font);
  dialog.Start({"Arial", "Courier", "Times"});
  EXPECT_EQ(dialog.FaceSelection(), 0);
  EXPECT_EQ(CCellFontDlg::Styles()[dialog.StyleSelection()], "Bold Italic");
  EXPECT_EQ(CCellFontDlg::Sizes()[dialog.SizeSelection()], "10");
  EXPECT_EQ(dialog.ColorSelection(), 0);
  // The list shows Arial, but an entry the user did not choose is not written back. Otherwise just
  // opening and closing the dialog would change the record.
  EXPECT_EQ(dialog.Result().family, "");
  EXPECT_EQ(dialog.Result().size, "10pt");

  const SampleFont sample = dialog.Sample();
  // The sample follows what the lists show, so it uses the fallback face where the record has
  // none.
  EXPECT_EQ(sample.face, "Arial");
  EXPECT_EQ(sample.points, 10);
  EXPECT_TRUE(sample.bold && sample.italic);

  dialog.ChooseFace(2);
  dialog.ChooseStyle(1);
  dialog.ChooseColor(4);
  dialog.SetUnderline(true);
  EXPECT_EQ(dialog.Result().family, "Times");
  // One style entry sets both members, so choosing Italic also replaces the old BOLD by "normal".
  EXPECT_EQ(std::tie(dialog.Result().weight, dialog.Result().style),
            std::make_tuple(std::string("normal"), std::string("italic")));
  EXPECT_EQ(dialog.Result().color, "Red");
  EXPECT_EQ(dialog.Sample().rgb, 0xFF0000);
  EXPECT_TRUE(dialog.Result().underline);
  // Valid indexes end at 15. The bad one raises the error box, and the earlier choice of Red
  // stays.
  dialog.ChooseColor(16);
  EXPECT_EQ(ui_.texts, stringsOf({kStrUnexpectedError}));
  EXPECT_EQ(dialog.Result().color, "Red");

  CCellFontDlg noArial("Font", font);
  // The second argument is the face to fall back on when the list has no Arial. If that is missing
  // too, the first entry is taken.
  noArial.Start({"C059", "DejaVu Sans", "DejaVu Serif"}, "DejaVu Sans");
  EXPECT_EQ(noArial.FaceSelection(), 1);
  noArial.Start({"C059", "DejaVu Serif"}, "Cantarell");
  EXPECT_EQ(noArial.FaceSelection(), 0);

  const SampleArea area = CCellFontDlg::SampleAreaIn(300, 320);
  // The sample is centred across the dialog: 25 on each side of 250 makes the 300.
  EXPECT_EQ(std::tie(area.x, area.y, area.width, area.height), std::make_tuple(25, 190, 250, 75));
}

TEST(FontStyles, EntriesForWeightAndStyleAndBack) {
  struct Case {
    const char* weight;
    const char* style;
    const char* entry;
  };
  // Case and outer blanks are ignored, but other values are not interpreted: a weight of 600 and
  // an oblique style both count as normal.
  const Case cases[] = {
      {"", "", "Normal"},           {"BOLD", "Italic", "Bold Italic"},
      {"bold", "normal", "Bold"},   {"normal", "ITALIC", "Italic"},
      {"600", "oblique", "Normal"}, {" bold ", "", "Bold"},
  };
  for (const Case& c : cases) EXPECT_EQ(styleEntryFor(c.weight, c.style), c.entry) << c.weight << "/" << c.style;
  // Goes from entry to weight and style and back. Each real entry must return to itself, and an
  // unknown one ends as Normal.
  for (const char* entry : {"Normal", "Italic", "Bold", "Bold Italic", "other"}) {
    std::string weight, style;
    weightAndStyleOf(entry, weight, style);
    const std::string back(styleEntryFor(weight, style));
    EXPECT_EQ(back, std::string(entry) == "other" ? "Normal" : entry);
  }
}

TEST(LeaderDialog, ThicknessPicturesStylesAndColours) {
  EXPECT_EQ(CLeaderDlg::ThicknessEntryFor("3"), 6);
  // A thickness that is not in the list falls to entry 3, which is "1"; the empty thickness
  // further down lands on the same entry.
  EXPECT_EQ(CLeaderDlg::ThicknessEntryFor("2"), 3);
  EXPECT_EQ(CLeaderDlg::Thicknesses()[CLeaderDlg::ThicknessEntryFor("2")], "1");
  EXPECT_EQ(CLeaderDlg::ThicknessEntryFor("0.75"), 2);

  CLeaderDlg dialog("Add Leader --- Header", {"DOUBLE", "4.5", "navy", true});
  dialog.Start();
  EXPECT_EQ(CLeaderDlg::Styles()[dialog.StyleSelection()], "Double");
  EXPECT_EQ(dialog.ThicknessSelection(), 7);
  EXPECT_EQ(dialog.ColorSelection(), 10);
  dialog.ChooseStyle(1);
  // -1 stands for no selection and gives an empty colour name, without the error box that the font
  // dialog raises for 16.
  dialog.ChooseColor(-1);
  const RuleLeader rule = dialog.Result();
  // The chosen style comes back in the list's spelling, with a capital. The thickness was not
  // touched and returns as given.
  EXPECT_EQ(std::tie(rule.style, rule.thickness, rule.color),
            std::make_tuple(std::string("Dotted"), std::string("4.5"), std::string()));
  EXPECT_TRUE(rule.enabled);

  CLeaderDlg fallbacks("Leader", {"", "", "", false});
  fallbacks.Start();
  EXPECT_EQ(CLeaderDlg::Styles()[fallbacks.StyleSelection()], "Solid");
  EXPECT_EQ(fallbacks.ThicknessSelection(), 3);
  // The table answers -1 for an empty name, but the dialog shows entry 0 so that its list has a
  // selection.
  EXPECT_EQ(fallbacks.ColorSelection(), 0);
}

TEST(ColorTable, NamesIndexesAndColours) {
  // The search ignores case: "fuchsia" is found here and "navy" in the leader dialog, while names
  // come out with a capital, as "Gray" does.
  EXPECT_EQ(CColorTable::IndexOf("fuchsia"), 14);
  EXPECT_EQ(CColorTable::IndexOf(""), -1);
  EXPECT_EQ(CColorTable::IndexOf("orange"), -1);
  EXPECT_EQ(CColorTable::NameAt(15), "Gray");
  EXPECT_EQ(CColorTable::NameAt(16), "");
  // Red is the highest byte: 0x808000 is half red and half green without blue.
  EXPECT_EQ(CColorTable::ColorAt(2), 0x808000);
  // Marks a bad index. 0 could not serve, because it is black.
  EXPECT_EQ(CColorTable::ColorAt(-1), -1);
}

}  // namespace
