#pragma once

#include "model/editing/pvinsertoperation.h"
#include "model/document/pvspan.h"

#include <memory>
#include <vector>

class PVCaretPos;
class PVDocEditor;
class PVDocument;
class PVElement;
class PVNode;

// A ready-made element put in at the selection. Where the element may not
// stand, the enclosing elements are split at the selection, level by level,
// until a place takes it; the parts after the split go into copies of the
// split elements (same type and attributes). Undo takes the element out and
// joins each copy back, so one paragraph split by an image is one
// paragraph again. Redo splits with the same copies.
class PVInsertElementOp : public PVInsertOperation {
public:
  static constexpr PVInt32 kInsertRule = 20305;

  PVInsertElementOp(PVInt32 commandId, PVDocEditor* editor);
  ~PVInsertElementOp() override;

  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  // The element to insert: the base makes an "HR" for 20305 and refuses
  // any other command. Null refuses.
  virtual std::unique_ptr<PVNode> BuildNode(PVCommand& command);
  // After the insertion: the base puts the caret just after the element.
  virtual void SelectInserted();
  // Where the element goes before any split: the selection's start.
  virtual PVSpan InsertionPosition(const PVCaretPos& selection);

  PVDocEditor& Editor() const { return *editor_; }
  // The inserted element, in the document after Do.
  PVNode* GetNode() const { return node_; }
  // Whether the editor edits an HTML page (its type declares BODY and IMG).
  bool IsHtmlMode() const;
  // An element of the type, or null when the type is not declared.
  std::unique_ptr<PVElement> NewElement(PVInt16 id) const;

private:
  // How many enclosing elements must split for the element to stand; -1
  // when no level takes it.
  int SplitsNeeded() const;
  bool MayStandAt(const PVSpan& at, bool messages) const;
  void Split();
  void Join();

  PVDocEditor* editor_;  // not owned
  std::unique_ptr<PVNode> built_;  // until it goes into the fragment
  PVNode* node_ = nullptr;         // the element, in the fragment or the document
  PVNode* start_ = nullptr;        // the position's container before splitting
  PVUInt32 startFrom_ = 0, startTo_ = 0;
  std::unique_ptr<PVCaretPos> selection_;  // as before the first Do
  int splits_ = 0;
  std::unique_ptr<PVDocument> scratch_;    // holds the split-off copies while the element is out
  std::vector<PVNode*> copies_;            // innermost first
};
