/*
 * Keeps one error-info pointer per thread and supplies the object that can be put there. A failing
 * callee makes one with CreateErrorInfo, fills it through the ICreateErrorInfo setters, queries it
 * for IErrorInfo and passes that to SetErrorInfo, which takes a reference for the thread.
 * GetErrorInfo then moves that reference to the caller, so a stored error can be fetched once.
 */
#include "platform/com/pverrorinfo.h"

#include "platform/com/pvbstr.h"

#include <atomic>
#include <new>
#include <string>

namespace {

class ErrorInfo final : public IErrorInfo, public ICreateErrorInfo {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    // Both bases carry an IUnknown of their own; answering IUnknown through the IErrorInfo one
    // every time keeps the object's identity pointer the same from either side.
    if (riid == IID_IUnknown || riid == IID_IErrorInfo)
      *object = static_cast<IErrorInfo*>(this);
    else if (riid == IID_ICreateErrorInfo)
      *object = static_cast<ICreateErrorInfo*>(this);
    else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    // The decremented value is kept, because another thread may change count_ or delete the object
    // before a second read.
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetGUID(GUID* guid) override {
    if (!guid) return E_INVALIDARG;
    *guid = guid_;
    return S_OK;
  }
  HRESULT GetSource(BSTR* source) override { return give(source_, source); }
  HRESULT GetDescription(BSTR* description) override { return give(description_, description); }
  HRESULT GetHelpFile(BSTR* helpFile) override { return give(helpFile_, helpFile); }
  HRESULT GetHelpContext(DWORD* helpContext) override {
    if (!helpContext) return E_INVALIDARG;
    *helpContext = helpContext_;
    return S_OK;
  }

  HRESULT SetGUID(REFGUID guid) override {
    guid_ = guid;
    return S_OK;
  }
  HRESULT SetSource(LPOLESTR source) override { return take(source, source_); }
  HRESULT SetDescription(LPOLESTR description) override { return take(description, description_); }
  HRESULT SetHelpFile(LPOLESTR helpFile) override { return take(helpFile, helpFile_); }
  HRESULT SetHelpContext(DWORD helpContext) override {
    helpContext_ = helpContext;
    return S_OK;
  }

private:
  // Private, so that the object can only end through Release.
  ~ErrorInfo() = default;

  // Unset texts are given as null strings.
  static HRESULT give(const std::u16string* text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!text) return S_OK;
    *out = pvAllocBstr(*text);
    return *out ? S_OK : E_OUTOFMEMORY;
  }
  // An empty text counts as unset: after SetSource(u"") or no call at all, GetSource gives a null
  // string and S_OK.
  HRESULT give(const std::u16string& text, BSTR* out) const { return give(text.empty() ? nullptr : &text, out); }
  static HRESULT take(LPOLESTR text, std::u16string& to) {
    to = text ? std::u16string(text) : std::u16string();
    return S_OK;
  }

  std::atomic<ULONG> count_{0};
  GUID guid_ = GUID_NULL;
  std::u16string source_;
  std::u16string description_;
  std::u16string helpFile_;
  DWORD helpContext_ = 0;
};

// The thread's error info, released when the thread ends.
struct ThreadErrorInfo {
  IErrorInfo* info = nullptr;
  ~ThreadErrorInfo() {
    if (info) info->Release();
  }
};
thread_local ThreadErrorInfo tErrorInfo;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  auto* made = new (std::nothrow) ErrorInfo;
  if (!made) return E_OUTOFMEMORY;
  // The count starts at 0, and this query raises it to 1, the caller's reference.
  return made->QueryInterface(IID_ICreateErrorInfo, reinterpret_cast<void**>(info));
}

HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info) {
  if (reserved != 0) return E_INVALIDARG;
  // The new object is referenced before the old one is released, so setting the object that is
  // already stored cannot destroy it.
  if (info) info->AddRef();
  IErrorInfo* old = tErrorInfo.info;
  // The slot is updated before the release, so code run by the old object's destruction already
  // finds the new pointer.
  tErrorInfo.info = info;
  if (old) old->Release();
  return S_OK;
}

HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info) {
  if (reserved != 0 || !info) return E_INVALIDARG;
  *info = tErrorInfo.info;
  // No AddRef here: the thread's reference becomes the caller's, who must release it.
  tErrorInfo.info = nullptr;
  return *info ? S_OK : S_FALSE;
}
