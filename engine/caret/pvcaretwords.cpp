// Word-wise caret moves and extensions. Words are found in the runs of text
// between a node's children, with the engine's character classes; a run
// never continues into a child, so a word ends at every tag.
#include "engine/caret/pvcaretpos.h"

#include "base/encoding/pvcharclasses.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"

#include <optional>
#include <string>

namespace {

// Text between two children (or a child and an end) of one node.
struct TextRun {
  PVNode* node = nullptr;
  PVUInt32 start = 0;
  PVUInt32 end = 0;
};

const PVCharClasses& charClasses() { return pvProgramWordClasses(); }

std::u16string runText(const TextRun& run) {
  // The cast holds because nextRun and prevRun make a run only in a node that has text.
  const PVWChar* text = static_cast<const PVContentNode*>(run.node)->GetText();
  return std::u16string(text + run.start, run.end - run.start);
}

bool isChildAt(const PVNode* child, PVUInt32 offset) { return child && child->GetAnchor() == offset; }

// The first run at or after (r, n) in document order; hidden nodes are
// passed over.
std::optional<TextRun> nextRun(PVNode* r, PVUInt32 n) {
  while (r) {
    if (n >= r->GetLength()) {
      if (!r->GetParent()) return std::nullopt;
      n = r->GetAnchor() + 1;
      r = r->GetParent();
      continue;
    }
    PVNode* c = r->FirstChildAtOrAfter(n);
    if (isChildAt(c, n)) {
      // A shown child is entered at its first position; a hidden one or a character reference
      // counts as one position and is stepped over.
      if (c->IsShown() && c->GetKind() != kKindCharRef) {
        r = c;
        n = 0;
      } else {
        ++n;
      }
      continue;
    }
    if (!r->HasText()) {
      ++n;
      continue;
    }
    // The run starts at n itself, even in the middle of a word, and stops before the next child:
    // with children at 4 and 9, a search from 5 gives 5 to 9.
    return TextRun{r, n, c ? c->GetAnchor() : r->GetLength()};
  }
  return std::nullopt;
}

// The last run that ends at or before (r, n) in document order.
std::optional<TextRun> prevRun(PVNode* r, PVUInt32 n) {
  while (r) {
    if (n == 0) {
      if (!r->GetParent()) return std::nullopt;
      n = r->GetAnchor();
      r = r->GetParent();
      continue;
    }
    PVNode* c = r->LastChildBefore(n);
    if (isChildAt(c, n - 1)) {
      if (c->IsShown() && c->GetKind() != kKindCharRef) {
        r = c;
        n = c->GetLength();
      } else {
        --n;
      }
      continue;
    }
    if (!r->HasText()) {
      --n;
      continue;
    }
    // The run is cut at n, so nothing after the caret is seen: with a child at 4, a search from 9
    // gives 5 to 9.
    return TextRun{r, c ? c->GetAnchor() + 1 : 0, n};
  }
  return std::nullopt;
}

// Offsets (in the node) of the first word start in the run at or after
// from, and of the end of the last word after it.
std::optional<PVUInt32> firstWordStart(const TextRun& run, PVUInt32 from, PVUInt32* runEnd = nullptr) {
  const std::u16string text = runText(run);
  const PVCharClasses& classes = charClasses();
  // The subtraction is unsigned, so from must not lie before run.start; a value past the run's end
  // just finds nothing.
  for (PVUInt32 i = from - run.start; i < text.size(); ++i) {
    if (!classes.IsWordStart(text.c_str(), text.c_str() + i)) continue;
    // The end reported is that of the run's last word, not of the word found: for "ab cd " in a
    // run starting at 10, the start is 10 and the end 15. Where no word end is found, the range
    // covers one character.
    if (runEnd) {
      *runEnd = run.start + i + 1;
      for (PVUInt32 k = PVUInt32(text.size()); k > i; --k)
        if (classes.IsWordEnd(text.c_str(), text.c_str() + k - 1)) {
          *runEnd = run.start + k;
          break;
        }
    }
    return run.start + i;
  }
  return std::nullopt;
}

std::optional<PVUInt32> lastWordStart(const TextRun& run) {
  const std::u16string text = runText(run);
  // The search is given no length, so the terminated copy is what keeps it inside the run. The
  // pointer found leads into that copy and has to become an offset before the copy goes.
  const PVWChar* found = charClasses().LastWordStart(text.c_str());
  if (!found) return std::nullopt;
  return run.start + PVUInt32(found - text.c_str());
}

}  // namespace

bool pvIsBlankText(const PVNode* node, PVUInt32 a, PVUInt32 b) {
  // Without text only an empty range counts as blank.
  if (!node->HasText()) return a >= b;
  const PVWChar* text = static_cast<const PVContentNode*>(node)->GetText();
  for (PVUInt32 i = a; i < b; ++i)
    if (text[i] != 9 && text[i] != 10 && text[i] != 13 && text[i] != 32) return false;
  return true;
}

bool PVCaretPos::ToPrevWordStart() {
  PVNode* container = GetContainer();
  if (!container) return false;
  std::optional<TextRun> run = prevRun(container, ActiveOffset());
  for (; run; run = prevRun(run->node, run->start)) {
    if (std::optional<PVUInt32> at = lastWordStart(*run)) {
      Set(*at, *at, run->node);
      return true;
    }
  }
  return false;
}

bool PVCaretPos::ToNextTextRun() {
  PVNode* container = GetContainer();
  if (!container) return false;
  PVNode* node = container;
  PVUInt32 from = ActiveOffset();
  for (std::optional<TextRun> run = nextRun(node, from); run; run = nextRun(run->node, run->end)) {
    const PVUInt32 skip = run->node == container && run->start < ActiveOffset() ? ActiveOffset() : run->start;
    PVUInt32 end = 0;
    std::optional<PVUInt32> at = firstWordStart(*run, skip, &end);
    // A run that begins at the caret counts from its next word on.
    if (at && run->node == container && *at == ActiveOffset()) at = firstWordStart(*run, skip + 1, &end);
    if (!at) continue;
    Set(*at, end, run->node);
    return true;
  }
  return false;
}

bool PVCaretPos::ToNextWordStart() {
  // ToNextTextRun selects a whole stretch of words, so it runs on a copy and only the start is
  // taken.
  PVCaretPos copy(*this);
  if (copy.ToNextTextRun()) {
    Set(copy.GetStart(), copy.GetStart(), copy.GetContainer());
    return true;
  }
  PVNode* container = GetContainer();
  if (!container) return false;
  const PVUInt32 n = ActiveOffset();
  // With no word ahead the caret still moves within its node: from 3 with the next child at 7 it
  // goes to 7, then to 8, and after the last child to the node's end, where the move fails.
  PVUInt32 target = container->GetLength();
  if (PVNode* c = container->FirstChildAtOrAfter(n)) target = n < c->GetAnchor() ? c->GetAnchor() : c->GetAnchor() + 1;
  if (target == n) return false;
  Set(target, target);
  return true;
}

void PVCaretPos::ExtendFromAnchor(PVNode* node, PVUInt32 offset, PVNode* anchorNode, PVUInt32 anchorOffset) {
  if (anchorNode) {
    // The old active end is read before Set replaces it below. It decides the side on which the
    // point leaves each node under the anchor's: out of a child at 6 it comes to 7 when at or
    // after the old end, else to 6.
    const PVNode* active = GetContainer();
    const PVUInt32 activeOffset = ActiveOffset();
    while (node && node->HasAncestor(anchorNode)) {
      const bool after = pvComparePoints(node, offset, active, activeOffset) >= 0;
      offset = node->GetAnchor() + (after ? 1 : 0);
      node = node->GetParent();
    }
    Set(anchorOffset, anchorOffset, anchorNode);
  }
  ExtendTo(node, offset, false);
}

bool PVCaretPos::ExtendToNextWord(PVNode* anchorNode, PVUInt32 anchorOffset) {
  PVNode* container = GetContainer();
  if (!container) return false;
  const PVUInt32 caret = ActiveOffset();
  PVCaretPos copy(*this);
  PVNode* node = container;
  PVUInt32 offset = 0;
  if (copy.ToNextWordStart()) {
    PVNode* found = copy.GetContainer();
    offset = copy.GetStart();
    if (found == container) {
    } else if (anchorNode && found == anchorNode) {
      offset = 0;
      node = anchorNode;
    } else if (found->HasAncestor(container)) {
      const PVNode* c = container->ChildTowards(found);
      const PVUInt32 at = c->GetAnchor();
      // A child with only blanks before it is taken in whole; other text is selected first, up to
      // the child. With the caret at 3 and the child at 5 that gives 6 or 5.
      offset = caret > at || pvIsBlankText(container, caret, at) ? at + 1 : at;
    } else if (caret < container->GetLength() || !container->GetParent()) {
      offset = container->GetLength();
    } else {
      node = container->GetParent();
      offset = container->GetAnchor() + 1;
    }
  } else {
    PVNode* c = container->FirstChildAtOrAfter(caret);
    offset = isChildAt(c, caret) ? caret + 1 : container->GetLength();
    if (offset == caret) return false;
  }
  ExtendFromAnchor(node, offset, anchorNode, anchorOffset);
  return true;
}

bool PVCaretPos::ExtendToPrevWord(PVNode* anchorNode, PVUInt32 anchorOffset) {
  PVNode* container = GetContainer();
  if (!container) return false;
  const PVUInt32 caret = ActiveOffset();
  PVCaretPos copy(*this);
  if (!copy.ToPrevWordStart()) return false;
  PVNode* found = copy.GetContainer();
  PVNode* node = container;
  PVUInt32 offset = copy.GetStart();
  if (found == container) {
  } else if (anchorNode && found == anchorNode) {
    node = anchorNode;
    offset = anchorNode->GetLength();
  } else if (found->HasAncestor(container)) {
    const PVNode* c = container->ChildTowards(found);
    const PVUInt32 at = c->GetAnchor();
    // The forward rule mirrored: with the child at 5 and the caret at 9, blanks from 6 to 8 give
    // 5, other text gives 6.
    offset = pvIsBlankText(container, at + 1, caret) ? at : at + 1;
  } else if (caret > 0 || !container->GetParent()) {
    offset = 0;
  } else {
    node = container->GetParent();
    offset = container->GetAnchor();
  }
  ExtendFromAnchor(node, offset, anchorNode, anchorOffset);
  return true;
}
