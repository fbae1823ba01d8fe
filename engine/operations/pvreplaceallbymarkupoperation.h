#pragma once

#include "engine/operations/pvaddedentities.h"
#include "engine/operations/pvreplacealloperation.h"

#include <string>

// Replace all by markup: every match replaced by a new element of the
// replacement's type (105), with the attributes its start tag gives, or by
// a reference to the replacement entity (110, 485): the document's own, or
// one only the document type's entity sets declare, which gets a
// declaration that lives as long as the replacements. The document's
// structure must be editable. Without wrap the run starts after the
// selection, so a selected match stays as it is.
class PVReplaceAllByMarkupOperation : public PVReplaceAllOperation {
public:
  PVReplaceAllByMarkupOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane);

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  void Release() override;
  PVWChar* GetScriptText() override { return nullptr; }

protected:
  bool MayReplace(const PVSpan& match) override;
  bool FillReplacement(PVDocument& scratch) override;
  bool StartsAfterSelection() const override { return true; }

private:
  bool ReplacesByElement() const { return GetCommandId() == 105; }

  PVInt16 elementId_ = -1;
  PVUInt16 entityId_ = 0xFFFF;
  PVAddedEntities addedEntities_;
};
