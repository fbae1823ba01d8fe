#include "automation/panes/pvattributeinspectorobj.h"

#include "automation/documents/pvdocumentsobj.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "panes/inspector/pvattrchange.h"
#include "platform/com/pvbstr.h"

#include <string>

namespace {

using Self = PVAttributeInspectorObj;

template <std::u16string PVAttrChange::*Field>
HRESULT text(Self&, PVInvokeArgs& args) {
  const PVAttrChange* change = pvCurrentAttrChange();
  return args.GiveString(S_OK, pvAllocBstr(change ? change->*Field : std::u16string()));
}

// Only an element of the editor's own document has an object to hand out.
HRESULT element(Self&, PVInvokeArgs& args) {
  const PVAttrChange* change = pvCurrentAttrChange();
  PVDocEditor* editor = change ? change->editor : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document || !change->element || change->element->GetRoot() != document->GetRoot())
    return args.GiveDispatch(S_OK, nullptr);
  PVDocLink* link = pvDocLinkOfEditor(editor);
  PVDocumentObj* owner = link ? link->GetDocumentObject() : nullptr;
  if (!owner) return args.GiveDispatch(S_OK, nullptr);
  IDispatch* out = nullptr;
  const HRESULT hr = owner->WrapNode(change->element, &out);
  return args.GiveDispatch(hr, out);
}

HRESULT setValueAfterChange(Self&, PVInvokeArgs& args) {
  if (!pvSetAttrValueAfterChange(std::u16string(pvBstrView(args.String(0)))))
    return pvReportAutomationError(kAttrChangeOutsideEvent);
  return S_OK;
}

HRESULT cancelChange(Self&, PVInvokeArgs&) {
  return pvCancelAttrChange() ? S_OK : pvReportAutomationError(kAttrChangeOutsideEvent);
}

constexpr PVMember<Self> kMembers[] = {
    {1, kGet, element},
    {2, kGet, text<&PVAttrChange::name>},
    {3, kGet, text<&PVAttrChange::valueBefore>},
    {4, kGet, text<&PVAttrChange::valueAfter>},
    {4, kPut, setValueAfterChange},
    {5, kMethod, cancelChange},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }
