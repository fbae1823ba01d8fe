#pragma once

#include "base/encoding/pvqname.h"
#include "model/editing/pvinsertoperation.h"
#include "model/document/pvspan.h"

#include <memory>

class PVDocEditor;
class PVNode;

// Wraps the selection in a new node that waits in the scratch document:
// every run with the wrapper in the scratch document wraps, every run
// without it unwraps the wrapper back into the scratch document.
class PVSurroundOperation : public PVInsertOperation {
public:
  PVSurroundOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVSurroundOperation() override;
  void BuildFragment() override;
  PVInt32 InsertFragment() override;

protected:
  PVDocEditor* Editor() const { return editor_; }
  // The selection as the place; the wrapper to use.
  void TakeSelection();
  void SetWrapper(std::unique_ptr<PVNode> wrapper) { wrapper_ = std::move(wrapper); }

private:
  PVDocEditor* editor_;               // not owned
  std::unique_ptr<PVNode> wrapper_;   // until it goes into the scratch document
  PVNode* wrapperNode_ = nullptr;     // the wrapper, wherever it is
};

// Command 417: the selection is wrapped in a new element of the named type.
class PVSurroundElementOperation : public PVSurroundOperation {
public:
  PVSurroundElementOperation(PVInt32 commandId, PVDocEditor* editor);
  PVWChar* GetScriptText() override;
  PVInt32 Perform() override;
  void TakeArguments(PVCommand& command) override;
  // After the wrap, a new element with attributes opens the attribute
  // inspector when prompt_for_attrs asks for it (not while the engine is busy).
  void Do() override;

private:
  PVQName name_;
  PVInt16 elementId_ = -1;
  bool holdsAttributes_ = false;
  bool engineBusy_ = false;
};

// Command 20313 over a selection: wrapped in a CDATA section.
class PVSurroundCDATAOperation : public PVSurroundOperation {
public:
  using PVSurroundOperation::PVSurroundOperation;
  PVInt32 Perform() override;
  void TakeArguments(PVCommand& command) override;
};

// Command 20106 on an element: the selection's container gives its place
// to its content and waits in the scratch document for the undo.
class PVRemoveTagsOperation : public PVInsertOperation {
public:
  PVRemoveTagsOperation(PVInt32 commandId, PVDocEditor* editor);
  PVInt32 Perform() override;
  void TakeArguments(PVCommand& command) override;
  PVInt32 InsertFragment() override;

private:
  PVDocEditor* editor_;            // not owned
  PVNode* container_ = nullptr;    // the element whose tags go, wherever it is
  PVSpan content_;                 // where its content lies while it is out
  PVUInt32 start_ = 0, end_ = 0;   // the selection's offsets before the change
};

// Command 20106 on a comment: the comment gives its place to its text read
// as markup (as plain text when the document has no rules or no reader of
// markup fragments is installed).
class PVUncommentOperation : public PVInsertOperation {
public:
  PVUncommentOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVUncommentOperation() override;
  PVWChar* GetScriptText() override;
  void Undo() override;
  PVInt32 Perform() override;
  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;

private:
  PVDocEditor* editor_;  // not owned
  std::unique_ptr<PVSpan> selection_;
  std::u16string text_;
};
