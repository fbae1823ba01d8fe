#pragma once

#include "model/editing/pvinsertoperation.h"
#include "model/document/pvspan.h"

#include <memory>
#include <vector>

class PVCaretPos;
class PVDocEditor;
class PVDocType;
class PVNode;

// Command 20108: the selection's container is split at the caret by a new
// node of its own type (or the type given), which takes what follows the
// caret. Comments, processing instructions and marked sections split into
// two of their kind. An empty half of an element gets the elements its type
// requires (include_required_elements).
class PVSplitContainerOperation : public PVInsertOperation {
public:
  PVSplitContainerOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVSplitContainerOperation() override;
  PVInt32 Perform() override;
  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 InsertFragment() override;

private:
  std::unique_ptr<PVNode> NewHalf(PVDocType* doctype) const;
  // Whether both halves of a comment, instruction or section are ones the save writes.
  bool HalvesAreWritable();
  void Fill();
  void SelectNewHalf();

  PVDocEditor* editor_;  // not owned
  std::unique_ptr<PVCaretPos> selection_;
  PVNode* container_ = nullptr;
  PVInt16 typeId_ = -1;  // -1: the container's own type
  std::unique_ptr<PVNode> newHalf_;
  PVNode* newHalfNode_ = nullptr;
  std::unique_ptr<PVDocument> fill_;  // the filled children while they are out
  std::unique_ptr<PVSpan> fillPlace_;
  PVNode* filledHalf_ = nullptr;  // the half the fill went into
};

// Commands 20105 and 428: the selection's element joins its previous
// sibling. Text between the two goes to the end of an inline sibling and
// stays out otherwise; two texts that would meet at two non-blank
// characters get one space between them. Each step is an exchange that the
// same call takes back, so undo runs them backwards.
class PVJoinElementOperation : public PVInsertOperation {
public:
  PVJoinElementOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVJoinElementOperation() override;
  PVInt32 Perform() override;
  void TakeArguments(PVCommand& command) override;
  PVInt32 InsertFragment() override;

private:
  struct Exchange {
    std::unique_ptr<PVSpan> place;
    PVDocument* other;  // one of scratches_
  };
  void RunExchange(Exchange& exchange);
  void PlanSteps();
  void Join();
  void Split();

  PVDocEditor* editor_;  // not owned
  std::unique_ptr<PVCaretPos> selection_;
  PVNode* element_ = nullptr;
  PVNode* previous_ = nullptr;
  PVUInt32 joinOffset_ = 0;
  std::vector<std::unique_ptr<PVDocument>> scratches_;
  std::vector<Exchange> steps_;
  bool planned_ = false;
  bool joined_ = false;
};
