#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srcedithextent.h"
#include "sourceview/core/srceditselection.h"
#include "sourceview/core/srceditselectionrects.h"
#include "sourceview/layout/srceditrowiter.h"
#include "sourceview/layout/srceditwrap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVWindowHost;
class SrcEditClipboard;
class SrcEditMarkupBuffer;
class SrcEditSurface;
class SrcEditTextMeasurer;
struct SrcEditPaintColours;
struct SrcEditFindSettings;
struct SrcEditFound;

// The update hint that re-anchors the view after deletions and edits over
// several lines; it carries the caret line, or none when that line went.
inline constexpr PVInt32 kSrcEditHintReanchor = 25015;
struct SrcEditHint {
  const SrcEditLine* line = nullptr;
};

// What a scroll bar asks for, as its messages say it.
enum class SrcEditScrollCode { kLineUp, kLineDown, kPageUp, kPageDown, kThumbPosition, kThumbTrack, kEndScroll };

// The editor's caret, selection and view over a buffer, without a window:
// the caret is a display row with an x in pixels from the row's start, the
// top of the view a display row; rows are counted from 1.
class SrcEditCore {
public:
  SrcEditCore(SrcEditBuffer& buffer, const SrcEditTextMeasurer& measurer, SrcEditNotifications* host = nullptr);

  // Lays every line out again and puts caret and top at the text's start.
  void Initialise();
  void SetClientSize(PVInt32 width, PVInt32 height);
  void SetLineHeight(PVInt32 height) { lineHeight_ = height; }
  PVInt32 PageRows() const;
  PVInt32 RowCount() const { return rowCount_; }
  PVInt32 LineHeight() const { return lineHeight_; }
  PVInt32 ClientWidth() const { return clientWidth_; }
  PVInt32 ClientHeight() const { return clientHeight_; }
  // x of the first text column: the line-number margin, or 20 without
  // line numbers.
  PVInt32 TextOrigin() const { return textOrigin_; }
  PVInt32 ScrollX() const { return scrollX_; }
  // The widest display row: how far the text scrolls horizontally.
  PVInt32 HorizontalExtent() const { return extent_.Extent(); }
  // The caret's top left in client pixels.
  PVInt32 CaretClientX() const { return textOrigin_ + caretX_ - scrollX_; }
  PVInt32 CaretClientY() const { return lineHeight_ * (caretRow_ - topRow_); }

  SrcEditPos CaretPos() const;
  // What the position pane shows: "Line: L, Col: C", both from 1.
  std::u16string LineColumnText() const;
  PVInt32 CaretX() const { return caretX_; }
  PVInt32 CaretRowNumber() const { return caretRow_; }
  PVInt32 TopRowNumber() const { return topRow_; }
  const SrcEditSelectionState& Selection() const { return selection_; }

  // The window the view paints in; none keeps the core headless.
  void SetWindowHost(PVWindowHost* host) { window_ = host; }
  void SetClipboard(SrcEditClipboard* clipboard) { clipboard_ = clipboard; }
  // The clipboard's Unicode text; none without one.
  std::optional<std::u16string> GetClipboardText() const;
  // 1 when the clipboard cannot be opened, else 0.
  int SetClipboardText(std::u16string_view text) const;
  // Whether operations repaint and scroll at once; switching it repaints
  // nothing.
  void SetRedraw(bool on) { redraw_ = on; }
  bool GetRedraw() const { return redraw_; }
  // While held (a count of holds) the window paints nothing: the text is
  // being swapped under it.
  PVInt32 Hold() { return ++holds_; }
  PVInt32 Release() { return holds_ > 0 ? --holds_ : 0; }
  bool IsHeld() const { return holds_ > 0; }
  void SetNotify(bool on) { selection_.SetNotify(on); }
  // Scroll bars and screen brought up to date: nothing with redraw off
  // unless forced; with reveal the caret is scrolled into view first.
  void RefreshView(bool reveal, bool force);
  // With the re-anchoring hint the top follows the caret when the caret
  // line came before it, or caret and top go to the caret's old row when
  // the caret line is gone; the selection collapses to the caret.
  void OnUpdate(PVInt32 hint, const SrcEditHint* object);

  // The movement primitives: 0, or the refusal's message number. Each
  // leaves an empty selection at the new caret.
  int MoveLeft();
  int MoveRight();
  int MoveUp();
  int MoveDown();
  int MoveHome();
  int MoveEnd();
  int MovePageUp();
  int MovePageDown();
  int MoveTextStart();
  int MoveTextEnd();
  int MoveWordLeft();
  int MoveWordRight();
  void MoveToPoint(PVInt32 x, PVInt32 y);

  // A primitive that moves the selection's end while its anchor stays.
  using Primitive = int (SrcEditCore::*)();
  int ExtendSelection(Primitive primitive);
  int ExtendLeft() { return ExtendSelection(&SrcEditCore::MoveLeft); }
  int ExtendRight() { return ExtendSelection(&SrcEditCore::MoveRight); }
  int ExtendUp() { return ExtendSelection(&SrcEditCore::MoveUp); }
  int ExtendDown() { return ExtendSelection(&SrcEditCore::MoveDown); }
  int ExtendHome() { return ExtendSelection(&SrcEditCore::MoveHome); }
  int ExtendEnd() { return ExtendSelection(&SrcEditCore::MoveEnd); }
  int ExtendPageUp() { return ExtendSelection(&SrcEditCore::MovePageUp); }
  int ExtendPageDown() { return ExtendSelection(&SrcEditCore::MovePageDown); }
  int ExtendTextStart() { return ExtendSelection(&SrcEditCore::MoveTextStart); }
  int ExtendTextEnd() { return ExtendSelection(&SrcEditCore::MoveTextEnd); }
  int ExtendWordLeft() { return ExtendSelection(&SrcEditCore::MoveWordLeft); }
  int ExtendWordRight() { return ExtendSelection(&SrcEditCore::MoveWordRight); }

  // The mouse: the selection's end goes to a client point while its anchor
  // stays (the caret's place when nothing was selected); a block selection
  // with that mode.
  void ExtendToPoint(PVInt32 x, PVInt32 y, PVInt32 mode = SrcEditSelection::kStream);
  // The display row at a client y selected whole (to the next row's start,
  // the last row to its end); with extend the selection grows to cover it.
  void SelectRowAt(PVInt32 y, bool extend);
  // The word around the caret selected; 25087 when the caret is in none.
  int SelectWordAtCaret();
  // Whether a client point falls inside the selection's highlight.
  bool IsPointInSelection(PVInt32 x, PVInt32 y) const;
  // The caret to the next (or previous) marked line, round the text; false
  // when no line is marked.
  bool GoToMark(bool forward);
  // Flips the caret line's mark; the number of marked lines after it.
  PVInt32 ToggleMark();
  void ClearMarks();
  PVInt32 MarkedLineCount() const;

  // Line numbers from 1; numbers beyond the text mean its last line.
  void SetSelection(const SrcEditRange& range);
  SrcEditRange GetSelection() const;
  void SelectAll();
  // 25009 without a selection; the caret goes to the range's start.
  int DeleteSelection();
  // At the caret, in place of a selection. Breaks of every kind split
  // lines; a text without breaks that would bring the line to the line
  // limit is refused with 25003. The caret ends after the text.
  int InsertText(std::u16string_view text);
  // A typed character; a line break goes in as InsertLineBreak without
  // indentation.
  int InsertChar(PVWChar c);
  // Splits the line at the caret; with auto-indent (asked for and on in
  // the buffer) the new line starts with the indentation of the one above.
  int InsertLineBreak(bool autoIndent);
  // The Delete key: the selection, else the character at the caret (its
  // copy in `deleted` when asked; a line break as LF), or at a line's end
  // the break, nothing at the text's end.
  int DeleteForward(PVWChar* deleted = nullptr);
  // Backspace: the selection, else the character before the caret, or at
  // a line's start the break before it, nothing at the text's start.
  int DeleteBackward();
  // Removes the break at the end of the caret line; 25005 on the last line.
  int JoinNextLine();

  // Searches from the selection's end (forward) or start (backward), the
  // caret without a selection, wrapping round when both the caller and the
  // settings allow it, and selects the match. With bounds only a match that
  // lies wholly inside them counts.
  bool FindText(const SrcEditFindSettings& settings, bool wrapAllowed, SrcEditFound& found,
                const SrcEditRange* bounds = nullptr);

  // Vertical scrolling by display rows; the caret keeps its text position.
  // 25008 at the first row, 25005 at the last.
  int ScrollLineUp();
  int ScrollLineDown();
  int ScrollPageUp();
  int ScrollPageDown();
  // The top becomes that 1-based row, as far as the text allows.
  void ScrollToRow(PVInt32 row);
  // Top row + n, not below 1; with clamp not beyond the last full page.
  // The rows moved.
  PVInt32 ScrollRows(PVInt32 n, bool clamp);
  // Horizontal scrolling by pixels within 0..extent; the change.
  PVInt32 ScrollPixels(PVInt32 delta);

  // The window's scroll bars and wheel.
  void OnVScroll(SrcEditScrollCode code, PVInt32 position);
  void OnHScroll(SrcEditScrollCode code, PVInt32 position);
  // A wheel turn of delta (120 a notch, positive away from the user).
  void OnWheel(PVInt32 delta, PVInt32 linesPerNotch);

  // Paints the rows that meet the clip: margin, coloured text and the
  // selection's highlight; rows below the text show margin and background.
  void Paint(SrcEditSurface& surface, const SrcEditRect& clip, const SrcEditPaintColours& colours);
  // The selection's highlight rectangles on the client area.
  std::vector<SrcEditRect> SelectionRects() const;

private:
  void LayoutLine(SrcEditLine& line);
  // After an edit: the lines from first to last laid out again, the rows
  // recounted and the caret put at its new text position.
  void Relayout(SrcEditLine* first, const SrcEditLine* last, SrcEditPos caret);
  void RecountRows();
  // Caret placement: the row holding a text position, and back.
  void PlaceCaret(SrcEditPos pos);
  // The row that holds a text position, with the position's x in it.
  SrcEditRowIter RowOf(SrcEditPos pos, PVInt32& x) const;
  PVInt32 RowEndX(const SrcEditRowIter& row) const;
  PVInt32 RowVisibleLength(const SrcEditRowIter& row) const;
  PVInt32 NearestX(const SrcEditRowIter& row, PVInt32 x) const;
  // A vertical move by n rows keeping the sticky x; the rows moved.
  PVInt32 MoveRows(PVInt32 n);
  void SetTopRow(PVInt32 row);
  // The margin follows the line count's digits; a change lays every line
  // out again.
  void UpdateTextOrigin();
  void LayoutAll();
  // Both scroll bars from the view's state.
  void UpdateScrollBars();
  // The top row's line number, walked for only when the lines changed.
  PVInt32 TopLineNumber() const;
  // Where a text position stands on the client area.
  SrcEditClientPoint ClientPointOf(SrcEditPos pos) const;
  void ForgetStickyX() { hasStickyX_ = false; }
  // After a primitive: the empty selection at the caret, the caret in view.
  int Finish(int result);
  void EnsureCaretVisible();

  SrcEditBuffer& buffer_;
  PVWindowHost* window_ = nullptr;
  SrcEditClipboard* clipboard_ = nullptr;
  bool redraw_ = true;
  PVInt32 holds_ = 0;
  const SrcEditTextMeasurer& measurer_;
  SrcEditMarkupBuffer* markup_;  // the buffer when it colours markup
  SrcEditHorizontalExtent extent_;
  SrcEditWrapper wrapper_;
  SrcEditSelectionState selection_;

  SrcEditRowIter top_;
  SrcEditRowIter caret_;
  PVInt32 topRow_ = 1;
  PVInt32 caretRow_ = 1;
  PVInt32 caretX_ = 0;
  PVInt32 stickyX_ = 0;
  bool hasStickyX_ = false;
  bool extending_ = false;  // a primitive runs for ExtendSelection
  PVInt32 scrollX_ = 0;
  PVInt32 rowCount_ = 1;
  // The line count the rows were counted for, and a number that changes
  // with every count: what the edits within a line and the top's line
  // number rely on.
  PVInt32 layoutLineCount_ = 0;
  PVInt32 layoutGeneration_ = 0;
  struct LineNumberCache {
    const SrcEditLine* line = nullptr;
    PVInt32 number = 0;
    PVInt32 generation = -1;
  };
  mutable LineNumberCache topLineNumber_;

  PVInt32 clientWidth_ = 0;
  PVInt32 clientHeight_ = 0;
  PVInt32 lineHeight_ = 15;
  PVInt32 textOrigin_ = 20;
};
