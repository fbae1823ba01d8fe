/*
 * Holds a node's markers as one flat list in content order, so that an edit changes anchors
 * without touching chain links. A marker's run reaches from its anchor to the next marker, the
 * next child or the node's end. SplitAt and DeleteRange measure runs on the node's current content
 * and so must run before it changes. Attach rebuilds the chains from the anchors and the children
 * present at that time.
 */
#include "model/revisions/pvmarkerset.h"

#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvtextmarker.h"

#include <algorithm>
#include <new>

namespace {

void collectChain(PVTextMarker* first, std::vector<PVTextMarker*>& out) {
  // The last marker of a chain links to the real node that follows, so the walk ends at the first
  // node that is not a marker.
  for (PVNode* m = first; m && m->IsTextMarker(); m = m->GetNext())
    out.push_back(static_cast<PVTextMarker*>(m));
}

bool byAnchor(const PVTextMarker* a, const PVTextMarker* b) { return a->GetAnchor() < b->GetAnchor(); }

}  // namespace

void PVMarkerSet::Collect() {
  PVNode* node = node_;
  auto takeChains = [this](PVNode* holder, bool start) {
    PVDOMTextNodeProperty* property = holder->FindDOMTextNodeProperty();
    if (!property) return;
    if (start) {
      collectChain(property->GetStartChain(), markers_);
      property->SetStartChain(nullptr);
    } else {
      collectChain(property->GetAfterChain(), markers_);
      property->SetAfterChain(nullptr);
    }
    if (property->IsEmpty()) holder->DeleteProperty(kDOMTextNodeName);
  };
  // Start chain first, then each child's after chain: this yields the markers in content order.
  takeChains(node, true);
  for (PVNode* c = node->firstChild_; c; c = c->next_) takeChains(c, false);
  for (PVTextMarker* m : markers_) m->prev_ = m->next_ = nullptr;
}

PVUInt32 PVMarkerSet::RunEnd(std::size_t i) const {
  const PVUInt32 anchor = markers_[i]->GetAnchor();
  PVUInt32 end = node_->GetLength();
  if (i + 1 < markers_.size()) end = std::min(end, markers_[i + 1]->GetAnchor());
  if (const PVNode* c = node_->FirstChildAtOrAfter(anchor)) end = std::min(end, c->GetAnchor());
  // A marker anchored beyond the node's length gets an empty run, not a negative one.
  return std::max(end, anchor);
}

void PVMarkerSet::SplitAt(PVUInt32 k) {
  if (!node_->HasText()) return;
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    // Strict on both sides: a k where a run starts or ends needs no new marker.
    if (markers_[i]->GetAnchor() < k && k < RunEnd(i)) {
      auto* split = new (std::nothrow) PVTextMarker(k);
      if (split) {
        split->parent_ = node_;
        markers_.insert(markers_.begin() + std::ptrdiff_t(i + 1), split);
      }
      return;
    }
  }
}

void PVMarkerSet::ShiftFrom(PVUInt32 k, PVInt64 delta, bool atK) {
  for (PVTextMarker* m : markers_)
    if (m->GetAnchor() > k || (atK && m->GetAnchor() == k)) m->anchor_ = PVUInt32(m->anchor_ + delta);
}

void PVMarkerSet::InsertText(PVUInt32 k, PVUInt32 n) {
  // The first marker at k keeps its anchor, so its run takes in the new text. With anchors 3, 3, 6
  // and two characters inserted at 3, the result is 3, 5, 8.
  bool firstAtK = true;
  for (PVTextMarker* m : markers_) {
    if (m->GetAnchor() < k) continue;
    if (m->GetAnchor() == k && firstAtK) {
      firstAtK = false;
      continue;
    }
    m->anchor_ += n;
  }
}

void PVMarkerSet::DeleteRange(PVUInt32 a, PVUInt32 b) {
  if (a >= b) return;
  std::vector<PVTextMarker*> kept;
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    PVTextMarker* m = markers_[i];
    const PVUInt32 anchor = m->GetAnchor();
    // A marker at a goes only if its whole run is deleted. For [2, 5), one at 2 with a run to 5
    // goes, with a run to 8 it stays, and one at 7 moves to 4. RunEnd looks at the following
    // marker, so slots are emptied only behind the loop and closed up afterwards.
    const bool inside = (anchor > a && anchor < b) || (anchor == a && RunEnd(i) <= b);
    if (inside) {
      m->parent_ = nullptr;
      delete m;
      markers_[i] = nullptr;
    }
  }
  for (PVTextMarker* m : markers_) {
    if (!m) continue;
    if (m->GetAnchor() >= b) m->anchor_ -= b - a;
    kept.push_back(m);
  }
  markers_.swap(kept);
}

void PVMarkerSet::TakeRange(PVMarkerSet& from, PVUInt32 a, PVUInt32 b, PVInt64 delta) {
  std::vector<PVTextMarker*> moved;
  std::vector<PVTextMarker*> staying;
  for (PVTextMarker* m : from.markers_) {
    if (m->GetAnchor() >= a && m->GetAnchor() < b) {
      m->anchor_ = PVUInt32(m->anchor_ + delta);
      m->parent_ = node_;
      moved.push_back(m);
    } else {
      staying.push_back(m);
    }
  }
  from.markers_.swap(staying);
  std::vector<PVTextMarker*> merged;
  merged.reserve(moved.size() + markers_.size());
  // Both lists must be in anchor order here; at equal anchors the markers taken over come first.
  std::merge(moved.begin(), moved.end(), markers_.begin(), markers_.end(), std::back_inserter(merged),
             byAnchor);
  markers_.swap(merged);
}

void PVMarkerSet::InsertAfter(const PVNode* after, PVTextMarker* marker) {
  marker->parent_ = node_;
  // With no node given, the marker goes to the front; after a child, it goes behind the markers
  // anchored at or before that child.
  auto at = markers_.begin();
  if (after && after->IsTextMarker()) {
    at = std::find(markers_.begin(), markers_.end(), after);
    if (at != markers_.end()) ++at;
  } else if (after) {
    at = std::find_if(markers_.begin(), markers_.end(),
                      [after](const PVTextMarker* m) { return m->GetAnchor() > after->GetAnchor(); });
  }
  markers_.insert(at, marker);
}

void PVMarkerSet::Attach() {
  if (markers_.empty()) return;
  // Stable, so markers that share an anchor keep their order.
  std::stable_sort(markers_.begin(), markers_.end(), byAnchor);
  const std::size_t n = markers_.size();
  // Links markers [from, to) into the chain between two real nodes.
  auto link = [this](PVNode* before, PVNode* after, std::size_t from, std::size_t to) {
    if (from == to) return true;
    PVNode* holder = before ? before : node_;
    PVDOMTextNodeProperty* property = holder->FindDOMTextNodeProperty();
    if (!property) {
      property = new (std::nothrow) PVDOMTextNodeProperty;
      if (!property) return false;
      holder->PushProperty(property);
    }
    for (std::size_t j = from; j < to; ++j) {
      PVTextMarker* m = markers_[j];
      // Set again because SetNode may have changed the node since the markers were collected.
      m->parent_ = node_;
      m->prev_ = j == from ? before : markers_[j - 1];
      m->next_ = j + 1 == to ? after : markers_[j + 1];
    }
    if (before)
      property->SetAfterChain(markers_[from]);
    else
      property->SetStartChain(markers_[from]);
    return true;
  };
  std::size_t i = 0;
  PVNode* before = nullptr;
  // Each pass links the markers up to child c behind the child before it; the last pass, with c
  // null, takes the rest. With children at 4 and 9, markers at 4, 5 and 12 go to the start chain,
  // the first child's chain and the second child's chain.
  for (PVNode* c = node_->firstChild_;; c = c->next_) {
    std::size_t j = i;
    while (j < n && (!c || markers_[j]->GetAnchor() <= c->GetAnchor())) ++j;
    if (!link(before, c, i, j))
      for (std::size_t k = i; k < j; ++k) delete markers_[k];  // no room for a chain: drop it
    i = j;
    if (!c || i == n) break;
    before = c;
  }
  markers_.clear();
}
