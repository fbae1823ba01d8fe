#pragma once

#include "forms/framework/larkgeometry.h"

class PVAppProfile;

// The remembered size of the forms toolkit's resizable dialogs, by dialog
// template id: kept for the process and in the profile section
// "DLGRES<id>" (keys "Width" and "Height"), so a dialog opens at the size
// the user last gave it. The dialog tells it its size events.
class CLarkFlexDialogSize {
public:
  // Size events' kinds.
  static constexpr int kRestored = 0;
  static constexpr int kMinimized = 1;
  static constexpr int kMaximized = 2;

  // The size remembered in this process, else the profile's (none: -1, -1).
  explicit CLarkFlexDialogSize(PVUInt32 templateId);

  bool HasSavedSize() const { return m_sizeSaved.cx >= 0; }
  LarkSize GetSavedSize() const { return m_sizeSaved; }
  // The smallest size the user may give the dialog: its first size.
  LarkSize GetMinSize() const { return m_sizeMin; }
  // The dialog is set up and shows its remembered size: sizes from now on are the user's.
  void OnInitialized() { m_bInitialized = true; }
  void OnSize(int kind, PVInt32 cx, PVInt32 cy);

  PVUInt32 GetTemplateId() const { return m_nTemplateId; }

private:
  PVUInt32 m_nTemplateId;
  bool m_bInitialized = false;
  LarkSize m_sizeMin{0, 0};
  LarkSize m_sizeSaved{-1, -1};
};

// The profile the forms toolkit keeps its settings in; null (the default)
// keeps them for the process only.
void LarkSetFormsProfile(PVAppProfile* profile);
PVAppProfile* LarkFormsProfile();
// Forgets the sizes remembered in this process.
void LarkForgetDialogSizes();
