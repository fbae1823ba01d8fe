#pragma once

#include "base/core/pvtypes.h"
#include "style/pvtextdecoration.h"

// A text decoration kept once for the whole process and named by a number.
// Text runs and tag labels hold a decoration by the million, and a
// document's style sheets tell apart only a few: two bytes in each box
// where the decoration itself takes sixteen. Decorations are never
// forgotten; more than 65,536 different ones fail as memory does.
class PVSharedDecoration {
public:
  // No lines, every colour the default foreground entry (as Init gives).
  PVSharedDecoration() = default;
  explicit PVSharedDecoration(const PVTextDecoration& decoration);

  const PVTextDecoration& Get() const;
  operator const PVTextDecoration&() const { return Get(); }  // NOLINT(google-explicit-constructor)
  bool operator==(const PVSharedDecoration&) const = default;

private:
  PVUInt16 index_ = 0;
};
