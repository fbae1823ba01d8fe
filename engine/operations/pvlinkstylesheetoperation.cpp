/*
 * Builds a link element and inserts it at the end of an HTML-like document's head. TakeArguments
 * checks the address and the head, then fixes the place and element type; BuildFragment uses that
 * type to make the element, and Perform asks the editor whether it may stand at that place. Do,
 * Undo and Redo wrap the inherited insertion in a view update and then rebuild the displays.
 */
#include "engine/operations/pvlinkstylesheetoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvattrelement.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/document/pvspan.h"

#include <algorithm>
#include <string_view>

namespace {

// Only the node's own name is lowered, and only for A to Z, so the name passed in must already be
// lower case: "HEAD" matches u"head", but nothing with a capital in the argument could match.
bool isNamed(PVNode* node, PVDocType* doctype, std::u16string_view name) {
  if (!node || !node->IsElement()) return false;
  const PVWChar* own = static_cast<PVElement*>(node)->GetQualifiedElementName(doctype);
  if (!own) return false;
  const std::u16string_view text(own);
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  // The sizes are compared first because std::equal takes its length from the first range alone
  // and would read past a shorter name.
  return text.size() == name.size() &&
         std::equal(text.begin(), text.end(), name.begin(), [&](char16_t a, char16_t b) { return lower(a) == b; });
}

}  // namespace

// Looks only at the root element's direct children and returns the first match; a head nested
// deeper is not found.
PVNode* pvDocumentHead(PVDocument& document) {
  PVDocType* doctype = document.GetDocType();
  PVNode* root = document.GetRoot() ? document.GetRoot()->FirstElementChild() : nullptr;
  if (!isNamed(root, doctype, u"html")) return nullptr;
  for (PVUInt32 i = 0; i < root->ChildCount(); ++i)
    if (PVNode* child = root->ChildAt(i); isNamed(child, doctype, u"head")) return child;
  return nullptr;
}

PVLinkStyleSheetOperation::PVLinkStyleSheetOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {}

void PVLinkStyleSheetOperation::TakeArguments(PVCommand& command) {
  const PVWChar* href = command.GetString();
  PVNode* head = GetDocument() ? pvDocumentHead(*GetDocument()) : nullptr;
  if (!href || !*href || !head) pvThrowFailure(&gDefaultFailure);
  href_ = href;
  // An empty span at the head's length puts the link after all present content, so existing links
  // keep their order before it.
  const PVUInt32 end = head->GetLength();
  GetPlace().Set(end, end, head);
  // The type is looked up with the head as context, and a negative id means there is no such type
  // to build.
  elementId_ = pvElementTypeAt(*GetDocument(), head, PVQName::FromQualified(u"link"));
  if (elementId_ < 0) pvThrowFailure(&gDefaultFailure);
}

void PVLinkStyleSheetOperation::BuildFragment() {
  // The inherited step has to come first, since the link is put into the fragment root that is
  // fetched below.
  PVInsertOperation::BuildFragment();
  PVDocType* doctype = GetDocument()->GetDocType();
  // The rules give link its attributes: an element without them is an
  // element these rules do not know as the style-sheet link.
  auto* link = pvNodeCast<PVAttrElement>(pvNewElementOfType(doctype, elementId_));
  if (!link) pvThrowFailure(&gDefaultFailure);
  link->SetAttrValueByString(u"rel", doctype, u"stylesheet");
  link->SetAttrValueByString(u"type", doctype, u"text/css");
  link->SetAttrValueByString(u"href", doctype, href_.c_str());
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(link);
}

// The displays read the document's sheets when they lay it out: a link
// that comes or goes changes how the whole page is drawn.
void PVLinkStyleSheetOperation::DrawWithTheLinkedSheets() { editor_->RebuildAllAndRefresh(); }

// Returns the editor's answer for the stored place and type, so the decision rests on the
// document's state at this moment rather than on the earlier argument check.
PVInt32 PVLinkStyleSheetOperation::Perform() { return editor_->MayInsertElement(GetPlace(), elementId_, true); }

// The rebuild comes after the view update has ended, so it works on the finished change. Undo and
// Redo keep the same order.
void PVLinkStyleSheetOperation::Do() {
  editor_->BeginViewUpdate();
  PVInsertOperation::Do();
  editor_->EndViewUpdate(true);
  DrawWithTheLinkedSheets();
}

void PVLinkStyleSheetOperation::Undo() {
  editor_->BeginViewUpdate();
  PVInsertOperation::Undo();
  editor_->EndViewUpdate(true);
  DrawWithTheLinkedSheets();
}

void PVLinkStyleSheetOperation::Redo() {
  editor_->BeginViewUpdate();
  PVInsertOperation::Redo();
  editor_->EndViewUpdate(true);
  DrawWithTheLinkedSheets();
}
