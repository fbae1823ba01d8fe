/*
 * Extends a script editor that can show several procedures of a view at once. Positions and names
 * are turned into procedures by asking the view, and line flags are stored relative to a
 * procedure's start, so edits in other procedures leave them valid. Undo steps inside a procedure
 * cover its body and find it again by name. Navigation keys and clicks that take the caret out of
 * a procedure have the view check it, and Enter on a line that parses as a declaration turns that
 * line into a new procedure.
 */
#include "script/editctrl/slscriptviewedit.h"

#include "platform/win/pvvirtualkeys.h"
#include "script/editctrl/slbodychangeaction.h"
#include "script/editctrl/slscriptview.h"
#include "script/sltextparser.h"

#include <algorithm>

namespace {

constexpr int kMaxDeclarationLine = 1024;
constexpr std::u16string_view kProcedureLineBreak = u"\r\n";

bool isLeavingKey(std::uint16_t key) {
  switch (key) {
    case pvvk::kPrior: case pvvk::kNext: case pvvk::kEnd: case pvvk::kHome: case pvvk::kUp: case pvvk::kDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

CSLScriptViewEdit::CSLScriptViewEdit(ISRTextBlockView& window, CSLScriptView& view, int controlId)
    : CSRScriptEditCtrl(window, controlId), m_view(view) {
  SetMenuId(kMenuId);
}

SLShownProcedure CSLScriptViewEdit::FindProcedureAt(int start, int end) {
  SLShownProcedure shown;
  shown.procedure = m_view.ShownProcedureAt(start, end, shown.object, shown.start);
  return shown;
}

// The view's lookup by name gives no object, so that comes from a second lookup at the start
// position, which belongs to the procedure beginning there.
SLShownProcedure CSLScriptViewEdit::FindProcedure(std::u16string_view object, std::u16string_view procedure) {
  SLShownProcedure shown;
  shown.procedure = m_view.FindShownProcedure(object, procedure, shown.start);
  if (shown.procedure) shown.object = FindProcedureAt(shown.start, shown.start).object;
  return shown;
}

SLShownProcedure CSLScriptViewEdit::ProcedureAtSelection() {
  int a = 0;
  int b = 0;
  GetSel(a, b, true);
  return FindProcedureAt(a, a);
}

int CSLScriptViewEdit::FirstLineOf(const SLShownProcedure& shown) const { return LineFromChar(shown.start); }

int CSLScriptViewEdit::GetLineFlags(int line) const {
  auto& self = const_cast<CSLScriptViewEdit&>(*this);
  const int pos = LineIndex(line);
  const SLShownProcedure shown = self.FindProcedureAt(pos, pos);
  if (!shown) return 0;
  const int relative = line - FirstLineOf(shown);
  for (const SLLINEFLAGS& record : shown.procedure->lineFlags)
    if (record.line == relative) return record.flags;
  return 0;
}

int CSLScriptViewEdit::Notify(const SLShownProcedure& shown, const SLLINEFLAGS& record, bool set) {
  SLLineFlagNotice notice;
  notice.object = shown.object->objectName;
  notice.procedure = shown.procedure->eventName;
  notice.line = record.line;
  notice.offset = record.offset;
  notice.moduleStart = m_view.ModuleOffsetOf(*shown.procedure);
  notice.set = set;
  return m_view.NotifyLineFlag(notice);
}

// A negative line means the one with the caret. Records count line and offset from the procedure's
// start and exist only while a flag is set: the first set or toggle adds one, and it is erased
// when its flags reach 0.
void CSLScriptViewEdit::ModifyLineFlags(int line, int bits, FlagOperation operation) {
  if (line < 0) line = LineFromChar(TextBlock().Active());
  if (line >= GetLineCount()) return;
  const int pos = LineIndex(line);
  const SLShownProcedure shown = FindProcedureAt(pos, pos);
  if (!shown) return;
  // The procedure's last line, the empty one after its end line, takes no flag.
  if (operation != kClearFlags && pos >= shown.start + shown.procedure->TextLength() - 2) return;
  std::vector<SLLINEFLAGS>& records = shown.procedure->lineFlags;
  const int relative = line - FirstLineOf(shown);
  auto it = std::find_if(records.begin(), records.end(), [&](const SLLINEFLAGS& r) { return r.line == relative; });
  if (it == records.end()) {
    if (operation == kClearFlags || bits == 0) return;
    records.push_back({relative, pos - shown.start, 0});
    it = records.end() - 1;
  }
  switch (operation) {
    case kClearFlags: it->flags &= ~bits; break;
    case kSetFlags: it->flags |= bits; break;
    case kToggleFlags: it->flags ^= bits; break;
  }
  // Has to come before the erase, which may remove the record that the notice reads.
  if (bits & kBreakpoint) Notify(shown, *it, (it->flags & kBreakpoint) != 0);
  std::erase_if(records, [](const SLLINEFLAGS& r) { return r.flags == 0; });
  RepaintMargin();
}

void CSLScriptViewEdit::ClearLineFlags(int bits) {
  for (int pos = 0;;) {
    const SLShownProcedure shown = FindProcedureAt(pos, pos);
    // A length of 0 would leave pos where it is, and the loop would not end.
    if (!shown || shown.procedure->TextLength() == 0) break;
    std::vector<SLLINEFLAGS>& records = shown.procedure->lineFlags;
    for (SLLINEFLAGS& record : records) {
      if (bits & kBreakpoint) Notify(shown, record, false);
      record.flags &= ~bits;
    }
    std::erase_if(records, [](const SLLINEFLAGS& r) { return r.flags == 0; });
    pos = shown.start + shown.procedure->TextLength();
  }
  RepaintMargin();
}

// Runs after the text has changed, so line numbers are read from the new text. In a procedure at
// 100, a record with offset 40 is at 140: inserting 5 characters at 120 moves it to 145, and
// removing 110 to 120 moves it to 130. Removing just the line break before it, 138 to 140, keeps
// it and puts it on the joined line.
void CSLScriptViewEdit::MoveLineFlags(const SLShownProcedure& shown, bool removed, int start, int end) {
  const int length = end - start;
  const int firstLine = FirstLineOf(shown);
  std::vector<SLLINEFLAGS>& records = shown.procedure->lineFlags;
  bool lineChanged = false;
  for (auto it = records.begin(); it != records.end();) {
    int position = it->offset + shown.start;
    if (removed) {
      // A record strictly inside the removed text goes without a word.
      if (start < position - 1 && position < end) {
        it = records.erase(it);
        continue;
      }
      if (position > start) position = std::max(position - length, start);
    } else if (position >= start) {
      position += length;
    }
    const int line = LineFromChar(position);
    lineChanged = lineChanged || line - firstLine != it->line;
    it->line = line - firstLine;
    it->offset = LineIndex(line) - shown.start;
    ++it;
  }
  if (lineChanged) {
    // Joined lines can leave several records for one line. The first takes over the flags of the
    // others, so 1 and 2 become 3. Counting j down keeps the indexes still to be visited right
    // after an erase.
    for (std::size_t i = 0; i < records.size(); ++i)
      for (std::size_t j = records.size(); j-- > i + 1;)
        if (records[j].line == records[i].line) {
          records[i].flags |= records[j].flags;
          records.erase(records.begin() + static_cast<std::ptrdiff_t>(j));
        }
  }
  if (length > 1 || lineChanged) RepaintMargin();
}

void CSLScriptViewEdit::OnTextChanged(bool removed, int start, int end) {
  // The procedure is found with the lengths from before the change.
  const SLShownProcedure shown = IsBulk() ? SLShownProcedure{} : FindProcedureAt(start, end);
  CSRScriptEditCtrl::OnTextChanged(removed, start, end);
  if (shown && start != end) MoveLineFlags(shown, removed, start, end);
}

// A minimum of -1 lifts the limit while a body is being put back.
CHARRANGE CSLScriptViewEdit::GetEditableRange(int changeStart, int changeEnd) {
  if (m_bReplacing) return {-1, 0};
  return CSRScriptEditCtrl::GetEditableRange(changeStart, changeEnd);
}

void CSLScriptViewEdit::GetMembers(const SLMemberExpression& context, std::vector<SLMEMBERITEM>& items, int kind) {
  m_view.ListMembers(context.object, items, kind);
}

std::u16string CSLScriptViewEdit::GetQuickInfo(const SLMemberExpression& context) {
  std::u16string text = m_view.GetQuickInfo(context.object, context.member);
  return text.empty() ? CSRScriptEditCtrl::GetQuickInfo(context) : text;
}

bool CSLScriptViewEdit::GetTextAttributes(std::u16string_view text, std::vector<std::uint16_t>& words) {
  if (text.empty()) return false;
  if (!m_view.GetEngineTextAttributes(text, words)) return CSRScriptEditCtrl::GetTextAttributes(text, words);
  // The words the engine left plain get the formatter's classes.
  if (Formatter()) Formatter()->ColorizeWords(text, std::span<PVUInt16>(words.data(), words.size()));
  return true;
}

void CSLScriptViewEdit::RecordUndoStep(int start, int end, int kind) {
  // A body put back by a step is no step of its own.
  if (m_bReplacing) return;
  const SLShownProcedure shown = FindProcedureAt(start, end);
  // Outside every procedure the whole text is the step.
  if (!shown) return CSRScriptEditCtrl::RecordUndoStep(start, end, kind);
  // The step holds names and not offsets, since later edits or another display mode move the text.
  UndoList().Add(std::make_unique<CSLBodyChangeAction>(*this, shown.object->objectName, shown.procedure->eventName),
                 true);
}

// The body comes without its final line break and the selection relative to the procedure's start,
// as ReplaceProcedureBody takes them back. With start 100, declaration 20 and body 15, the text is
// 120 to 133, and a caret at 125 becomes 25.
bool CSLScriptViewEdit::GetProcedureBodyText(std::u16string_view object, std::u16string_view procedure,
                                             std::u16string& body, int& selStart, int& selEnd) {
  const SLShownProcedure shown = FindProcedure(object, procedure);
  if (!shown) return false;
  const int bodyStart = shown.start + shown.procedure->declarationLength;
  body = TextRange(bodyStart, bodyStart + std::max(0, shown.procedure->bodyLength - 2));
  GetSel(selStart, selEnd, true);
  selStart -= shown.start;
  selEnd -= shown.start;
  return true;
}

bool CSLScriptViewEdit::ReplaceProcedureBody(std::u16string_view object, std::u16string_view procedure,
                                             int selStart, int selEnd, std::u16string_view body) {
  // Turns off undo recording and the edit limit during the replacement, so each way out has to
  // reset it.
  m_bReplacing = true;
  SuspendRedraw();
  const SLShownProcedure shown = FindProcedure(object, procedure);
  if (!shown) {
    m_bReplacing = false;
    ResumeRedraw();
    return false;
  }
  const int bodyStart = shown.start + shown.procedure->declarationLength;
  // The replacement below stops 2 characters before the body's end to keep the final break, so a
  // body too short to have one gets it first. The insertion also raises bodyLength, from 0 to 2
  // for an empty body, before it is read again.
  if (shown.procedure->bodyLength < 2) {
    SetSel(bodyStart, bodyStart);
    ReplaceSel(kProcedureLineBreak, false);
  }
  SetSel(bodyStart, bodyStart + shown.procedure->bodyLength - 2);
  ReplaceSel(body, false);
  m_bReplacing = false;
  int caret = 0;
  GetSel(caret, caret);
  // Scrolling with the caret where the replacement left it brings the change into view; the wanted
  // selection is set afterwards.
  SetSel(caret, caret);
  ScrollCaret();
  SetSel(selStart + shown.start, selEnd + shown.start);
  ResumeRedraw();
  return true;
}

bool CSLScriptViewEdit::EnsureProcedureShown(const std::u16string& object, const std::u16string& procedure) {
  if (FindProcedure(object, procedure)) return true;
  return m_view.ShowProcedure(&object, &procedure, true) && FindProcedure(object, procedure);
}

// Runs the caret move, then checks the procedure the caret was in if it is no longer there; ending
// outside the procedures counts as leaving. The names are copied first because the move runs other
// code. The caret has already moved, so the result of the check is not used.
template <class Move>
void CSLScriptViewEdit::CheckWhenLeaving(Move move) {
  const SLShownProcedure before = ProcedureAtSelection();
  const std::u16string object = before ? before.object->objectName : std::u16string();
  const std::u16string procedure = before ? before.procedure->eventName : std::u16string();
  move();
  const SLShownProcedure after = ProcedureAtSelection();
  if (before && after.procedure != before.procedure) m_view.CheckProcedure(object, procedure);
}

void CSLScriptViewEdit::OnKeyDown(std::uint16_t key, bool shift, bool ctrl) {
  if (!isLeavingKey(key)) return CSRScriptEditCtrl::OnKeyDown(key, shift, ctrl);
  CheckWhenLeaving([&] { CSRScriptEditCtrl::OnKeyDown(key, shift, ctrl); });
}

void CSLScriptViewEdit::OnLButtonDown(SRPoint client, bool shift) {
  CheckWhenLeaving([&] { CSRScriptEditCtrl::OnLButtonDown(client, shift); });
}

void CSLScriptViewEdit::OnChar(char16_t ch, bool shift, bool ctrl) {
  if (ch == u'\r' && m_view.TextParser() && m_bDetectDeclarations && TypeDeclarationLine()) return;
  CSRScriptEditCtrl::OnChar(ch, shift, ctrl);
}

// Returns false with nothing changed when the line is blank or does not parse, and OnChar then
// handles Enter as usual. On true the key is used up.
bool CSLScriptViewEdit::TypeDeclarationLine() {
  int caret = 0;
  int end = 0;
  GetSel(caret, end, true);
  const int lineStart = LineIndex(LineFromChar(caret));
  const int lineEnd = lineStart + std::min(LineLength(lineStart), kMaxDeclarationLine);
  const std::u16string line = TextRange(lineStart, lineEnd);
  const std::size_t first = line.find_first_not_of(u" \t");
  if (first == std::u16string::npos) return false;
  const std::u16string typed = line.substr(first);
  std::u16string object;
  std::u16string procedure;
  bool isFunction = false;
  const CSLTextParser& parser = *m_view.TextParser();
  if (!parser.ParseDeclaration(typed, object, procedure, isFunction)) return false;

  // The typed line goes, with the line break before it.
  int removeStart = std::max(0, lineStart - 2);
  int removeEnd = lineEnd;
  const CHARRANGE range = GetEditableRange(removeStart, removeEnd);
  // Keeps the removal inside the body and spares its final break. With a range of 120 to 160, a
  // line at 130 to 145 is removed from 128 on, but one starting at 120 only from 120, as the break
  // before it ends the declaration. A range of {0, 0} gives an end of -2, so nothing is removed.
  if (range.cpMin >= 0) {
    removeStart = std::max(removeStart, static_cast<int>(range.cpMin));
    removeEnd = std::min(removeEnd, static_cast<int>(range.cpMax) - 2);
  }
  if (removeEnd > removeStart) {
    SetSel(removeStart, removeEnd);
    ReplaceSel(u"", true);
  }
  if (object.empty()) object = CSLScriptText::GeneralObjectName();
  // Comes after the removal, because it shows the new procedure and the positions above may not
  // hold any more.
  m_view.AddTypedProcedure(object, procedure, typed + std::u16string(kProcedureLineBreak),
                           parser.GetEndStatement(isFunction));
  return true;
}

// Works only while the view's shown procedure name is empty. A procedure that starts at or before
// the first visible character gets no line; the first procedure of an object gets a second one,
// further up or down by the other gap.
std::vector<int> CSLScriptViewEdit::SeparatorTops(int clientHeight) {
  std::vector<int> tops;
  if (!m_bSeparators || !m_view.ShownProcedure().empty()) return tops;
  const int first = LineIndex(GetFirstVisibleLine());
  const SLOBJECTCODEINFO* lastObject = nullptr;
  for (int pos = 0;;) {
    const SLShownProcedure shown = FindProcedureAt(pos, pos);
    if (!shown || shown.procedure->TextLength() == 0) break;
    const bool firstOfObject = shown.object != lastObject;
    // Updated for procedures above the visible part too, or the first visible one would be taken
    // for the first of its object.
    lastObject = shown.object;
    if (shown.start > first) {
      const int top = PosFromChar(shown.start).y;
      if (top > clientHeight) break;
      tops.push_back(top - kSeparatorGap);
      if (firstOfObject) tops.push_back(top - kObjectSeparatorGap);
    }
    pos = shown.start + shown.procedure->TextLength();
  }
  return tops;
}
