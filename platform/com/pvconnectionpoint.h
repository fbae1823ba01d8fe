#pragma once

#include "platform/com/pvdispatch.h"

#include <vector>

class IConnectionPoint;
class IEnumConnections;
class IEnumConnectionPoints;

// Outgoing interfaces: a client finds the connection point of an event
// interface and advises its sink there.
class IConnectionPointContainer : public IUnknown {
public:
  virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
  virtual HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) = 0;

protected:
  ~IConnectionPointContainer() = default;
};

class IConnectionPoint : public IUnknown {
public:
  virtual HRESULT GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
  virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
  virtual HRESULT Unadvise(DWORD cookie) = 0;
  virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;

protected:
  ~IConnectionPoint() = default;
};

inline constexpr IID IID_IConnectionPointContainer = pvGuid("B196B284-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IConnectionPoint = pvGuid("B196B286-BAB4-101A-B69C-00AA00341D07");

// A connection point owned by its container object: its references are the
// container's, and it keeps one reference to each advised sink, asked for
// the event interface (or IDispatch) when advised.
class PVConnectionPoint final : public IConnectionPoint {
public:
  PVConnectionPoint(IConnectionPointContainer& container, REFIID events) : container_(container), events_(events) {}
  PVConnectionPoint(const PVConnectionPoint&) = delete;
  PVConnectionPoint& operator=(const PVConnectionPoint&) = delete;
  ~PVConnectionPoint() { UnadviseAll(); }

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return container_.AddRef(); }
  ULONG Release() override { return container_.Release(); }
  HRESULT GetConnectionInterface(IID* iid) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
  HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT Unadvise(DWORD cookie) override;
  HRESULT EnumConnections(IEnumConnections** connections) override;

  REFIID GetEventInterface() const { return events_; }
  // For owners that learn their event interface after construction.
  void SetEventInterface(REFIID events) { events_ = events; }
  // The advised sinks in the order advised, each with a reference of its
  // own, so that a sink may unadvise itself, or the last reference to the
  // container may go, while the caller still walks the copy.
  std::vector<PVComPtr<IDispatch>> Sinks() const;
  // Calls the event method on every advised sink, in the order advised.
  void Fire(DISPID event);
  void UnadviseAll();
  std::size_t SinkCount() const { return sinks_.size(); }

private:
  struct Sink {
    DWORD cookie;
    IDispatch* sink;
  };
  IConnectionPointContainer& container_;
  IID events_;
  std::vector<Sink> sinks_;
  DWORD nextCookie_ = 1;
};
