// The source editor window's keyboard and commands: keys of the editor's
// table become window commands; most go to the document's command target,
// the editing keys and the marks are handled here, and characters type
// into one typing run.
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditcommandhost.h"
#include "sourceview/core/srceditreport.h"
#include "sourceview/wx/srceditkeys.h"
#include "sourceview/wx/srceditwnd.h"
#include "sourceview/wx/srceditwxclipboard.h"

#include "base/commands/pvkeycombo.h"
#include "layout/input/pvkeytable.h"
#include "platform/wx/pvwxkeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr PVInt32 kClear = 57632, kCopy = 57634, kCut = 57635, kFind = 57636, kPaste = 57637, kSelectAll = 57642,
                  kUndo = 57643, kRedo = 57644;
constexpr PVInt32 kFindNext = 25060, kToggleMark = 25061, kNextMark = 25062, kPreviousMark = 25063,
                  kClearMarks = 25064;
constexpr PVInt32 kBackspace = 25057, kTab = 25058, kBackTab = 25059;
constexpr PVInt32 kIndentLines = 442, kOutdentLines = 443;
// The one nonzero result of DeleteBackward that Backspace passes over in silence; any other is
// reported.
constexpr int kNothingSelected = 25009;

// The window's moves and the document commands they become.
constexpr std::array<std::pair<PVInt32, PVInt32>, 18> kDispatchedMoves{{
    {25034, 283}, {25035, 284}, {25036, 278}, {25037, 279}, {25038, 303}, {25039, 301},
    {25040, 160}, {25041, 159}, {25042, 170}, {25043, 154}, {25047, 120}, {25048, 117},
    {25049, 119}, {25050, 131}, {25051, 132}, {25055, 118}, {25067, 130}, {25068, 135},
}};

// The moves the window makes itself.
constexpr std::array<std::pair<PVInt32, SrcEditCore::Primitive>, 6> kOwnMoves{{
    {25044, &SrcEditCore::MoveWordLeft},
    {25045, &SrcEditCore::MoveWordRight},
    {25052, &SrcEditCore::ExtendPageDown},
    {25053, &SrcEditCore::ExtendWordLeft},
    {25054, &SrcEditCore::ExtendPageUp},
    {25056, &SrcEditCore::ExtendWordRight},
}};

// The Edit commands that go to the document, with the id they go as.
constexpr std::array<std::pair<PVInt32, PVInt32>, 7> kDispatchedEdits{{
    {kClear, 40}, {kCopy, kCopy}, {kCut, kCut}, {kFind, 20103}, {kPaste, kPaste}, {kUndo, kUndo}, {kRedo, kRedo},
}};

// A linear search by the first member. The pointer goes into the constant table itself, so it
// stays good, and null means the id isn't in that table, which lets RunCommand try one table after
// the other.
template <typename Table>
auto find(const Table& table, PVInt32 id) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (entry.first == id) return &entry;
  return nullptr;
}

}  // namespace

// A handler that doesn't want an event has to Skip it, or the toolkit's own handling of it is
// lost.
void SrcEditWnd::BindInput() {
  Bind(wxEVT_KEY_DOWN, &SrcEditWnd::OnKeyDown, this);
  Bind(wxEVT_CHAR, &SrcEditWnd::OnChar, this);
  Bind(wxEVT_LEFT_DOWN, &SrcEditWnd::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &SrcEditWnd::OnLeftUp, this);
  Bind(wxEVT_MOTION, &SrcEditWnd::OnMotion, this);
  Bind(wxEVT_LEFT_DCLICK, &SrcEditWnd::OnLeftDClick, this);
  // The toolkit expects a window that captures the mouse to handle the loss of the capture and
  // asserts if it doesn't.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &SrcEditWnd::OnCaptureLost, this);
  Bind(wxEVT_TIMER, &SrcEditWnd::OnTimer, this);
  Bind(wxEVT_CONTEXT_MENU, &SrcEditWnd::OnContextMenu, this);
  Bind(wxEVT_MENU, &SrcEditWnd::OnMenu, this);
  Bind(wxEVT_SET_CURSOR, &SrcEditWnd::OnSetCursor, this);
}

// Refresh only marks the window for painting, without erasing the background first, so several
// calls during one event still end in one repaint.
void SrcEditWnd::Changed() {
  if (!view_) return;
  PlaceCaret();
  Refresh(false);
}

// A nonzero attached object is the lock that turns Cut and Paste off; without a view nothing
// counts as locked.
bool SrcEditWnd::IsLocked() const { return view_ && view_->Buffer().GetAttachedObject() != 0; }

void SrcEditWnd::Dispatch(PVInt32 id) {
  if (host_) host_->DispatchCommand(id);
}

// Macro keys are looked up first, so a key with a macro doesn't reach the editor's table. A key
// found in neither is skipped, and that is what makes the toolkit go on to the character event
// OnChar types from; a key handled here yields no character.
void SrcEditWnd::OnKeyDown(wxKeyEvent& event) {
  const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
  // A key the author gave a macro runs it here as in the other views.
  if (view_ && host_ && stroke.key != 0 &&
      pvLookupKey(PVKeyChain::kMacroKeysOnly, stroke.key, stroke.alt, stroke.shift, stroke.ctrl, false) ==
          kCmdRunKeyedMacro) {
    EndTypingRun();
    host_->RunKeyedMacro(PVKeyCombo(false, stroke.ctrl, stroke.alt, stroke.shift, stroke.key).GetText());
    return;
  }
  const std::optional<PVInt32> command = view_ ? srcEditCommandForKey(stroke) : std::nullopt;
  if (!command) {
    event.Skip();
    return;
  }
  RunCommand(*command);
}

// Ctrl together with Alt passes, since AltGr can arrive as both. Of the codes below 32 only 13 and
// 27 go on to TypeChar; a code such as 1 is left to the toolkit.
void SrcEditWnd::OnChar(wxKeyEvent& event) {
  const wxChar c = event.GetUnicodeKey();
  // Alt with a letter opens a menu; Ctrl with one is a shortcut.
  if (!view_ || c == WXK_NONE || (event.AltDown() && !event.ControlDown()) || (c < 32 && c != 13 && c != 27)) {
    event.Skip();
    return;
  }
  if (const int result = TypeChar(PVWChar(c)); result != 0) srcEditReportError(result, true);
}

// False also when there is no host. The callers then still edit the text but record nothing, so
// they touch host_ only after a true result.
bool SrcEditWnd::OpenTypingRun() { return host_ && host_->OpenTypingRun(); }

void SrcEditWnd::EndTypingRun() {
  if (host_ && host_->IsTyping()) host_->CloseTypingRun();
}

// Returns 0 for a character typed or ignored, otherwise the core's error, which the caller
// reports. The core gets each character first and the run only after success, so the run doesn't
// hold what the core refused.
int SrcEditWnd::TypeChar(PVWChar c) {
  if (!view_) return 0;
  SrcEditCore& core = Core();
  int result = 0;
  if (c == 27) {
    // Start and end both become the selection's end, which leaves a bare caret there.
    if (core.Selection().IsActive()) core.SetSelection({core.GetSelection().endLine, core.GetSelection().endOffset,
                                                        core.GetSelection().endLine, core.GetSelection().endOffset});
    EndTypingRun();
  } else if (c == 13) {
    const bool typing = OpenTypingRun();
    result = core.InsertLineBreak(true);
    if (result == 0 && typing) {
      host_->AddTyped(u'\r');
      // The indentation auto-indent gave the new line.
      const SrcEditPos caret = core.CaretPos();
      // With an indentation of four spaces the run gets the CR and then four spaces. The second
      // bound keeps the read inside the line if the caret stands beyond its end.
      for (PVInt32 i = 0; i < caret.offset && i < caret.line->Length(); ++i) host_->AddTyped(caret.line->text[std::size_t(i)]);
    }
  } else if (c >= 32) {
    const bool typing = OpenTypingRun();
    result = core.InsertChar(c);
    if (result == 0 && typing) host_->AddTyped(c);
  }
  Changed();
  return result;
}

// The character is read before the deletion, because afterwards it can't be fetched any more, and
// it is recorded only if the deletion succeeds. At the very start of the text there is none, and
// taken stays 0.
void SrcEditWnd::Backspace() {
  SrcEditCore& core = Core();
  const bool typing = OpenTypingRun();
  PVWChar taken = 0;
  if (!core.Selection().IsActive()) {
    const SrcEditPos caret = core.CaretPos();
    // A caret beyond the line's text counts as standing at its end: with a text length of 5 and
    // the caret at 9, the character at index 4 is noted.
    const PVInt32 offset = std::min(caret.offset, caret.line->GetTextLength());
    if (offset > 0)
      taken = caret.line->text[std::size_t(offset - 1)];
    else if (caret.line->previous)
      taken = u'\n';
  }
  const int result = core.DeleteBackward();
  if (result == 0 && typing && taken) host_->AddDeleted(taken);
  if (result != 0 && result != kNothingSelected) srcEditReportError(result, true);
}

// With a selection the document indents the lines, outside any typing run; without one the tab is
// typed and recorded like other characters.
void SrcEditWnd::Tab() {
  SrcEditCore& core = Core();
  if (core.Selection().IsActive()) {
    EndTypingRun();
    Dispatch(kIndentLines);
    return;
  }
  const bool typing = OpenTypingRun();
  SrcEditBuffer& buffer = Buffer();
  std::u16string text(1, u'\t');
  if (!buffer.GetSettings().useTabs) {
    const PVInt32 size = std::max(1, buffer.GetTabSize());
    const SrcEditPos caret = core.CaretPos();
    // Fills up to the next stop: with size 4, column 2 gives 4 - 2 % 4 = 2 spaces and column 4
    // gives 4, so at least one goes in.
    text.assign(std::size_t(size - buffer.ColumnOf(caret.line, caret.offset) % size), u' ');
  }
  for (const PVWChar c : text) {
    // What went in before a failure stays in the text and in the run.
    if (const int result = core.InsertChar(c)) {
      srcEditReportError(result, true);
      return;
    }
    if (typing) host_->AddTyped(c);
  }
}

void SrcEditWnd::BackTab() {
  SrcEditCore& core = Core();
  EndTypingRun();
  if (core.Selection().IsActive()) {
    Dispatch(kOutdentLines);
    return;
  }
  const SrcEditRange caret = core.GetSelection();
  const PVInt32 size = std::max(1, Buffer().GetTabSize());
  // The stop before the caret: with size 4, offset 9 gives 8 / 4 * 4 = 8, and offset 8 gives 7 / 4
  // * 4 = 4. Without the 1 taken off, a caret on a stop would never leave it. No text is removed.
  const PVInt32 stop = caret.endOffset > 0 ? (caret.endOffset - 1) / size * size : 0;
  core.SetSelection({caret.endLine, stop, caret.endLine, stop});
}

// True means the id is the window's own, whatever came of it, and keeps RunCommand from looking
// further. Moves, Select All and the jumps to a mark close the typing run; setting or clearing
// marks leaves it open.
bool SrcEditWnd::RunOwnCommand(PVInt32 id) {
  SrcEditCore& core = Core();
  if (const auto* move = find(kOwnMoves, id)) {
    EndTypingRun();
    (core.*move->second)();
    core.SetNotify(true);
    return true;
  }
  switch (id) {
    case kBackspace:
      Backspace();
      return true;
    case kTab:
      Tab();
      return true;
    case kBackTab:
      BackTab();
      return true;
    case kSelectAll:
      EndTypingRun();
      core.SelectAll();
      core.SetNotify(true);
      return true;
    case kToggleMark:
      core.ToggleMark();
      return true;
    case kClearMarks:
      core.ClearMarks();
      return true;
    case kNextMark:
    case kPreviousMark:
      EndTypingRun();
      core.GoToMark(id == kNextMark);
      return true;
    default:
      return false;
  }
}

// Keys and the context menu both come through here, so a disabled command does nothing even when
// its key is pressed. An id that no table knows merely repaints.
void SrcEditWnd::RunCommand(PVInt32 id) {
  if (!view_ || !IsCommandEnabled(id)) return;
  if (!RunOwnCommand(id)) {
    if (const auto* move = find(kDispatchedMoves, id)) {
      Dispatch(move->second);
      Core().SetNotify(true);
    } else if (const auto* edit = find(kDispatchedEdits, id)) {
      // Undo, Redo and Find leave an open run to the document side; Clear, Copy, Cut and Paste
      // close it before they are dispatched.
      if (id != kUndo && id != kRedo && id != kFind) EndTypingRun();
      Dispatch(edit->second);
    } else if (id == kFindNext) {
      Dispatch(kFindNext);
      Core().SetNotify(true);
    }
  }
  Changed();
}

// Ids without a case count as enabled. Undo and Redo are among them, so their keys reach the
// document whatever CanUndo and CanRedo say; the context menu asks those two itself.
bool SrcEditWnd::IsCommandEnabled(PVInt32 id) const {
  if (!view_) return false;
  const SrcEditCore& core = view_->Core();
  const bool selected = core.Selection().IsActive();
  switch (id) {
    case kCopy:
      return selected;
    case kCut:
      return selected && !IsLocked();
    case kPaste:
      return !IsLocked() && clipboard_ && clipboard_->HasText();
    case kNextMark:
    case kPreviousMark:
    case kClearMarks:
      return core.MarkedLineCount() > 0;
    case kFindNext:
      return host_ && host_->HasSearchText();
    default:
      return true;
  }
}
