#pragma once

#include "base/core/pvtypes.h"

// Small records shared by the in-place tool host and the input events.

// A time of day or of uptime in whole seconds and milliseconds below 1000.
struct PVEventTime {
  PVInt32 seconds = 0;
  PVUInt32 milliseconds = 0;

  PVEventTime() = default;
  PVEventTime(PVInt32 s, PVUInt32 ms) { Set(s, ms); }

  // Splits a message time (milliseconds since system start).
  static PVEventTime FromMessageTime(PVUInt32 time) { return PVEventTime(static_cast<PVInt32>(time / 1000), time % 1000); }

  void Set(PVInt32 s, PVUInt32 ms);
  // Carries whole seconds out of the milliseconds. Seconds wrap as a 32-bit clock does.
  void Normalize();
};

// Two 16-bit values copied together. As the tag of a task buffer it is
// (20037, 0): the bytes "EN" in memory order.
struct PVShortPair {
  PVUInt16 first = 0;
  PVUInt16 second = 0;

  PVShortPair() = default;
  explicit PVShortPair(PVUInt16 f, PVUInt16 s = 0) : first(f), second(s) {}

  PVShortPair& Clear() { return *this = PVShortPair(); }
  PVShortPair& Assign(const PVShortPair& other) { return *this = other; }
  bool operator==(const PVShortPair&) const = default;
};

// The request record the tool host passes to the server it hosts.
struct PVToolRequest {
  void* window = nullptr;
  void* rectangle = nullptr;
  PVInt32 flag = 1;
  PVInt32 words[4] = {0, 0, 0, 0};

  PVToolRequest& Reset() { return *this = PVToolRequest(); }
};

// Describes an array that its owner keeps elsewhere.
struct PVVecHeader {
  void* items = nullptr;
  PVInt32 count = 0;
  PVInt32 capacity = 0;

  PVVecHeader& Reset() { return *this = PVVecHeader(); }
};
