// The shared routines of character data: the change of a text-holding
// node's text (a command on the open document, direct in a free-standing
// tree) and the substring of a node's text.
#include "automation/dom/pvautomationbase.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdomcommands.h"
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/dom/pvtextchains.h"
#include "automation/pvautomationsupport.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "platform/com/pvbstr.h"

#include <memory>

namespace {

bool replaceInDocument(PVDocEditor& editor, PVNode* container, PVUInt32 a, PVUInt32 b, std::u16string_view text) {
  const PVDocument& document = *editor.GetDocument();
  auto replacement = document.GetRules() ? std::make_unique<PVDocument>(document.GetRules()) : std::make_unique<PVDocument>();
  replacement->GetRoot()->SetText(text.data(), PVUInt32(text.size()));
  PVSpan target(container, a, b);
  return pvSendDOMCommand(editor, kDOMReplaceSpanCommand, {&target, replacement.get()});
}

bool replaceDirectly(PVNode* container, PVUInt32 a, PVUInt32 b, std::u16string_view text) {
  if (!container->HasText()) return false;
  try {
    static_cast<PVContentNode*>(container)->ReplaceText(a, b, text.data(), PVUInt32(text.size()));
    return true;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
}

// A marker at k in place of the stand-by marker, which the change may have
// moved past the new text.
PVTextMarker* markerAtRunStart(PVTextMarker* standby, PVNode* container, PVUInt32 k) {
  if (PVNode* before = standby->GetPrev()) {
    PVTextMarker* fresh = before->InsertTextMarkerAfter(k);
    standby->DeleteSubtree();
    return fresh;
  }
  PVTextMarker* rest = standby->NextMarker();
  standby->DeleteSubtree();
  if (rest) rest->DetachChain();
  auto* fresh = new PVTextMarker(k);
  fresh->AttachChainAtStart(container);
  if (rest) rest->AppendChainAtStart(container);
  return fresh;
}

}  // namespace

std::u16string PVAutomationBase::GetNodeText() const {
  PVNode* node = GetNode();
  if (!node) return {};
  if (PVTextMarker* marker = pvAsTextMarker(node)) {
    PVWChar* run = marker->GetText();
    std::u16string text = run ? run : u"";
    pvFree(run);
    return text;
  }
  if (!node->HasText()) return {};
  const auto* content = static_cast<const PVContentNode*>(node);
  return std::u16string(content->GetText(), content->GetLength());
}

HRESULT PVAutomationBase::ReplaceData(LONG offset, LONG count, std::u16string_view text) {
  PVNode* node = GetNode();
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document || !node || !node->GetParent()) return pvReportAutomationError(u"Error: invalid node.");
  if (node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  PVNode* top = node->GetRoot();
  const bool inDocument = top == document->GetRoot();
  if (!inDocument && !pvIsScratchRoot(top)) return pvReportAutomationError(u"Error: cannot modify this node.");
  PVTextMarker* marker = pvAsTextMarker(node);
  const LONG length = LONG(marker ? marker->GetTextLength() : node->GetLength());
  if (offset < 0 || count < 0 || offset > length) return pvReportAutomationError(u"Error: offset or count out of range");
  if (count > length - offset) count = length - offset;
  if (count == 0 && text.empty()) return S_OK;
  // Text put at the very start of a run would land before its marker, in
  // the node before: the run's first character is replaced along with it.
  std::u16string widened;
  if (marker && offset == 0 && count == 0 && length > 0) {
    widened.assign(text);
    widened.push_back(GetNodeText().front());
    text = widened;
    count = 1;
  }

  PVNode* container = marker ? marker->GetParent() : node;
  const PVUInt32 start = (marker ? marker->GetAnchor() : 0) + PVUInt32(offset);
  const auto apply = [&](PVUInt32 a, PVUInt32 b, std::u16string_view units) {
    return inDocument ? replaceInDocument(*editor, container, a, b, units) : replaceDirectly(container, a, b, units);
  };
  const PVUInt32 end = start + PVUInt32(count);
  bool changed = false;
  if (marker && offset == 0 && count > 0) {
    // Characters removed at the start of a run take the run's marker with
    // them (into the command's undo record, or away): a marker after them
    // stands by, and the object goes on at the run's start.
    PVTextMarker* standby = marker->InsertTextMarkerAfter(end);
    auto* object = static_cast<PVDOMTextObj*>(marker->GetObject());
    changed = apply(start, end, text);
    if (object && (object->GetNode() != marker || marker->GetParent() != container)) {
      if (object->GetNode() == marker) marker->SetObject(nullptr);
      object->BindMarker(markerAtRunStart(standby, container, start));
    } else {
      standby->DeleteSubtree();
    }
  } else {
    changed = apply(start, end, text);
  }
  return changed ? S_OK : pvReportAutomationError(u"Error: command failed.");
}

HRESULT pvSubstringData(std::u16string_view text, LONG offset, LONG count, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (offset < 0) return pvReportAutomationError(u"Error: offset is less than zero.");
  if (count < 0) return pvReportAutomationError(u"Error: count is less than zero.");
  if (offset > LONG(text.size())) return pvReportAutomationError(u"Error: offset is out of range.");
  *out = pvAllocBstr(text.substr(std::size_t(offset), std::size_t(count)));
  return *out ? S_OK : E_OUTOFMEMORY;
}
