#pragma once

#include "forms/framework/util/larkflexlayout.h"

#include <wx/dialog.h>

// The base of the forms toolkit's resizable dialogs: controls registered
// with AddAnchor follow the growth of the client area by their anchors;
// the dialog never gets smaller than it was when InitLayout ran. OK and
// the Apply button (12321) commit the controls' data and call OnApply.
class CNSFlexDialog : public wxDialog, private ILarkFlexHost {
public:
  static constexpr int kApplyNow = 12321;

  CNSFlexDialog(wxWindow* parent, const wxString& title, PVUInt32 applyData = 0);

  // Before the first layout, once per control that follows the dialog's size.
  void AddAnchor(int controlId, const CNSFlexHorz& horz, const CNSFlexVert& vert);
  // The controls are made and in their places: the present size is the
  // smallest, the present client size the start of the layout; Apply is off.
  void InitLayout();
  // Stores the flag; the Apply button, when there is one, follows it.
  void SetModified(bool modified);
  bool IsModified() const { return m_bModified; }
  virtual bool OnApply(PVUInt32 /*applyData*/) { return true; }
  void SetApplyData(PVUInt32 applyData) { m_nApplyData = applyData; }
  PVUInt32 GetApplyData() const { return m_nApplyData; }
  const CNSFlexLayout& GetLayout() const { return m_layout; }

protected:
  // OK: the dialog ends only when the data is taken and OnApply agrees.
  void OnOK(wxCommandEvent& event);
  void OnApplyNow(wxCommandEvent& event);

private:
  bool GetControlRect(int controlId, LarkRect& out) const override;
  bool MoveControls(const std::vector<std::pair<int, LarkRect>>& placements) override;
  void OnSize(wxSizeEvent& event);

  CNSFlexLayout m_layout{*this};
  bool m_bModified = false;
  bool m_bInitialized = false;
  PVUInt32 m_nApplyData;
};
