/*
 * Puts one text before the selection and another behind it, leaving what lies between in place.
 * Perform inserts the start text, derives from its size the shifted selection after_ and the outer
 * range wrap_, and then inserts the end text. Undo deletes both texts by these ranges and Redo
 * inserts them again at the same places, so Perform has to run before either. The tag variant
 * formats its tags first, the link variant builds the two texts from a target and a frame, and
 * GetScriptText gives the statement for a command.
 */
#include "sourceview/operations/pvsourcewrapoperation.h"

#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "base/memory/pvheap.h"
#include "engine/operations/pvnewnodes.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/buffer/srceditlineends.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditindent.h"
#include "sourceview/operations/pvsourceeditfailure.h"

#include <array>
#include <utility>

namespace {

// GetScriptText picks the form of its statement by these groups of command numbers; a number that
// matches none of its cases is left to the base class.
constexpr std::array<PVInt32, 4> kElementCommands{209, 215, 417, 20304};
constexpr std::array<PVInt32, 3> kFontValueCommands{363, 364, 20415};
constexpr std::array<PVInt32, 7> kFontToggleCommands{20403, 20406, 20409, 20411, 20413, 20414, 20416};
constexpr PVInt32 kInsertForm = 20506;
constexpr PVInt32 kInsertCaption = 20702;

template <std::size_t N>
bool isOneOf(const std::array<PVInt32, N>& ids, PVInt32 id) {
  for (const PVInt32 each : ids)
    if (each == id) return true;
  return false;
}

// An attribute value between double quotes: the quote, the ampersand and
// the less-than sign as references, so that no value changes the markup.
std::u16string escapedAttributeValue(std::u16string_view value) {
  std::u16string escaped;
  // A single pass keeps the ampersands of the added references from being escaped again. An
  // ampersand in the value is escaped even where it already begins a reference.
  for (const char16_t c : value) {
    switch (c) {
      case u'"': escaped += u"&quot;"; break;
      case u'&': escaped += u"&amp;"; break;
      case u'<': escaped += u"&lt;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// A literal of the macro language, quoted.
std::u16string scriptLiteral(const std::u16string& text) {
  // The literal has to be released with pvFree, so it is copied into a string first.
  PVWChar* literal = pvScriptStringLiteral(text.c_str(), true);
  std::u16string result(literal);
  pvFree(literal);
  return result;
}

}  // namespace

PVSourceWrapOperation::PVSourceWrapOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                             SrcEditBuffer* buffer)
    : PVSourceOperation(commandId, target, window, buffer) {
  keptInHistory = true;
}

void PVSourceWrapOperation::SetArguments(std::optional<std::u16string> first, std::optional<std::u16string> second) {
  firstArgument_ = std::move(first);
  secondArgument_ = std::move(second);
}

bool PVSourceWrapOperation::InsertTextAt(const std::optional<std::u16string>& text, PVInt32 line, PVInt32 column,
                                         PVInt32& breaks, PVInt32& offset) {
  // Zero means nothing moved, so callers can add both numbers without asking whether a missing or
  // empty text was inserted.
  breaks = offset = 0;
  if (!text || text->empty()) return false;
  SrcEditCore& window = Window();
  window.SetSelection({line, column, line, column});
  if (const int result = window.InsertText(*text)) pvThrowFailure(new PVSourceEditFailure(result));
  PVInt32 lastLength = 0;
  pvFirstLineLength(text->c_str(), &breaks, nullptr, &lastLength);
  // The offset is a change of column, not a column. A text whose last line has 3 characters,
  // inserted at column 10 after a break, gives 3 - 10 = -7, and the caller's 10 - 7 is column 3 on
  // the new line.
  offset = breaks > 0 ? lastLength - column : PVInt32(text->size());
  return true;
}

void PVSourceWrapOperation::Perform() {
  const SrcEditRange& s = CapturedSelection();
  PVInt32 b1 = 0, o1 = 0, b2 = 0, o2 = 0;
  // The start text goes in first, and the place of the end text is then computed from how far it
  // pushed the selection.
  InsertTextAt(start_, s.startLine, s.startOffset, b1, o1);
  wrap_.startLine = s.startLine, wrap_.startOffset = s.startOffset;
  after_.startLine = s.startLine + b1, after_.startOffset = s.startOffset + o1;
  after_.endLine = s.endLine + b1;
  // The end's column shifts only when it shares the start's line. For columns 3 to 8 of one line,
  // a start text of 3 characters without a break gives 6 to 11, and an end text of 4 then brings
  // wrap_ to column 15. An end on a later line keeps its column and moves just by the added
  // breaks.
  after_.endOffset = s.endLine == s.startLine ? s.endOffset + o1 : s.endOffset;
  try {
    InsertTextAt(end_, after_.endLine, after_.endOffset, b2, o2);
  } catch (...) {
    // A refused end text takes the start text back: nothing is recorded.
    Window().SetSelection({wrap_.startLine, wrap_.startOffset, after_.startLine, after_.startOffset});
    Window().DeleteSelection();
    Window().SetSelection(s);
    throw;
  }
  wrap_.endLine = after_.endLine + b2, wrap_.endOffset = after_.endOffset + o2;
  Window().SetSelection(after_);
}

void PVSourceWrapOperation::Remove() {
  SrcEditCore& window = Window();
  // The end text is deleted first, because removing the start text would shift the positions
  // stored for the end.
  window.SetSelection({after_.endLine, after_.endOffset, wrap_.endLine, wrap_.endOffset});
  window.DeleteSelection();
  window.SetSelection({wrap_.startLine, wrap_.startOffset, after_.startLine, after_.startOffset});
  window.DeleteSelection();
  window.SetSelection(CapturedSelection());
}

void PVSourceWrapOperation::Reapply() {
  PVInt32 breaks = 0, offset = 0;
  // The counts are not used: after_ and wrap_ still hold from Perform, as the same texts return to
  // the same places. This needs the text to stand as it did before Perform.
  InsertTextAt(start_, CapturedSelection().startLine, CapturedSelection().startOffset, breaks, offset);
  InsertTextAt(end_, after_.endLine, after_.endOffset, breaks, offset);
  Window().SetSelection(after_);
}

void PVSourceWrapOperation::Do() {
  InRedrawBracket([this] { Perform(); });
  PVOperation::Do();
}

void PVSourceWrapOperation::Undo() {
  InRedrawBracket([this] { Remove(); });
  PVOperation::Undo();
}

void PVSourceWrapOperation::Redo() {
  InRedrawBracket([this] { Reapply(); });
  PVOperation::Redo();
}

PVWChar* PVSourceWrapOperation::GetScriptText() {
  const PVInt32 id = GetCommandId();
  // An element command without a name skips this case and ends in the base class's statement.
  if (isOneOf(kElementCommands, id) && elementName_)
    return pvScriptCallWithString(GetCommandName(), elementName_->c_str(), true);
  if (isOneOf(kFontValueCommands, id))
    return pvAssignmentStatement(id, scriptLiteral(secondArgument_.value_or(u"")).c_str(), nullptr);
  if (isOneOf(kFontToggleCommands, id)) return pvAssignmentStatement(id, u"3", u"pvToggle");
  if (id == kInsertForm) return pvScriptCallStatement(GetCommandName(), u"0", false, u"pvForm");
  // Unlike the element commands, this one still gives a call without a name, with a null argument.
  if (id == kInsertCaption)
    return pvScriptCallWithString(GetCommandName(), elementName_ ? elementName_->c_str() : nullptr, true);
  return PVOperation::GetScriptText();
}

PVSourceTagWrapOperation::PVSourceTagWrapOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                                   SrcEditBuffer* buffer, PVSourceFormatter formatter)
    : PVSourceWrapOperation(commandId, target, window, buffer), formatter_(std::move(formatter)) {}

void PVSourceTagWrapOperation::Perform() {
  const SrcEditRange& s = CapturedSelection();
  // Both tags are formatted at the indentation of the selection's start, even when the selection
  // ends on another line.
  const PVInt32 indent = srcEditGetIndentWidth(&Buffer(), s.startLine, s.startOffset);
  const auto formatted = [&](const std::optional<std::u16string>& tag) -> std::optional<std::u16string> {
    // A missing tag stays missing and never reaches the formatter, so nothing is inserted on that
    // side.
    if (!tag) return std::nullopt;
    return formatter_ ? formatter_(*tag, indent) : *tag;
  };
  // The base receives the formatted texts, and Redo inserts them through Reapply without
  // formatting a second time.
  PVSourceWrapOperation::SetStartText(formatted(startTag_));
  PVSourceWrapOperation::SetEndText(formatted(endTag_));
  // The raw tags are used up here, which is enough because Undo and Redo do not come back to this
  // method.
  startTag_.reset();
  endTag_.reset();
  PVSourceWrapOperation::Perform();
}

void PVSourceLinkOperation::SetScriptArguments(const std::optional<std::u16string>& target,
                                               const std::optional<std::u16string>& frame) {
  // A missing value becomes an empty literal, so the statement keeps two arguments and the frame
  // stays in second place.
  scriptArguments_ = scriptLiteral(target.value_or(u"")) + u", " + scriptLiteral(frame.value_or(u""));
}

void PVSourceLinkOperation::SetLink(const std::optional<std::u16string>& target,
                                    const std::optional<std::u16string>& frame) {
  // The statement takes the plain values, quoted as script literals; the references for markup are
  // made just for the attributes below.
  SetScriptArguments(target, frame);
  std::u16string start = u"<A";
  // No target leaves the attribute out, while an empty one writes it with an empty value; the
  // frame is treated alike.
  if (target) start += u" HREF=\"" + escapedAttributeValue(*target) + u"\"";
  if (frame) start += u" TARGET=\"" + escapedAttributeValue(*frame) + u"\"";
  start += u">";
  SetStartText(start);
  SetEndText(std::u16string(u"</A>"));
}

PVWChar* PVSourceLinkOperation::GetScriptText() {
  // Until SetScriptArguments or SetLink has run there are no arguments, and null is returned in
  // place of a statement.
  if (!scriptArguments_) return nullptr;
  return pvScriptCallStatement(GetCommandName(), scriptArguments_->c_str(), false, nullptr);
}
