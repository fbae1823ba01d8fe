/*
 * Builds the script view's row of buttons and combo boxes above the editor window and passes
 * events both ways. Presses, choices and focus changes go to the view; RefillCombos and
 * RefreshButtons copy the view's state back into the controls. The view also computes the
 * rectangles, which LayoutControls applies and then corrects for the real height of the combo
 * boxes.
 */
#include "script/wx/slscriptviewpanel.h"

#include "base/core/pvformat.h"
#include "platform/wx/pvwxtext.h"
#include "script/editctrl/slscriptview.h"
#include "script/editctrl/slscriptviewedit.h"
#include "script/wx/slscriptcombo.h"
#include "script/wx/sltoolbutton.h"
#include "script/wx/srscripteditwnd.h"
#include "script/wx/srscriptimages.h"

#include <wx/settings.h>

#include <algorithm>

namespace {

wxRect ToWx(const SRRect& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Index i must mean the same mode here, in kModePictures, m_modes, layout.modeButtons and the
// view's IsModeButtonChecked, so a change of order has to be made in all of them.
constexpr int kModeIds[3] = {CSLScriptViewBase::kProcedureDisplay, CSLScriptViewBase::kObjectDisplay,
                             CSLScriptViewBase::kModuleDisplay};
constexpr const char* kModePictures[3] = {"procedure", "object", "module"};

}  // namespace

CSLScriptViewPanel::CSLScriptViewPanel(wxWindow* parent, wxWindowID id, CSLScriptView& view, bool showCloseToggle,
                                       bool showToolbar)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN), m_view(view),
      m_normalFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)), m_boldFont(m_normalFont.Bold()),
      m_italicFont(m_normalFont.Italic()) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  m_view.SetLayoutOptions(showCloseToggle, showToolbar);
  CreateControls(showCloseToggle, showToolbar);
  Bind(wxEVT_SIZE, &CSLScriptViewPanel::OnSize, this);
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_editor->SetFocus(); });
  // Child focus events travel up from the controls, so focus landing in any child activates the
  // view. Skip lets the panel's own focus tracking go on.
  Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
    m_view.OnActivate(true);
    event.Skip();
  });
  // Needs the editor that CreateControls has made. CSLScriptViewWindow does the first button
  // refresh, content reset and layout after this constructor has returned.
  m_view.SetEditCtrl(&m_editor->Script());
}

void CSLScriptViewPanel::SetDocumentModified() {
  if (m_onDocumentModified) m_onDocumentModified();
}

void CSLScriptViewPanel::CreateControls(bool showCloseToggle, bool showToolbar) {
  // The factory runs inside the editor window's construction: the view it
  // is handed is that window.
  m_editor = new CSRScriptEditWnd(this, CSLScriptViewBase::kEditCtrl, [this](ISRTextBlockView& view) {
    // The reference cast throws std::bad_cast if the block view handed in is not also a wxWindow.
    return std::make_unique<CSRWxEditCtrl<CSLScriptViewEdit>>(view, dynamic_cast<wxWindow&>(view),
                                                              CSLScriptViewBase::kEditCtrl, m_view);
  });
  const auto press = [this](int buttonId) { m_view.OnCommand(buttonId); };
  m_close = new CSLToolButton(this, CSLScriptViewBase::kCloseToggle, srLoadScriptImage("close"), press);
  for (int mode = 0; mode < 3; ++mode) m_modes[mode] = new CSLToolButton(this, kModeIds[mode], srLoadScriptImage(kModePictures[mode]), press);
  m_objectCombo = new CSLScriptCombo(*this, CSLScriptViewBase::kObjectCombo);
  m_procedureCombo = new CSLScriptCombo(*this, CSLScriptViewBase::kProcedureCombo);
  for (CSLScriptCombo* combo : {m_objectCombo, m_procedureCombo}) {
    combo->Bind(wxEVT_COMBOBOX, [this, combo](wxCommandEvent& event) {
      const int chosen = event.GetSelection();
      // The choice is handled after the combo's own event is over, so that a refill it leads to
      // does not change the list in the middle of that event. The index is copied out because the
      // event object is gone by then.
      CallAfter([this, combo, chosen] { m_view.OnComboChosen(combo->GetId(), chosen); });
    });
    combo->Bind(wxEVT_SET_FOCUS, [this, combo](wxFocusEvent& event) {
      m_view.OnComboFocus(combo->GetId());
      event.Skip();
    });
  }
  // The close toggle needs both flags, the other controls only the toolbar flag.
  m_close->Show(showCloseToggle && showToolbar);
  for (wxWindow* control : {static_cast<wxWindow*>(m_objectCombo), static_cast<wxWindow*>(m_procedureCombo),
                            static_cast<wxWindow*>(m_modes[0]), static_cast<wxWindow*>(m_modes[1]),
                            static_cast<wxWindow*>(m_modes[2])})
    control->Show(showToolbar);
  if (!showToolbar) return;
  const wxWindow* tipped[6] = {m_close, m_modes[0], m_modes[1], m_modes[2], m_objectCombo, m_procedureCombo};
  // The tips are consecutive messages in the order of the array: the close toggle takes
  // kFirstToolTip, the object combo kFirstToolTip + 4.
  for (int i = 0; i < 6; ++i)
    const_cast<wxWindow*>(tipped[i])->SetToolTip(pvToWx(pvLoadMessage(static_cast<PVUInt16>(CSLScriptViewBase::kFirstToolTip + i))));
}

CSLScriptCombo& CSLScriptViewPanel::Combo(int id) { return id == CSLScriptViewBase::kObjectCombo ? *m_objectCombo : *m_procedureCombo; }

// An id that is not one of the three modes gives the close toggle; in the same way, Combo gives
// the procedure combo for any id but the object combo's.
CSLToolButton& CSLScriptViewPanel::Button(int id) {
  for (int mode = 0; mode < 3; ++mode)
    if (kModeIds[mode] == id) return *m_modes[mode];
  return *m_close;
}

bool CSLScriptViewPanel::RouteCommand(int id) { return m_editor->Script().OnCommand(id) || m_view.OnCommand(id); }

void CSLScriptViewPanel::LayoutControls() {
  if (!m_editor) return;
  const wxSize client = GetClientSize();
  const SLScriptViewLayout layout = m_view.ComputeLayout(client.x, client.y);
  m_close->SetSize(ToWx(layout.closeToggle));
  for (int mode = 0; mode < 3; ++mode) m_modes[mode]->SetSize(ToWx(layout.modeButtons[mode]));
  // A height of -1 lets each combo take its default height, which is why the real rectangle is
  // read back further down.
  for (const auto& [combo, rect] : {std::pair{m_objectCombo, layout.objectCombo}, std::pair{m_procedureCombo, layout.procedureCombo}})
    combo->SetSize(rect.left, rect.top, rect.right - rect.left, -1);
  // The toolkit's combo boxes stand taller than the row's 20 pixels: the
  // editor keeps its distance below the row as it is drawn.
  wxRect edit = ToWx(layout.edit);
  if (layout.toolbarShown) {
    // GetBottom is the last row inside the rectangle, hence the + 1. With the buttons ending at 22
    // and the combo's last row at 27, rowBottom is 28: the editor starts 6 pixels lower and loses
    // 6 in height, so its bottom edge stays put. A combo no taller than the buttons gives 0.
    const int rowBottom = std::max(layout.modeButtons[0].bottom, m_objectCombo->GetRect().GetBottom() + 1);
    const int below = rowBottom - layout.modeButtons[0].bottom;
    edit.y += below;
    edit.height -= below;
  }
  m_editor->PlaceWithMargin(edit);
}

void CSLScriptViewPanel::OnSize(wxSizeEvent& event) {
  event.Skip();
  LayoutControls();
}

void CSLScriptViewPanel::RefillCombos() {
  // Does nothing until the combos exist, and the flag stops a refill that is triggered from within
  // a refill.
  if (!m_objectCombo || m_bRefilling) return;
  m_bRefilling = true;
  m_objectCombo->Refill(m_view.ObjectCombo());
  m_procedureCombo->Refill(m_view.ProcedureCombo());
  m_bRefilling = false;
}

void CSLScriptViewPanel::RefreshButtons() {
  if (!m_close) return;
  m_close->SetChecked(m_view.IsCloseToggleChecked());
  for (int mode = 0; mode < 3; ++mode) m_modes[mode]->SetChecked(m_view.IsModeButtonChecked(mode));
}

void CSLScriptViewPanel::CloseRequested() {
  if (m_onClose) m_onClose();
}

void CSLScriptViewPanel::FocusEditorWindow() { m_editor->SetFocus(); }
