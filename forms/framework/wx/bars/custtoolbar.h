#pragma once

#include "forms/framework/bars/custtoolbarmodel.h"
#include "forms/framework/wx/bars/toolbarex.h"

#include <string_view>

class CSLArchiveReader;
class CSLArchiveWriter;

// A flat bar the user rearranges in the customize dialog (a right click on
// the bar). It keeps the set it was loaded with for the dialog and for a
// reset, gives its separators the width of the profile, keeps child
// controls on their buttons and saves its layout after every change when
// it has a state key.
class CCustToolBar : public CToolBarEx {
public:
  CCustToolBar(wxWindow* parent, PVUInt32 controlId, long style = wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);

  // The forms picture of the number cut into 16-pixel images, one a command.
  virtual bool LoadButtons(unsigned bitmapId, std::span<const PVInt32> commands);

  // The layout in the profile section, under "ToolBar State(0x%04X)".
  virtual void SaveState(std::u16string_view section);
  // The section's separator width, and its saved layout when it has one;
  // with remember every later change is saved there.
  virtual void RestoreState(std::u16string_view section, bool remember);
  void ApplyState(std::vector<LarkToolBarButton> buttons);
  void Serialize(CSLArchiveWriter& archive) const;
  // A damaged block leaves the buttons as they are.
  void Serialize(CSLArchiveReader& archive);

  std::vector<LarkToolBarButton> GetButtonArray() const { return m_model.Buttons(); }
  void SetButtonArray(std::vector<LarkToolBarButton> buttons);

  // After every change: separators widened, children placed, the frame's
  // layout recalculated, the layout saved under the state key.
  virtual void OnToolBarChange();
  // Child controls follow their buttons; those whose button was removed hide.
  virtual void RepositionChildren();

  // The customize dialog, modal.
  void Customize();
  CCustToolBarModel& Model() { return m_model; }

private:
  void OnRightDown(wxMouseEvent& event);

  CCustToolBarModel m_model;
};
