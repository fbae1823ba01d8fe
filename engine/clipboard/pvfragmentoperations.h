#pragma once

#include "engine/operations/pvdocoperations.h"
#include "model/editing/pvinsertoperation.h"

#include <memory>

class PVDocEditor;
class PVMarkedSectionNode;
class PVSpan;

// Command 462: a copy of a fragment document's content goes in at a span
// (or the selection), the revision marks of its nodes with it. The
// arguments: the fragment, then optionally the span and a span that is set
// to the inserted range. Undo and redo run the same exchange. Records nothing.
class PVInsertFragmentOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 462;

  explicit PVInsertFragmentOperation(PVDocEditor* editor);
  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  PVDocEditor* editor_;        // not owned
  PVDocument* given_ = nullptr;  // the command's fragment, not owned
  PVSpan* tracking_ = nullptr;   // the command's, set to the inserted range on Do
};

// Command 464: the content of a span is replaced by a copy of a fragment
// document's content (its arguments: the span, then the fragment).
class PVReplaceSpanOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 464;

  explicit PVReplaceSpanOperation(PVDocEditor* editor);
  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  PVInt32 Ask();
  template <class Step>
  void Exchange(Step step);

  PVDocEditor* editor_;  // not owned
  PVDocument* given_ = nullptr;
  // The selection when the command came.
  PVNode* savedContainer_ = nullptr;
  PVUInt32 savedStart_ = 0;
  PVUInt32 savedEnd_ = 0;
};

// Command 465: the content of one span moves to another (its arguments:
// source, then target). The source may not be empty, the target may not lie
// inside it, and neither may lie in a read-only region.
class PVMoveSpanOperation : public PVMoveOperation {
public:
  static constexpr PVInt32 kCommandId = 465;

  explicit PVMoveSpanOperation(PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
};

// Command 281: the selection moves to the span the command points to, or
// out before or after the containers at whose edge that span stands; where
// none takes it, by the way of the split (280). Records nothing.
class PVMoveSelectionOperation : public PVMoveOperation {
public:
  static constexpr PVInt32 kCommandId = 281;

  explicit PVMoveSelectionOperation(PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
};

// Command 466: an empty copy of the marked section that holds the span (the
// same status and parameter entities) goes in at the span. Only a section
// whose content is markup may hold another: never in XML, never in CDATA,
// RCDATA or IGNORE content, where the copy's end would end the section.
class PVMarkedSectionCopyOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 466;

  explicit PVMarkedSectionCopyOperation(PVDocEditor* editor);
  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override { return kChanged; }
  PVWChar* GetScriptText() override { return nullptr; }

private:
  PVDocEditor* editor_;  // not owned
  const PVMarkedSectionNode* section_ = nullptr;
};
