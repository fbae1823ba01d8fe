#pragma once

#include "base/encoding/pvqname.h"
#include "engine/caret/pvcaretpos.h"
#include "model/editing/pvdocoperation.h"

#include <memory>
#include <optional>
#include <vector>

class PVDocEditor;
class PVDocument;
class PVNode;

// Command 14: the element whose style applies at the caret becomes an
// element of the named type. Between list types of the document type's list
// roles the items of the old list (and the terms of a definition list) become
// items of the new list in the same step, and the validator is not asked;
// any other change must be one the validator allows. Each new element waits
// in a scratch document of its own; every run exchanges the waiting elements
// with those in the document, so undo and redo run the same pass again.
class PVChangeElementOperation : public PVDocOperation {
public:
  static constexpr PVInt32 kCommandId = 14;

  explicit PVChangeElementOperation(PVDocEditor* editor);
  ~PVChangeElementOperation() override;

  // The value is the new type's qualified name; refusals are silent (the
  // validator shows its own message).
  void ExecuteCommand(PVCommand& command) override;
  PVInt32 Perform() override { return kUnchanged; }
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  PVChangeElementOperation(PVInt32 commandId, PVDocEditor* editor);
  // The element the command changes at the position, or null to refuse.
  virtual PVNode* ElementToChange(const PVCaretPos& position);
  // Whether the command changes lists only.
  virtual bool ListsOnly() const { return false; }

  PVDocEditor* editor_;  // not owned

private:
  struct Exchange {
    PVNode* inTree;   // the element the document holds
    PVNode* waiting;  // the element the scratch document holds
    std::unique_ptr<PVDocument> scratch;
  };

  void AddExchange(PVNode* element, PVInt16 newType);
  // The items of the list that the new list type names otherwise.
  void AddListItems(PVNode* list, PVInt16 newList);
  void ExchangeAll();

  PVQName elementName_;
  std::vector<Exchange> exchanges_;  // the element first, then its items in document order
  std::optional<PVCaretPos> position_;
};

// Command 13: the list enclosing the selection becomes a list of the named
// type (a qualified name, or its text), its items following; the new type
// must be a list type. Nothing is recorded.
class PVChangeListTypeOperation : public PVChangeElementOperation {
public:
  static constexpr PVInt32 kCommandId = 13;
  explicit PVChangeListTypeOperation(PVDocEditor* editor);

private:
  PVNode* ElementToChange(const PVCaretPos& position) override;
  bool ListsOnly() const override { return true; }
};
