/*
 * Checks the notice dialog without opening a window: how it splits its text, which caption and
 * labels it falls back on, where it places its parts under a fixed-width measurer, and which code
 * each button gives. The last test takes the whole path from pvNoticeInputs through
 * pvRunNoticeDialog to an installed user interface, and then resets both pieces of process-wide
 * state.
 */
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvnoticedialog.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character 7 wide, the letter H 13 high.
class FixedMeasurer : public PVNoticeMeasurer {
public:
  // Sizes independent of real fonts let the expected coordinates be worked out by hand: "Yes" is 3
  // * 7 = 21 wide.
  int TextWidth(std::u16string_view text) const override { return static_cast<int>(text.size()) * 7; }
  int LetterHeight() const override { return 13; }
};

std::u16string message(std::uint16_t n) { return std::u16string(pvResourceString(n).value_or(u"?")); }

TEST(NoticeDialog, LinesEndAtLineFeedsOrElseAtCarriageReturns) {
  using Lines = std::vector<std::u16string_view>;
  // Once the text has a line feed, only line feeds separate, so each carriage return stays in its
  // line. A separator at the very end adds no empty line.
  EXPECT_EQ(PVNoticeDialog::SplitLines(u"one\r\ntwo\r\n"), (Lines{u"one\r", u"two\r"}));
  EXPECT_EQ(PVNoticeDialog::SplitLines(u"a\n\nb"), (Lines{u"a", u"", u"b"}));
  EXPECT_EQ(PVNoticeDialog::SplitLines(u"a\rb\rc"), (Lines{u"a", u"b", u"c"}));
  EXPECT_EQ(PVNoticeDialog::SplitLines(u"a\rb\nc"), (Lines{u"a\rb", u"c"}));
  EXPECT_TRUE(PVNoticeDialog::SplitLines(u"").empty());
}

TEST(NoticeDialog, MissingCaptionAndLabelsTakeTheirMessages) {
  // The false flag means no middle button: its label reads back empty although one is given here.
  PVNoticeDialog two(PVNoticeInputs{nullptr, u"text", nullptr, u"ignored", nullptr}, false);
  EXPECT_EQ(two.GetCaption(), message(5395));
  EXPECT_EQ(two.GetLabel(PVNoticeDialog::kFirstButton), message(5396));
  EXPECT_EQ(two.GetLabel(PVNoticeDialog::kLastButton), message(3559));
  EXPECT_EQ(two.GetLabel(PVNoticeDialog::kMiddleButton), u"");
  PVNoticeDialog three(PVNoticeInputs{u"Cap", u"t", u"Yes", u"Maybe", u"No"}, true);
  EXPECT_EQ(three.GetCaption(), u"Cap");
  EXPECT_EQ(three.GetLabel(PVNoticeDialog::kMiddleButton), u"Maybe");
}

TEST(NoticeDialog, SizesToTheTextAndCentresTheButtons) {
  PVNoticeDialog dialog(PVNoticeInputs{u"C", u"1234567890\r\nab\r\n", u"Yes", nullptr, u"No"}, false);
  dialog.Layout(FixedMeasurer());
  // Widest line "1234567890\r": 11 characters; two lines.
  const PVNoticeRect text = dialog.GetPlacement(PVNoticeDialog::kText);
  EXPECT_EQ(text.x, 52);
  EXPECT_EQ(text.y, 10);
  // The carriage return counts as a character, so the width is 11 * 7 = 77 plus 5; the height is 2
  // * 13 = 26 plus 5.
  EXPECT_EQ(text.width, 77 + 5);
  EXPECT_EQ(text.height, 26 + 5);
  const PVNoticeRect first = dialog.GetPlacement(PVNoticeDialog::kFirstButton);
  const PVNoticeRect last = dialog.GetPlacement(PVNoticeDialog::kLastButton);
  EXPECT_EQ(first.width, 21 + 20);
  EXPECT_EQ(first.height, 23);
  EXPECT_EQ(last.width, 14 + 20);
  // The text needs 82 + 62 = 144 and the button row 41 + 34 + 70 = 145, so the buttons decide the
  // width here.
  EXPECT_EQ(dialog.GetWidth(), std::max(82 + 62, 41 + 34 + 70));
  EXPECT_EQ(dialog.GetHeight(), 31 + 23 + 70);
  EXPECT_EQ(first.y, 31 + 30);
  // The row takes 41 + 34 + 30 = 105 of the 145, so the first button starts at 20 and the last at
  // 91.
  EXPECT_EQ(first.x, (dialog.GetWidth() - (41 + 34 + 30)) / 2);
  EXPECT_EQ(last.x, first.x + 41 + 30);
  const PVNoticeRect icon = dialog.GetPlacement(PVNoticeDialog::kIcon);
  EXPECT_EQ(icon.x, 10);
  // Integer division rounds toward zero: (31 - 32) / 2 is 0, so the icon stays at 10.
  EXPECT_EQ(icon.y, 10 + (31 - 32) / 2);
}

TEST(NoticeDialog, ALongLabelWidensTheDialogAndButtonsStayCentred) {
  const std::u16string longLabel(200, u'x');  // read back as 128 characters
  PVNoticeDialog dialog(PVNoticeInputs{u"C", u"short", u"A", longLabel.c_str(), u"B"}, true);
  dialog.Layout(FixedMeasurer());
  // The label counts as 128 characters, not 200, which makes the middle button 896 + 20 = 916 wide
  // and the dialog 27 + 946 + 27 + 70 = 1070.
  const int a = 7 + 20, m = 128 * 7 + 20, c = 7 + 20;
  EXPECT_EQ(dialog.GetPlacement(PVNoticeDialog::kMiddleButton).width, m);
  EXPECT_EQ(dialog.GetWidth(), a + (m + 30) + c + 70);
  const int x0 = dialog.GetPlacement(PVNoticeDialog::kFirstButton).x;
  const int right = dialog.GetPlacement(PVNoticeDialog::kLastButton).x + c;
  EXPECT_EQ(x0, dialog.GetWidth() - right);  // equal margins
  EXPECT_EQ(dialog.GetPlacement(PVNoticeDialog::kMiddleButton).x, x0 + a + 30);
}

TEST(NoticeDialog, ButtonsEndTheDialogWithTheirCodes) {
  EXPECT_EQ(PVNoticeDialog::OnCommand(PVNoticeDialog::kFirstButton), 1);
  EXPECT_EQ(PVNoticeDialog::OnCommand(PVNoticeDialog::kMiddleButton), 2);
  EXPECT_EQ(PVNoticeDialog::OnCommand(PVNoticeDialog::kLastButton), 3);
  EXPECT_EQ(PVNoticeDialog::OnCommand(PVNoticeDialog::kText), 0);

  // Answers with a fixed button index, yet still calls the base class so that the notice is
  // recorded in shown().
  class Pressing : public PVHeadlessUserInterface {
  public:
    explicit Pressing(int button) : PVHeadlessUserInterface(false), button_(button) {}
    int ShowNotice(std::u16string_view caption, std::u16string_view text,
                   const std::vector<std::u16string>& buttons) override {
      labels = buttons;
      PVHeadlessUserInterface::ShowNotice(caption, text, buttons);
      return button_;
    }
    std::vector<std::u16string> labels;

  private:
    int button_;
  };
  Pressing second(1);
  pvSetUserInterface(&second);
  pvNoticeInputs() = PVNoticeInputs{u"Save?", u"Changed.", u"Save", u"Discard", u"Cancel"};
  EXPECT_EQ(pvRunNoticeDialog(), 2);
  EXPECT_EQ(second.labels, (std::vector<std::u16string>{u"Save", u"Discard", u"Cancel"}));
  Pressing twoButtons(1);
  pvSetUserInterface(&twoButtons);
  pvNoticeInputs() = PVNoticeInputs{u"C", u"T", u"Go", nullptr, u"Stop"};
  // With a null middle label, index 1 stands for the last button, so the same answer gives code 3
  // instead of 2.
  EXPECT_EQ(pvRunNoticeDialog(), 3);
  ASSERT_EQ(twoButtons.shown().size(), 1u);
  EXPECT_EQ(twoButtons.shown()[0].caption, u"C");
  // The list points at a local object, which must be taken out before the test returns.
  pvSetUserInterface(nullptr);
  pvNoticeInputs() = PVNoticeInputs{};
}

}  // namespace
