#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkcustomcolors.h"
#include "forms/framework/larkgeometry.h"

#include <cstddef>
#include <optional>
#include <string>

class CPropOb;
class CLarkFont;
class ILarkComboBox;


// The controls of the property dialog as its editing core fills and reads
// them: the list of rows (27654) and the in-place editors the items name.
class ILarkPropControls {
public:
  virtual ~ILarkPropControls() = default;
  // The selected row; -1 none.
  virtual int GetSelectedRow() const = 0;
  virtual void SelectRow(int row) = 0;
  // The text of the edit box (27650) or of the edit combo (27657).
  virtual std::string GetEditorText(PVUInt32 editorId) const = 0;
  virtual void SetEditorText(PVUInt32 editorId, const std::string& text) = 0;
  // The edit box's text limit; 0 none.
  virtual void SetTextLimit(std::size_t limit) = 0;
  // The combo of the editor (27649, 27651, 27657); null when there is none.
  virtual ILarkComboBox* GetCombo(PVUInt32 editorId) = 0;
  // The focus to the editor after a refused value.
  virtual void FocusEditor(PVUInt32 editorId) = 0;
};

// The designer's file dialog as the property dialog runs it.
struct LarkPropFileChoice {
  bool chosen = false;      // OK
  bool none = false;        // the dialog reports no file
  std::string relativePath; // what OK gave, relative to the form
};

// The modal editors the rows' push buttons open. Each edits the item's
// current value in place and answers whether the user confirmed.
class ILarkPropEditors {
public:
  virtual ~ILarkPropEditors() = default;
  // The font dialog with an Apply button that commits and applies; false on Cancel.
  virtual bool EditFont(CLarkFont& font) = 0;
  // The file dialog, titled with string 26630, with the filter text.
  virtual LarkPropFileChoice ChooseFile(const std::string& initial, const std::string& filter) = 0;
  // The colour picker popup (9989) at the window's client point; it reports its choice later.
  virtual void OpenColorPopup(LarkPoint at, PVInt32 current, LarkCustomColors* custom) = 0;
  // The list, bitmap, layer and anchor dialogs of the item's kind on its value.
  virtual bool EditInDialog(CPropOb& item) = 0;
  // The script editor of a binding; false until the binding editor is there.
  virtual bool EditBinding(CPropOb& /*item*/) { return false; }
};
