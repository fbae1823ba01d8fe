/*
 * Compiles a find text into markup patterns and a text expression, then tests the current extent
 * against them. second_ holds the snippet that leads the text, or the element or entity sought,
 * while first_ chains the constraint with a sought tag. Parsing appends to first_, so
 * SetConstraint has to come before the compile call for the constraint to be the outer item. The
 * compile calls leave seeksEntity_ and textOffset_ behind, which steer searching, matching and
 * error positions.
 */
#include "commands/find/pvfindspec.h"

#include "base/memory/pvheap.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvnode.h"

PVFindSpec::PVFindSpec(PVDocument& document) : PVMatchWalker(document), second_(document) {}

// Runs before a parse, because the parser hands both options to the items while it builds them.
void PVFindSpec::PrepareSnippetParse(PVMarkupPattern& pattern) {
  pattern.SetPatterns(IsPatterns());
  pattern.SetCaseSensitive(caseSensitive);
}

PVInt32 PVFindSpec::SetConstraint(const PVWChar* text) {
  PrepareSnippetParse(first_);
  PVInt32 nextGroup = 1;
  const PVInt32 parsed = first_.ParseLeadingSnippet(text, true, false, nextGroup);
  if (parsed > 0) constraintText_ = text;
  return parsed;
}

// Groups run through the whole find text: the snippet's attribute-value
// patterns first, then the text after it.
bool PVFindSpec::CompileTextPattern(const PVWChar* text) {
  seeksEntity_ = false;
  entitySought_ = -1;
  PrepareSnippetParse(second_);
  PVInt32 nextGroup = 1;
  textOffset_ = second_.ParseLeadingSnippet(text, false, true, nextGroup);
  if (textOffset_ < 0) return false;
  if (textOffset_ > 0) {
    // A positive offset means the parse has just appended an item, so the head exists and belongs
    // to this text.
    const PVMarkupPatternItem& snippet = *second_.GetHead();
    if (snippet.IsEntity()) {
      seeksEntity_ = true;
      entitySought_ = snippet.GetEntityId();
    } else {
      PrepareSnippetParse(first_);
      // The second parse puts the tag into the walker's chain. It restarts nextGroup at 1, so both
      // copies number their groups alike.
      if (first_.ParseLeadingSnippet(text, false, true, nextGroup) < 0) return false;
    }
  }
  const PVWChar* rest = text + textOffset_;
  // "<para>" alone leaves an empty rest and seeks markup only; "<para>abc" has offset 6 and
  // compiles "abc".
  markupOnly_ = *rest == 0 && !seeksEntity_;
  ApplyOptions();
  return regExp_.Compile(rest, nextGroup) != 0;
}

bool PVFindSpec::CompileRegExpPattern(const PVWChar* text) {
  seeksEntity_ = false;
  textOffset_ = 0;
  return PVMatchWalker::CompileTextPattern(text);
}

bool PVFindSpec::CompileElementPattern(const PVWChar* text) {
  seeksEntity_ = false;
  textOffset_ = 0;
  PrepareSnippetParse(second_);
  PrepareSnippetParse(first_);
  PVInt32 nextGroup = 1;
  // Below 1 also turns away 0, the answer for a document without a document type.
  if (second_.ParseElementSnippet(text, false, nextGroup) < 1) return false;
  if (first_.ParseElementSnippet(text, false, nextGroup) < 1) return false;
  markupOnly_ = true;
  return true;
}

bool PVFindSpec::CompileEntityPattern(const PVWChar* text) {
  textOffset_ = 0;
  PrepareSnippetParse(second_);
  PVInt32 nextGroup = 1;
  if (second_.ParseEntitySnippet(text, nextGroup) < 1) return false;
  seeksEntity_ = true;
  entitySought_ = second_.GetHead()->GetEntityId();
  markupOnly_ = false;
  return true;
}

const PVWChar* PVFindSpec::GetErrorText() const {
  const PVWChar* own = second_.GetErrorText();
  return own ? own : PVMatchWalker::GetErrorText();
}

PVInt32 PVFindSpec::GetErrorPosition() const {
  if (second_.GetErrorText()) return second_.GetErrorPosition();
  const PVInt32 position = PVMatchWalker::GetErrorPosition();
  // The expression was compiled from the text after the snippet: position 2 behind a six-character
  // "<para>" is 8 in the find text.
  return position < 0 ? position : position + std::max<PVInt32>(textOffset_, 0);
}

// ---- Entities ----

bool PVFindSpec::SelectEntityAt(const PVNode& container, PVUInt32 from, PVUInt32 rangeEnd,
                                PVUInt32& start, PVUInt32& end) const {
  // Looks at one child, the first at or after from; another kind of node there ends the test
  // instead of being skipped.
  const PVNode* child = container.FirstChildAtOrAfter(from);
  if (!child || child->GetAnchor() >= rangeEnd || child->GetKind() != kKindEntityRef) return false;
  if (entitySought_ < 0 || static_cast<const PVEntityRefNode*>(child)->GetEntityId() != entitySought_) {
    return false;
  }
  start = child->GetAnchor();
  // A reference takes one position in its container's text, so an anchor at 7 gives the extent 7
  // to 8.
  end = start + 1;
  return true;
}

bool PVFindSpec::SearchRange(PVNode& container, PVUInt32 segmentStart, PVUInt32 from, PVUInt32 to,
                             PVUInt32 rangeEnd, PVUInt32& start, PVUInt32& end) {
  if (seeksEntity_) return SelectEntityAt(container, from, rangeEnd, start, end);
  return PVMatchWalker::SearchRange(container, segmentStart, from, to, rangeEnd, start, end);
}

bool PVFindSpec::MatchesWholeText(const std::u16string& text) {
  if (!seeksEntity_) return PVMatchWalker::MatchesWholeText(text);
  PVUInt32 start = 0;
  PVUInt32 end = 0;
  const PVNode* container = GetContainer();
  return container && SelectEntityAt(*container, GetStart(), GetEnd(), start, end) &&
         start == GetStart() && end == GetEnd();
}

// ---- The current extent ----

bool PVFindSpec::IsInsideConstraint() const {
  // The head is the item added last: after a compile with a leading tag it is that tag, not the
  // constraint.
  const PVMarkupPatternItem* head = first_.GetHead();
  if (!head) return false;
  for (const PVNode* node = GetContainer(); node; node = node->GetParent()) {
    if (head->NameMatches(*node)) return true;
  }
  return false;
}

// An element sought alone matches wherever the extent lies inside it.
bool PVFindSpec::IsCurrentMatch() {
  if (HasLeadingTag() || markupOnly_) return IsInsideConstraint();
  return MatchesSelection();
}

bool PVFindSpec::MatchesSelection() {
  if (first_.HasItems() && !IsInsideConstraint()) return false;
  const PVNode* container = GetContainer();
  if (!container || !container->HasText()) return false;
  return MatchesWholeText(CopyMatchText());
}

std::u16string PVFindSpec::CopyMatchText() const {
  const PVNode* container = GetContainer();
  // An end before the start must stop here, as the unsigned length below would wrap around.
  if (!container || !container->HasText() || GetEnd() < GetStart()) return {};
  const PVWChar* text = static_cast<const PVContentNode*>(container)->GetText();
  return std::u16string(text + GetStart(), GetEnd() - GetStart());
}

// The match fills group 0, the attribute values of the element it lies in
// their groups, and the text pattern its own.
std::u16string PVFindSpec::ExpandReplacement(const std::u16string& templateText) {
  if (!IsPatterns()) return templateText;
  const std::u16string match = CopyMatchText();
  PVWChar* withMatch = pvExpandTemplateWithText(templateText.c_str(), match.c_str());
  // The expansion is copied before it is freed; null leaves the template as it was.
  std::u16string stage = withMatch ? withMatch : templateText;
  pvFree(withMatch);
  if (first_.HasItems()) stage = first_.ExpandAttributeGroups(stage);
  return PVMatchWalker::ExpandReplacement(stage);
}
