/*
 * Keeps the d-link beside a described element in step with its descriptions page. FindLink comes
 * first: whether it found a link decides if DescriptionWritten prepares a new HREF or the markup
 * of a new link. That text waits in pending_ and the document stays untouched until Apply turns it
 * into an editing command.
 */
#include "engine/html/pvlongdescription.h"

#include "base/commands/pvcommand.h"
#include "base/urls/pvnameresolve.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/html/pvdescriptionpage.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/html/pvmarkuptext.h"
#include "engine/operations/pvattrop.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvcase.h"


std::optional<std::u16string> pvDescriptionPageOf(const PVDocEditor& editor, std::u16string_view href) {
  // Without a "#", find gives npos and substr takes the whole address. A bare "#name" leaves
  // nothing and so names no page.
  const std::u16string address(href.substr(0, href.find(u'#')));
  if (address.empty()) return std::nullopt;
  return editor.ResolveToLocalFile(address);
}

void PVLongDescriptionLink::FindLink(const PVDocEditor& editor, PVNode* nodeAfter) {
  if (!page_.empty() || !nodeAfter || !nodeAfter->IsElement()) return;
  const PVDocument* document = editor.GetDocument();
  if (!document) return;
  PVNode* node = nodeAfter;
  if (pvIsHtmlElementNamed(*document, node, u"P")) node = node->GetFirstChild();
  if (!pvIsHtmlElementNamed(*document, node, u"A") || node->GetLength() == 0) return;
  if (!pvEqualNoCase(pvSpanText(PVSpan(node, 0, node->GetLength())), u"d")) return;
  // The link is kept even when its HREF is missing or leads to no local file, so a later
  // description changes this link and adds no second one.
  link_ = node;
  if (const auto href = pvHtmlAttribute(*document, node, u"HREF"))
    if (const auto page = pvDescriptionPageOf(editor, *href)) page_ = *page;
}

void PVLongDescriptionLink::DescriptionWritten(std::u16string_view pagePath, std::u16string_view elementFile,
                                               bool parentIsBody) {
  if (pagePath.empty()) return;
  const std::u16string address = pvFileUrlOf(pagePath) + u"#" + std::u16string(pvDescribedFileName(elementFile));
  if (link_) {
    // An existing link changes only when the page differs, case ignored.
    if (page_.empty() || !pvEqualNoCase(pagePath, page_)) pending_ = address;
  } else {
    const std::u16string link = u"<A HREF=\"" + pvEscapeAttributeValue(address) + u"\">d</A>";
    pending_ = parentIsBody ? u"<P>" + link + u"</P>" : link;
  }
  if (!pvEqualNoCase(pagePath, page_)) page_ = std::u16string(pagePath);
}

void PVLongDescriptionLink::Apply(PVDocEditor& editor) const {
  if (!pending_) return;
  if (link_) {
    PVAttrSetArgs args;
    args.element = static_cast<PVElement*>(link_);
    args.names = {u"HREF"};
    args.values = {*pending_};
    PVCommand command(PVAttrOp::kCommandId, &args, nullptr);
    pvDispatchCommand(editor, command);
    return;
  }
  const PVCaretPos* selection = editor.GetSelection();
  if (!selection) return;
  // Just after the node that holds the selection.
  PVNode* holder = selection->GetContainer();
  // When the selected range starts exactly at a child, that child is the holder; otherwise it is
  // the container itself.
  if (!selection->IsCollapsed())
    if (PVNode* selected = holder->FirstChildAtOrAfter(selection->GetStart());
        selected && selected->GetAnchor() == selection->GetStart())
      holder = selected;
  if (PVNode* parent = holder->GetParent()) {
    // One past the holder's anchor is the position behind it in its parent. The collapsed span
    // there keeps the paste from replacing the selected element.
    const PVUInt32 after = holder->GetAnchor() + 1;
    editor.SetSelection(PVCaretPos(PVSpan(parent, after, after), &editor, false));
  }
  PVCommand insert(pvcmd::kPasteString, nullptr);
  insert.SetString(pending_->c_str());
  pvDispatchCommand(editor, insert);
}
