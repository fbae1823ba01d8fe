#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

class PVCommand;
class PVDocEditor;
class PVSpan;

// The Selection object: the script's handle on the selection of the active
// document. It holds no span: each call works on the selection of the
// editor active at that moment, and movement, placing and collapsing are
// the editor's commands, dispatched as keys and menus dispatch them.
class PVSelectionObj final : public PVAutomationObject<PVSelectionObj> {
public:
  static constexpr IID kInterface = IID_Selection;
  static std::span<const PVMember<PVSelectionObj>> Members();

  // Bound to an editor (a Range lends it its extent), else the active one.
  explicit PVSelectionObj(PVDocEditor* editor = nullptr) : editor_(editor) {}

  // The editor of the active document; null when none.
  PVDocEditor* GetEditor() const;
  // That editor when it holds a document and its selection; null otherwise.
  PVDocEditor* SelectionEditor() const;
  // That editor when it also allows structure edits (not the plain-text
  // view, a document type).
  PVDocEditor* StructureEditor() const;
  // The command to the editor; nothing for id 0 or without an editor.
  HRESULT RunCommand(int id);
  HRESULT RunCommand(PVCommand& command);
  // The command with the count as its value when above 1, else alone.
  HRESULT CountCmd(int id, LONG count);
  // The extending command for pvExtend (1), else the moving one.
  HRESULT MoveCmd(LONG movementType, int moveId, int extendId);
  // One of four commands by whether the unit and the extension are given.
  HRESULT KeyCmd(LONG unit, LONG extend, int a, int b, int c, int d);
  // Places the selection before (0), after (1) or over the content of (2)
  // the node.
  HRESULT SelectNode(IDispatch* node, int where);
  // The span becomes the selection through command 372.
  void Select(const PVSpan& span);

private:
  PVDocEditor* editor_;
};
