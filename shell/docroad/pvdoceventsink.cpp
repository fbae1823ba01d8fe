/*
 * Holds each connected sink once and delivers events in the order of connection.
 */
#include "shell/docroad/pvdoceventsink.h"

#include <algorithm>

void PVDocEventSinks::Connect(PVDocEventSink* sink) {
  if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void PVDocEventSinks::Disconnect(PVDocEventSink* sink) { std::erase(sinks_, sink); }

void PVDocEventSinks::Fire(PVDocEventId id) {
  // The copy keeps the loop valid; a sink connected during delivery waits for the next event.
  const std::vector<PVDocEventSink*> listeners = sinks_;
  for (PVDocEventSink* sink : listeners)
    if (std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end()) sink->OnDocumentEvent(id);
}
