/*
 * Runs VBScript for an Active Scripting host by compiling text into units of one interpreter and
 * running them when the engine's state allows it. Text comes in through ParseScriptText and
 * Compile; its unit then runs at once or waits in pending_ for RunPending. Script code runs inside
 * Protected, which brackets entry to the script and turns its exceptions into site reports and
 * HRESULTs. Host calls and events meet in CallProcedure, which uses the same bracket. A script may
 * close or reset the engine while it runs, so state_, interpreter_ and site_ have to be read again
 * after any call that can reach the script or the site.
 */
#include "platform/script/vbscript/pvvbscriptengine.h"

#include "platform/com/pvbstr.h"
#include "platform/script/jscript/pvjscriptengine.h"
#include "platform/script/jscript/pvjstext.h"
#include "platform/script/pvtypelibconstants.h"
#include "platform/script/vbscript/pvvbexcepinfo.h"
#include "platform/script/vbscript/pvvbnames.h"
#include "platform/script/vbscript/pvvbparser.h"
#include "platform/script/vbscript/pvvbtextattributes.h"

#include <algorithm>

// The interpreter holds a reference to this object as its host. Members are destroyed in reverse
// order of declaration, which would take the item and block maps first, so the interpreter is let
// go here while they still exist.
PVVbScriptEngine::~PVVbScriptEngine() {
  DisconnectEvents();
  interpreter_.reset();
}

// --- the host side of the interpreter ---------------------------------------

PVComPtr<IDispatch> PVVbScriptEngine::ItemDispatch(const NamedItem& item) {
  // Looks the item up by its folded name and asks the site only on a miss. A failed request is not
  // stored, so the next use asks the site again.
  const std::u16string key = pvVbKey(item.name);
  if (const auto found = itemObjects_.find(key); found != itemObjects_.end()) return found->second;
  PVComPtr<IUnknown> object;
  PVComPtr<IDispatch> dispatch;
  if (site_ && SUCCEEDED(site_->GetItemInfo(item.name.c_str(), SCRIPTINFO_IUNKNOWN, object.Put(), nullptr)) && object)
    object->QueryInterface(IID_IDispatch, dispatch.PutVoid());
  if (dispatch) itemObjects_[key] = dispatch;
  return dispatch;
}

// Finds only items added with SCRIPTITEM_ISVISIBLE. The result is also empty when the item is
// known but the site gives no IDispatch for it.
PVComPtr<IDispatch> PVVbScriptEngine::FindItem(const std::u16string& name) {
  const std::u16string key = pvVbKey(name);
  for (const NamedItem& item : items_)
    if ((item.flags & SCRIPTITEM_ISVISIBLE) && pvVbKey(item.name) == key) return ItemDispatch(item);
  return {};
}

PVComPtr<IDispatch> PVVbScriptEngine::FindGlobalMember(const std::u16string& name, DISPID& id) {
  // Items are asked in the order they were added and the first that knows the name wins. The id is
  // meaningful only when the returned pointer is not empty.
  for (const NamedItem& item : items_) {
    if (!(item.flags & SCRIPTITEM_GLOBALMEMBERS)) continue;
    PVComPtr<IDispatch> dispatch = ItemDispatch(item);
    if (!dispatch) continue;
    // GetIDsOfNames takes pointers to writable text, so each item gets a fresh copy of the name.
    std::u16string buffer = name;
    LPOLESTR names[] = {buffer.data()};
    if (SUCCEEDED(dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return dispatch;
  }
  return {};
}

bool PVVbScriptEngine::ShouldStop() { return entry_.ShouldStop(); }

// --- states ---------------------------------------------------------------

void PVVbScriptEngine::Reinitialize() {
  DisconnectEvents();
  // Unit numbers belong to the interpreter that made them, so the waiting units and the block map
  // go before a new one is created. The named items stay; only their cached objects are dropped
  // and fetched anew on next use.
  pending_.clear();
  blocks_.clear();
  itemObjects_.clear();
  CreateInterpreter();
  // A copy is walked because a compile error is reported to the site, whose answer may close the
  // engine and clear persistent_ during the loop.
  const std::vector<Block> persistent = persistent_;
  for (const Block& block : persistent) {
    std::size_t unit = 0;
    if (Compile(block, unit)) pending_.push_back(unit);
  }
}

HRESULT PVVbScriptEngine::Close() {
  if (state_ == SCRIPTSTATE_CLOSED) return S_OK;
  // Events go first so that none arrives while the rest is taken down. The site is released last,
  // after the state change and after the objects obtained from it.
  DisconnectEvents();
  pending_.clear();
  persistent_.clear();
  blocks_.clear();
  RetireInterpreter();
  ChangeState(SCRIPTSTATE_CLOSED);
  items_.clear();
  itemObjects_.clear();
  libraries_.clear();
  site_.Reset();
  return S_OK;
}

HRESULT PVVbScriptEngine::AddNamedItem(LPCOLESTR name, DWORD flags) {
  if (!name || !*name) return E_INVALIDARG;
  if (!site_ || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
  const std::u16string itemName(name);
  // Adding a name again replaces the earlier entry and its flags. The cached object is dropped as
  // well, so the next lookup asks the site for the new one.
  std::erase_if(items_, [&](const NamedItem& item) { return pvVbKey(item.name) == pvVbKey(itemName); });
  items_.push_back({itemName, flags});
  itemObjects_.erase(pvVbKey(itemName));
  return S_OK;
}

// Leaves interpreter_ null on both paths, and the null checks in the other methods rely on that
// after a close. An interpreter with a call still on the stack must not be destroyed here, so it
// moves to retired_ until Protected clears it.
void PVVbScriptEngine::RetireInterpreter() {
  if (!entry_.Inside()) {
    interpreter_.reset();
    return;
  }
  // A script still runs below this call: it stops, and its interpreter goes when it returns.
  entry_.RequestStop();
  retired_.push_back(std::move(interpreter_));
}

void PVVbScriptEngine::Attach() { CreateInterpreter(); }

void PVVbScriptEngine::CreateInterpreter() {
  // Has to come before the assignment below, which would otherwise destroy an interpreter that is
  // still running.
  RetireInterpreter();
  // PVVbHost is a private base, so the conversion is made here, where it is accessible, and not
  // inside make_unique.
  interpreter_ = std::make_unique<PVVbInterpreter>(static_cast<PVVbHost&>(*this));
  // Constants live in the interpreter, so each new one gets them again from the recorded
  // libraries. A library that no longer loads is passed over without an error.
  for (const Library& library : libraries_) {
    PVComPtr<ITypeLib> loaded;
    if (SUCCEEDED(LoadRegTypeLib(library.id, static_cast<WORD>(library.major), static_cast<WORD>(library.minor), 0,
                                 loaded.Put())))
      DefineConstants(*loaded.Get());
  }
}

// Needs a live interpreter_: CreateInterpreter has just made one and AddTypeLib checks for it.
void PVVbScriptEngine::DefineConstants(ITypeLib& library) {
  pvForEachTypeLibConstant(library, [this](std::u16string_view name, const VARIANT& value) {
    interpreter_->DefineConstant(name, PVVbVariant(value));
  });
}

HRESULT PVVbScriptEngine::AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD) {
  if (!site_ || !interpreter_ || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
  PVComPtr<ITypeLib> loaded;
  const HRESULT hr = LoadRegTypeLib(library, static_cast<WORD>(major), static_cast<WORD>(minor), 0, loaded.Put());
  if (FAILED(hr)) return hr;
  // Recorded only once it has loaded, so that interpreters created later define the same
  // constants.
  libraries_.push_back({library, major, minor});
  DefineConstants(*loaded.Get());
  return S_OK;
}

HRESULT PVVbScriptEngine::GetScriptDispatch(LPCOLESTR, IDispatch** dispatch) {
  if (!dispatch) return E_POINTER;
  *dispatch = nullptr;
  if (!site_ || !interpreter_) return E_UNEXPECTED;
  *dispatch = pvCreateJsGlobalDispatch(*this, *this, dispatchNames_);
  return *dispatch ? S_OK : E_OUTOFMEMORY;
}

HRESULT PVVbScriptEngine::CallGlobal(const std::u16string& name, WORD flags, DISPPARAMS* params, VARIANT* result) {
  if (!interpreter_ || entry_.Budget().Asking()) return E_UNEXPECTED;
  // Only method calls on existing procedures are answered; a plain property read of the name gives
  // DISP_E_MEMBERNOTFOUND.
  if (!(flags & DISPATCH_METHOD) || !interpreter_->HasProcedure(name)) return DISP_E_MEMBERNOTFOUND;
  return CallProcedure(name, params, result);
}

HRESULT PVVbScriptEngine::GetScriptTextAttributes(LPCOLESTR code, ULONG length, LPCOLESTR, DWORD,
                                                  SOURCE_TEXT_ATTR* attributes) {
  if (!code || !attributes) return E_POINTER;
  const std::vector<SOURCE_TEXT_ATTR> found = pvVbTextAttributes(std::u16string_view(code, length));
  // The caller's array has length entries, so no more than that are written. If fewer attributes
  // were found, the remaining entries keep their old values.
  std::copy_n(found.begin(), std::min<std::size_t>(found.size(), length), attributes);
  return S_OK;
}

HRESULT PVVbScriptEngine::GetScriptletTextAttributes(LPCOLESTR code, ULONG length, LPCOLESTR delimiter, DWORD flags,
                                                     SOURCE_TEXT_ATTR* attributes) {
  return GetScriptTextAttributes(code, length, delimiter, flags, attributes);
}

// --- parsing and running --------------------------------------------------

bool PVVbScriptEngine::Compile(const Block& block, std::size_t& unit) {
  // A report's answer may have closed the engine.
  if (!interpreter_) return false;
  PVVbParseResult parsed = pvVbParse(block.text);
  auto made = std::make_unique<PVVbUnit>();
  made->text = block.text;
  made->itemName = block.itemName;
  if (parsed.error) {
    // The unit number 0 is only a filler: ReportError is given the block and takes text, context
    // and line from it.
    PVVbFailure failure{parsed.error->number, {}, {}, {}, true, parsed.error->at, 0};
    ReportError(failure, true, &block);
    return false;
  }
  made->program = std::move(parsed.program);
  if (std::optional<PVVbFailure> failure = interpreter_->AddUnit(std::move(made), unit)) {
    ReportError(*failure, true, &block);
    return false;
  }
  // Lets a later runtime error in this unit be reported with the block's source context and
  // starting line.
  blocks_[unit] = block;
  return true;
}

HRESULT PVVbScriptEngine::ParseScriptText(LPCOLESTR code, LPCOLESTR itemName, IUnknown*, LPCOLESTR,
                                          DWORD sourceContext, ULONG startingLine, DWORD flags, VARIANT* result,
                                          EXCEPINFO* exception) {
  if (result) VariantInit(result);
  if (exception) *exception = EXCEPINFO{};
  if (!site_ || !interpreter_ || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
  const Block block{code ? std::u16string(code) : std::u16string(), itemName ? std::u16string(itemName) : u"",
                    sourceContext, startingLine, flags};
  if (flags & SCRIPTTEXT_ISEXPRESSION) {
    // The expression is parsed here first so that a syntax error is reported with this block's
    // context and starting line. Evaluate is then given the text itself. An expression runs at
    // once, even before the engine is started, and makes no entry in blocks_ or pending_.
    PVVbExpressionResult parsed = pvVbParseExpression(block.text);
    if (parsed.error) {
      ReportError(PVVbFailure{parsed.error->number, {}, {}, {}, true, parsed.error->at, 0}, true, &block);
      return SCRIPT_E_REPORTED;
    }
    return Protected([&] {
      PVVbVariant value = interpreter_->Evaluate(block.text);
      if (result) *result = value.Release();
    });
  }
  std::size_t unit = 0;
  if (!Compile(block, unit)) return SCRIPT_E_REPORTED;
  // Only blocks that compiled are kept for Reinitialize.
  if (flags & SCRIPTTEXT_ISPERSISTENT) persistent_.push_back(block);
  if (!Running()) {
    pending_.push_back(unit);
    return S_OK;
  }
  const HRESULT hr = Protected([&] { interpreter_->Run(unit); });
  // The state is read after the run because the script may have changed it. Connecting again is
  // harmless, as ConnectEvents passes over items already connected.
  if (state_ == SCRIPTSTATE_CONNECTED) ConnectEvents();
  return hr;
}

HRESULT PVVbScriptEngine::RunPending() {
  HRESULT outcome = S_OK;
  // An error's report may stop or close the engine: the rest then waits for the next start.
  while (!pending_.empty() && interpreter_ && Running()) {
    const std::size_t unit = pending_.front();
    // Taken off before it runs, so that a nested start cannot run the same unit again.
    pending_.erase(pending_.begin());
    const HRESULT hr = Protected([&] { interpreter_->Run(unit); });
    // The first failure is the result, but later units still run while the engine is running. If
    // the second of three units fails, the third runs and the second's code is returned.
    if (FAILED(hr) && SUCCEEDED(outcome)) outcome = hr;
  }
  return outcome;
}

template <typename Code>
HRESULT PVVbScriptEngine::Protected(Code code) {
  // The script or the site may release the last outside reference during the call, and entry_ and
  // retired_ are still needed afterwards.
  const PVComPtr<IActiveScript> keepAlive = PVComPtr<IActiveScript>::Share(this);
  entry_.Enter(site_.Get());
  HRESULT hr = S_OK;
  try {
    code();
  } catch (const PVVbFailure& failure) {
    // After a stop that was asked for (a close from inside), what failed is no error.
    const bool asked = entry_.StopRequested() && !entry_.StoppedByTimeLimit();
    if (!asked) ReportError(failure, false, nullptr);
    hr = asked ? E_ABORT : SCRIPT_E_REPORTED;
  } catch (const PVVbStop&) {
    // A time limit is reported as an error with the budget's own description; any other stop ends
    // quietly with E_ABORT.
    if (entry_.StoppedByTimeLimit()) {
      PVVbFailure failure;
      failure.description = entry_.Budget().StoppedDescription();
      ReportError(failure, false, nullptr);
    }
    hr = entry_.StoppedByTimeLimit() ? SCRIPT_E_REPORTED : E_ABORT;
  }
  // Retired interpreters are destroyed only when Leave returns true, as frames of theirs may be on
  // the stack until then.
  if (entry_.Leave(site_.Get())) retired_.clear();
  return hr;
}

void PVVbScriptEngine::ReportError(const PVVbFailure& failure, bool compiling, const Block* block) {
  if (!site_) return;
  std::u16string text;
  if (block) {
    text = block->text;
  } else if (interpreter_ && failure.positioned) {
    text = interpreter_->Unit(failure.unit).text;
    if (const auto found = blocks_.find(failure.unit); found != blocks_.end()) block = &found->second;
  }
  const PVVbPosition at = failure.positioned ? failure.at : PVVbPosition{};
  EXCEPINFO exception{};
  exception.bstrSource = pvAllocBstr(failure.source.empty()
                                         ? std::u16string(compiling ? kPVVbCompileErrorSource : kPVVbRuntimeErrorSource)
                                         : failure.source);
  exception.bstrDescription = pvAllocBstr(pvVbFailureText(failure));
  exception.scode = pvVbErrorCode(failure.number);
  PVComPtr<IActiveScriptError> error;
  const DWORD context = block ? block->sourceContext : 0;
  const ULONG startingLine = block ? block->startingLine : 0;
  if (SUCCEEDED(pvCreateJScriptError(exception, context, at.line + startingLine, at.column,
                                     pvJsLineText(text, at.line), error.Put()))) {
    // The handler may close the engine, which resets site_, so a reference of its own keeps the
    // site alive through the call.
    const PVComPtr<IActiveScriptSite> site = site_;
    site->OnScriptError(error.Get());
  }
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
}

// --- events ---------------------------------------------------------------

void PVVbScriptEngine::ConnectEvents() {
  if (!site_) return;
  // Can be called repeatedly: items already connected are skipped. The separator makes the
  // handler's name, as in Obj_Event.
  for (const NamedItem& item : items_)
    if ((item.flags & SCRIPTITEM_ISSOURCE) && !events_.IsConnected(item.name))
      events_.Connect(*site_.Get(), item.name, *this, u"_");
}

void PVVbScriptEngine::DisconnectEvents() { events_.DisconnectAll(); }

HRESULT PVVbScriptEngine::FireEvent(const std::u16string& function, DISPPARAMS* params, VARIANT* result) {
  // A disconnected engine runs no handlers (an error report is open, or the host paused it).
  if (state_ != SCRIPTSTATE_CONNECTED || !interpreter_ || entry_.Budget().Asking()) return S_OK;
  // An event without a handler is a success, unlike an unknown name in CallGlobal.
  if (!interpreter_->HasProcedure(function)) return S_OK;
  return CallProcedure(function, params, result);
}

HRESULT PVVbScriptEngine::CallProcedure(const std::u16string& name, DISPPARAMS* params, VARIANT* result) {
  std::vector<PVVbVariant> arguments;
  const UINT count = params ? params->cArgs : 0;
  // DISPPARAMS holds the last argument first, so counting down restores the written order: with
  // three arguments, rgvarg[2], rgvarg[1] and rgvarg[0] are taken in turn. A null params means no
  // arguments.
  for (UINT i = count; i-- > 0;) arguments.emplace_back(params->rgvarg[i]);
  const HRESULT hr = Protected([&] {
    PVVbVariant value = interpreter_->CallProcedure(name, std::move(arguments));
    if (result) *result = value.Release();
  });
  // The error has already gone to the site; IDispatch callers get the code they know for a failed
  // call. E_ABORT passes through unchanged.
  return hr == SCRIPT_E_REPORTED ? DISP_E_EXCEPTION : hr;
}
