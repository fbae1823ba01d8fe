/*
 * Supplies the text matching for the document walk with one regular expression, regExp_. Options
 * and syntax flags are put into it before a pattern is compiled, and all four kinds of pattern go
 * through CompileTextPattern. During a find the base class calls SearchRange for a piece of text,
 * and the offsets found there are turned back into container offsets. The captures of the last
 * search then serve ExpandReplacement, so no other search with regExp_ should come between the
 * two.
 */
#include "commands/find/pvmatchwalker.h"

#include "base/memory/pvheap.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvcontentnode.h"

PVMatchWalker::PVMatchWalker(PVDocument& document) : PVMatchSpan(document) {
  regExp_.multiLine = true;
  regExp_.whitespaceRuns = true;
}

void PVMatchWalker::SetPatterns(bool on) {
  regExp_.fullSyntax = on;
  regExp_.escapeSyntax = on;
}

void PVMatchWalker::ApplyOptions() {
  regExp_.ignoreCase = !caseSensitive;
  regExp_.backward = false;  // the walk itself goes backward
  regExp_.wordClasses = wordClasses_;
}

const PVWChar* PVMatchWalker::GetErrorText() const {
  // The expression's own error comes before one from the markup pattern. GetErrorPosition makes
  // the same choice, so that text and position belong together.
  const PVWChar* own = regExp_.GetErrorText();
  return own ? own : PVMatchSpan::GetErrorText();
}

PVInt32 PVMatchWalker::GetErrorPosition() const {
  return regExp_.GetErrorText() ? regExp_.GetErrorPosition() : PVMatchSpan::GetErrorPosition();
}

std::u16string PVMatchWalker::ExpandReplacement(const std::u16string& templateText) {
  const PVWChar* expanded = regExp_.Expand(templateText.c_str(), true);
  // Expand answers the pointer it was given when there is nothing to replace. Any other result is
  // a heap buffer that must be copied and then freed here.
  if (expanded == templateText.c_str()) return templateText;
  std::u16string result = expanded;
  pvFree(const_cast<PVWChar*>(expanded));
  return result;
}

bool PVMatchWalker::CompileTextPattern(const PVWChar* text) {
  ApplyOptions();
  return regExp_.Compile(text, 1) != 0;
}

void PVMatchWalker::SetLiteralFromSpan(const PVSpan& span) {
  const PVNode* container = span.GetContainer();
  if (!container || !container->HasText() || span.GetEnd() < span.GetStart()) return;
  const PVWChar* text = static_cast<const PVContentNode*>(container)->GetText();
  const std::u16string literal(text + span.GetStart(), span.GetEnd() - span.GetStart());
  ApplyOptions();
  const bool full = regExp_.fullSyntax;
  const bool escape = regExp_.escapeSyntax;
  SetPatterns(false);
  regExp_.Compile(literal.c_str(), 1);
  // The flags are put back without compiling again, so the literal stays in force while IsPatterns
  // answers as before.
  regExp_.fullSyntax = full;
  regExp_.escapeSyntax = escape;
}

bool PVMatchWalker::MatchesWholeText(const std::u16string& text) {
  PVInt32 start = 0;
  // The match must cover the whole text and also be as long as the span is now: a match of 0..5
  // holds only for a span 5 wide.
  PVInt32 end = 0;
  return regExp_.Search(text.c_str(), &start, &end, true, true) && start == 0 &&
         end == PVInt32(text.size()) && PVUInt32(end) == GetEnd() - GetStart();
}

// The range's start counts as a line start where the text between two
// children begins (and anywhere in a document without a document type); its
// end always counts as a line end. The text is searched where it lies.
bool PVMatchWalker::SearchRange(PVNode& container, PVUInt32 segmentStart, PVUInt32 from,
                                PVUInt32 to, PVUInt32, PVUInt32& start, PVUInt32& end) {
  const PVWChar* text = static_cast<const PVContentNode&>(container).GetText();
  if (!text) return false;
  // With a segment from 10 and a search from 14 to 30, the base is 10, the length 20 and the
  // starting offset 4, so a match at 6..9 becomes 16..19. Without a document type the base is 14
  // and the starting offset 0.
  const PVUInt32 base = document_.GetDocType() ? segmentStart : from;
  PVInt32 matchStart = 0;
  PVInt32 matchEnd = 0;
  if (!regExp_.SearchBounded(text + base, PVInt32(to - base), PVInt32(from - base), &matchStart,
                             &matchEnd, true, true)) {
    return false;
  }
  start = base + PVUInt32(matchStart);
  end = base + PVUInt32(matchEnd);
  return true;
}
