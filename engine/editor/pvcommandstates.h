#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <vector>

// What the command states of a document editor depend on, computed once
// per update from the document, the selection and the view.
struct PVCommandFacts {
  bool se = false;      // structure-editable: not in source mode, and the document has rules
  bool src = false;     // source mode
  bool empty = true;    // a collapsed selection outside tag labels and formatted objects
  bool ed = false;      // the selection lies outside read-only regions
  bool del = false;     // the selection may be deleted
  bool paste = false;   // ed and the clipboard holds something the editor can paste
  bool text = false;    // text may replace the selection
  bool img = false;     // an image element may be inserted at the selection
  bool plain = false;   // se, ed and no ancestor of the container has an active format record
  bool tbl = false;     // ed, se and the container lies in a table
  bool cell = false;    // the container lies in a table cell
  bool tableFound = false;  // the table cursor reaches a table at the container
  bool wf = false;      // the document is edited in well-formed mode
  bool file = false;    // not src, se and the document's file may be written
  bool changed = false;           // the change count is above 0
  bool canUndo = false;
  bool canRedo = false;
  bool hasParent = false;         // the container has a parent
  bool containerIsRoot = false;
  bool containerIsTable = false;  // the container is a table element
  bool containerIsComment = false;
  bool elementAllowed = false;    // some element may be inserted at the selection
  bool canChangeContainer = false;
  bool canSplit = false;
  bool canJoin = false;
  bool canRemoveTags = false;
  bool settableAttribute = false;  // the container's type declares an attribute that is not #FIXED
  bool canType = false;            // the letter a may be typed at the selection
  bool textWithoutChild = false;   // text allowed and the selection holds no child node
  bool entityDeclarations = false;
  bool hasEntities = false;
  bool rootReadOnly = false;
  bool canInsertTable = false;
  bool captionable = false;
  bool cellSpansRows = false;
  bool cellSpansColumns = false;
  bool shownAsLabel = false;   // the container is shown as a tag label
  bool canShowAsLabel = false;
  bool boundToMark = false;    // the selection is bound to a revision mark
  bool dms = false;            // document management is usable (no system connects on this platform)
  PVInt32 namedPositions = 0;
};

// The command-state table of a command target: (command id, enabled)
// pairs; setting an id that is not there appends it.
class PVCommandStates {
public:
  void Set(PVInt32 id, bool enabled);
  // None for an id that was never set.
  std::optional<bool> IsEnabled(PVInt32 id) const;
  void Clear() { entries_.clear(); }
  std::size_t Size() const { return entries_.size(); }

private:
  struct Entry {
    PVInt32 id;
    bool enabled;
  };
  std::vector<Entry> entries_;
};

// Sets every command of the editor's table from the facts.
void pvComputeCommandStates(const PVCommandFacts& facts, PVCommandStates& states);
