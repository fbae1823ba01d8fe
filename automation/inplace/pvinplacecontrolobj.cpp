#include "automation/inplace/pvinplacecontrolobj.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/documents/pvdocumentsobj.h"
#include "automation/pvautomationids.h"
#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

namespace {

using Member = PVMember<PVInPlaceControlObj>;

PVInPlaceControlSlot gCurrent;

PVDocumentObj* documentObjectOf(PVDocEditor* editor) {
  PVDocLink* link = pvDocLinkOfEditor(editor);
  return link ? link->GetDocumentObject() : nullptr;
}

// Every member of a popped object fails without a text.
template <HRESULT (*Body)(PVInPlaceControlObj&, PVInvokeArgs&)>
HRESULT alive(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  return self.IsDead() ? E_FAIL : Body(self, args);
}

HRESULT document(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  PVDocumentObj* object = self.GetEditor() ? documentObjectOf(self.GetEditor()) : nullptr;
  IDispatch* out = nullptr;
  const HRESULT hr = object ? object->QueryInterface(IID__Document, reinterpret_cast<void**>(&out)) : S_OK;
  return args.GiveDispatch(hr, out);
}

HRESULT node(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  PVDocumentObj* object = self.GetNode() && self.GetEditor() ? documentObjectOf(self.GetEditor()) : nullptr;
  IDispatch* out = nullptr;
  const HRESULT hr = object ? object->WrapNode(self.GetNode(), &out) : S_OK;
  return args.GiveDispatch(hr, out);
}

HRESULT userData(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(self.GetUserData()));
}

// Without a control the answer stays empty.
HRESULT control(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  if (!self.GetControl()) return S_OK;
  IDispatch* out = nullptr;
  const HRESULT hr = self.GetControl()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&out));
  return args.GiveDispatch(hr, out);
}

HRESULT eventFlag(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, self.GetEventFlag() ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT nextEventParam(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  VARIANT out;
  VariantInit(&out);
  const HRESULT hr = self.NextEventParam(out);
  return args.GiveVariant(hr, out);
}

HRESULT setShouldCreate(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  self.SetShouldCreate(args.Bool(0) == VARIANT_TRUE);
  return S_OK;
}

HRESULT width(PVInPlaceControlObj& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, self.GetWidth()); }
HRESULT height(PVInPlaceControlObj& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, self.GetHeight()); }

HRESULT setWidth(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  self.SetWidth(args.Long(0));
  return S_OK;
}

HRESULT setHeight(PVInPlaceControlObj& self, PVInvokeArgs& args) {
  self.SetHeight(args.Long(0));
  return S_OK;
}

constexpr Member kMembers[] = {
    {0x1, kGet, alive<document>},
    {0x2, kGet, alive<node>},
    {0x3, kGet, alive<userData>},
    {0x4, kGet, alive<control>},
    {0x5, kGet, alive<eventFlag>},
    {0x6, kGet, alive<eventFlag>},
    {0x7, kGet, alive<nextEventParam>},
    {0x8, kPut, alive<setShouldCreate>},
    {0x9, kGet, alive<width>},
    {0x9, kPut, alive<setWidth>},
    {0xa, kGet, alive<height>},
    {0xa, kPut, alive<setHeight>},
};

}  // namespace

std::span<const Member> PVInPlaceControlObj::Members() { return kMembers; }

PVInPlaceControlObj::~PVInPlaceControlObj() { ClearArguments(); }

void PVInPlaceControlObj::Kill() {
  dead_ = true;
  control_.Reset();
  ClearArguments();
}

void PVInPlaceControlObj::Bind(PVDocEditor* editor, PVNode* node, std::u16string_view userData, bool eventFlag,
                               IDispatch* control) {
  editor_ = editor;
  node_ = node;
  userData_ = userData;
  eventFlag_ = eventFlag;
  control_ = PVComPtr<IDispatch>::Share(control);
}

void PVInPlaceControlObj::ClearArguments() {
  for (VARIANT& argument : arguments_) VariantClear(&argument);
  arguments_.clear();
  namedIds_.clear();
  cursor_ = 0;
}

HRESULT PVInPlaceControlObj::CopyEventArguments(const DISPPARAMS& params) {
  ClearArguments();
  arguments_.resize(params.cArgs);
  for (VARIANT& argument : arguments_) VariantInit(&argument);
  for (UINT i = 0; i < params.cArgs; ++i) {
    const HRESULT hr = VariantCopy(&arguments_[i], &params.rgvarg[i]);
    if (FAILED(hr)) {
      ClearArguments();
      return hr;
    }
  }
  if (params.rgdispidNamedArgs) namedIds_.assign(params.rgdispidNamedArgs, params.rgdispidNamedArgs + params.cNamedArgs);
  return S_OK;
}

// A by-reference variant with no target reads as empty.
HRESULT PVInPlaceControlObj::NextEventParam(VARIANT& out) {
  if (!runningEvent_ || *runningEvent_ != arguments_.size()) return E_FAIL;
  VariantInit(&out);
  if (cursor_ == arguments_.size()) {
    cursor_ = 0;
    return S_OK;
  }
  const VARIANT* argument = &arguments_[arguments_.size() - cursor_ - 1];
  ++cursor_;
  if (argument->vt == (VT_BYREF | VT_VARIANT)) {
    argument = argument->pvarVal;
    if (!argument) return S_OK;
  }
  return VariantCopy(&out, argument);
}

PVInPlaceControlObj* pvPushInPlaceControlObj(const PVInPlaceControlSetup& setup, PVInPlaceControlSlot& previous) {
  IDispatch* current = nullptr;
  if (FAILED(pvCreateAutomationObject<PVInPlaceControlObj>(IID_InPlaceControl, reinterpret_cast<void**>(&current))))
    return nullptr;
  auto* object = static_cast<PVInPlaceControlObj*>(current);
  object->Bind(setup.editor, setup.node, setup.userData, setup.eventFlag, setup.control);
  if (setup.event && FAILED(object->CopyEventArguments(*setup.event))) {
    current->Release();
    return nullptr;
  }
  previous = gCurrent;
  gCurrent = {object, current};
  return object;
}

void pvPopInPlaceControlObj(const PVInPlaceControlSlot& previous) {
  const PVInPlaceControlSlot popped = gCurrent;
  gCurrent = previous;
  if (popped.object) popped.object->Kill();
  if (popped.current) popped.current->Release();
}

IDispatch* pvActiveInPlaceControl() {
  if (gCurrent.current) gCurrent.current->AddRef();
  return gCurrent.current;
}

PVDocEditor* pvInPlaceControlEditor() { return gCurrent.object ? gCurrent.object->GetEditor() : nullptr; }
