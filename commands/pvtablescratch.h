#pragma once

#include "base/core/pvtypes.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"

#include <memory>
#include <utility>
#include <vector>

// Copies of table parts' attributes as an edit found them, given back
// when the edit is taken back.
class PVKeptAttributes {
public:
  // A copy of the element's attributes (nothing for other nodes or a part
  // already kept); `copy` is a new element of the part's kind carrying them.
  void Keep(PVNode* part, PVElement* copy);
  bool Holds(const PVNode* part) const;
  // Each part kept takes its attributes back (the copies then hold the
  // parts' attributes of the moment).
  void Restore();

private:
  struct NodeDeleter {
    void operator()(PVNode* node) const { node->DeleteSubtree(); }
  };
  std::vector<std::pair<PVNode*, std::unique_ptr<PVElement, NodeDeleter>>> kept_;
};

// The scratch document of a table edit: a document with the table's rules
// whose root holds the parts taken out of the table, in the order they
// left, each with the place it came from, so that putting them back gives
// the table its markup again byte for byte.
class PVTableScratch : public PVDocument {
public:
  struct Origin {
    PVInt32 row = -1;      // the grid row of a cell, the index of a row
    PVInt32 column = -1;   // a cell's first column
    PVInt32 section = -1;  // a row's section among the table's parts (-1: the table itself)
    PVUInt32 anchor = 0;   // its offset in its parent's content
  };
  using PVDocument::PVDocument;

  // Moves the part from the tree into the root, noting where it stood.
  void Take(PVNode* part, Origin origin);
  std::size_t Count() const { return parts_.size(); }
  PVNode* Part(std::size_t i) const { return parts_[i].first; }
  const Origin& OriginOf(std::size_t i) const { return parts_[i].second; }
  // Moves part i back under the parent at its old offset, or, when that
  // offset no longer fits the parent, where `fallback` puts it.
  template <class Fallback>
  void PutBack(std::size_t i, PVNode* parent, Fallback fallback) {
    PVNode* part = Part(i);
    part->Unlink();
    if (parent && OriginOf(i).anchor <= parent->GetLength()) parent->InsertChild(part, OriginOf(i).anchor);
    else fallback(part);
  }

  // Where each part came from, in the order they left.
  std::vector<Origin> Origins() const;
  // A move: every part goes back where `fallback` puts it, not to the
  // offset it left.
  void ForgetAnchors();
  // Taking a move back: the parts (as many as the origins, in the same
  // order) go back to the places of an earlier take.
  void SetOrigins(const std::vector<Origin>& origins);

  // Cells that gave up a column of their span: (row, first column).
  std::vector<std::pair<PVInt32, PVInt32>> narrowed;

  // A copy of a cell's attributes before an edit rewrote them, kept under
  // the cell's place (row, first column) before the edit.
  void KeepAttributes(PVInt32 row, PVInt32 column, PVElement* copy);
  // Gives the cell its kept attributes back (the copy then holds the
  // cell's); nothing when none were kept for the place.
  void RestoreAttributes(PVInt32 row, PVInt32 column, PVNode* cell);

private:
  struct NodeDeleter {
    void operator()(PVNode* node) const { node->DeleteSubtree(); }
  };
  struct Kept {
    PVInt32 row, column;
    std::unique_ptr<PVElement, NodeDeleter> copy;
  };
  std::vector<std::pair<PVNode*, Origin>> parts_;
  std::vector<Kept> kept_;
};
