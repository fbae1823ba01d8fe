#pragma once

#include "base/core/pvtypes.h"
#include "model/nodes/pvtextmarker.h"

#include <vector>

// The text markers of one node's content, taken out of their chains for the
// length of an edit. The edit moves their anchors with the same shifts it
// gives the text and the children; the destructor hangs them back into chains
// by anchor (a marker anchored at a child's anchor goes before that child).
// Constructing one costs nothing while no marker is alive.
class PVMarkerSet {
public:
  explicit PVMarkerSet(PVNode* node) : node_(node) {
    if (PVTextMarker::LiveCount() && node) Collect();
  }
  PVMarkerSet(const PVMarkerSet&) = delete;
  PVMarkerSet& operator=(const PVMarkerSet&) = delete;
  ~PVMarkerSet() {
    if (!markers_.empty()) Attach();
  }

  // The content the markers go back to.
  void SetNode(PVNode* node) { node_ = node; }

  // Before an edit: a new marker at k where a run reaches across k.
  void SplitAt(PVUInt32 k);
  // Anchors at or after k (after k only, when atK is false) move by delta.
  void ShiftFrom(PVUInt32 k, PVInt64 delta, bool atK = true);
  // Text inserted at k: the first marker anchored at k stays, the rest move.
  void InsertText(PVUInt32 k, PVUInt32 n);
  // Before an edit: the markers of a deleted range [a, b) go, later ones move
  // down by b - a.
  void DeleteRange(PVUInt32 a, PVUInt32 b);
  // The markers of another set anchored in [a, b) join this one, shifted.
  void TakeRange(PVMarkerSet& from, PVUInt32 a, PVUInt32 b, PVInt64 delta);
  void TakeAll(PVMarkerSet& from, PVInt64 delta) { TakeRange(from, 0, ~PVUInt32(0), delta); }
  // Puts a new marker into the set right after a given node (a marker of the
  // set, or a real child: then first after it).
  void InsertAfter(const PVNode* after, PVTextMarker* marker);

private:
  PVUInt32 RunEnd(std::size_t i) const;
  // Takes the markers of the node's content out of their chains.
  void Collect();
  void Attach();

  PVNode* node_;
  std::vector<PVTextMarker*> markers_;
};
