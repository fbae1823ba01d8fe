#include "automation/range/pvrangeobj.h"

#include "automation/find/pvfindobj.h"
#include "automation/font/pvfontobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/range/pvrangecomparisons.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/caret/pvselectoperations.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "model/nodes/pvdocroot.h"

// The members a Range answers from its own position; every other member of
// the Selection runs as the Selection's with the Range lent to it.
namespace {

using Member = PVMember<PVRangeObj>;

HRESULT invalidRange() { return pvReportAutomationError(u"Error: invalid Range object"); }

constexpr LONG kCollapseEnd = 0;

HRESULT collapse(PVRangeObj& self, PVInvokeArgs& args) {
  if (PVCaretPos* position = self.GetPosition()) position->Collapse(args.Long(0) == kCollapseEnd);
  return S_OK;
}

// The container node itself (0), the place before it (1) or after it (2) in
// its parent; nothing without a container or its parent.
template <int Where>
HRESULT aroundContainer(PVRangeObj& self, PVInvokeArgs&) {
  PVCaretPos* position = self.GetPosition();
  PVNode* container = position ? position->GetContainer() : nullptr;
  PVNode* parent = container ? container->GetParent() : nullptr;
  if (!parent) return S_OK;
  const PVUInt32 anchor = container->GetAnchor();
  const PVUInt32 start = Where == 2 ? anchor + 1 : anchor;
  position->Set(start, Where == 0 ? anchor + 1 : start, parent);
  return S_OK;
}

HRESULT selectContainerContents(PVRangeObj& self, PVInvokeArgs&) {
  if (PVCaretPos* position = self.GetPosition()) position->SelectContainerContents();
  return S_OK;
}

// The Range becomes the user's selection.
HRESULT select(PVRangeObj& self, PVInvokeArgs&) {
  PVCaretPos* position = self.GetPosition();
  if (!position) return invalidRange();
  PVDocEditor* editor = position->GetEditor();
  if (!editor) return S_OK;
  PVCaretPos given(*position);
  PVCommand command(PVSetSelectionOp::kCommandId, &given, nullptr);
  const HRESULT hr = pvAutomationDispatch(editor, command);
  if (PVEditorDisplay* display = editor->GetMainDisplay()) display->ScrollCaretIntoView();
  return hr;
}

// GotoNext and GotoPrevious by element move the Range itself: collapsed at
// the start of the next element, or at the end of the previous one; other
// items run as the Selection's.
template <bool Next>
HRESULT gotoElement(PVCaretPos& position) {
  PVNode* container = position.GetContainer();
  if (!container) return S_OK;
  PVNode* found = Next ? container->FirstChildAtOrAfter(position.GetEnd()) : container->LastChildBefore(position.GetStart());
  if (!found) found = Next ? container->NextAfterSubtree() : container->PrevAfterSubtree();
  if (!found) return S_OK;
  const PVUInt32 at = Next ? 0 : found->GetLength();
  position.Set(at, at, found);
  return S_OK;
}

template <bool Next>
HRESULT gotoMember(PVRangeObj& self, PVInvokeArgs&) {
  PVCaretPos* position = self.GetPosition();
  if (!position) return invalidRange();
  return gotoElement<Next>(*position);
}

HRESULT isInsertionPoint(PVRangeObj& self, PVInvokeArgs& args) {
  const PVCaretPos* position = self.GetPosition();
  if (!position) return invalidRange();
  return args.GiveBool(S_OK, position->IsCollapsed() ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT duplicate(PVRangeObj& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = CreateRangeObj(self.GetPosition(), &out);
  return args.GiveDispatch(hr, out);
}

// 0: (0, 0), 1: (n, n), 2: (0, n) on the document root.
template <int Where>
HRESULT onRoot(PVRangeObj& self, PVInvokeArgs&) {
  PVCaretPos* position = self.GetPosition();
  PVDocRoot* root = position ? position->GetRootNode() : nullptr;
  if (!root) return S_OK;
  const PVUInt32 n = root->GetLength();
  position->Set(Where == 1 ? n : 0, Where == 0 ? 0 : n, root);
  return S_OK;
}

// The comparisons take another Range of the same editor.
template <DISPID Member>
HRESULT compare(PVRangeObj& self, PVInvokeArgs& args) {
  PVCaretPos* position = self.GetPosition();
  if (!position) return invalidRange();
  return pvCompareWithRange(Member, *position, args);
}

// A Font or Find that acts on this Range.
template <class T>
HRESULT bound(PVRangeObj& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvCreateAutomationObject<T>(T::kInterface, reinterpret_cast<void**>(&out), &self);
  return args.GiveDispatch(hr, out);
}

constexpr Member kMembers[] = {
    {0x1a, kGet, bound<PVFontObj>},
    {0x4b, kGet, bound<PVFindObj>},
    {0x1c, kMethod, gotoMember<true>},
    {0x1d, kMethod, gotoMember<false>},
    {0x1e, kMethod, collapse},
    {0x2e, kMethod, aroundContainer<0>},
    {0x42, kGet, isInsertionPoint},
    {0x48, kMethod, aroundContainer<2>},
    {0x49, kMethod, aroundContainer<1>},
    {0x4a, kMethod, selectContainerContents},
    {0x53, kMethod, onRoot<0>},
    {0x54, kMethod, onRoot<1>},
    {0x55, kMethod, onRoot<2>},
    {0x56, kMethod, compare<0x56>},
    {0x57, kMethod, compare<0x57>},
    {0x58, kMethod, compare<0x58>},
    {0x59, kMethod, compare<0x59>},
    {0x5e, kMethod, compare<0x5e>},
    {0x5f, kMethod, compare<0x5f>},
    {0x60, kMethod, compare<0x60>},
    {0x100, kMethod, select},
    {0x101, kGet, duplicate},
};

}  // namespace

std::span<const PVMember<PVRangeObj>> PVRangeObj::Members() { return kMembers; }
