#include "script/engine/slengine.h"

#include "base/core/pvformat.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvtypeinfo.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "script/engine/sldebugapplication.h"
#include "script/engine/slengineerrordlg.h"
#include "script/slformater.h"

#include <cstdlib>
#include <string>

namespace {

constexpr PVUInt16 kMsgTypeLibNotLoaded = 28315;

IUnknown* share(IUnknown* object, BOOL owns) {
  if (object && owns) object->AddRef();
  return object;
}

// The leading integer of a text, as the runtime's atoi reads it.
int leadingInteger(std::u16string_view text) {
  std::string digits;
  for (char16_t c : text) {
    if (!((c >= u'0' && c <= u'9') || (digits.empty() && (c == u'-' || c == u'+')))) break;
    digits += static_cast<char>(c);
  }
  return std::atoi(digits.c_str());
}

}  // namespace

SLNAMEDITEMINFO::SLNAMEDITEMINFO(std::u16string itemName, std::u16string itemSource, DWORD itemFlags,
                                 IUnknown* itemObject, BOOL owns)
    : name(std::move(itemName)), source(std::move(itemSource)), flags(itemFlags), object(share(itemObject, owns)),
      ownsReference(owns) {}

SLNAMEDITEMINFO::SLNAMEDITEMINFO(const SLNAMEDITEMINFO& other)
    : name(other.name), source(other.source), flags(other.flags), object(share(other.object, other.ownsReference)),
      ownsReference(other.ownsReference) {}

SLNAMEDITEMINFO& SLNAMEDITEMINFO::operator=(const SLNAMEDITEMINFO& other) {
  if (this == &other) return *this;
  IUnknown* old = ownsReference ? object : nullptr;
  name = other.name;
  source = other.source;
  flags = other.flags;
  object = share(other.object, other.ownsReference);
  ownsReference = other.ownsReference;
  if (old) old->Release();
  return *this;
}

SLNAMEDITEMINFO::~SLNAMEDITEMINFO() {
  if (ownsReference && object) object->Release();
}

HRESULT CSLEngine::CreateEngineByProgID(const char16_t* progIdOrClsid, CSLDebugApplication* debugApplication,
                                        const char16_t* shortName, const char16_t* longName, BOOL debugDocument) {
  CLSID clsid{};
  const HRESULT hr = pvClassIdFromText(progIdOrClsid ? progIdOrClsid : u"", clsid);
  if (FAILED(hr)) return hr;
  return CreateEngine(clsid, debugApplication, shortName, longName, debugDocument);
}

HRESULT CSLEngine::CreateLanguageEngine(CSLDebugApplication*, const char16_t*, const char16_t*, BOOL) { return E_FAIL; }

void CSLEngine::SetFormatter(CSLFormater* formatter) {
  formatter_ = formatter;
  if (formatter) caseSensitive_ = formatter->IsCaseSensitive() ? 1 : 0;
}

std::u16string CSLEngine::KeyOf(std::u16string_view name) const {
  std::u16string key(name);
  // Folded the same way whatever the process's locale.
  if (!caseSensitive_)
    for (char16_t& c : key) c = pvToUpper(c);
  return key;
}

void CSLEngine::AddNamedItemInfo(const SLNAMEDITEMINFO& record, BOOL addToEngine) {
  items_.insert_or_assign(KeyOf(record.name), record);
  if (addToEngine) AddNamedItem(record.name.c_str(), record.flags);
}

void CSLEngine::AddNamedObject(const char16_t* name, IUnknown* object, DWORD flags, BOOL addToEngine,
                               BOOL ownsReference) {
  AddNamedItemInfo(SLNAMEDITEMINFO(name ? name : u"", u"", flags, object, ownsReference), addToEngine);
}

void CSLEngine::AddNamedItemsToEngine() {
  for (const auto& [key, item] : items_) AddNamedItem(item.name.c_str(), item.flags);
}

const SLNAMEDITEMINFO* CSLEngine::FindNamedItem(std::u16string_view name) const {
  const auto found = items_.find(KeyOf(name));
  return found == items_.end() ? nullptr : &found->second;
}

HRESULT CSLEngine::GetItemInfo(LPCOLESTR name, DWORD returnMask, IUnknown** item, ITypeInfo** typeInfo) {
  if (item) *item = nullptr;
  else if (returnMask & SCRIPTINFO_IUNKNOWN) return E_INVALIDARG;
  if (typeInfo) *typeInfo = nullptr;
  else if (returnMask & SCRIPTINFO_ITYPEINFO) return E_INVALIDARG;
  const SLNAMEDITEMINFO* found = FindNamedItem(name ? name : u"");
  if (!found) return E_UNEXPECTED;
  if (!found->object) return E_FAIL;
  HRESULT hr = S_OK;
  if (returnMask & SCRIPTINFO_IUNKNOWN) {
    found->object->AddRef();
    *item = found->object;
  }
  if (returnMask & SCRIPTINFO_ITYPEINFO) {
    PVComPtr<IProvideClassInfo> provider;
    hr = found->object->QueryInterface(IID_IProvideClassInfo, provider.PutVoid());
    if (SUCCEEDED(hr)) hr = provider->GetClassInfo(typeInfo);
  }
  return hr;
}

int CSLEngine::Notify(int code, const void* data) { return callback_ ? callback_(code, callbackUser_, data) : 0; }

void CSLEngine::OnScriptStateChanged(SCRIPTSTATE state) {
  Notify(kSLNotifyStateChange, reinterpret_cast<const void*>(static_cast<std::intptr_t>(state)));
}

HRESULT CSLEngine::Run(BOOL addNamedItems) {
  if (addNamedItems) AddNamedItemsToEngine();
  stop_ = 0;
  return SetScriptState(SCRIPTSTATE_CONNECTED);
}

HRESULT CSLEngine::Pause() {
  return scriptState_ == SCRIPTSTATE_CONNECTED ? SetScriptState(SCRIPTSTATE_DISCONNECTED) : E_UNEXPECTED;
}

HRESULT CSLEngine::Resume() {
  return scriptState_ == SCRIPTSTATE_DISCONNECTED ? SetScriptState(SCRIPTSTATE_CONNECTED) : E_UNEXPECTED;
}

HRESULT CSLEngine::Stop() {
  stop_ = 0;
  return SetScriptState(SCRIPTSTATE_INITIALIZED);
}

HRESULT CSLEngine::RegisterScriptBlock(BSTR&, DWORD&, DWORD&) {
  // Blocks are registered with the debug document, which needs a debugger.
  return S_OK;
}

HRESULT CSLEngine::ParseText(std::u16string_view text, const char16_t* itemName, DWORD* sourceContext,
                             BOOL addNamedItems, DWORD flags) {
  errorHandled_ = 0;
  if (addNamedItems) AddNamedItemsToEngine();
  BSTR code = pvAllocBstr(text);
  if (!code) throw std::bad_alloc();
  // Freed also when a host object's failure passes through the script.
  struct FreeCode {
    BSTR& code;
    ~FreeCode() { SysFreeString(code); }
  } freeCode{code};
  DWORD context = 0;
  RegisterScriptBlock(code, context, flags);
  const HRESULT hr = ParseScriptText(code, itemName, nullptr, nullptr, context, 0, flags, nullptr, nullptr);
  OnParseDone();
  parsing_ = 0;
  if (sourceContext) *sourceContext = context;
  return hr;
}

BOOL CSLEngine::GetScriptTextAttributes(const char16_t* text, ULONG count, SOURCE_TEXT_ATTR* attributes) {
  if (count == 0 || !script_) return 0;
  PVComPtr<IActiveScriptDebug> debug;
  if (FAILED(script_->QueryInterface(IID_IActiveScriptDebug, debug.PutVoid()))) return 0;
  return SUCCEEDED(debug->GetScriptTextAttributes(text, count, nullptr, 0, attributes));
}

HRESULT CSLEngine::SetBreakpoint(ULONG characterOffset, BOOL set, DWORD sourceContext) {
  return SetBreakpoints(&characterOffset, 1, set, sourceContext);
}

HRESULT CSLEngine::SetBreakpoints(const ULONG* characterOffsets, ULONG count, BOOL set, DWORD sourceContext) {
  if (!script_) return E_UNEXPECTED;
  PVComPtr<IActiveScriptDebug> debug;
  const HRESULT hr = script_->QueryInterface(IID_IActiveScriptDebug, debug.PutVoid());
  if (hr == E_NOINTERFACE) return S_OK;
  if (FAILED(hr)) return hr;
  for (ULONG i = 0; i < count; ++i) {
    PVComPtr<IEnumDebugCodeContexts> contexts;
    // An offset without code, or an engine without a debugger, enumerates nothing.
    if (FAILED(debug->EnumCodeContextsOfPosition(sourceContext, characterOffsets[i], 1, contexts.Put())) || !contexts)
      continue;
    IDebugCodeContext* context = nullptr;
    ULONG fetched = 0;
    while (contexts->Next(1, &context, &fetched) == S_OK && fetched == 1 && context) {
      context->SetBreakPoint(set ? BREAKPOINT_ENABLED : BREAKPOINT_DELETED);
      context->Release();
      context = nullptr;
    }
  }
  return S_OK;
}

BOOL CSLEngine::LookupTypeLibOfClass(const char16_t* progIdOrClsid, GUID& library, WORD& major, WORD& minor) {
  major = 0;
  minor = 0;
  CLSID clsid{};
  PVRegistry* registry = pvClassRegistry();
  if (!progIdOrClsid || FAILED(pvClassIdFromText(progIdOrClsid, clsid)) || !registry) return 0;
  const std::u16string key = pvClassKey(clsid);
  if (!registry->HasKey(key)) return 0;
  const std::optional<std::u16string> typelib = registry->GetString(key + u"\\Typelib", u"");
  if (!typelib) return 0;
  if (const std::optional<std::u16string> version = registry->GetString(key + u"\\Version", u"")) {
    const std::size_t dot = version->find(u'.');
    major = static_cast<WORD>(leadingInteger(*version));
    if (dot != std::u16string::npos) minor = static_cast<WORD>(leadingInteger(std::u16string_view(*version).substr(dot + 1)));
  }
  const std::optional<GUID> guid = pvParseGuid(*typelib);
  if (!guid) return 0;
  library = *guid;
  return 1;
}

void CSLEngine::ReportTypeLibNotLoaded(const char16_t* library) {
  std::u16string message;
  pvFormatMessageString(message, kMsgTypeLibNotLoaded, library);
  pvMessageBox(message.c_str(), pvmb::kOk, u"");
}

void CSLEngine::AddTypeLibsFromText(CSLEngine* engine, const char16_t* text, const char16_t* keyword) {
  if (!engine || !text || !keyword || !*keyword) return;
  const std::u16string_view all(text);
  const std::u16string_view key(keyword);
  constexpr std::u16string_view kEnds = u" \t\r\n";
  for (std::size_t at = all.find(key); at != std::u16string_view::npos; at = all.find(key, at)) {
    at += key.size();
    while (at < all.size() && (all[at] == u' ' || all[at] == u'\t')) ++at;
    const std::size_t end = all.find_first_of(kEnds, at);
    const std::u16string reference(all.substr(at, end == std::u16string_view::npos ? all.size() - at : end - at));
    bool added = false;
    // A reference that nothing ends is not taken.
    if (end != std::u16string_view::npos) {
      GUID library{};
      WORD major = 0, minor = 0;
      if (LookupTypeLibOfClass(reference.c_str(), library, major, minor)) {
        added = SUCCEEDED(engine->AddTypeLib(library, major, minor, 0));
      } else if (!reference.empty() && reference.front() == u'{') {
        const std::size_t colon = reference.find(u':');
        int versionMajor = 1, versionMinor = 0;
        if (colon != std::u16string::npos) {
          const std::u16string_view version = std::u16string_view(reference).substr(colon + 1);
          versionMajor = leadingInteger(version);
          const std::size_t dot = version.find(u'.');
          if (dot != std::u16string_view::npos) versionMinor = leadingInteger(version.substr(dot + 1));
        }
        if (const std::optional<GUID> guid = pvParseGuid(std::u16string_view(reference).substr(0, colon)))
          added = SUCCEEDED(engine->AddTypeLib(*guid, static_cast<DWORD>(versionMajor), static_cast<DWORD>(versionMinor), 0));
      }
    }
    if (added) return;
    ReportTypeLibNotLoaded(reference.c_str());
    if (end == std::u16string_view::npos) return;
    at = end;
  }
}

int CSLEngine::AskAboutError(IActiveScriptError* error, SLSCRIPTERROR& record, bool& wasConnected) {
  FillErrorRecord(error, record);
  wasConnected = scriptState_ == SCRIPTSTATE_CONNECTED;
  // No further events run while the error is reported.
  if (wasConnected) SetScriptState(SCRIPTSTATE_DISCONNECTED);
  int answer = Notify(kSLNotifyScriptError, &record);
  if (answer == 0) {
    const BOOL noDebugger = !(debugApplication_ && debugApplication_->IsAvailable());
    SLSiteApplication* application = slSiteApplication();
    answer = ShowErrorDialog(record, noDebugger, application ? application->GetMainWindow() : nullptr);
  }
  if (answer == CSLEngineErrorDlg::kCannotShow) {
    // Not shown (no window system, quiet mode, or the dialog failed): the
    // message still reaches the user, and the script ends, as after End;
    // left disconnected and running on, every later event would be lost.
    std::u16string text;
    FormatErrorText(text, record);
    pvUserInterface().ShowMessageBox(text, u"", pvmb::kOk | pvmb::kIconWarning);
    answer = CSLEngineErrorDlg::kEnd;
  }
  return answer;
}

void CSLEngine::Reconnect(bool wasConnected) {
  if (wasConnected && scriptState_ == SCRIPTSTATE_DISCONNECTED) SetScriptState(SCRIPTSTATE_CONNECTED);
}

HRESULT CSLEngine::OnScriptError(IActiveScriptError* error) {
  if (errorHandled_) return S_OK;
  SLSCRIPTERROR record;
  bool wasConnected = false;
  const int answer = AskAboutError(error, record, wasConnected);
  OnErrorDialogResult(answer, record);
  if (answer != CSLEngineErrorDlg::kEnd) Reconnect(wasConnected);
  return S_OK;
}

HRESULT CSLEngine::OnScriptErrorDebug(IActiveScriptErrorDebug* error, BOOL* enterDebugger,
                                      BOOL* callOnScriptErrorWhenContinuing) {
  if (errorHandled_) return E_FAIL;
  SLSCRIPTERROR record;
  bool wasConnected = false;
  const int answer = AskAboutError(error, record, wasConnected);
  if (answer == CSLEngineErrorDlg::kDebug) {
    if (enterDebugger) *enterDebugger = 1;
    if (callOnScriptErrorWhenContinuing) *callOnScriptErrorWhenContinuing = 0;
    Reconnect(wasConnected);
    return S_OK;
  }
  if (enterDebugger) *enterDebugger = 0;
  if (callOnScriptErrorWhenContinuing) *callOnScriptErrorWhenContinuing = 0;
  if (answer == CSLEngineErrorDlg::kEnd) OnErrorDialogResult(answer, record);
  errorHandled_ = 1;
  if (answer != CSLEngineErrorDlg::kEnd) Reconnect(wasConnected);
  return S_OK;
}

void CSLEngine::OnErrorDialogResult(int answer, const SLSCRIPTERROR& record) {
  if (answer == CSLEngineErrorDlg::kEnd) {
    stop_ = 1;
    Notify(kSLNotifyScriptEnded, &record);
  } else if (answer == CSLEngineErrorDlg::kDebug && script_) {
    script_->InterruptScriptThread(SCRIPTTHREADID_BASE, nullptr, SCRIPTINTERRUPT_DEBUG);
  }
}

int CSLEngine::ShowErrorDialog(const SLSCRIPTERROR& record, BOOL noDebugger, HWND owner) {
  CSLEngineErrorDlg dialog(record.parsing ? CSLEngineErrorDlg::kSyntaxTemplate : CSLEngineErrorDlg::kRunTimeTemplate,
                           owner);
  std::u16string text;
  FormatErrorText(text, record);
  dialog.SetMessage(std::move(text));
  dialog.SetNoDebugger(noDebugger != 0);
  return dialog.DoModal();
}
