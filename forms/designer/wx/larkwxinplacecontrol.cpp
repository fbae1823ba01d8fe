/*
 * Runs one in-place edit in a text control made by Show, and turns its key and focus events into
 * calls on the editor. The control can outlive this object for a short while, so its handlers
 * capture the editor and a shared flag instead of this object. Once the destructor has cleared
 * that flag, they leave the editor alone. Show has to come before the edit commands, which use the
 * control without a null test.
 */
#include "forms/designer/wx/larkwxinplacecontrol.h"

#include "forms/framework/objects/larkchildwindow.h"
#include "forms/framework/wx/larkwxfonts.h"
#include "platform/wx/pvwxkeys.h"

#include <wx/app.h>
#include <wx/textctrl.h>

namespace {

long textStyleOf(bool multiLine, PVUInt32 style) {
  long wxStyle = wxBORDER_SIMPLE | wxTE_PROCESS_ENTER;
  if (multiLine) wxStyle |= wxTE_MULTILINE;
  if (style & kLarkEsCenter) wxStyle |= wxTE_CENTRE;
  else if (style & kLarkEsRight) wxStyle |= wxTE_RIGHT;
  return wxStyle;
}

}  // namespace

LarkWxInPlaceControl::LarkWxInPlaceControl(wxWindow& parent, CLarkInPlaceEdit& editor, LarkPoint scroll)
    : m_parent(parent), m_editor(editor), m_scroll(scroll) {}

// The flag is cleared first because hiding the control or moving the focus can raise its
// kill-focus event, which must no longer reach the editor.
LarkWxInPlaceControl::~LarkWxInPlaceControl() {
  *m_alive = false;
  if (!m_pText) return;
  // The edit may end inside one of the control's own events: it goes at the next idle.
  m_pText->Hide();
  wxTheApp->ScheduleForDestruction(m_pText);
  m_parent.SetFocus();
}

void LarkWxInPlaceControl::Show(const LarkRect& device, const LarkLogFont& font, bool multiLine, PVUInt32 style,
                                const std::string& text) {
  // Device units count from the form's corner: with a scroll of 100, a left edge at 250 lands at
  // 150 in the window.
  m_pText = new wxTextCtrl(&m_parent, CLarkInPlaceEdit::kControlId, wxString::From8BitData(text.c_str()),
                           wxPoint(device.left - m_scroll.x, device.top - m_scroll.y), wxSize(device.Width(), device.Height()),
                           textStyleOf(multiLine, style));
  m_pText->SetFont(LarkToWxFont(font));
  CLarkInPlaceEdit& editor = m_editor;
  std::shared_ptr<bool> alive = m_alive;
  m_pText->Bind(wxEVT_KEY_DOWN, [&editor, alive](wxKeyEvent& event) {
    const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
    if (!*alive || !editor.OnKeyDown(stroke.key, event.ControlDown(), event.ShiftDown())) event.Skip();
  });
  // The flag is tested twice, as this object may go between the focus change and the queued call.
  m_pText->Bind(wxEVT_KILL_FOCUS, [&editor, alive, text = m_pText](wxFocusEvent& event) {
    event.Skip();
    // The focus left: this control's edit ends with its text once the toolkit is done with the focus change.
    if (*alive) text->CallAfter([&editor, alive] {
        if (*alive) editor.EndEdit(true, 0);
      });
  });
  m_pText->SetFocus();
  m_pText->SetInsertionPointEnd();
  m_pText->ShowPosition(m_pText->GetLastPosition());
}

// Undoes the byte-to-character mapping of Show: byte 0xE9 was shown as U+00E9 and comes back as
// 0xE9.
std::string LarkWxInPlaceControl::GetText() const {
  return m_pText ? std::string(m_pText->GetValue().To8BitData()) : std::string();
}

void LarkWxInPlaceControl::Clear() {
  long from = 0, to = 0;
  m_pText->GetSelection(&from, &to);
  m_pText->Remove(from, to);
}

void LarkWxInPlaceControl::Copy() { m_pText->Copy(); }
void LarkWxInPlaceControl::Cut() { m_pText->Cut(); }
void LarkWxInPlaceControl::Paste() { m_pText->Paste(); }
void LarkWxInPlaceControl::Undo() { m_pText->Undo(); }
void LarkWxInPlaceControl::NewLine() { m_pText->WriteText("\n"); }

bool LarkWxInPlaceControl::HasSelection() const {
  long from = 0, to = 0;
  m_pText->GetSelection(&from, &to);
  return from != to;
}

bool LarkWxInPlaceControl::CanPaste() const { return m_pText->CanPaste(); }
bool LarkWxInPlaceControl::CanUndo() const { return m_pText->CanUndo(); }
