#include "platform/script/jscript/pvjscriptengine.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pvtypelib.h"
#include "platform/script/jscript/pvjsbridge.h"
#include "platform/script/jscript/pvjsglobaldispatch.h"
#include "platform/script/jscript/pvjslanguage.h"
#include "platform/script/jscript/pvjstext.h"
#include "platform/script/pvtypelibconstants.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr const char* kEngineKey = DUK_HIDDEN_SYMBOL("engine");
constexpr const char* kItemNameKey = DUK_HIDDEN_SYMBOL("itemName");

void fatal(void*, const char* message) {
  std::fprintf(stderr, "JScript engine: fatal error: %s\n", message ? message : "");
  std::abort();
}

// Notes where the compiler stood when it raised an error, and gives the
// error its number (Duktape.errCreate).
duk_ret_t noteErrorCreated(duk_context* ctx) {
  const long offset = pvDuktapeCompileOffset(ctx);
  if (offset >= 0) PVJScriptEngine::Of(ctx).NoteCompileOffset(offset);
  pvjs::AddErrorNumber(ctx, 0);
  return 1;
}

duk_ret_t itemGetter(duk_context* ctx) {
  duk_push_current_function(ctx);
  duk_get_prop_string(ctx, -1, kItemNameKey);
  const std::u16string name = pvjs::FromUtf8(ctx, -1);
  duk_pop_2(ctx);
  PVJScriptEngine::Of(ctx).PushItem(ctx, name);
  return 1;
}

// The global object's handler while an item lends its members to the
// globals. The global object is then a Proxy over the real one; the
// declarations of scripts are made on the Proxy itself (kGlobalProxyKey
// finds it), everything else on the real global object.
constexpr const char* kGlobalProxyKey = DUK_HIDDEN_SYMBOL("globalProxy");
constexpr const char* kGlobalTargetKey = DUK_HIDDEN_SYMBOL("globalTarget");

void pushGlobalProxy(duk_context* ctx) {
  duk_push_heap_stash(ctx);
  duk_get_prop_string(ctx, -1, kGlobalProxyKey);
  duk_remove(ctx, -2);
}

// Pushes the value the Proxy itself holds under the key at index 1: true, or nothing: false.
bool pushDeclared(duk_context* ctx) {
  pushGlobalProxy(ctx);
  const bool found = pvDuktapeGetOwnRaw(ctx, -1, 1) != 0;
  duk_remove(ctx, found ? -2 : -1);
  return found;
}

duk_ret_t globalHas(duk_context* ctx) {
  if (pushDeclared(ctx)) return duk_push_true(ctx), 1;
  duk_dup(ctx, 1);
  if (duk_has_prop(ctx, 0)) return duk_push_true(ctx), 1;
  const bool member = duk_is_string(ctx, 1) && PVJScriptEngine::Of(ctx).FindGlobalMember(pvjs::FromUtf8(ctx, 1));
  duk_push_boolean(ctx, member);
  return 1;
}

// Pushes the item that lends the member at index 1, or nothing: false.
bool pushLender(duk_context* ctx) {
  if (!duk_is_string(ctx, 1)) return false;
  PVJScriptEngine& engine = PVJScriptEngine::Of(ctx);
  const std::u16string* item = engine.FindGlobalMember(pvjs::FromUtf8(ctx, 1));
  if (!item) return false;
  engine.PushItem(ctx, *item);
  return true;
}

duk_ret_t globalGet(duk_context* ctx) {
  if (pushDeclared(ctx)) return 1;
  duk_dup(ctx, 1);
  if (duk_has_prop(ctx, 0) || !pushLender(ctx)) {
    duk_dup(ctx, 1);
    duk_get_prop(ctx, 0);
    return 1;
  }
  duk_dup(ctx, 1);
  duk_get_prop(ctx, -2);
  return 1;
}

// The object, key and value on the stack: the put, which may throw.
duk_ret_t putProperty(duk_context* ctx, void*) {
  duk_put_prop(ctx, -3);
  return 0;
}

duk_ret_t globalSet(duk_context* ctx) {
  pushGlobalProxy(ctx);
  const bool declared = pvDuktapePutOwnRaw(ctx, -1, 1, 2) != 0;
  duk_pop(ctx);
  if (declared) return duk_push_true(ctx), 1;
  duk_dup(ctx, 1);
  const bool own = duk_has_prop(ctx, 0);
  if (!own && pushLender(ctx)) {
    duk_dup(ctx, 1);
    duk_dup(ctx, 2);
    duk_put_prop(ctx, -3);
    return duk_push_true(ctx), 1;
  }
  // A refused put (a read-only constant) answers false: the language then
  // ignores it in plain code and throws a TypeError in strict code.
  duk_dup(ctx, 0);
  duk_dup(ctx, 1);
  duk_dup(ctx, 2);
  const bool stored = duk_safe_call(ctx, putProperty, nullptr, 3, 1) == DUK_EXEC_SUCCESS;
  duk_pop(ctx);
  return duk_push_boolean(ctx, stored), 1;
}

}  // namespace

PVJScriptEngine::PVJScriptEngine() {
  hooks_.interrupted = &PVJScriptEngine::Interrupted;
  hooks_.engine = this;
}

PVJScriptEngine::~PVJScriptEngine() {
  DisconnectEvents();
  DestroyHeap();
}

PVJScriptEngine& PVJScriptEngine::Of(duk_context* ctx) {
  duk_push_heap_stash(ctx);
  duk_get_prop_string(ctx, -1, kEngineKey);
  auto* engine = static_cast<PVJScriptEngine*>(duk_get_pointer(ctx, -1));
  duk_pop_2(ctx);
  return *engine;
}

// --- the heap -------------------------------------------------------------

void PVJScriptEngine::CreateHeap() {
  if (ctx_) return;
  ctx_ = duk_create_heap(nullptr, nullptr, nullptr, &hooks_, fatal);
  if (!ctx_) return;
  duk_push_heap_stash(ctx_);
  duk_push_pointer(ctx_, this);
  duk_put_prop_string(ctx_, -2, kEngineKey);
  duk_pop(ctx_);
  duk_get_global_string(ctx_, "Duktape");
  duk_push_c_function(ctx_, noteErrorCreated, 1);
  duk_put_prop_string(ctx_, -2, "errCreate");
  duk_pop(ctx_);
  pvjs::DefineBuiltins(ctx_);
  pvjs::DefineLanguageFunctions(ctx_);
  globalMembersInstalled_ = false;
  for (const NamedItem& item : items_) DefineItem(item);
  for (const Library& library : libraries_) {
    PVComPtr<ITypeLib> loaded;
    if (SUCCEEDED(LoadRegTypeLib(library.id, static_cast<WORD>(library.major), static_cast<WORD>(library.minor), 0,
                                 loaded.Put())))
      DefineTypeLibConstants(*loaded.Get());
  }
}

void PVJScriptEngine::DestroyHeap() {
  compiled_.clear();
  if (!ctx_) return;
  duk_context* ctx = ctx_;
  ctx_ = nullptr;
  // Finalizers release the objects the scripts held.
  duk_destroy_heap(ctx);
}

void PVJScriptEngine::DefineItem(const NamedItem& item) {
  if (!ctx_) return;
  if (item.flags & SCRIPTITEM_GLOBALMEMBERS) InstallGlobalMembers();
  if (!(item.flags & SCRIPTITEM_ISVISIBLE)) return;
  const std::string name = pvjs::ToUtf8(item.name);
  PushRealGlobal();
  duk_push_lstring(ctx_, name.data(), name.size());
  duk_push_c_function(ctx_, itemGetter, 0);
  duk_push_lstring(ctx_, name.data(), name.size());
  duk_put_prop_string(ctx_, -2, kItemNameKey);
  duk_def_prop(ctx_, -3, DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_SET_CONFIGURABLE | DUK_DEFPROP_CLEAR_ENUMERABLE);
  duk_pop(ctx_);
}

void PVJScriptEngine::PushRealGlobal() {
  // The global object behind the Proxy when there is one.
  duk_push_heap_stash(ctx_);
  if (!duk_get_prop_string(ctx_, -1, kGlobalTargetKey)) {
    duk_pop(ctx_);
    duk_push_global_object(ctx_);
  }
  duk_remove(ctx_, -2);
}

void PVJScriptEngine::InstallGlobalMembers() {
  if (globalMembersInstalled_) return;
  globalMembersInstalled_ = true;
  duk_push_global_object(ctx_);
  duk_push_heap_stash(ctx_);
  duk_dup(ctx_, -2);
  duk_put_prop_string(ctx_, -2, kGlobalTargetKey);
  duk_pop(ctx_);
  duk_push_object(ctx_);
  const duk_function_list_entry traps[] = {
      {"has", globalHas, 2}, {"get", globalGet, 3}, {"set", globalSet, 4}, {nullptr, nullptr, 0}};
  duk_put_function_list(ctx_, -1, traps);
  duk_push_proxy(ctx_, 0);
  duk_push_heap_stash(ctx_);
  duk_dup(ctx_, -2);
  duk_put_prop_string(ctx_, -2, kGlobalProxyKey);
  duk_pop(ctx_);
  duk_set_global_object(ctx_);
}

void PVJScriptEngine::PushItem(duk_context* ctx, const std::u16string& name) {
  const std::string key = std::string(DUK_HIDDEN_SYMBOL("item:")) + pvjs::ToUtf8(name);
  duk_push_heap_stash(ctx);
  if (duk_get_prop_string(ctx, -1, key.c_str())) {
    duk_remove(ctx, -2);
    return;
  }
  duk_pop(ctx);
  PVComPtr<IUnknown> object;
  PVComPtr<IDispatch> dispatch;
  if (site_ && SUCCEEDED(site_->GetItemInfo(name.c_str(), SCRIPTINFO_IUNKNOWN, object.Put(), nullptr)) && object)
    object->QueryInterface(IID_IDispatch, dispatch.PutVoid());
  if (!dispatch) {
    duk_pop(ctx);
    duk_push_undefined(ctx);
    return;
  }
  pvjs::PushDispatch(ctx, dispatch.Get());
  duk_dup_top(ctx);
  duk_put_prop_string(ctx, -3, key.c_str());
  duk_remove(ctx, -2);
}

const std::u16string* PVJScriptEngine::FindGlobalMember(const std::u16string& member) {
  if (!site_) return nullptr;
  for (const NamedItem& item : items_) {
    if (!(item.flags & SCRIPTITEM_GLOBALMEMBERS)) continue;
    PVComPtr<IUnknown> object;
    PVComPtr<IDispatch> dispatch;
    if (FAILED(site_->GetItemInfo(item.name.c_str(), SCRIPTINFO_IUNKNOWN, object.Put(), nullptr)) || !object ||
        FAILED(object->QueryInterface(IID_IDispatch, dispatch.PutVoid())))
      continue;
    std::u16string name = member;
    LPOLESTR names[] = {name.data()};
    DISPID id = DISPID_UNKNOWN;
    if (SUCCEEDED(dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return &item.name;
  }
  return nullptr;
}

void PVJScriptEngine::DefineTypeLibConstants(ITypeLib& library) {
  if (!ctx_) return;
  // Read-only: plain code that assigns one changes nothing, strict code gets a TypeError.
  PushRealGlobal();
  pvForEachTypeLibConstant(library, [this](std::u16string_view name, const VARIANT& value) {
    const std::string key = pvjs::ToUtf8(name);
    duk_push_lstring(ctx_, key.data(), key.size());
    pvjs::PushVariant(ctx_, value);
    duk_def_prop(ctx_, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_CLEAR_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE |
                               DUK_DEFPROP_CLEAR_CONFIGURABLE | DUK_DEFPROP_FORCE);
  });
  duk_pop(ctx_);
}

// --- states ---------------------------------------------------------------

void PVJScriptEngine::Reinitialize() {
  DisconnectEvents();
  pending_ = persistent_;
  handlers_.clear();
  for (Block& block : pending_) {
    std::u16string text = block.text;
    for (PVJsHandler& handler : pvRewriteEventHandlers(text)) handlers_.push_back(std::move(handler));
  }
  if (entry_.Inside()) {
    // A script still runs below this call: it stops, and the heap goes when it returns.
    entry_.RequestStop();
    resetPending_ = true;
    return;
  }
  DestroyHeap();
  CreateHeap();
}

HRESULT PVJScriptEngine::Close() {
  if (state_ == SCRIPTSTATE_CLOSED) return S_OK;
  DisconnectEvents();
  pending_.clear();
  persistent_.clear();
  handlers_.clear();
  if (entry_.Inside()) {
    entry_.RequestStop();
    resetPending_ = true;
  } else {
    DestroyHeap();
  }
  ChangeState(SCRIPTSTATE_CLOSED);
  items_.clear();
  libraries_.clear();
  site_.Reset();
  return S_OK;
}

HRESULT PVJScriptEngine::AddNamedItem(LPCOLESTR name, DWORD flags) {
  if (!name || !*name) return E_INVALIDARG;
  if (!site_ || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
  const std::u16string itemName(name);
  std::erase_if(items_, [&](const NamedItem& item) { return item.name == itemName; });
  items_.push_back({itemName, flags});
  if (ctx_) {
    duk_push_heap_stash(ctx_);
    duk_del_prop_string(ctx_, -1, (std::string(DUK_HIDDEN_SYMBOL("item:")) + pvjs::ToUtf8(itemName)).c_str());
    duk_pop(ctx_);
  }
  DefineItem(items_.back());
  return S_OK;
}

HRESULT PVJScriptEngine::AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD) {
  if (!site_ || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
  PVComPtr<ITypeLib> loaded;
  const HRESULT hr = LoadRegTypeLib(library, static_cast<WORD>(major), static_cast<WORD>(minor), 0, loaded.Put());
  if (FAILED(hr)) return hr;
  libraries_.push_back({library, major, minor});
  DefineTypeLibConstants(*loaded.Get());
  return S_OK;
}

HRESULT PVJScriptEngine::GetScriptDispatch(LPCOLESTR, IDispatch** dispatch) {
  if (!dispatch) return E_POINTER;
  *dispatch = nullptr;
  if (!site_ || !ctx_) return E_UNEXPECTED;
  *dispatch = pvCreateJsGlobalDispatch(*this, *this, dispatchNames_);
  return *dispatch ? S_OK : E_OUTOFMEMORY;
}

HRESULT PVJScriptEngine::GetScriptTextAttributes(LPCOLESTR, ULONG, LPCOLESTR, DWORD, SOURCE_TEXT_ATTR*) {
  return E_NOTIMPL;
}

HRESULT PVJScriptEngine::GetScriptletTextAttributes(LPCOLESTR, ULONG, LPCOLESTR, DWORD, SOURCE_TEXT_ATTR*) {
  return E_NOTIMPL;
}

// --- parsing and running --------------------------------------------------

HRESULT PVJScriptEngine::ParseScriptText(LPCOLESTR code, LPCOLESTR, IUnknown*, LPCOLESTR, DWORD sourceContext,
                                         ULONG startingLine, DWORD flags, VARIANT* result, EXCEPINFO* exception) {
  if (result) VariantInit(result);
  if (exception) *exception = EXCEPINFO{};
  if (!site_ || !ctx_ || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
  Block block{code ? std::u16string(code) : std::u16string(), sourceContext, startingLine, flags};
  std::vector<PVJsHandler> handlers = pvRewriteEventHandlers(block.text);
  const bool expression = (flags & SCRIPTTEXT_ISEXPRESSION) != 0;
  const bool running = state_ == SCRIPTSTATE_STARTED || state_ == SCRIPTSTATE_CONNECTED ||
                       state_ == SCRIPTSTATE_DISCONNECTED;
  if (!running && !expression) {
    // Checked now, run when the engine starts.
    if (!Compile(block, false)) return SCRIPT_E_REPORTED;
    duk_pop(ctx_);
    for (PVJsHandler& handler : handlers) handlers_.push_back(std::move(handler));
    pending_.push_back(block);
    if (flags & SCRIPTTEXT_ISPERSISTENT) persistent_.push_back(block);
    return S_OK;
  }
  for (PVJsHandler& handler : handlers) handlers_.push_back(std::move(handler));
  if (flags & SCRIPTTEXT_ISPERSISTENT) persistent_.push_back(block);
  const HRESULT hr = Run(block, expression, result);
  if (state_ == SCRIPTSTATE_CONNECTED && !handlers.empty()) ConnectEvents();
  return hr;
}

HRESULT PVJScriptEngine::RunPending() {
  HRESULT outcome = S_OK;
  // An error's report may stop or close the engine: the rest then waits for the next start.
  while (!pending_.empty() && ctx_ &&
         (state_ == SCRIPTSTATE_STARTED || state_ == SCRIPTSTATE_CONNECTED || state_ == SCRIPTSTATE_DISCONNECTED)) {
    const Block block = pending_.front();
    pending_.erase(pending_.begin());
    const HRESULT hr = Run(block, false, nullptr);
    if (FAILED(hr) && SUCCEEDED(outcome)) outcome = hr;
  }
  return outcome;
}

bool PVJScriptEngine::Compile(const Block& block, bool expression) {
  const std::string source = pvjs::ToUtf8(block.text);
  compileOffset_ = -1;
  // The file name is the block's place among the compiled ones: errors of
  // functions called later find their text by it.
  compiled_.push_back(block);
  duk_push_string(ctx_, std::to_string(compiled_.size() - 1).c_str());
  if (duk_pcompile_lstring_filename(ctx_, expression ? DUK_COMPILE_EVAL : 0, source.data(), source.size()) == 0)
    return true;
  ReportError(&block, true);
  duk_pop(ctx_);
  compiled_.pop_back();
  return false;
}

HRESULT PVJScriptEngine::Run(const Block& block, bool expression, VARIANT* result) {
  if (!ctx_) return E_UNEXPECTED;
  if (!Compile(block, expression)) return SCRIPT_E_REPORTED;
  return CallProtected(0, &block, expression ? result : nullptr);
}

HRESULT PVJScriptEngine::CallProtected(duk_idx_t arguments, const Block* block, VARIANT* result) {
  const PVComPtr<IActiveScript> keepAlive = PVComPtr<IActiveScript>::Share(this);
  Enter();
  const duk_int_t rc = duk_pcall(ctx_, arguments);
  const bool stopped = entry_.StopRequested();
  const bool byTimeLimit = entry_.StoppedByTimeLimit();
  HRESULT hr = S_OK;
  if (rc != DUK_EXEC_SUCCESS) {
    if (!stopped || byTimeLimit) ReportError(block, false);
    hr = stopped && !byTimeLimit ? E_ABORT : SCRIPT_E_REPORTED;
  } else if (result && !pvjs::ToVariant(ctx_, -1, *result)) {
    VariantInit(result);
  }
  duk_pop(ctx_);
  Leave();
  return hr;
}

void PVJScriptEngine::Enter() { entry_.Enter(site_.Get()); }

void PVJScriptEngine::Leave() {
  if (!entry_.Leave(site_.Get())) return;
  if (resetPending_) {
    resetPending_ = false;
    DestroyHeap();
    if (state_ != SCRIPTSTATE_CLOSED) CreateHeap();
  }
}

int PVJScriptEngine::Interrupted(PVDuktapeHeapHooks* hooks) {
  return static_cast<Hooks*>(hooks)->engine->entry_.ShouldStop() ? 1 : 0;
}

// --- errors ---------------------------------------------------------------

void PVJScriptEngine::ReportError(const Block* block, bool compiling) {
  if (!site_) return;
  ULONG line = 0;
  LONG column = 0;
  std::u16string description;
  if (entry_.StoppedByTimeLimit() && !compiling) {
    description = entry_.Budget().StoppedDescription();
  } else {
    duk_dup_top(ctx_);
    duk_safe_to_string(ctx_, -1);
    description = pvjs::FromUtf8(ctx_, -1);
    duk_pop(ctx_);
  }
  duk_int_t lineNumber = 0;
  if (duk_is_object(ctx_, -1)) {
    duk_get_prop_string(ctx_, -1, "lineNumber");
    lineNumber = duk_get_int_default(ctx_, -1, 0);
    duk_pop(ctx_);
    // An error of a function called later: its block by the file name.
    duk_get_prop_string(ctx_, -1, "fileName");
    if (!block && duk_is_string(ctx_, -1)) {
      const std::size_t index = std::strtoul(duk_get_string(ctx_, -1), nullptr, 10);
      if (index < compiled_.size()) block = &compiled_[index];
    }
    duk_pop(ctx_);
  }
  const std::u16string text = block ? block->text : std::u16string();
  if (compiling && compileOffset_ >= 0) {
    const PVJsPosition at = pvJsPositionOfUtf8Offset(text, static_cast<std::size_t>(compileOffset_));
    line = at.line;
    column = at.column;
  } else if (lineNumber > 0) {
    line = static_cast<ULONG>(lineNumber - 1);
    column = pvJsStatementColumn(text, line);
  }
  if (compiling) description = pvJsWithoutLineNote(description);
  EXCEPINFO exception{};
  exception.bstrSource = pvAllocBstr(PVScriptTimeBudget::ScriptCaption());
  exception.bstrDescription = pvAllocBstr(description);
  exception.scode = compiling ? SCRIPT_E_REPORTED : DISP_E_EXCEPTION;
  PVComPtr<IActiveScriptError> error;
  const DWORD context = block ? block->sourceContext : 0;
  const ULONG startingLine = block ? block->startingLine : 0;
  if (SUCCEEDED(pvCreateJScriptError(exception, context, line + startingLine, column, pvJsLineText(text, line),
                                     error.Put()))) {
    const PVComPtr<IActiveScriptSite> site = site_;
    site->OnScriptError(error.Get());
  }
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
}

// --- events and calls -----------------------------------------------------

void PVJScriptEngine::ConnectEvents() {
  if (!site_) return;
  // One sink per item that has handlers.
  for (const PVJsHandler& handler : handlers_)
    if (!events_.IsConnected(handler.object)) events_.Connect(*site_.Get(), handler.object, *this, u"__");
}

void PVJScriptEngine::DisconnectEvents() { events_.DisconnectAll(); }

HRESULT PVJScriptEngine::FireEvent(const std::u16string& function, DISPPARAMS* params, VARIANT* result) {
  // A disconnected engine runs no handlers (an error report is open, or the host paused it).
  if (state_ != SCRIPTSTATE_CONNECTED || !ctx_) return S_OK;
  return CallGlobal(function, DISPATCH_METHOD, params, result);
}

HRESULT PVJScriptEngine::CallGlobal(const std::u16string& name, WORD flags, DISPPARAMS* params, VARIANT* result) {
  // While the time-budget question is open the heap stands inside its interrupt: no script runs.
  if (!ctx_ || entry_.Budget().Asking()) return E_UNEXPECTED;
  const std::string key = pvjs::ToUtf8(name);
  duk_push_global_object(ctx_);
  duk_get_prop_lstring(ctx_, -1, key.data(), key.size());
  duk_remove(ctx_, -2);
  if (flags & DISPATCH_PROPERTYPUT) {
    duk_pop(ctx_);
    if (!params || params->cArgs < 1) return DISP_E_BADPARAMCOUNT;
    duk_push_global_object(ctx_);
    pvjs::PushVariant(ctx_, params->rgvarg[0]);
    duk_put_prop_lstring(ctx_, -2, key.data(), key.size());
    duk_pop(ctx_);
    return S_OK;
  }
  if (!duk_is_function(ctx_, -1)) {
    if (result && (flags & DISPATCH_PROPERTYGET)) pvjs::ToVariant(ctx_, -1, *result);
    const bool found = !duk_is_undefined(ctx_, -1);
    duk_pop(ctx_);
    return found || (flags & DISPATCH_PROPERTYGET) ? S_OK : DISP_E_MEMBERNOTFOUND;
  }
  const UINT count = params ? params->cArgs : 0;
  for (UINT i = 0; i < count; ++i) pvjs::PushVariant(ctx_, params->rgvarg[count - 1 - i]);
  VARIANT value;
  VariantInit(&value);
  const HRESULT hr = CallProtected(static_cast<duk_idx_t>(count), nullptr, &value);
  if (result) *result = value;
  else VariantClear(&value);
  return hr == SCRIPT_E_REPORTED ? DISP_E_EXCEPTION : hr;
}
