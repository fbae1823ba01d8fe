#pragma once

#include "base/encoding/pvqname.h"
#include "engine/operations/pvgroupoperation.h"

class PVDocEditor;
class PVNode;
struct PVInsertScriptEntry;

// Command 80: inserts an element at the selection with what the document
// type gives for it. The customization's insertion macro for the element,
// where it has one, does the insertion in its place; else the element's
// mini-template is pasted; else the element goes in and its required
// content is filled in, level by level: required elements (or their
// templates), and a replaceable-text placeholder where text must be typed.
// Runs as a group, so one undo takes it all back; a failure leaves nothing
// behind.
class PVInsertWithTemplateOperation : public PVGroupOperation {
public:
  static constexpr PVInt32 kCommandId = 80;

  explicit PVInsertWithTemplateOperation(PVDocEditor* editor);

  // The value is the element's qualified name or its element-type id (16-bit).
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  // Whether an insertion macro applies; `ran` tells how it went.
  bool RunInsertionMacro(bool& ran);
  bool InsertWithTemplate();
  bool PasteTemplate(PVInt16 elementId, const PVNode* parent);
  bool InsertElement(const PVQName& name);
  bool FillRequiredContent(PVNode* element, int depth);
  bool PastePlaceholder(PVNode* element);
  bool InsertListedChild(PVNode* element);
  void PlaceCaret(PVNode* element);

  PVDocEditor* editor_;  // not owned
  PVQName name_;
  PVInt16 elementId_ = -1;
  PVNode* insertPosition_ = nullptr;  // the first container given a placeholder
};
