#pragma once

// A target and operations that count what is done to them, for the tests of
// the history and the dispatcher. The counts live outside the operations, so
// that they can be read after an operation is released; AddressSanitizer
// catches any use of an operation after its release.

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"
#include "model/document/pvdoccmdtarget.h"

#include <functional>
#include <vector>

struct OpCounts {
  int runs = 0, undos = 0, redos = 0, releases = 0;
};

// A document target that counts its brackets, wait cursors and reports.
class FakeTarget : public PVDocCmdTarget {
public:
  using PVDocCmdTarget::PVDocCmdTarget;

  void BeginUpdate() override {
    ++begins;
    PVDocCmdTarget::BeginUpdate();
  }
  void EndUpdate() override {
    ++ends;
    PVDocCmdTarget::EndUpdate();
  }
  void ShowWaitCursor(bool on) override { waitCursor += on ? 1 : -1; }
  void ReportFailure(PVCommand&, Failure* failure) override {
    reported.push_back(failure->GetKind());
    if (failure->GetKind() == Failure::kSpecific) descriptions.emplace_back(failure->GetDescription());
  }
  PVOperation* CreateOperation(PVCommand& command) override { return factory ? factory(command) : nullptr; }
  bool MayRun(PVOperation*, PVCommand&) override { return allowed; }
  void AfterRun(PVOperation* operation, PVCommand&) override {
    // Reads the operation: a released one would be caught here.
    afterRuns.push_back(operation->GetCommandId());
  }

  bool BracketsBalanced() const { return begins == ends && GetUpdateDepth() == 0 && waitCursor == 0; }

  std::function<PVOperation*(PVCommand&)> factory;
  bool allowed = true;
  int begins = 0, ends = 0, waitCursor = 0;
  std::vector<PVInt32> reported;  // failure kinds
  std::vector<std::u16string> descriptions;
  std::vector<PVInt32> afterRuns;  // command ids
};

// An operation that counts its steps and can be told to fail in one of them.
class CountedOp : public PVOperation {
public:
  enum Fail { kNever, kInDo, kInUndo, kInRedo, kInArguments, kOutOfMemoryInDo };

  CountedOp(OpCounts& counts, PVCmdTarget* target, PVInt32 commandId = 1, bool changes = true)
      : PVOperation(commandId, target), counts_(counts) {
    changesDocument = changes;
    keptInHistory = true;
  }
  ~CountedOp() override { ++counts_.releases; }

  void ExecuteCommand(PVCommand&) override { failIf(kInArguments); }
  void Do() override {
    if (fail == kOutOfMemoryInDo) throw std::bad_alloc();
    failIf(kInDo);
    ++counts_.runs;
    PVOperation::Do();
  }
  void Undo() override {
    failIf(kInUndo);
    ++counts_.undos;
    PVOperation::Undo();
  }
  void Redo() override {
    failIf(kInRedo);
    ++counts_.redos;
    PVOperation::Redo();
  }

  Fail fail = kNever;

private:
  void failIf(Fail step) {
    if (fail == step) pvThrowFailure(&gDefaultFailure);
  }

  OpCounts& counts_;
};
