/*
 * Finds places in a document and writes them into the caller's span. The searches run on a copy
 * and write back after a success, which is how a failed one leaves the span untouched.
 * pvSpanAtNode is different: it computes a span from a node's anchor without searching, and it
 * expects a node that is not null.
 */
#include "automation/selection/pvselectionplaces.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvtextmarker.h"

#include <string>

namespace {

// The markup of FindPasteLocation as the clipboard a paste reads.
class MarkupClipboard final : public PVEditorClipboard {
public:
  explicit MarkupClipboard(std::u16string_view markup) : markup_(markup) {}
  bool HasText() const override { return true; }
  std::u16string GetUnicodeText() const override { return markup_; }

private:
  std::u16string markup_;
};

// Runs a caret search on a copy of the span; the span takes the place found.
template <class Search>
bool searchFrom(PVDocEditor& editor, PVSpan& span, Search search) {
  PVCaretPos position(span, &editor, true);
  if (!search(position)) return false;
  span.Set(position.GetStart(), position.GetEnd(), position.GetContainer());
  return true;
}

}  // namespace

bool pvMoveToElement(const PVDocEditor& editor, PVSpan& span, const PVQName& name, bool forward) {
  PVDocument* document = editor.GetDocument();
  if (!document || !document->GetDocType()) return false;
  PVSpan found(span);
  if (!found.FindElement(document, name, forward, true)) return false;
  // Offsets 0 and 0 put an empty span at the start of the element found.
  span.Set(0, 0, found.GetContainer(), true);
  return true;
}

bool pvFindInsertLocation(PVDocEditor& editor, PVSpan& span, std::u16string_view elementName, bool forward) {
  PVDocType* docType = editor.GetDocType();
  if (elementName.empty() || !docType) return false;
  // The view need not end in a null character, but the caret search takes a C string, so an owned
  // copy is made.
  const std::u16string name(elementName);
  return searchFrom(editor, span, [&](PVCaretPos& at) { return at.FindInsertLocation(docType, name.c_str(), forward); });
}

bool pvFindPasteLocation(PVDocEditor& editor, PVSpan& span, std::u16string_view markup, bool forward) {
  if (!editor.IsStructureEditable()) return false;
  const MarkupClipboard clipboard(markup);
  return searchFrom(editor, span, [&](PVCaretPos& at) { return at.FindPasteLocation(&clipboard, forward); });
}

void pvSpanAtNode(PVNode* node, int where, PVSpan& out) {
  if (node->IsTextMarker()) {
    auto* marker = static_cast<PVTextMarker*>(node);
    const PVUInt32 start = marker->GetAnchor();
    const PVUInt32 end = start + marker->GetTextLength();
    // With anchor 10 and length 4, before gives 10 to 10, after 14 to 14, and over 10 to 14.
    out.Set(where == 1 ? end : start, where == 0 ? start : end, marker->GetParent());
    return;
  }
  // A node without a parent has no before or after, so its content is selected whatever was asked.
  if (where == 2 || !node->GetParent()) {
    out.SelectContents(node);
    return;
  }
  const PVUInt32 at = node->GetAnchor() + (where == 1 ? 1 : 0);
  out.Set(at, at, node->GetParent());
}
