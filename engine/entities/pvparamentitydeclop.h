#pragma once

#include "base/commands/pvoperation.h"
#include "base/core/pvtypes.h"
#include "engine/entities/pvsubsetdeclarations.h"

#include <string>

class PVDocEditor;
class PVParamEntityTable;

// The parameter entity dialog as its commands read it: the name, the status
// word (TEMP 1, INCLUDE 2, CDATA 4, RCDATA 8, IGNORE 16) and the comment of
// the declaration, and a refresh after the table changed.
class PVParamEntityDialog {
public:
  virtual ~PVParamEntityDialog() = default;

  virtual std::u16string GetName() const = 0;
  virtual PVUInt16 GetStatus() const = 0;
  virtual std::u16string GetComment() const = 0;
  virtual void SelectNameFrom(PVUInt32 column) = 0;
  virtual void Refresh() = 0;
};

// Declares (293), changes (26) and deletes (67) one parameter entity, the
// keyword that switches marked sections. A change recomputes the effective
// status of the document's marked sections when the entity is in use. None
// of them is recorded as a statement.
class PVParamEntityDeclOperation : public PVOperation {
public:
  static constexpr PVInt32 kChange = 26;
  static constexpr PVInt32 kDelete = 67;
  static constexpr PVInt32 kDeclare = 293;

  static bool Handles(PVInt32 commandId) {
    return commandId == kChange || commandId == kDelete || commandId == kDeclare;
  }

  PVParamEntityDeclOperation(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;
  void Release() override;

private:
  void Validate();
  void Add();
  void PutNew();
  void PutOld();
  void RecomputeMarkedSections();
  void CheckValidity();
  bool Revalidate();
  void RefreshDialog();

  PVDocEditor* editor_;
  PVParamEntityTable* table_;
  PVParamEntityDialog* dialog_ = nullptr;
  PVUInt16 entityId_;
  std::u16string name_;
  PVUInt16 newStatus_ = 0;
  std::u16string newComment_;
  PVUInt16 oldStatus_ = 0;
  std::u16string oldComment_, oldText_;
  bool hadText_ = false;
  bool wasValidated_ = false;
  bool needsRefresh_ = false;  // the change was checked and the validity display follows it
  PVKeptSubsetEdit subset_;
};
