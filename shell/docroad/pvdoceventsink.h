#pragma once

#include <vector>

// The life events of a document that outside listeners hear, numbered as
// the automation interface numbers them.
enum class PVDocEventId : int { kNew = 1, kOpen = 2, kClose = 3 };

// A listener to a document's life events (the automation document object
// connects its sinks through one of these).
class PVDocEventSink {
public:
  virtual ~PVDocEventSink() = default;
  virtual void OnDocumentEvent(PVDocEventId id) = 0;
};

// The sinks connected to one document. A sink may disconnect itself, or
// another, while an event is delivered: every sink connected when the event
// started and still connected hears it once.
class PVDocEventSinks {
public:
  void Connect(PVDocEventSink* sink);
  void Disconnect(PVDocEventSink* sink);
  void Fire(PVDocEventId id);
  bool Empty() const { return sinks_.empty(); }

private:
  std::vector<PVDocEventSink*> sinks_;  // not owned
};
