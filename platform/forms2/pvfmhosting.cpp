// A control made alone and hosted by another container: its state in a
// stream (the lines of its stream in a form's file, after a 32-bit length),
// its extent, and its window through the installed window maker.

#include "platform/forms2/pvfmcontrol.h"

#include <cmath>

namespace {

// HIMETRIC units in a point.
constexpr double kHimetricPerPoint = 2540.0 / 72.0;
// A state larger than this is not a control's.
constexpr ULONG kMaxStateBytes = 1u << 20;

// Rounds to the nearest unit instead of truncating: 72 points give 2540, and 1 point (35.28) gives
// 35. SetExtent goes the other way by dividing, and does not round.
LONG toHimetric(double points) { return static_cast<LONG>(std::lround(points * kHimetricPerPoint)); }

// A read that succeeds but delivers fewer bytes than asked counts as a failure, because a stream
// may end early without an error code.
bool readAll(IStream& stream, void* into, ULONG count) {
  ULONG read = 0;
  return SUCCEEDED(stream.Read(into, count, &read)) && read == count;
}

}  // namespace

// Each cast picks the base whose method table matches the interface, which a plain void pointer to
// the object would not. No reference is added here, since QueryInterface adds it for whatever this
// returns.
void* PVFmControl::OtherInterface(REFIID riid) {
  if (riid == IID_IPersistStreamInit || riid == IID_IPersist) return static_cast<IPersistStreamInit*>(this);
  if (riid == IID_IOleObject) return static_cast<IOleObject*>(this);
  if (riid == IID_IPVControlWindow) return static_cast<IPVControlWindow*>(this);
  return nullptr;
}

HRESULT PVFmControl::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = ClassId();
  return S_OK;
}

HRESULT PVFmControl::Load(IStream* stream) {
  if (!stream) return E_POINTER;
  std::uint32_t length = 0;
  // The length is checked before the string is allocated, so a damaged prefix cannot ask for more
  // than 1 MiB.
  if (!readAll(*stream, &length, sizeof length) || length > kMaxStateBytes) return STG_E_READFAULT;
  std::string text(length, '\0');
  if (length && !readAll(*stream, text.data(), length)) return STG_E_READFAULT;
  if (!pvFmLoadControlState(*this, text)) return E_FAIL;
  // Cleared last, once the properties are applied, so that the loaded state counts as saved. A
  // failed load leaves the flag alone.
  dirty_ = false;
  return S_OK;
}

HRESULT PVFmControl::Save(IStream* stream, BOOL clearDirty) {
  if (!stream) return E_POINTER;
  const std::string text = pvFmControlStateText(*this);
  const std::uint32_t length = static_cast<std::uint32_t>(text.size());
  ULONG written = 0;
  HRESULT hr = stream->Write(&length, sizeof length, &written);
  if (SUCCEEDED(hr) && length) hr = stream->Write(text.data(), length, &written);
  if (FAILED(hr)) return hr;
  // Reached only after both writes succeeded, and only on request, so a host can save a copy while
  // the control still counts as changed.
  if (clearDirty) dirty_ = false;
  return S_OK;
}

// Builds the same text as Save, so the size is exact for the current state: a text of 300 bytes
// gives 304 with its length prefix.
HRESULT PVFmControl::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  size->QuadPart = sizeof(std::uint32_t) + pvFmControlStateText(*this).size();
  return S_OK;
}

HRESULT PVFmControl::SetExtent(DWORD aspect, const SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
  if (size->cx < 0 || size->cy < 0) return E_INVALIDARG;
  SetWidth(size->cx / kHimetricPerPoint);
  SetHeight(size->cy / kHimetricPerPoint);
  return S_OK;
}

HRESULT PVFmControl::GetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
  size->cx = toHimetric(Width());
  size->cy = toHimetric(Height());
  return S_OK;
}

HRESULT PVFmControl::GetMiscStatus(DWORD, DWORD* status) {
  if (!status) return E_POINTER;
  *status = OLEMISC_INSIDEOUT;
  return S_OK;
}

HRESULT PVFmControl::CreateControlWindow(void* parent, const PVControlRect& rect, void** window) {
  if (!window) return E_POINTER;
  *window = nullptr;
  if (!parent) return E_INVALIDARG;
  // A control has at most one window at a time; DestroyControlWindow must come before a second
  // creation.
  if (window_) return E_UNEXPECTED;
  PVFmWindowMaker* maker = pvFmWindowMaker();
  if (!maker) return E_NOTIMPL;
  window_ = maker->MakeWindow(*this, parent, rect);
  if (!window_) return E_FAIL;
  *window = window_;
  return S_OK;
}

HRESULT PVFmControl::MoveControlWindow(const PVControlRect& rect) {
  if (!window_) return E_UNEXPECTED;
  if (PVFmWindowMaker* maker = pvFmWindowMaker()) maker->MoveWindow(window_, rect);
  return S_OK;
}

HRESULT PVFmControl::DestroyControlWindow() {
  if (!window_) return S_FALSE;
  void* window = window_;
  // Forgotten before the maker runs, so a call that comes back into the control during destruction
  // finds no window, and a second destroy returns S_FALSE.
  window_ = nullptr;
  if (PVFmWindowMaker* maker = pvFmWindowMaker()) maker->DestroyWindow(window);
  return S_OK;
}
