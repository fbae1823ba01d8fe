/*
 * Keeps the flags of marked lines in step with the text, serves the margin that shows them, and
 * confines edits to the editable range. Each record holds a line, the offset of its start and its
 * flag bits; OnTextChanged shifts the offsets after an edit and derives the lines from them again.
 * Margin clicks and commands change the flags through ModifyLineFlags and ClearLineFlags, which
 * ask for a repaint. Before an edit ClampSelection narrows the selection, and IsChangeRefused then
 * judges the change.
 */
#include "script/editctrl/srscripteditctrl.h"

#include "platform/win/pvvirtualkeys.h"
#include "script/editctrl/sreditcommands.h"

#include <algorithm>

CSRScriptEditCtrl::CSRScriptEditCtrl(ISRTextBlockView& view, int controlId) : CSRSyntaxEditCtrl(view, controlId) {
  SetMenuId(kMenuId);
}

void CSRScriptEditCtrl::RepaintMargin() {
  if (m_onMarginChanged) m_onMarginChanged();
}

SLLINEFLAGS* CSRScriptEditCtrl::FindRecord(int line) {
  const auto it = std::find_if(m_lineFlags.begin(), m_lineFlags.end(),
                               [line](const SLLINEFLAGS& record) { return record.line == line; });
  return it == m_lineFlags.end() ? nullptr : &*it;
}

void CSRScriptEditCtrl::RemoveEmptyRecords() {
  std::erase_if(m_lineFlags, [](const SLLINEFLAGS& record) { return record.flags == 0; });
}

int CSRScriptEditCtrl::GetLineFlags(int line) const {
  for (const SLLINEFLAGS& record : m_lineFlags)
    if (record.line == line) return record.flags;
  return 0;
}

// Lines past the end are ignored. A record whose last flag goes is removed: toggling the
// breakpoint (1) on flags 3 leaves 2, and toggling the bookmark (2) then leaves 0 and drops it.
void CSRScriptEditCtrl::ModifyLineFlags(int line, int bits, FlagOperation operation) {
  if (line < 0) line = LineFromChar(TextBlock().Active());
  if (line >= GetLineCount()) return;
  if (SLLINEFLAGS* record = FindRecord(line)) {
    switch (operation) {
      case kClearFlags: record->flags &= ~bits; break;
      case kSetFlags: record->flags |= bits; break;
      case kToggleFlags: record->flags ^= bits; break;
    }
    // The record pointer must not be used after this, as erasing moves the vector's elements.
    RemoveEmptyRecords();
  } else if (operation != kClearFlags && bits != 0) {
    m_lineFlags.push_back({line, LineIndex(line), bits});
  }
  RepaintMargin();
}

void CSRScriptEditCtrl::ClearLineFlags(int bits) {
  for (SLLINEFLAGS& record : m_lineFlags) record.flags &= ~bits;
  RemoveEmptyRecords();
  RepaintMargin();
}

void CSRScriptEditCtrl::ForgetLineFlags() {
  m_lineFlags.clear();
  RepaintMargin();
}

// Flags already set stay in the records and are still drawn; margin clicks and commands are what
// test the disabled kinds.
void CSRScriptEditCtrl::EnableBreakpoints(bool enable) {
  if (enable) {
    m_disabledKinds &= static_cast<std::uint8_t>(~kBreakpoint);
  } else {
    m_disabledKinds |= kBreakpoint;
  }
}

void CSRScriptEditCtrl::MarkLine(int line) {
  if (IsKindEnabled(kBookmark)) ModifyLineFlags(line, kBookmark, kSetFlags);
}

void CSRScriptEditCtrl::GoToBookmark(bool forward) {
  const int count = GetLineCount();
  const int caretLine = LineFromChar(TextBlock().Active());
  for (int line = caretLine;;) {
    line = forward ? (line + 1) % count : (line + count - 1) % count;
    if (line == caretLine) return;
    if (GetLineFlags(line) & kBookmark) {
      SetCaret(line, 0);
      return;
    }
  }
}

void CSRScriptEditCtrl::MergeRecordsOnOneLine() {
  for (std::size_t i = 0; i < m_lineFlags.size(); ++i) {
    for (std::size_t j = i + 1; j < m_lineFlags.size();) {
      if (m_lineFlags[j].line == m_lineFlags[i].line) {
        m_lineFlags[i].flags |= m_lineFlags[j].flags;
        m_lineFlags.erase(m_lineFlags.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
}

// The offsets are in the text as it stands after the edit, so the block must already hold the
// change. Bulk changes skip the tracking, the owner and the base class alike.
void CSRScriptEditCtrl::OnTextChanged(bool removed, int start, int end) {
  if (IsBulk() || start == end) return;
  const int length = end - start;
  if (removed) {
    // A record strictly inside the removed text goes; its line went with it.
    std::erase_if(m_lineFlags, [&](const SLLINEFLAGS& r) { return start < r.offset - 1 && r.offset < end; });
    // Records behind the removal move back, but not past its start. Removing 10 to 30 drops a
    // record at 12, while one at 11 lands on 10 and passes its flags to the joined line; one at 30
    // also goes to 10.
    for (SLLINEFLAGS& record : m_lineFlags)
      if (record.offset > start) record.offset = std::max(record.offset - length, start);
  } else {
    // A record at the insertion point moves too, so a line break inserted at the start of a
    // flagged line takes the flag down with the text. Other insertions there are undone by the
    // return to the line's start below.
    for (SLLINEFLAGS& record : m_lineFlags)
      if (record.offset >= start) record.offset += length;
  }
  bool lineChanged = false;
  for (SLLINEFLAGS& record : m_lineFlags) {
    const int line = LineFromChar(record.offset);
    lineChanged = lineChanged || line != record.line;
    record.line = line;
    record.offset = LineIndex(line);
  }
  if (lineChanged) MergeRecordsOnOneLine();
  if (length > 1 || lineChanged) RepaintMargin();
  // The owner is told after the records are settled, so it can read flags by the new line numbers.
  if (m_scriptOwner) m_scriptOwner->OnEditTextChanged(removed, start, end);
  CSRSyntaxEditCtrl::OnTextChanged(removed, start, end);
}

void CSRScriptEditCtrl::OnCaretLineChanged(int line, int pos) {
  if (m_scriptOwner) m_scriptOwner->OnEditCaretLineChanged(line, pos);
}

std::vector<SRMarginRow> CSRScriptEditCtrl::MarginRows(int clientHeight) {
  std::vector<SRMarginRow> rows;
  const int lineHeight = GetLineHeight();
  if (lineHeight <= 0) return rows;
  m_nMarginFirstLine = GetFirstVisibleLine();
  int top = (lineHeight - kMarginImageHeight) / 2;
  for (int line = m_nMarginFirstLine; line < GetLineCount() && top < clientHeight; ++line, top += lineHeight)
    if (const int flags = GetLineFlags(line)) rows.push_back({top, flags});
  return rows;
}

std::vector<int> CSRScriptEditCtrl::MarginImages(int flags) {
  std::vector<int> images;
  if (flags & kBookmark) images.push_back(0);
  if (flags & kBreakpoint) images.push_back(1);
  if (flags & kOwnerMark) images.push_back(2);
  return images;
}

void CSRScriptEditCtrl::OnMarginClick(int y, bool right) {
  const int bit = right ? kBookmark : kBreakpoint;
  const int lineHeight = GetLineHeight();
  if (!IsKindEnabled(bit) || lineHeight <= 0 || y < 0) return;
  ModifyLineFlags(y / lineHeight + GetFirstVisibleLine(), bit, kToggleFlags);
}

void CSRScriptEditCtrl::NoteFirstVisibleLine() {
  if (GetFirstVisibleLine() == m_nMarginFirstLine) return;
  if (!IsChangePending() && !IsBusy() && !IsBlockEditing()) RepaintMargin();
}

CHARRANGE CSRScriptEditCtrl::GetEditableRange(int changeStart, int changeEnd) {
  return m_scriptOwner ? m_scriptOwner->EditableRange(changeStart, changeEnd) : CHARRANGE{-1, 0};
}

// A negative bound allows everything and an end of 0 refuses everything. Otherwise a range of 100
// to 200 takes edits within 100 to 198, and the cases below only loosen that.
bool CSRScriptEditCtrl::IsChangeRefused(const ENPROTECTED& notice) {
  const int min = notice.chrg.cpMin;
  const int max = notice.chrg.cpMax;
  const CHARRANGE range = GetEditableRange(min, max);
  if (range.cpMin < 0 || range.cpMax < 0) return false;
  if (range.cpMax == 0) return true;
  // The range's last two characters, its line break, are protected.
  bool refused = min < range.cpMin || max > range.cpMax - 2;
  const bool enter = notice.msg == WM_CHAR && notice.wParam == u'\r';
  // Enter without a selection is also let through right at the range's end, or two characters
  // before its start: 200 or 98 for 100 to 200.
  if (enter && min == max && (min == range.cpMax || min == range.cpMin - 2)) refused = false;
  const bool longEnough = range.cpMax - range.cpMin > 2;
  const bool cutOrDelete = notice.msg == WM_CUT || (notice.msg == WM_KEYDOWN && notice.wParam == pvvk::kDelete);
  // Cut and Delete may reach into the final line break if they start before it or at a line's
  // start: 150 to 200 passes, 199 to 200 only if 199 starts a line.
  if (cutOrDelete && max <= range.cpMax && min >= range.cpMin && longEnough &&
      (min < range.cpMax - 2 || min == LineIndex(LineFromChar(min))))
    return false;
  const bool backspace = notice.msg == WM_KEYDOWN && notice.wParam == pvvk::kBack;
  // Backspace may begin one character before the range, provided that its start is one past a
  // line's start or its end lies on an empty line.
  if (backspace && max <= range.cpMax && min >= range.cpMin - 1 && longEnough &&
      (min == LineIndex(LineFromChar(min)) + 1 || LineLength(max) == 0))
    return false;
  return refused;
}

// The kind is not used here. For a range of 100 to 200 a selection of 90 to 200 becomes 100 to
// 198. A bare caret, a selection wholly outside and a range with nothing but its line break are
// left alone, for IsChangeRefused to judge.
void CSRScriptEditCtrl::ClampSelection(int) {
  int a = 0;
  int b = 0;
  GetSel(a, b, true);
  if (a == b) return;
  const CHARRANGE range = GetEditableRange(a, b);
  if (range.cpMin < 0 || range.cpMax - 2 <= range.cpMin) return;
  if (b <= range.cpMin || a >= range.cpMax - 2) return;
  SetSel(std::max(a, range.cpMin), std::min(b, range.cpMax - 2));
}

SRColorRef CSRScriptEditCtrl::GetMarkColour(int index) const {
  return index >= 0 && index < 3 ? m_markColours[index] : 0;
}

bool CSRScriptEditCtrl::OnCommand(int id) {
  switch (id) {
    case kToggleBreakpointCommand:
    case kClearBreakpointsCommand:
      // A disabled kind still counts as handled, so the command does not reach the base class.
      if (!IsKindEnabled(kBreakpoint)) return true;
      if (id == kToggleBreakpointCommand) ModifyLineFlags(-1, kBreakpoint, kToggleFlags);
      else ClearLineFlags(kBreakpoint);
      return true;
    case kToggleBookmarkCommand:
    case kPreviousBookmarkCommand:
    case kNextBookmarkCommand:
    case kClearBookmarksCommand:
      if (!IsKindEnabled(kBookmark)) return true;
      if (id == kToggleBookmarkCommand) ModifyLineFlags(-1, kBookmark, kToggleFlags);
      else if (id == kClearBookmarksCommand) ClearLineFlags(kBookmark);
      else GoToBookmark(id == kNextBookmarkCommand);
      return true;
    case kParameterTipCommand:
      ShowParameterTip(false);
      // Set after the tip is shown, so the next selection change hides it.
      m_bHideTipOnSelChange = 1;
      return true;
    case kCompleteWordCommand:
    case kListMembersCommand:
    case kListWordsCommand: OpenListCommand(id); return true;
    case srcmd::kEditCut:
    case srcmd::kEditPaste: ClampSelection(id); break;
    default: break;
  }
  return CSRSyntaxEditCtrl::OnCommand(id);
}

bool CSRScriptEditCtrl::IsCommandEnabled(int id) const {
  switch (id) {
    case kToggleBreakpointCommand:
    case kClearBreakpointsCommand: return IsKindEnabled(kBreakpoint);
    case kToggleBookmarkCommand:
    case kPreviousBookmarkCommand:
    case kNextBookmarkCommand:
    case kClearBookmarksCommand: return IsKindEnabled(kBookmark);
    case kParameterTipCommand:
    case kCompleteWordCommand:
    case kListMembersCommand:
    case kListWordsCommand: return true;
    default: return CSRSyntaxEditCtrl::IsCommandEnabled(id);
  }
}
