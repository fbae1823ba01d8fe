#pragma once

#include "base/commands/pvoperation.h"
#include "base/core/pvtypes.h"
#include "engine/entities/pvsubsetdeclarations.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

class PVCommandArgs;
class PVDocRoot;
class PVEntityRefNode;
class PVDocEditor;
class PVEntityTable;

// A declaration dialog as the entity declaration commands read it: the
// values of one declaration, a refresh after the table changed and the name
// field, whose selection shows where a bad name goes wrong.
class PVEntityDeclDialog {
public:
  virtual ~PVEntityDeclDialog() = default;

  virtual std::u16string GetName() const = 0;
  virtual PVUInt16 GetType() const = 0;
  virtual std::u16string GetText() const = 0;
  virtual std::u16string GetPublicId() const = 0;
  virtual std::u16string GetSystemId() const = 0;
  virtual std::u16string GetNotation() const = 0;
  virtual void Refresh() = 0;
  virtual void SelectNameFrom(PVUInt32 column) = 0;
};

// Declares, changes and deletes one general entity of the document's own
// declaration subset (commands 18, 19, 28, 64, 65, 69, 289, 290, 294). The
// values come from a macro's argument list or from a declaration dialog. A
// change keeps the previous declaration in a hidden entry of the table, a
// delete hides the entity, so that both can come back; the history's release
// of the operation removes for good what can no longer come back.
// The content an entity reference held before its entity was declared anew.
struct PVHeldContent {
  PVEntityRefNode* reference;
  std::unique_ptr<PVDocRoot> content;
};

class PVEntityDeclOperation : public PVOperation {
public:
  static constexpr PVInt32 kChangeData = 18;
  static constexpr PVInt32 kChangeExternal = 19;
  static constexpr PVInt32 kChangeText = 28;
  static constexpr PVInt32 kDeleteData = 64;
  static constexpr PVInt32 kDeleteExternal = 65;
  static constexpr PVInt32 kDeleteText = 69;
  static constexpr PVInt32 kDeclareData = 289;
  static constexpr PVInt32 kDeclareExternal = 290;
  static constexpr PVInt32 kDeclareText = 294;

  static bool Handles(PVInt32 commandId);
  // The declaration pane of the command's kind: 11, 12 or 14.
  static int PaneFor(PVInt32 commandId);

  PVEntityDeclOperation(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  void Release() override;

private:
  bool IsChange() const;
  bool IsDelete() const;
  bool IsNew() const;
  bool IsData() const;
  bool IsExternal() const;

  void ReadArguments(PVCommandArgs& args);
  void ReadDialog();
  void Validate(bool fromDialog);
  void ValidateNew(bool fromDialog);
  void Declare();
  void HideOrUnhide(bool hide);
  void RefreshPanes();
  void EditKeptSubset();
  void RefreshReferences();
  // Each held content goes back into its reference, whose present content
  // is held on `to` in its place.
  void ExchangeHeld(std::deque<PVHeldContent>& from, std::deque<PVHeldContent>& to);

  PVDocEditor* editor_;
  PVEntityDeclDialog* dialog_ = nullptr;
  PVEntityTable* table_;
  PVUInt16 entityId_;
  PVUInt16 savedId_;
  std::u16string name_;
  PVUInt16 type_ = 0;
  std::u16string publicId_, systemId_, notation_, text_;
  // The document's internal subset as read, before and after the edit; none
  // when the document keeps no subset text.
  PVKeptSubsetEdit subset_;
  // The references' contents that Undo puts back, and those that Redo does.
  std::deque<PVHeldContent> heldBack_, heldForward_;
};

// The text as a declaration can hold it between double quotes: with both
// kinds of quote in it, each double quote becomes "&quot;".
std::u16string pvNormalizeEntityText(std::u16string text);
