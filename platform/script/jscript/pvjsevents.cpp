/*
 * Ties the events of a site's objects to script functions. Rewriting the `::` declarations yields
 * the function names, and a sink later builds the same names from its item, the separator and the
 * event, which is how a fired event finds its handler. Connect learns the event names from type
 * information and advises a sink on the object's connection point; from then on an event goes from
 * Invoke to the target's FireEvent. The sinks hold a bare pointer to the target, so it must stay
 * alive until DisconnectAll has detached them.
 */
#include "platform/script/jscript/pvjsevents.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pvtypeinfo.h"
#include "platform/com/pvtypemembers.h"
#include "platform/script/pvactivescript.h"

#include <algorithm>

namespace {

bool isNameStart(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isAlnum(char16_t c) { return isNameStart(c) || (c >= u'0' && c <= u'9'); }
bool isIdentifierPart(char16_t c) { return isAlnum(c) || c == u'_' || c == u'$'; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The handler declared at `at` (where "function" starts), if any: the
// positions of its "::" and of the end of the event name.
bool readHandler(std::u16string_view text, std::size_t at, PVJsHandler& handler, std::size_t& colons) {
  constexpr std::u16string_view keyword = u"function";
  if (text.substr(at, keyword.size()) != keyword) return false;
  // Rejects a longer identifier that merely ends in the keyword, such as `myfunction`.
  if (at > 0 && isIdentifierPart(text[at - 1])) return false;
  std::size_t i = at + keyword.size();
  if (i >= text.size() || !isBlank(text[i])) return false;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i >= text.size() || !isNameStart(text[i])) return false;
  const std::size_t nameStart = i;
  while (i < text.size() && (isAlnum(text[i]) || text[i] == u'_')) ++i;
  if (text.substr(i, 2) != u"::") return false;
  // For `function Button1::Click()` at position 0 the object name starts at 9, the colons are at
  // 16 and the event runs from 18 up to 23, which gives Button1__Click.
  colons = i;
  i += 2;
  const std::size_t eventStart = i;
  while (i < text.size() && isAlnum(text[i])) ++i;
  if (i == eventStart) return false;
  handler.object = std::u16string(text.substr(nameStart, colons - nameStart));
  handler.event = std::u16string(text.substr(eventStart, i - eventStart));
  handler.function = handler.object + u"__" + handler.event;
  return true;
}

}  // namespace

std::vector<PVJsHandler> pvRewriteEventHandlers(std::u16string& text) {
  std::vector<PVJsHandler> handlers;
  for (std::size_t at = text.find(u"function"); at != std::u16string::npos; at = text.find(u"function", at + 1)) {
    PVJsHandler handler;
    std::size_t colons = 0;
    if (!readHandler(text, at, handler, colons)) continue;
    // Two characters replace two, so the text keeps its length and the search can go on from `at`.
    text[colons] = u'_';
    text[colons + 1] = u'_';
    handlers.push_back(std::move(handler));
  }
  return handlers;
}

PVJsEventSink::PVJsEventSink(PVJsEventTarget& target, const IID& events, std::u16string object,
                             std::map<DISPID, std::u16string> eventNames, std::u16string_view separator)
    : target_(&target),
      events_(events),
      object_(std::move(object)),
      separator_(separator),
      eventNames_(std::move(eventNames)) {}

HRESULT PVJsEventSink::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // A source may ask for the event interface itself; it gets the IDispatch pointer, since the
  // events arrive through Invoke.
  if (riid != IID_IUnknown && riid != IID_IDispatch && riid != events_) return E_NOINTERFACE;
  *object = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

ULONG PVJsEventSink::Release() {
  // The count starts at 1 for the creator, so the sink lives at least until that reference is
  // released.
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

HRESULT PVJsEventSink::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT PVJsEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT PVJsEventSink::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    // Only names[0] is looked up as an event. Further names stay unknown and make the call return
    // DISP_E_UNKNOWNNAME even when ids[0] was found.
    for (const auto& [id, name] : eventNames_)
      if (i == 0 && names[0] && name == names[0]) ids[0] = id;
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT PVJsEventSink::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                              UINT*) {
  const auto event = eventNames_.find(member);
  // Events without a handler, and events after the engine went, are ignored.
  if (!target_ || event == eventNames_.end()) return S_OK;
  // A handler may bring about DisconnectAll, which releases this sink; the extra reference keeps
  // it alive until FireEvent returns.
  const PVComPtr<IDispatch> keepAlive = PVComPtr<IDispatch>::Share(this);
  return target_->FireEvent(object_ + separator_ + event->second, params, result);
}

bool pvFindDefaultEvents(IUnknown& object, ITypeInfo* classInfo, IID& events,
                         std::map<DISPID, std::u16string>& eventNames) {
  PVComPtr<ITypeInfo> type = PVComPtr<ITypeInfo>::Share(classInfo);
  // Without class information from the caller, the object is asked for its own.
  if (!type) {
    PVComPtr<IProvideClassInfo> provider;
    if (FAILED(object.QueryInterface(IID_IProvideClassInfo, provider.PutVoid())) ||
        FAILED(provider->GetClassInfo(type.Put())) || !type)
      return false;
  }
  TYPEATTR* attr = nullptr;
  if (FAILED(type->GetTypeAttr(&attr))) return false;
  // Copied out because attr must not be read after ReleaseTypeAttr.
  const WORD interfaces = attr->cImplTypes;
  type->ReleaseTypeAttr(attr);
  for (UINT i = 0; i < interfaces; ++i) {
    INT flags = 0;
    HREFTYPE ref = 0;
    PVComPtr<ITypeInfo> source;
    constexpr INT kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
    // Both bits must be set: FDEFAULT alone marks the default interface the class implements,
    // FSOURCE alone a further event interface.
    if (FAILED(type->GetImplTypeFlags(i, &flags)) || (flags & kDefaultSource) != kDefaultSource) continue;
    if (FAILED(type->GetRefTypeOfImplType(i, &ref)) || FAILED(type->GetRefTypeInfo(ref, source.Put()))) return false;
    TYPEATTR* sourceAttr = nullptr;
    if (FAILED(source->GetTypeAttr(&sourceAttr))) return false;
    events = sourceAttr->guid;
    source->ReleaseTypeAttr(sourceAttr);
    pvVisitMembers(*source.Get(), [&](ITypeInfo& owner, const FUNCDESC& func) {
      // The name stays null when the lookup fails, which SysFreeString accepts. For an id that
      // comes up twice, emplace keeps the first name.
      BSTR name = nullptr;
      if (SUCCEEDED(owner.GetDocumentation(func.memid, &name, nullptr, nullptr, nullptr)))
        eventNames.emplace(func.memid, std::u16string(pvBstrView(name)));
      SysFreeString(name);
      return false;
    });
    return true;
  }
  return false;
}

// Connect does not look for an earlier sink, and a second one on the same item would run its
// handlers twice, so this is the test to make first.
bool PVJsEventConnections::IsConnected(std::u16string_view item) const {
  return std::any_of(connections_.begin(), connections_.end(),
                     [&](const Connection& c) { return c.sink->Object() == item; });
}

bool PVJsEventConnections::Connect(IActiveScriptSite& site, const std::u16string& item, PVJsEventTarget& target,
                                   std::u16string_view separator) {
  PVComPtr<IUnknown> object;
  PVComPtr<ITypeInfo> classInfo;
  // A site that fails the request with type information is asked again for the object alone;
  // pvFindDefaultEvents can then turn to IProvideClassInfo.
  if (FAILED(site.GetItemInfo(item.c_str(), SCRIPTINFO_IUNKNOWN | SCRIPTINFO_ITYPEINFO, object.Put(),
                              classInfo.Put())) &&
      FAILED(site.GetItemInfo(item.c_str(), SCRIPTINFO_IUNKNOWN, object.Put(), nullptr)))
    return false;
  if (!object) return false;
  IID events{};
  std::map<DISPID, std::u16string> eventNames;
  PVComPtr<IConnectionPointContainer> container;
  PVComPtr<IConnectionPoint> point;
  if (!pvFindDefaultEvents(*object.Get(), classInfo.Get(), events, eventNames) ||
      FAILED(object->QueryInterface(IID_IConnectionPointContainer, container.PutVoid())) ||
      FAILED(container->FindConnectionPoint(events, point.Put())))
    return false;
  auto* sink = new PVJsEventSink(target, events, item, std::move(eventNames), separator);
  DWORD cookie = 0;
  if (FAILED(point->Advise(sink, &cookie))) {
    // Gives up the creator's reference, which deletes the sink unless the point kept one of its
    // own.
    sink->Release();
    return false;
  }
  // The list takes over the creator's reference; DisconnectAll releases it.
  connections_.push_back({point, cookie, sink});
  return true;
}

void PVJsEventConnections::DisconnectAll() {
  std::vector<Connection> connections;
  // Emptied before any outside call, so that a nested DisconnectAll finds nothing to do and cannot
  // disturb the loop.
  connections.swap(connections_);
  for (Connection& c : connections) {
    // Detached first, so an event fired during Unadvise, or by a source that still holds the sink,
    // no longer reaches the target.
    c.sink->Detach();
    c.point->Unadvise(c.cookie);
    c.sink->Release();
  }
}
