#pragma once

#include "base/encoding/pvqname.h"
#include "engine/operations/pvaddedentities.h"
#include "model/editing/pvinsertoperation.h"

#include <memory>
#include <string>

class PVDocEditor;
class PVNode;

// Inserts one new node at the selection: an element (with its required
// descendants for command 209), a comment (over the selection's markup), a
// processing instruction, an empty CDATA section, an entity reference or a
// character reference. The new node waits in the scratch document and is
// exchanged with the place's content; every later step exchanges again.
class PVInsertNodeOperation : public PVInsertOperation {
public:
  PVInsertNodeOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVInsertNodeOperation() override;

  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  PVInt32 Perform() override;
  void BuildFragment() override;
  void TakeArguments(PVCommand& command) override;
  void ExecuteCommand(PVCommand& command) override;
  void Release() override;
  virtual bool IsWithRequired() const;

private:
  bool IsElementCommand() const;
  bool IsReferenceCommand() const;
  void TakeElement(PVCommand& command);
  void TakeEntity(PVCommand& command);
  void TakeCharRef(PVCommand& command);
  void TakeConstructText(PVCommand& command);
  std::unique_ptr<PVNode> MakeComment();
  void PlaceCaret();
  // A comment inserted while comments are hidden shows them all; its undo
  // hides them again.
  void SwitchCommentsShown();

  PVDocEditor* editor_;  // not owned
  std::unique_ptr<PVNode> node_;  // until it goes into the scratch document
  PVNode* inserted_ = nullptr;    // the new node, wherever it is
  PVQName name_;
  PVInt16 elementId_ = -1;
  std::u16string entityName_;
  PVUInt16 entityId_ = 0xFFFF;
  PVAddedEntities addedEntities_;  // declared from the document type's sets for this insertion
  std::u16string referenceText_;
  std::u16string constructText_;  // the text a new comment, instruction or CDATA section was given
  PVUInt32 codePoint_ = 0;
  bool commentsWereHidden_ = false;
};
