#pragma once

#include "base/commands/pvoperation.h"

#include <memory>
#include <string>
#include <vector>

class PVDocEditor;
class PVElement;

// Attribute values to set on one element, carried by command 20201: an
// empty value removes the attribute. Command 463 carries an argument list
// of one (element, name, value) instead.
struct PVAttrSetArgs {
  PVElement* element = nullptr;  // not owned
  std::vector<std::u16string> names;
  std::vector<std::u16string> values;  // parallel to names
};

// Changes attribute values of one element without editing it in place: a
// copy of the element takes the new values, then the two trade their
// attributes, so that undo and redo are the same trade again.
class PVAttrOp : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 20201;
  // One attribute of an element set or removed, as the DOM layer edits it.
  static constexpr PVInt32 kAttributeCommandId = 463;

  PVAttrOp(PVInt32 commandId, PVDocEditor* editor);
  ~PVAttrOp() override;

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  void Release() override;

  // The enclosing elements of the element's type met from the selection up
  // before the element itself; 0 when the selection is not inside it.
  PVInt32 GetOrdinal() const { return ordinal_; }

protected:
  // Trades the attributes of the element and of the copy.
  virtual void Exchange();
  // A copy of the element, the same kind and type, holding its values.
  void MakeCopy(PVElement& element);
  // Sets (or, when empty, removes) one value on the copy. The value is
  // text as the author types it: in an XML document a lone "&" and "<"
  // become references, so that the element stays well-formed.
  void ApplyValue(const std::u16string& name, const std::u16string& value);

  PVDocEditor* editor_;  // not owned
  PVElement* element_ = nullptr;  // not owned
  std::unique_ptr<PVElement> copy_;

private:
  void ApplyList(const PVAttrSetArgs& args);
  void CountOrdinal();

  PVInt32 ordinal_ = 0;
};
