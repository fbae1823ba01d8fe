#pragma once

#include "base/encoding/pvqname.h"
#include "engine/operations/pvgroupoperation.h"
#include "model/editing/pvinsertoperation.h"

#include <memory>
#include <vector>

class PVCaretPos;
class PVDocEditor;
class PVNode;
class PVSpan;

// The place of a span below an ancestor, by child indexes and offsets, so
// that it can be found again in a copy of the ancestor.
struct PVSpanPlace {
  std::vector<PVUInt32> indexes;  // from the ancestor down to the container
  PVUInt32 start = 0;
  PVUInt32 end = 0;

  static PVSpanPlace Of(const PVSpan& span, const PVNode* ancestor);
  // The span at the place under the ancestor; a null container when the
  // tree has no such node.
  PVSpan In(PVNode* ancestor) const;
};

// Inline markup off inside an element of the toggled type: the parent of
// the outermost such element is rebuilt in the scratch document without the
// markup over the selection (what lies before and after it is wrapped
// again), and the two exchange places.
class PVUnwrapInlineOperation : public PVInsertOperation {
public:
  PVUnwrapInlineOperation(PVInt32 commandId, PVDocEditor* editor);
  PVWChar* GetScriptText() override;
  PVInt32 Perform() override { return kUnchanged; }
  void BuildFragment() override;
  void TakeArguments(PVCommand& command) override;
  PVInt32 InsertFragment() override;

private:
  void Rebuild(PVNode* parentCopy);
  PVNode* NewWrapper(const PVNode* like) const;
  bool PlaceIsValid();

  PVDocEditor* editor_;  // not owned
  PVQName name_;
  PVInt16 typeId_ = -1;
  PVNode* parent_ = nullptr;  // the parent of the outermost match
  PVSpanPlace before_;        // the selection under the parent before the change
  PVSpanPlace after_;         // and after it
  bool exchanged_ = false;    // the first exchange ran
};

// Inline markup on over the selection: piece by piece where the document
// type does not take one element over the whole range, each piece merged
// with neighbouring elements of the type. The sub-commands run inside one
// group, so that one undo takes everything back; only this operation is
// recorded.
class PVToggleInlineOperation : public PVGroupOperation {
public:
  PVToggleInlineOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVToggleInlineOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  PVNode* NeighbourOf(const PVSpan& range, bool forward) const;
  bool Allowed(const PVSpan& span) const;
  void RangeWalk(const PVSpan& range);
  // The content of the piece's child: a table (its caption, then its
  // cells), a table body of the customization (its cells), else the
  // child's whole content.
  void WalkChild(PVNode* child);
  void TableWalk(PVNode* table);
  void CellWalk(PVNode* part);
  void ToggleStep(const PVSpan& range);
  void RemoveInner(PVSpan& range);
  bool Dispatch(PVInt32 id, bool withName);
  void Select(const PVSpan& span);
  bool IsToggled(const PVNode* node) const;

  PVDocEditor* editor_;  // not owned
  PVQName name_;
  PVInt16 typeId_ = -1;
  std::unique_ptr<PVCaretPos> kept_;
  bool wholeRangeRefused_ = false;
};

// The operation for the command, or the handled value without a name.
PVOperation* pvCreateInlineToggle(PVDocEditor& editor, PVCommand& command);
