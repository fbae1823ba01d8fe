/*
 * Keeps the list of event sinks of one event interface and calls them when an event fires. Advise
 * stores a counted reference under a cookie, Unadvise and UnadviseAll release it, and Fire and
 * Sinks work on copies, because a sink may change the list while it runs.
 */
#include "platform/com/pvconnectionpoint.h"

HRESULT PVConnectionPoint::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IConnectionPoint) {
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT PVConnectionPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = events_;
  return S_OK;
}

HRESULT PVConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (!container) return E_POINTER;
  // The caller receives its own reference and must release it.
  container_.AddRef();
  *container = &container_;
  return S_OK;
}

HRESULT PVConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!cookie) return E_POINTER;
  *cookie = 0;
  if (!sink) return E_POINTER;
  void* events = nullptr;
  // A sink may offer just IDispatch instead of the event interface. Either pointer is stored as
  // IDispatch, so the event interface must derive from it. The reference QueryInterface adds is
  // the one the list keeps.
  if (FAILED(sink->QueryInterface(events_, &events)) && FAILED(sink->QueryInterface(IID_IDispatch, &events)))
    return CONNECT_E_CANNOTCONNECT;
  sinks_.push_back({nextCookie_, static_cast<IDispatch*>(events)});
  *cookie = nextCookie_++;
  return S_OK;
}

HRESULT PVConnectionPoint::Unadvise(DWORD cookie) {
  for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
    if (it->cookie != cookie) continue;
    IDispatch* sink = it->sink;
    // Removed before Release, which may destroy the sink and re-enter this object.
    sinks_.erase(it);
    sink->Release();
    return S_OK;
  }
  return CONNECT_E_NOCONNECTION;
}

HRESULT PVConnectionPoint::EnumConnections(IEnumConnections** connections) {
  if (connections) *connections = nullptr;
  return E_NOTIMPL;
}

std::vector<PVComPtr<IDispatch>> PVConnectionPoint::Sinks() const {
  std::vector<PVComPtr<IDispatch>> copy;
  copy.reserve(sinks_.size());
  // Each returned pointer shares ownership, so the sinks outlive a later Unadvise.
  for (const Sink& s : sinks_) copy.push_back(PVComPtr<IDispatch>::Share(s.sink));
  return copy;
}

void PVConnectionPoint::Fire(DISPID event) {
  // A sink may unadvise itself, or advise another, while it is called.
  const std::vector<Sink> sinks = sinks_;
  // Holds each sink for the whole round: one that unadvises midway is still called this time, and
  // one added midway waits for the next event.
  for (const Sink& s : sinks) s.sink->AddRef();
  for (const Sink& s : sinks) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    s.sink->Invoke(event, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
  }
  for (const Sink& s : sinks) s.sink->Release();
}

void PVConnectionPoint::UnadviseAll() {
  std::vector<Sink> sinks;
  // Empties the member first, so code run by a Release finds no sinks left.
  sinks.swap(sinks_);
  for (const Sink& s : sinks) s.sink->Release();
}
