#pragma once

#include "base/commands/pvoperation.h"

#include <vector>

class PVDocEditor;
class PVNode;

// Collapses a node to its tag label in the document views (20920) or opens
// it again (20921); closes (20922) or opens (20923) it in the structure
// view. The node is the command's pointer, else the selection's container.
// A node already in the asked state fails silently. Undo and redo flip the
// node back and forth; the document itself never changes.
class PVCmd20920Operation : public PVOperation {
public:
  static constexpr PVInt32 kCollapse = 20920;
  static constexpr PVInt32 kExpand = 20921;
  static constexpr PVInt32 kCloseInStructure = 20922;
  static constexpr PVInt32 kOpenInStructure = 20923;

  PVCmd20920Operation(PVInt32 commandId, PVDocEditor* editor);
  static bool Handles(PVInt32 id) { return id >= kCollapse && id <= kOpenInStructure; }

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;
  bool WantsWaitCursor() override { return false; }

private:
  bool InDocumentViews() const { return GetCommandId() <= kExpand; }
  void Apply();
  // A caret inside a collapsed node goes just after the outermost one.
  void MoveCaretOutOfLabels();

  PVDocEditor* editor_;    // not owned
  PVNode* node_ = nullptr;  // lives in the editor's document
  bool collapse_;           // what the next apply does
};

// Brings the two label states of every node into step: 20214 the
// structure view takes the document views' state, 20215 the other way.
// Undo puts back the nodes it changed.
class PVCmd20214Operation : public PVOperation {
public:
  static constexpr PVInt32 kToStructure = 20214;
  static constexpr PVInt32 kFromStructure = 20215;

  PVCmd20214Operation(PVInt32 commandId, PVDocEditor* editor);
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  bool ToStructure() const { return GetCommandId() == kToStructure; }

  PVDocEditor* editor_;  // not owned
  std::vector<PVNode*> changed_;
};

// Switches keeping the structure view and the document views in step
// (20216); switching it on first brings the structure view into step.
class PVCmd20216Operation : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 20216;

  PVCmd20216Operation(PVInt32 commandId, PVDocEditor* editor);
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Apply();

  PVDocEditor* editor_;  // not owned
  bool wasInStep_;
  std::vector<PVNode*> changed_;
};
