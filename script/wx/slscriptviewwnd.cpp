/*
 * Runs the script view and its controls as one object: the window calls the view's commands,
 * layout and combo models on itself, and the view's change notices come back as CombosChanged,
 * ButtonsChanged, RequestClose and FocusEditor. The constructor creates the controls first, then
 * attaches the editor and brings buttons, content and layout up to date. The destructor detaches
 * the editor again before the child windows go.
 */
#include "script/wx/slscriptviewwnd.h"

#include "base/core/pvformat.h"
#include "platform/wx/pvwxtext.h"
#include "script/editctrl/slscriptviewedit.h"
#include "script/wx/slscriptcombo.h"
#include "script/wx/sltoolbutton.h"
#include "script/wx/srscripteditwnd.h"
#include "script/wx/srscriptimages.h"

#include <wx/settings.h>

#include <algorithm>

namespace {

wxRect ToWx(const SRRect& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// These ids, the pictures below and m_modes share one index, which is also the number given to
// IsModeButtonChecked.
constexpr int kModeIds[3] = {CSLScriptViewBase::kProcedureDisplay, CSLScriptViewBase::kObjectDisplay,
                             CSLScriptViewBase::kModuleDisplay};
constexpr const char* kModePictures[3] = {"procedure", "object", "module"};

}  // namespace

CSLScriptViewWnd::CSLScriptViewWnd(wxWindow* parent, wxWindowID id, bool showCloseToggle, bool showToolbar)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      m_normalFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)), m_boldFont(m_normalFont.Bold()),
      m_italicFont(m_normalFont.Italic()) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  // Must come before LayoutControls, where ComputeLayout is asked for the rectangles.
  SetLayoutOptions(showCloseToggle, showToolbar);
  CreateControls(showCloseToggle, showToolbar);
  Bind(wxEVT_SIZE, &CSLScriptViewWnd::OnSize, this);
  // Focus given to the panel itself is passed on, so that typing goes to the editor.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_editor->SetFocus(); });
  Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
    OnActivate(true);
    event.Skip();
  });
  // The editor is attached before the content is reset. The layout comes last, when the controls
  // exist and have their state.
  SetEditCtrl(&m_editor->Script());
  ButtonsChanged();
  ResetContent();
  LayoutControls();
}

CSLScriptViewWnd::~CSLScriptViewWnd() {
  // The first notice goes out while the editor is still attached. It is then detached, because the
  // base class destructor destroys the child windows, the editor among them, and the view must not
  // keep a pointer to it. The second notice goes out with no editor.
  Notify(kDestroyed);
  SetEditCtrl(nullptr);
  Notify(kDeleted);
}

void CSLScriptViewWnd::SetDocumentModified() {
  if (m_onDocumentModified) m_onDocumentModified();
}

void CSLScriptViewWnd::CreateControls(bool showCloseToggle, bool showToolbar) {
  // The factory runs inside the editor window's construction: the view it
  // is handed is that window.
  m_editor = new CSRScriptEditWnd(this, kEditCtrl, [this](ISRTextBlockView& view) {
    // make_unique forwards an argument with the type it is written in, so the cast hands the edit
    // control the view base and not this window class.
    return std::make_unique<CSRWxEditCtrl<CSLScriptViewEdit>>(view, dynamic_cast<wxWindow&>(view), kEditCtrl,
                                                              static_cast<CSLScriptView&>(*this));
  });
  // One handler serves all four buttons, since each passes its own id.
  const auto press = [this](int buttonId) { OnCommand(buttonId); };
  m_close = new CSLToolButton(this, kCloseToggle, srLoadScriptImage("close"), press);
  for (int mode = 0; mode < 3; ++mode) m_modes[mode] = new CSLToolButton(this, kModeIds[mode], srLoadScriptImage(kModePictures[mode]), press);
  m_objectCombo = new CSLScriptCombo(*this, kObjectCombo);
  m_procedureCombo = new CSLScriptCombo(*this, kProcedureCombo);
  for (CSLScriptCombo* combo : {m_objectCombo, m_procedureCombo}) {
    combo->Bind(wxEVT_COMBOBOX, [this, combo](wxCommandEvent& event) {
      const int chosen = event.GetSelection();
      // Queued on this window to run once the combo has finished with its event; if the window is
      // destroyed first, the queued call is dropped with it.
      CallAfter([this, combo, chosen] { OnComboChosen(combo->GetId(), chosen); });
    });
    combo->Bind(wxEVT_SET_FOCUS, [this, combo](wxFocusEvent& event) {
      OnComboFocus(combo->GetId());
      // Without Skip the combo's own focus handling would not run.
      event.Skip();
    });
  }
  m_close->Show(showCloseToggle && showToolbar);
  // The casts give the list a single element type, as the combos and the buttons are different
  // classes.
  for (wxWindow* control : {static_cast<wxWindow*>(m_objectCombo), static_cast<wxWindow*>(m_procedureCombo),
                            static_cast<wxWindow*>(m_modes[0]), static_cast<wxWindow*>(m_modes[1]),
                            static_cast<wxWindow*>(m_modes[2])})
    control->Show(showToolbar);
  if (!showToolbar) return;
  const wxWindow* tipped[6] = {m_close, m_modes[0], m_modes[1], m_modes[2], m_objectCombo, m_procedureCombo};
  // The order of the array fixes the message: index 1 to 3 are the mode buttons, 4 and 5 the
  // object and procedure combos.
  for (int i = 0; i < 6; ++i)
    const_cast<wxWindow*>(tipped[i])->SetToolTip(pvToWx(pvLoadMessage(static_cast<PVUInt16>(kFirstToolTip + i))));
}

CSLScriptCombo& CSLScriptViewWnd::Combo(int id) { return id == kObjectCombo ? *m_objectCombo : *m_procedureCombo; }

// Falls back to the close toggle for an id outside kModeIds.
CSLToolButton& CSLScriptViewWnd::Button(int id) {
  for (int mode = 0; mode < 3; ++mode)
    if (kModeIds[mode] == id) return *m_modes[mode];
  return *m_close;
}

// The view's own OnCommand runs only when the editor returns false.
bool CSLScriptViewWnd::RouteCommand(int id) { return m_editor->Script().OnCommand(id) || OnCommand(id); }

void CSLScriptViewWnd::LayoutControls() {
  if (!m_editor) return;
  const wxSize client = GetClientSize();
  const SLScriptViewLayout layout = ComputeLayout(client.x, client.y);
  m_close->SetSize(ToWx(layout.closeToggle));
  for (int mode = 0; mode < 3; ++mode) m_modes[mode]->SetSize(ToWx(layout.modeButtons[mode]));
  for (const auto& [combo, rect] : {std::pair{m_objectCombo, layout.objectCombo}, std::pair{m_procedureCombo, layout.procedureCombo}})
    combo->SetSize(rect.left, rect.top, rect.right - rect.left, -1);
  // The toolkit's combo boxes stand taller than the row's 20 pixels: the
  // editor keeps its distance below the row as it is drawn.
  wxRect edit = ToWx(layout.edit);
  if (layout.toolbarShown) {
    // The lower edge of the row is that of the buttons or of the combo, whichever is further down.
    // Buttons ending at 20 and a combo whose last row is 25 give 26, so the editor moves down by 6
    // and shrinks by 6.
    const int rowBottom = std::max(layout.modeButtons[0].bottom, m_objectCombo->GetRect().GetBottom() + 1);
    const int below = rowBottom - layout.modeButtons[0].bottom;
    edit.y += below;
    edit.height -= below;
  }
  m_editor->PlaceWithMargin(edit);
}

void CSLScriptViewWnd::OnSize(wxSizeEvent& event) {
  event.Skip();
  LayoutControls();
}

void CSLScriptViewWnd::CombosChanged() {
  // Guards against a call before the combos are created and against re-entry while they are being
  // filled.
  if (!m_objectCombo || m_bRefilling) return;
  m_bRefilling = true;
  m_objectCombo->Refill(ObjectCombo());
  m_procedureCombo->Refill(ProcedureCombo());
  m_bRefilling = false;
}

void CSLScriptViewWnd::ButtonsChanged() {
  if (!m_close) return;
  m_close->SetChecked(IsCloseToggleChecked());
  for (int mode = 0; mode < 3; ++mode) m_modes[mode]->SetChecked(IsModeButtonChecked(mode));
}

void CSLScriptViewWnd::RequestClose() {
  if (m_onClose) m_onClose();
}

void CSLScriptViewWnd::FocusEditor() { m_editor->SetFocus(); }
