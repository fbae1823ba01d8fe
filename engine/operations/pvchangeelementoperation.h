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

  PVDocEditor* editor_;  // not owned
  PVQName elementName_;
  std::vector<Exchange> exchanges_;  // the element first, then its items in document order
  std::optional<PVCaretPos> position_;
};
