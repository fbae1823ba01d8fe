#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <vector>

// The event handlers of an object outside the module that raises events into
// its script, each a whole text: its header lines, the code and the end line.
// A script editor view edits them in place while the store is attached.
struct CSLCodeStore {
  struct Handler {
    std::string eventName;
    std::string header;  // the handler's first lines, part of text
    std::string text;    // header, code and end line
  };
  std::vector<Handler> handlers;
  // Breakpoints as character offsets into the handlers' texts, one after another.
  std::vector<PVUInt32> breakpoints;
};
