#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pvunknown.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Event handlers in script text: `function Button1::Click()` handles the
// event Click of the named item Button1. The engine's compiler does not take
// that form: the "::" becomes "__", the same length, so that every position
// in the compiled text is the one in the author's text.
struct PVJsHandler {
  std::u16string object;
  std::u16string event;
  std::u16string function;  // object + "__" + event
};

// Rewrites the handlers' declarations in place and lists them.
std::vector<PVJsHandler> pvRewriteEventHandlers(std::u16string& text);

class IActiveScriptSite;
class IConnectionPoint;

class PVJsEventTarget {
public:
  virtual ~PVJsEventTarget() = default;
  // Runs the handler of an event when the engine is connected.
  virtual HRESULT FireEvent(const std::u16string& function, DISPPARAMS* params, VARIANT* result) = 0;
};

// The sink that an engine advises on the default source interface of a
// named item: it answers that interface (and IDispatch) and turns each call
// into the handler named after the object and the event, joined by the
// language's separator ("__" for JScript's rewritten handlers, "_" for VBScript).
class PVJsEventSink final : public IDispatch {
public:
  PVJsEventSink(PVJsEventTarget& target, const IID& events, std::u16string object,
                std::map<DISPID, std::u16string> eventNames, std::u16string_view separator = u"__");

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  const std::u16string& Object() const { return object_; }
  // The engine goes: later calls do nothing.
  void Detach() { target_ = nullptr; }

private:
  ~PVJsEventSink() = default;

  ULONG count_ = 1;
  PVJsEventTarget* target_;
  IID events_;
  std::u16string object_;
  std::u16string separator_;
  std::map<DISPID, std::u16string> eventNames_;
};

// The default source interface of an object's class and its events by id;
// false when the object names none.
bool pvFindDefaultEvents(IUnknown& object, ITypeInfo* classInfo, IID& events,
                         std::map<DISPID, std::u16string>& eventNames);

// The sinks an engine advised on its named items' default source
// interfaces, one per item.
class PVJsEventConnections {
public:
  PVJsEventConnections() = default;
  PVJsEventConnections(const PVJsEventConnections&) = delete;
  PVJsEventConnections& operator=(const PVJsEventConnections&) = delete;
  ~PVJsEventConnections() { DisconnectAll(); }

  bool IsConnected(std::u16string_view item) const;
  // Advises a sink of the target on the item's default source interface;
  // false when the site has no such item or the item names no events.
  bool Connect(IActiveScriptSite& site, const std::u16string& item, PVJsEventTarget& target,
               std::u16string_view separator);
  void DisconnectAll();

private:
  struct Connection {
    PVComPtr<IConnectionPoint> point;
    DWORD cookie;
    PVJsEventSink* sink;
  };
  std::vector<Connection> connections_;
};
