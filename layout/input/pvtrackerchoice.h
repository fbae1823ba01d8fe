#pragma once

#include "base/core/pvtypes.h"
#include "layout/boxes/pvinlinebox.h"

#include <functional>

// What a press in a display starts.
enum class PVPressAction {
  kNoTracker,        // nothing more (no hit, an icon command ran, a double click was handled)
  kExtendTracker,    // a Shift press extends the selection
  kBaseTracker,      // a tracker that does nothing
  kLineTracker,      // the selection margin selects lines
  kOpenHit,          // the editor handles a double click on the hit node
  kDragSelection,    // the press lies in the selection: drag it
  kSelectLabelNode,  // a label or a box selects its node
  kColumnResize,
  kRowResize,
  kWordTracker,
  kSelectionTracker,
};

// What a display knows about a press when it chooses its tracker.
struct PVPressFacts {
  PVInt32 eventKind = 0;
  PVInt32 clicks = 1;
  bool hit = false;
  PVInt32 hitKind = 0;
  bool onDeletionMark = false;   // the hit's caret stop lies on a deletion mark
  bool insideSelection = false;  // in a non-collapsed selection without cell ranges
  bool isMarkerHit = false;      // kinds 12 to 16
  bool formControl = false;      // the hit node's format record is an in-document control
};

// A label hit of the tags-on view: kinds 1 to 10 and 16.
bool pvIsLabelHit(PVInt32 kind);
// A box hit a single click selects as a node: 11, 17 and 18, not marker hits.
bool pvIsNodeBoxHit(const PVPressFacts& facts);

// The choice of a press. clickIcon is asked first (unless the hit lies on
// a deletion mark) and answers whether a label icon ran its command.
PVPressAction pvChoosePressAction(const PVPressFacts& facts, const std::function<bool()>& clickIcon);
