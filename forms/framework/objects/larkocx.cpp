/*
 * Keeps a control's state bytes in m_ocx beside the windowed record and passes them through files,
 * copies and the property list without interpreting them. Saving and loading the live control go
 * through GetControlInterface, which answers null here, so the stored bytes stay untouched unless
 * an override supplies a control.
 */
#include "forms/framework/objects/larkocx.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkambient.h"
#include "platform/com/pvstream.h"

const LarkFormClass CLarkOcx::kClass = {"CLarkOcx", 0, &CLarkCtrl::kClass, &CLarkOcx::CreateObject};

CLarkVBPSOb* CLarkOcx::CreateObject() { return new CLarkOcx; }

void CLarkOcx::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  m_ocx.Serialize(archive);
}

void CLarkOcx::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  m_ocx.Serialize(archive);
}

void CLarkOcx::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  // A source of another class leaves the state as it is.
  if (const auto* other = dynamic_cast<const CLarkOcx*>(&base)) m_ocx = other->m_ocx;
}

void CLarkOcx::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  if (!fill) return;
  // The item gets the address of the bytes, so it works on this object's own state.
  LarkListAppend(list, std::make_unique<CPropOcx>(&m_ocx.m_state));
}

IUnknown* CLarkOcx::GetControlInterface(bool) { return nullptr; }

bool CLarkOcx::SaveControlState(CExtOcx* target) {
  IUnknown* control = GetControlInterface(true);
  PVComPtr<IPersistStreamInit> persist;
  if (!control || FAILED(control->QueryInterface(IID_IPersistStreamInit, persist.PutVoid()))) return false;
  CExtOcx& into = target ? *target : m_ocx;
  // A save that wrote no bytes also counts as failed.
  return into.SaveFrom(*persist.Get()) && !into.IsEmpty();
}

bool CLarkOcx::LoadControlState(const CExtOcx* source) {
  const CExtOcx& from = source ? *source : m_ocx;
  // Tested before the control is asked for, so an empty state succeeds even without one.
  if (from.IsEmpty()) return true;
  IUnknown* control = GetControlInterface(true);
  PVComPtr<IPersistStreamInit> persist;
  if (!control || FAILED(control->QueryInterface(IID_IPersistStreamInit, persist.PutVoid()))) return false;
  from.LoadInto(*persist.Get());
  if (ILarkChildWindow* window = GetChildWindow()) window->Move(DeviceRect(), false);
  return true;
}

IStream* CLarkOcx::GetStateStream() const {
  // Detach gives up the smart pointer's reference, which the caller must release.
  return m_ocx.IsEmpty() ? nullptr : pvCreateMemoryStream(m_ocx.m_state).Detach();
}

bool CLarkOcx::GetAmbientProperty(DISPID id, VARIANT& result) {
  auto* ambient = dynamic_cast<ILarkAmbientProperties*>(m_pView);
  return ambient && ambient->OnAmbientProperty(*this, id, result);
}
