#pragma once

#include "script/textblock/srtextblock.h"

// A scroll bar's state as the control drives it; shown while page < maximum.
struct SRScrollBar {
  int min = 0;
  int max = 0;
  int page = 0;
  int pos = 0;
  bool Shown() const { return page < max; }
};

enum class SROrient { Horizontal, Vertical };

// What the text-block control's logic needs of its window: the windowed
// layer implements it over the toolkit, tests over plain fields.
class ISRTextBlockView {
public:
  virtual ~ISRTextBlockView() = default;
  virtual SRPoint ClientSize() const = 0;
  virtual bool HasFocus() const = 0;
  virtual void SetFocus() = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  virtual bool HasCapture() const = 0;
  // height −1: no caret.
  virtual void ShowCaret(int height) = 0;
  virtual void MoveCaret(SRPoint client) = 0;
  virtual void Invalidate() = 0;
  virtual void SetScrollBar(SROrient orient, const SRScrollBar& bar) = 0;
  virtual int ScrollBarThickness(SROrient orient) const = 0;
  virtual long long NowMillis() const = 0;
  virtual int DoubleClickMillis() const = 0;
  virtual SRPoint DoubleClickSize() const = 0;
  // Whether a key press waits in the window's queue: slow work may skip it.
  virtual bool KeyPending() const { return false; }
};
