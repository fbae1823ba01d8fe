/*
 * Puts real controls behind the binding logic, which decides what is shown and accepted and calls
 * back here through the control interface. The constructor builds the controls and Open lets the
 * logic fill them, so Open has to come before the modal run. OK goes to the logic and closes the
 * dialog only if it agrees. Text passes to the logic as UTF-8, while the script control works in
 * UTF-16, so text and lengths are converted between the two.
 */
#include "forms/designer/wx/binding/larkwxbindingdialog.h"

#include "forms/designer/binding/larkscriptedit.h"
#include "forms/designer/wx/binding/larkwxgotolinedlg.h"

#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "script/wx/srscripteditwnd.h"
#include "script/wx/srwxeditctrl.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

constexpr int kIdKinds = 27689;
constexpr int kIdValues = 27695;
constexpr int kIdConstant = 27694;
constexpr int kIdScript = 27690;
constexpr int kIdOK = 27684;

// Lengths of the script control count UTF-16 characters; the logic's count bytes.
int bindingWideLength(std::string_view text) { return int(pvFromUtf8(text).size()); }

}  // namespace

// The initialisers follow the order of the members: the scripts exist before the logic that gets
// their address, and the combo adapters come after the controls they refer to.
CLarkWxBindingDialog::CLarkWxBindingDialog(wxWindow* parent, CLarkBinding& binding, PVUInt32 filter, PVInt32 type,
                                           PVUInt32 memberId, CLarkBaseOb* owner, bool scriptAllowed)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(binding.GetEventName(memberId)),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_logic(binding, filter, type, memberId, owner, scriptAllowed, &m_scripts),
      m_pKinds(new wxChoice(this, kIdKinds)),
      m_pValues(new wxComboBox(this, kIdValues, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxCB_READONLY)),
      m_pConstant(new wxTextCtrl(this, kIdConstant)),
      m_kindAdapter(*m_pKinds, nullptr),
      m_valueAdapter(*m_pValues, nullptr) {
  m_pConstant->SetMaxLength(32);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_pKinds, 0, wxEXPAND | wxALL, 6);
  sizer->Add(m_pValues, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  sizer->Add(m_pConstant, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  if (m_logic.IsScriptAllowed()) {
    // The factory builds its control around a CLarkScriptEdit, which is what makes the cast in
    // ScriptEdit() valid.
    m_pScript = new CSRScriptEditWnd(this, kIdScript, [owner](ISRTextBlockView& view) mutable {
      return std::make_unique<CSRWxEditCtrl<CLarkScriptEdit>>(view, dynamic_cast<wxWindow&>(view), kIdScript, owner);
    }, wxDefaultPosition, wxSize(520, 260));
    m_pScript->ShowMargin(false);
    ScriptEdit().m_askLine = [this](int current, int maximum) {
      CLarkGoToLineDlg data;
      data.m_nValue = current;
      data.m_nMaximum = maximum;
      return LarkAskGoToLine(this, data);
    };
    // A right click beside the script control opens the control's menu.
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
      // The position is relative to the dialog and is turned into one relative to the script
      // window: with that window at (6, 80), a click at (2, 100) arrives as (-4, 20). The copy is
      // queued, so it is handled after this handler returns.
      wxMouseEvent forwarded(event);
      forwarded.SetPosition(m_pScript->ScreenToClient(ClientToScreen(event.GetPosition())));
      forwarded.SetEventObject(m_pScript);
      m_pScript->GetEventHandler()->AddPendingEvent(forwarded);
      event.Skip();
    });
    if (owner) m_pScript->Script().SetFormatter(m_scripts.GetFormatter(*owner));
    sizer->Add(m_pScript, 1, wxEXPAND | wxALL, 6);
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, kIdOK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(sizer);
  SetAffirmativeId(kIdOK);
  // OnOK does not skip the event, so wxDialog's own handling of the affirmative button, which
  // would close the dialog, does not run.
  Bind(wxEVT_BUTTON, &CLarkWxBindingDialog::OnOK, this, kIdOK);
  Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_logic.OnKindChange(); }, kIdKinds);
}

CLarkWxBindingDialog::~CLarkWxBindingDialog() = default;

void CLarkWxBindingDialog::Open() {
  m_logic.InitDialog(*this);
  Layout();
}

void CLarkWxBindingDialog::OnOK(wxCommandEvent&) {
  if (m_logic.OnOK()) EndModal(wxID_OK);
}

void CLarkWxBindingDialog::EnableKindCombo(bool enabled) { m_pKinds->Enable(enabled); }

void CLarkWxBindingDialog::ShowConstant(bool shown) {
  m_pConstant->Show(shown);
  m_pConstant->Enable(shown);
  Layout();
}

void CLarkWxBindingDialog::ShowValueCombo(bool shown) {
  m_pValues->Show(shown);
  m_pValues->Enable(shown);
  Layout();
}

void CLarkWxBindingDialog::ShowScript(bool shown) {
  if (!m_pScript) return;
  m_pScript->Show(shown);
  m_pScript->Enable(shown);
  Layout();
}

std::string CLarkWxBindingDialog::GetConstantText() const { return m_pConstant->GetValue().utf8_string(); }

void CLarkWxBindingDialog::SetConstantText(const std::string& text) {
  m_pConstant->ChangeValue(wxString::FromUTF8(text));
}

std::string CLarkWxBindingDialog::GetScriptText() const {
  if (!m_pScript) return {};
  std::u16string text;
  m_pScript->Script().GetText(text);
  return pvToUtf8(text);
}

// Both lengths are bytes of the UTF-8 text and neither may exceed its size, or substr throws. Each
// part is measured again in UTF-16 units: a header of 6 bytes holding one two-byte letter gives a
// protected length of 5. A footer length of 0 gives 0.
void CLarkWxBindingDialog::SetScriptText(const std::string& text, std::size_t headerLength,
                                         std::size_t footerLength) {
  if (!m_pScript) return;
  CSRScriptEditCtrl& script = m_pScript->Script();
  // The old lengths belong to the old text, so they are cleared before it is replaced; the new
  // ones are set once the new text is in.
  script.SetProtectedLengths(0, 0);
  script.SetText(pvFromUtf8(text));
  script.SetProtectedLengths(bindingWideLength(std::string_view(text).substr(0, headerLength)),
                             bindingWideLength(std::string_view(text).substr(text.size() - footerLength)));
}

// The kind is a bit mask. A mark is dropped once neither of its two lowest bits is left: with c =
// 3, kind 1 leaves 2 and the mark stays, kind 3 leaves 0 and it goes. Higher bits alone do not
// keep a mark.
void CLarkWxBindingDialog::ClearMarks(PVInt32 kind) {
  std::erase_if(m_marks, [kind](LarkBindingItem& mark) {
    mark.c &= ~kind;
    return (mark.c & 0xFF & 3) == 0;
  });
}

bool CLarkWxBindingDialog::IsMarkFeatureEnabled(int feature) const {
  const auto found = m_features.find(feature);
  // A feature that was never set counts as off.
  return found != m_features.end() && found->second;
}

void CLarkWxBindingDialog::GoToLine(int line, bool selectWholeLine) {
  if (m_pScript) ScriptEdit().GoToLine(line, selectWholeLine);
}

CLarkScriptEdit& CLarkWxBindingDialog::ScriptEdit() { return static_cast<CLarkScriptEdit&>(m_pScript->Script()); }

void CLarkWxBindingDialog::FocusConstant() { m_pConstant->SetFocus(); }

void CLarkWxBindingDialog::FocusValueCombo() { m_pValues->SetFocus(); }

void CLarkWxBindingDialog::ShowScriptReport(const std::string& report) {
  pvUserInterface().ShowMessageBox(pvFromUtf8(report), u"", pvmb::kOk | pvmb::kIconWarning);
  if (m_pScript) m_pScript->SetFocus();
}

void CLarkWxBindingDialog::ShowTooLong(std::size_t maximum) {
  pvUserInterface().ShowMessageBox(pvMessageWith(CLarkBindingDlg::kTooLongMessage, int(maximum)), u"",
                                   pvmb::kOk | pvmb::kIconWarning);
}
