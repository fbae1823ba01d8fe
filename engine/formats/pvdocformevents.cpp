/*
 * Receives the events of a running form as automation calls and passes them to the editor's side.
 * Connect finds the form's event connection point and advises this object there; from then on
 * Invoke reads the arguments, calls the item or the update callback, and writes an answer back
 * through a by-reference argument. The cookie from the advise is the mark of being connected,
 * which Connect, Disconnect and Invoke all test first.
 */
#include "engine/formats/pvdocformevents.h"

#include "engine/editor/pvembeddeditems.h"
#include "forms/runtime/pviqftform.h"
#include "forms/runtime/pviqftformevents.h"

#include <string>

namespace {

// The argument at `index` as the form sent it (first argument 0); null
// when it is missing.
VARIANT* argumentAt(DISPPARAMS* params, UINT index) {
  if (!params || index >= params->cArgs || !params->rgvarg) return nullptr;
  // Automation passes arguments in reverse order. With two arguments, index 0 is rgvarg[1] and
  // index 1 is rgvarg[0].
  return &params->rgvarg[params->cArgs - 1 - index];
}

// Takes a long by value or by reference; a missing argument or one of another type reads as 0.
LONG longArgument(DISPPARAMS* params, UINT index) {
  const VARIANT* v = argumentAt(params, index);
  if (!v) return 0;
  if (v->vt == VT_I4) return v->lVal;
  if (v->vt == (VT_I4 | VT_BYREF) && v->plVal) return *v->plVal;
  return 0;
}

// An answer can reach the form only through a by-reference long. For any other argument it is
// dropped.
void setHandled(DISPPARAMS* params, UINT index, PVInt32 handled) {
  VARIANT* v = argumentAt(params, index);
  if (v && v->vt == (VT_I4 | VT_BYREF) && v->plVal) *v->plVal = handled;
}

std::u16string textArgument(DISPPARAMS* params, UINT index) {
  const VARIANT* v = argumentAt(params, index);
  if (!v || v->vt != VT_BSTR || !v->bstrVal) return {};
  return std::u16string(v->bstrVal);
}

}  // namespace

PVDocFormEventSink::PVDocFormEventSink(const PVOleClientItem& item, PVFormEventHost& host, ForceUpdate forceUpdate)
    : item_(item), host_(host), forceUpdate_(std::move(forceUpdate)) {}

bool PVDocFormEventSink::Connect(IQFTForm& form) {
  // A second call keeps the existing connection, so the form does not send each event twice.
  if (cookie_) return true;
  PVComPtr<IConnectionPointContainer> container;
  if (form.QueryInterface(IID_IConnectionPointContainer, container.PutVoid()) < 0 || !container) return false;
  PVComPtr<IConnectionPoint> point;
  if (container->FindConnectionPoint(DIID__IQFTFormEvents, point.Put()) < 0 || !point) return false;
  DWORD cookie = 0;
  if (point->Advise(this, &cookie) < 0 || !cookie) return false;
  // The members are set only after Advise has succeeded, so a failed attempt leaves the sink
  // unconnected and Connect can be called again.
  point_ = std::move(point);
  cookie_ = cookie;
  return true;
}

void PVDocFormEventSink::Disconnect() {
  if (!cookie_) return;
  const DWORD cookie = cookie_;
  // Cleared before Unadvise, so an event or a second Disconnect arriving during that call finds
  // the sink already disconnected.
  cookie_ = 0;
  // Unadvising lets go of the point's reference to this sink last.
  const PVComPtr<IConnectionPoint> point = std::move(point_);
  point->Unadvise(cookie);
}

HRESULT PVDocFormEventSink::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT PVDocFormEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT PVDocFormEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT PVDocFormEventSink::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                   UINT*) {
  if (!cookie_) return S_OK;
  switch (member) {
    case kQFTEventForceUpdate:
      // A missing argument reads as 0 and so means form to document.
      if (forceUpdate_) forceUpdate_(longArgument(params, 0) != 0);
      break;
    case kQFTEventOnTab: setHandled(params, 1, item_.OnTab(longArgument(params, 0), host_)); break;
    case kQFTEventOnError: setHandled(params, 1, item_.OnError(textArgument(params, 0), host_)); break;
    case kQFTEventOnHelp: setHandled(params, 1, item_.OnHelp(longArgument(params, 0), host_)); break;
    // Enter brings no input, so its answer is argument 0, where the three events above have theirs
    // at 1.
    case kQFTEventOnEnter: setHandled(params, 0, item_.OnEnter(host_)); break;
    default: break;
  }
  return S_OK;
}
