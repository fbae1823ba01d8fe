#pragma once

#include "base/encoding/pvqname.h"
#include "engine/operations/pvgroupoperation.h"
#include "model/editing/pvinsertoperation.h"
#include "model/document/pvspan.h"

#include <memory>
#include <string>

class PVDocEditor;
class PVElement;
class PVNode;

// Commands 20100, 23 and 24: the element holding the caret becomes an
// element of the named type, keeping its place, its content and the
// attribute values the new type declares too. The new element waits in the
// scratch document; each run exchanges the two, so undo and redo run the
// same exchange again.
class PVInsertMarkupOperation : public PVInsertOperation {
public:
  PVInsertMarkupOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVInsertMarkupOperation() override;

  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  PVInt32 InsertFragment() override;
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  // The element replacements of find and replace change elements quietly:
  // no attribute inspector comes up after them.
  void SetQuiet(bool quiet) { quiet_ = quiet; }

private:
  PVElement* NewElementFor(const PVNode& container) const;
  void ShowResult();
  bool SameTypeChangesNothing() const;

  PVDocEditor* editor_;  // not owned
  bool quiet_ = false;
  bool engineBusy_ = false;  // when the command came
  PVQName name_;
  PVInt16 elementId_ = -1;
  PVNode* inTree_ = nullptr;             // the element now in the document
  std::unique_ptr<PVElement> prepared_;  // until it goes into the scratch document
  PVNode* held_ = nullptr;               // the element the scratch document holds
  PVUInt32 start_ = 0, end_ = 0;         // the selection's offsets in the element
};

// Command 12 (and 20100 on an element holding nothing but white space and
// instructions): the named type is applied as paragraph style: from the
// caret up through the enclosing elements, the first one that may become an
// element of the type is renamed; one that holds nothing but white space and
// instructions is replaced by a new element of the type (command 80). The rename runs inside a group, so one
// undo takes it back; only this command is recorded.
class PVApplyElementOperation : public PVGroupOperation {
public:
  PVApplyElementOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVApplyElementOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Body();
  bool ReplaceBlank(PVNode* node);

  PVDocEditor* editor_;  // not owned
  PVQName name_;
  PVInt16 elementId_ = -1;
  PVSpan caret_;  // the selection when the command came
};

// Command 472: a named style element of the customization. A document whose
// customization takes styling over ("On_Style_Element") hears the style
// event; otherwise the walk of the style elements applies the one of that
// name through command 12. Inside a group, so one undo takes it back.
class PVStyleElementOperation : public PVGroupOperation {
public:
  PVStyleElementOperation(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  PVDocEditor* editor_;  // not owned
  std::u16string styleName_;
};
