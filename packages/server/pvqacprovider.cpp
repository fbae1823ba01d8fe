/*
 * Scores names and opens packages through a map keyed by the name's exact text. CanOpen looks in
 * the map before it considers the extension; Open returns a held package or opens a new one, and
 * stores it only once every step has succeeded. The map's reference keeps a package alive as long
 * as the provider. Construction and destruction report to the live object count on which unloading
 * depends.
 */
#include "packages/server/pvqacprovider.h"

#include "packages/reader/pvqacobject.h"
#include "packages/reader/pvqacpackage.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvpicture.h"

#include <new>

namespace {

constexpr std::u16string_view kPackageExtension = u".qac";

// Looks at the last path component only, so a dot in a folder name does not count:
// "dir.qac/readme" is refused. For "JOURNAL.QAC" the dot is at 7 of 11 characters, which leaves
// the 4 needed, and ASCII capitals are lowered before comparing.
bool isPackageFile(std::u16string_view name) {
  const std::size_t slash = name.find_last_of(u"/\\");
  const std::u16string_view file = slash == std::u16string_view::npos ? name : name.substr(slash + 1);
  const std::size_t dot = file.rfind(u'.');
  // The equal length also keeps the index in the loop below within the name.
  if (dot == std::u16string_view::npos || file.size() - dot != kPackageExtension.size()) return false;
  for (std::size_t i = 0; i < kPackageExtension.size(); ++i) {
    char16_t c = file[dot + i];
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    if (c != kPackageExtension[i]) return false;
  }
  return true;
}

HRESULT serverString(int id, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const char16_t* text = pvQacServerString(id);
  if (!text) return E_FAIL;
  *out = SysAllocString(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

const char16_t* pvQacServerString(int id) {
  switch (id) {
    case 100: return u"QACFileRead";
    case 31000: return u"QACFileReadProvider";
    case 31001: return u"1.0";
    case 31002: return u"Provide QAC persist";
    default: return nullptr;
  }
}

PVQacProvider::PVQacProvider() { pvQacObjectMade(); }
PVQacProvider::~PVQacProvider() { pvQacObjectGone(); }

ULONG PVQacProvider::Release() {
  // The count is kept in a local because the member is gone after the delete.
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

HRESULT PVQacProvider::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // IUnknown is answered with the IQPSProvider base each time, as COM identity needs one pointer
  // per object; the other bases have addresses of their own.
  if (riid == IID_IUnknown || riid == IID_IQPSProvider)
    *object = static_cast<IQPSProvider*>(this);
  else if (riid == IID_IQPSProviderInfo)
    *object = static_cast<IQPSProviderInfo*>(this);
  else if (riid == IID_ISupportErrorInfo)
    *object = static_cast<ISupportErrorInfo*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

HRESULT PVQacProvider::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_IQPSProvider || riid == IID_IQPSProviderInfo ? S_OK : S_FALSE;
}

HRESULT PVQacProvider::CanOpen(BSTR name, LONG* score) {
  if (!score) return E_POINTER;
  if (!name || SysStringLen(name) == 0) return E_INVALIDARG;
  const std::u16string_view text = pvBstrView(name);
  *score = kQPSNoClaim;
  // Building the key allocates, and an exception must not cross a COM call.
  try {
    if (packages_.contains(std::u16string(text)))
      *score = kQPSHeld;
    else if (isPackageFile(text))
      *score = kQPSByExtension;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT PVQacProvider::Open(BSTR name, IUnknown** package) {
  if (!package) return E_POINTER;
  *package = nullptr;
  if (!name || SysStringLen(name) == 0) return E_INVALIDARG;
  try {
    // Open does not test the extension, and two spellings of one path are two keys and so two
    // packages.
    std::u16string key(pvBstrView(name));
    if (const auto held = packages_.find(key); held != packages_.end())
      return held->second->QueryInterface(IID_IQACPackage, reinterpret_cast<void**>(package));
    const PVComPtr<PVQacPackage> opened = pvMakeQacPackage();
    if (!opened) return E_FAIL;
    const HRESULT hr = opened->Open(key, pvQacPackageLimits());
    // A failed open is not kept, so the next call with that name tries again.
    if (FAILED(hr)) return hr;
    PVComPtr<IUnknown> kept;
    if (FAILED(opened->QueryInterface(IID_IQACPackage, kept.PutVoid()))) return E_FAIL;
    // The map takes a second reference before the first is detached to the caller; if the
    // insertion throws, the result is still null and the local reference is released.
    packages_.emplace(std::move(key), kept);
    *package = kept.Detach();
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT PVQacProvider::get_Name(BSTR* name) { return serverString(31000, name); }
HRESULT PVQacProvider::get_Version(BSTR* version) { return serverString(31001, version); }
HRESULT PVQacProvider::get_Description(BSTR* description) { return serverString(31002, description); }

HRESULT PVQacProvider::get_Icon(IPictureDisp** icon) { return pvCreateIconPicture(kQacProviderIcon, icon); }
