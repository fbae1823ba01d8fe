/*
 * Builds a notice from the process-wide inputs, computes where its parts go and turns the pressed
 * button into an end code. The constructor copies the texts and fills in defaults. Layout has to
 * run before sizes and placements mean anything; pvRunNoticeDialog does without it and hands only
 * texts and labels to the user interface. A button is known by its slot, its control number and
 * its position in the shown list, and these must not be mixed up.
 */
#include "platform/ui/pvnoticedialog.h"

#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint16_t kMsgCaption = 5395;
constexpr std::uint16_t kMsgFirstLabel = 5396;
constexpr std::uint16_t kMsgLastLabel = 3559;

constexpr int kButtonPadding = 20;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 30;
constexpr int kTextX = 52;
constexpr int kTextY = 10;
constexpr int kTextMargin = 5;
constexpr int kIconSize = 32;

// Only null selects the stored message: an empty string from the caller is kept. A message that
// cannot be found gives an empty text.
std::u16string givenOr(const PVWChar* given, std::uint16_t message) {
  if (given) return given;
  return std::u16string(pvMessageText(message).value_or(u""));
}

}  // namespace

// Holds bare pointers, which must stay valid until a PVNoticeDialog has copied the texts.
PVNoticeInputs& pvNoticeInputs() {
  static PVNoticeInputs inputs;
  return inputs;
}

PVNoticeDialog::PVNoticeDialog(const PVNoticeInputs& inputs, bool threeButtons)
    : threeButtons_(threeButtons),
      caption_(givenOr(inputs.caption, kMsgCaption)),
      text_(inputs.text ? inputs.text : u"") {
  labels_[kFirst] = givenOr(inputs.firstLabel, kMsgFirstLabel);
  if (threeButtons_ && inputs.middleLabel) labels_[kMiddle] = inputs.middleLabel;
  labels_[kLast] = givenOr(inputs.lastLabel, kMsgLastLabel);
}

std::vector<std::u16string_view> PVNoticeDialog::SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(u'\n', pos);
    // A line feed anywhere in the rest wins over a nearer carriage return: "a\rb\nc" gives "a\rb"
    // and "c". Carriage returns split only once no line feed is left.
    if (end == std::u16string_view::npos) end = text.find(u'\r', pos);
    if (end == std::u16string_view::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    // After "a\n" this reaches the end and the loop stops with one line; in "a\n\nb" the middle
    // line is kept as an empty one.
    pos = end + 1;
  }
  return lines;
}

void PVNoticeDialog::Layout(const PVNoticeMeasurer& measurer) {
  const auto buttonWidth = [&](const std::u16string& label) {
    return measurer.TextWidth(std::u16string_view(label).substr(0, kMaxLabel)) + kButtonPadding;
  };
  for (int slot : {kFirst, kMiddle, kLast}) {
    if (slot == kMiddle && !threeButtons_) continue;
    buttons_[slot].width = buttonWidth(labels_[slot]);
    buttons_[slot].height = kButtonHeight;
  }
  int textWidth = 0;
  const std::vector<std::u16string_view> lines = SplitLines(text_);
  for (std::u16string_view line : lines) textWidth = std::max(textWidth, measurer.TextWidth(line));
  const int textHeight = static_cast<int>(lines.size()) * measurer.LetterHeight();
  textBox_ = {kTextX, kTextY, textWidth + kTextMargin, textHeight + kTextMargin};
  const int w = textBox_.width, h = textBox_.height;

  const int a = buttons_[kFirst].width, c = buttons_[kLast].width;
  // Includes the extra gap that a middle button brings, and is 0 without one, so the sums below
  // serve both forms.
  const int b = threeButtons_ ? buttons_[kMiddle].width + kButtonGap : 0;
  // The wider of text and button row decides. With a text box 105 wide and two buttons of 60, this
  // is max(167, 190) = 190.
  width_ = std::max(w + 62, a + b + c + 70);
  height_ = h + 23 + 70;
  // Centres the icon on the text box. A text box 21 high is shorter than the icon, so the icon
  // starts above it: 10 + (21 - 32) / 2 = 5.
  icon_ = {10, 10 + (h - kIconSize) / 2, kIconSize, kIconSize};

  const int y = h + 30;
  // Centres the row. In the example of width 190 it starts at (190 - 150) / 2 = 20, and the last
  // button covers 110 to 170, leaving 20 on the right as well.
  int x = (width_ - (a + b + c + kButtonGap)) / 2;
  for (int slot : {kFirst, kMiddle, kLast}) {
    if (slot == kMiddle && !threeButtons_) continue;
    buttons_[slot].x = x;
    buttons_[slot].y = y;
    x += buttons_[slot].width + kButtonGap;
  }
}

int PVNoticeDialog::SlotOf(int control) {
  switch (control) {
    case kFirstButton:
      return kFirst;
    case kMiddleButton:
      return kMiddle;
    case kLastButton:
      return kLast;
    default:
      return -1;
  }
}

int PVNoticeDialog::OnCommand(int control) {
  const int slot = SlotOf(control);
  return slot < 0 ? 0 : slot + 1;
}

const std::u16string& PVNoticeDialog::GetLabel(int control) const {
  // Static because a reference is returned: it must outlive the call.
  static const std::u16string none;
  const int slot = SlotOf(control);
  return slot < 0 ? none : labels_[slot];
}

PVNoticeRect PVNoticeDialog::GetPlacement(int control) const {
  if (control == kIcon) return icon_;
  if (control == kText) return textBox_;
  const int slot = SlotOf(control);
  return slot < 0 ? PVNoticeRect{} : buttons_[slot];
}

int pvRunNoticeDialog() {
  const PVNoticeInputs& inputs = pvNoticeInputs();
  const PVNoticeDialog dialog(inputs, inputs.middleLabel != nullptr);
  std::vector<std::u16string> labels{dialog.GetLabel(PVNoticeDialog::kFirstButton)};
  // Runs parallel to labels and must be filled in the same order, as it turns the index of a
  // pressed button into its control. With two buttons, index 1 is kLastButton and gives end code
  // 3, not 2.
  std::vector<int> controls{PVNoticeDialog::kFirstButton};
  if (dialog.HasMiddleButton()) {
    labels.push_back(dialog.GetLabel(PVNoticeDialog::kMiddleButton));
    controls.push_back(PVNoticeDialog::kMiddleButton);
  }
  labels.push_back(dialog.GetLabel(PVNoticeDialog::kLastButton));
  controls.push_back(PVNoticeDialog::kLastButton);
  const int pressed = pvUserInterface().ShowNotice(dialog.GetCaption(), dialog.GetText(), labels);
  // An index outside the list counts as the last button, so the end code is 3.
  if (pressed < 0 || pressed >= static_cast<int>(controls.size())) return PVNoticeDialog::OnCommand(PVNoticeDialog::kLastButton);
  return PVNoticeDialog::OnCommand(controls[pressed]);
}
