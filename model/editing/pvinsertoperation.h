#pragma once

#include "model/editing/pvdocoperation.h"

#include <memory>

class PVDocTarget;
class PVSpan;

// An operation that builds a markup fragment in a scratch document and puts
// it at a place: the place's content and the fragment exchange places, so
// the same step done again takes the fragment out (undo) and puts it back
// (redo). Concrete commands supply TakeArguments and fill the fragment.
class PVInsertOperation : public PVDocOperation {
public:
  PVInsertOperation(PVInt32 commandId, PVDocTarget* editor);
  ~PVInsertOperation() override;

  // Takes the command's arguments, builds the fragment, then Execute.
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

  // A new scratch document with the target document's rules (none without).
  virtual void BuildFragment();
  virtual void TakeArguments(PVCommand& command) = 0;
  // The exchange at the place, through the editor's dispatch.
  virtual PVInt32 InsertFragment();
  // After the fragment went in (Do and Redo): a command's own step, such as
  // selecting in the inserted content. Nothing by default.
  virtual void AfterInsert() {}

  PVSpan& GetPlace() { return *place_; }
  PVDocument* GetFragment() const { return fragment_.get(); }
  PVDocTarget* GetEditor() const { return editor_; }

protected:
  // A scratch document made elsewhere (a parsed fragment) as the fragment.
  void SetFragment(std::unique_ptr<PVDocument> fragment);

private:
  void InsertAndRefresh();

  PVDocTarget* editor_;  // not owned
  std::unique_ptr<PVSpan> place_;
  std::unique_ptr<PVDocument> fragment_;
};
