#include "automation/range/pvrangeobj.h"

#include "automation/documents/pvdocumentsobj.h"
#include "automation/dom/pvdoclink.h"
#include "automation/pvautomationsupport.h"
#include "automation/selection/pvselectionobj.h"
#include "platform/com/pvvariant.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"

PVRangeObj::~PVRangeObj() { Forget(); }

void PVRangeObj::Forget() {
  if (!position_) return;
  PVCaretPos* position = position_;
  position_ = nullptr;
  PVDocRoot* root = position->GetRootNode();
  if (root && root->HasSpan(position)) root->RemoveSpan(position);
  delete position;
}

void PVRangeObj::SetPosition(const PVCaretPos* position) {
  if (!position) {
    // The root keeps the span and deletes it with its other live spans.
    position_ = nullptr;
    return;
  }
  if (!position_) position_ = position->Clone();
  position_->CopyFrom(*position);
  position_->SetTrackFlag(false);
  if (PVDocRoot* root = position_->GetRootNode()) root->AddSpan(position_);
  if (!PVAutomationBase::GetDocument())
    if (PVDocLink* link = pvDocLinkOfEditor(position_->GetEditor())) PVAutomationBase::SetDocument(link);
}

PVDocEditor* PVRangeObj::GetEditor() const { return position_ ? position_->GetEditor() : nullptr; }

void PVRangeObj::SetDetached(bool detached) {
  PVAutomationBase::SetDetached(detached);
  if (detached) SetPosition(nullptr);
}

void PVRangeObj::SetDocument(PVDocLink* document) {
  PVAutomationBase::SetDocument(document);
  if (!document) SetPosition(nullptr);
}

void* PVRangeObj::QueryOtherInterface(REFIID riid) {
  return riid == IID_PVAutomationBase ? static_cast<PVAutomationBase*>(this) : nullptr;
}

PVRangeObj* PVRangeObj::FromArgument(IDispatch* object) {
  auto* range = dynamic_cast<PVRangeObj*>(PVAutomationBase::OwnObject(object));
  return range && range->position_ ? range : nullptr;
}

namespace {

constexpr DISPID kGotoNext = 0x1c;
constexpr DISPID kGotoPrevious = 0x1d;
constexpr DISPID kHiddenContainer = 0x7e;

// GotoNext and GotoPrevious move the Range itself only by element (0).
bool gotoByElement(const DISPPARAMS* params) {
  if (!params || params->cArgs < 1) return false;
  VARIANT item;
  VariantInit(&item);
  const bool element = SUCCEEDED(VariantChangeType(&item, &params->rgvarg[params->cArgs - 1], 0, VT_I4)) && item.lVal == 0;
  VariantClear(&item);
  return element;
}

}  // namespace

HRESULT PVRangeObj::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* exception, UINT* argumentError) {
  if ((id == kGotoNext || id == kGotoPrevious) && position_ && !gotoByElement(params)) {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    return Forward(id, flags, params, result, exception, argumentError);
  }
  if (id == kHiddenContainer && (flags & DISPATCH_PROPERTYPUT) && position_) {
    // Hiding or showing the container moves the selection out of it; the
    // Range keeps its own extent.
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    const PVSpan extent(*position_);
    const HRESULT hr = Forward(id, flags, params, result, exception, argumentError);
    if (position_) position_->Assign(extent);
    return hr;
  }
  for (INVOKEKIND kind : pvInvokeKindsOf(flags))
    for (const PVMember<PVRangeObj>& member : Members())
      if (member.id == id && member.kind == kind)
        return PVDispatchObject::Invoke(id, riid, lcid, flags, params, result, exception, argumentError);
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  return Forward(id, flags, params, result, exception, argumentError);
}

namespace {

// The editor's selection lent to a Range for one call: the constructor
// saves the user's selection as a live span (so the edit keeps it current),
// puts the Range's extent in its place and parks the Range's own position at
// the root's start; Return hands the resulting selection to the Range and
// gives the user's back. When the call closed the document, Return is not
// called: the saved span then belongs to the document root like the
// Range's parked position, and the editor is not touched again.
class PVLentSelection {
public:
  PVLentSelection(PVDocEditor& editor, PVCaretPos& range) : editor_(editor), range_(range) {
    PVCaretPos& selection = *editor.GetSelection();
    saved_.reset(selection.Clone());
    if (PVDocRoot* root = selection.GetRootNode()) root->AddSpan(saved_.get());
    editor.BeginUpdate();
    editor.BeginViewUpdate();
    selection.CopyFrom(range);
    range.Set(0, 0, range.GetRootNode(), true);
  }
  ~PVLentSelection() { static_cast<void>(saved_.release()); }
  PVLentSelection(const PVLentSelection&) = delete;
  PVLentSelection& operator=(const PVLentSelection&) = delete;

  void Return() {
    PVCaretPos* selection = editor_.GetSelection();
    PVNode* parked = range_.GetContainer();
    if (selection) range_.CopyFrom(*selection);
    PVDocRoot* savedRoot = saved_->GetRootNode();
    if (savedRoot && static_cast<PVNode*>(savedRoot) == parked)
      editor_.SetSelection(*saved_);
    else
      editor_.ResyncSelection();
    editor_.EndUpdate();
    editor_.EndViewUpdate(true);
    if (savedRoot && savedRoot->HasSpan(saved_.get())) savedRoot->RemoveSpan(saved_.get());
    saved_.reset();
  }

private:
  PVDocEditor& editor_;
  PVCaretPos& range_;
  std::unique_ptr<PVCaretPos> saved_;
};

}  // namespace

HRESULT PVRangeObj::RunAsSelection(const std::function<HRESULT(PVDocEditor&)>& call) {
  PVDocEditor* editor = GetEditor();
  if (!editor || !editor->GetSelection()) return pvReportAutomationError(u"Error: invalid Range object");
  PVLentSelection lent(*editor, *position_);
  HRESULT hr = S_OK;
  try {
    hr = call(*editor);
  } catch (...) {
    if (position_) lent.Return();
    throw;
  }
  // An event macro run by the call may have closed the document, which cut
  // this Range off from it.
  if (position_) lent.Return();
  return hr;
}

HRESULT PVRangeObj::Forward(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                            UINT* argumentError) {
  PVDocEditor* editor = GetEditor();
  if (!editor || !editor->GetSelection()) {
    const HRESULT hr = pvReportAutomationError(u"Error: invalid Range object");
    PVInvokeArgs args;
    return args.Finish(hr, exception);
  }
  PVComPtr<IDispatch> selection;
  HRESULT hr = pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid(), editor);
  if (FAILED(hr)) return hr;
  return RunAsSelection([&](PVDocEditor&) {
    return selection->Invoke(id, IID_NULL, 0, flags, params, result, exception, argumentError);
  });
}

HRESULT CreateRangeObj(const PVCaretPos* position, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!position) return E_FAIL;
  const HRESULT hr = pvCreateAutomationObject<PVRangeObj>(IID_Range, reinterpret_cast<void**>(out));
  if (FAILED(hr)) return hr;
  static_cast<PVRangeObj*>(*out)->SetPosition(position);
  return S_OK;
}
