#pragma once

#include "script/textblock/srtextblockedit.h"
#include "script/textblock/srtextblockview.h"

#include <string_view>

// A block whose cells are 8 units wide and lines 16 high (240 twips with the
// fixed measurer), holding text.
inline void UseEightUnitCells(CSRTextBlock& block) {
  CHARFORMATW cf = SRMakeCharFormat();
  // With only the size in the mask, the other members of the default format stay as they were.
  cf.dwMask = CFM_SIZE;
  cf.yHeight = 240;
  block.SetDefaultCharFormat(cf);
}

struct EightUnitBlock : CSRTextBlockEdit {
  explicit EightUnitBlock(std::u16string_view text = {}) {
    // Runs before the insert, so the text is laid out with the 8 by 16 cells from the start.
    UseEightUnitCells(*this);
    Insert(0, text);
  }
};

// A window that records what the control's logic asks of it.
struct FakeView : ISRTextBlockView {
  SRPoint ClientSize() const override { return client; }
  bool HasFocus() const override { return focus; }
  void SetFocus() override { focus = true; }
  void CaptureMouse() override { capture = true; }
  void ReleaseMouse() override { capture = false; }
  bool HasCapture() const override { return capture; }
  void ShowCaret(int height) override { caretHeight = height; }
  void MoveCaret(SRPoint at) override { caretAt = at; }
  void Invalidate() override { ++invalidations; }
  // Drops the bar; tests read it from the logic's Bar() instead.
  void SetScrollBar(SROrient, const SRScrollBar&) override {}
  int ScrollBarThickness(SROrient) const override { return 10; }
  long long NowMillis() const override { return now; }
  int DoubleClickMillis() const override { return 500; }
  SRPoint DoubleClickSize() const override { return {4, 4}; }
  bool KeyPending() const override { return keyPending; }

  SRPoint client{200, 64};
  bool focus = true;
  bool capture = false;
  // Negative stands for no caret, both before the first ShowCaret call and after one that hides
  // it.
  int caretHeight = -1;
  SRPoint caretAt;
  int invalidations = 0;
  long long now = 1000;
  bool keyPending = false;
};
