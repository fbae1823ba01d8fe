#pragma once

#include "platform/text/pvwchar.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The notice dialog with custom buttons: a caption, a warning icon, a text of
// any number of lines and two or three buttons labelled by the caller. The
// dialog sizes itself to its text and labels; the windowed interface draws it
// at the places computed here, the headless one only records it.

// What the show functions hand over (null: not given; the middle label is
// null in the two-button form).
struct PVNoticeInputs {
  const PVWChar* caption = nullptr;
  const PVWChar* text = nullptr;
  const PVWChar* firstLabel = nullptr;
  const PVWChar* middleLabel = nullptr;
  const PVWChar* lastLabel = nullptr;
};
// The process-wide inputs of the next dialog.
PVNoticeInputs& pvNoticeInputs();

// Measures texts in the dialog's font.
class PVNoticeMeasurer {
public:
  virtual ~PVNoticeMeasurer() = default;
  virtual int TextWidth(std::u16string_view text) const = 0;
  virtual int LetterHeight() const = 0;  // the height of the letter H
};

struct PVNoticeRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class PVNoticeDialog {
public:
  // Control numbers of the dialog templates.
  static constexpr int kFirstButton = 1;
  static constexpr int kLastButton = 2;
  static constexpr int kMiddleButton = 303;
  static constexpr int kIcon = 301;
  static constexpr int kText = 302;
  // The longest label read back from a button.
  static constexpr std::size_t kMaxLabel = 128;

  PVNoticeDialog(const PVNoticeInputs& inputs, bool threeButtons);

  // Sizes and places the controls and the dialog.
  void Layout(const PVNoticeMeasurer& measurer);
  // The end code of a button: 1 first, 2 middle, 3 last; 0 for other controls.
  static int OnCommand(int control);

  const std::u16string& GetCaption() const { return caption_; }
  const std::u16string& GetText() const { return text_; }
  // The label of a button control; empty for a middle button not given.
  const std::u16string& GetLabel(int control) const;
  bool HasMiddleButton() const { return threeButtons_; }
  PVNoticeRect GetPlacement(int control) const;
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

  // The lines of a text: each ends at the next line feed, or at the next
  // carriage return when no line feed follows; a break at the very end adds
  // no line. A carriage return before a line feed stays part of its line.
  static std::vector<std::u16string_view> SplitLines(std::u16string_view text);

private:
  enum Slot { kFirst, kMiddle, kLast };
  static int SlotOf(int control);

  bool threeButtons_;
  std::u16string caption_;
  std::u16string text_;
  std::array<std::u16string, 3> labels_;
  std::array<PVNoticeRect, 3> buttons_{};
  PVNoticeRect icon_;
  PVNoticeRect textBox_;
  int width_ = 0;
  int height_ = 0;
};

// Runs the dialog with the process-wide inputs (three buttons when a middle
// label is given) through the user interface in force: its end code.
int pvRunNoticeDialog();
