/*
 * Builds a wxDialog from a kit template and reports its end back to the kit dialog. The
 * constructor converts template units to pixels and makes the controls, which later calls look up
 * by id. Escape and the close box both lead to OnCancel, which sends the cancel command and leaves
 * the window open until the kit dialog ends it. The pointer to the kit dialog is cleared by Detach
 * or by the destructor, and after that neither path reports anything.
 */
#include "panes/wx/pvwxdyndialog.h"

#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynunits.h"
#include "panes/wx/pvwxdynsystem.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>

namespace {

constexpr PVUInt16 kCancelId = 2;

wxPoint templatePosition(const PVDynTemplate& record) {
  if (record.x == PVDynTemplate::kCentred) return wxDefaultPosition;
  return {DynUnitsToPixelsX(record.x), DynUnitsToPixelsY(record.y)};
}

}  // namespace

PVWxDynDialog::PVWxDynDialog(wxWindow* owner, PVDynDialog& dialog)
    : wxDialog(owner, wxID_ANY, pvToWx(dialog.GetTemplate()->title), templatePosition(*dialog.GetTemplate()),
               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      dialog_(&dialog),
      wanted_(templatePosition(*dialog.GetTemplate())) {
  const PVDynTemplate& record = *dialog.GetTemplate();
  SetFont(pvDynWxFont());
  SetClientSize(DynUnitsToPixelsX(record.cx), DynUnitsToPixelsY(record.cy));
  // The first record of an id keeps the entry: a later record with the same id does not replace
  // it, so lookups by id find the first control.
  for (const PVDynControlRecord& control : record.controls)
    controls_.try_emplace(control.id, std::make_unique<PVWxDynControl>(this, dialog, control));
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      OnCancel();
    else
      event.Skip();
  });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    // The veto keeps the toolkit from closing the window itself; the cancel command decides what
    // happens next.
    if (event.CanVeto()) event.Veto();
    OnCancel();
  });
}

PVWxDynDialog::~PVWxDynDialog() {
  if (PVDynDialog* dialog = dialog_) {
    // Cleared before the call, so that anything the kit dialog triggers from there finds no dialog
    // to report to.
    dialog_ = nullptr;
    dialog->OnWindowDestroyed();
  }
}

void PVWxDynDialog::OnCancel() {
  if (dialog_) dialog_->OnControlCommand(kCancelId, 0);
}

PVDynControl* PVWxDynDialog::Control(PVUInt16 id) {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second.get();
}

wxWindow* PVWxDynDialog::ControlWindow(PVUInt16 id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second->GetWindow();
}

void PVWxDynDialog::SetCaption(const std::u16string& caption) { SetTitle(pvToWx(caption)); }

void PVWxDynDialog::SetDefaultButton(PVUInt16 id) {
  if (auto* button = dynamic_cast<wxButton*>(ControlWindow(id))) button->SetDefault();
}

void PVWxDynDialog::ShowWindow(bool show) {
  // A modal dialog is shown by its modal loop.
  if (dialog_ && dialog_->IsModal()) return;
  wxDialog::Show(show);
  // The toolkit centres a new dialog over its parent when it maps it, while
  // it believes the window already stands where the kit asked (and so skips
  // a move there): once the window is mapped it is moved to its place.
  if (show && wanted_ != wxDefaultPosition)
    CallAfter([this] {
      // The detour makes the second move a real one: for a wanted place of (100, 50) the window
      // goes to (101, 50) and then to (100, 50).
      wxDialog::Move(wanted_ + wxPoint(1, 0));
      wxDialog::Move(wanted_);
    });
}

bool PVWxDynDialog::IsWindowVisible() const { return IsShown() && !IsIconized(); }

PVDynRect PVWxDynDialog::GetWindowRect() const {
  const wxRect rect = GetScreenRect();
  // GetRight and GetBottom name the last pixel inside, the kit's rectangle the one after it: left
  // 10 and width 100 give 109, stored as 110.
  return {static_cast<PVInt16>(rect.GetLeft()), static_cast<PVInt16>(rect.GetTop()),
          static_cast<PVInt16>(rect.GetRight() + 1), static_cast<PVInt16>(rect.GetBottom() + 1)};
}

void PVWxDynDialog::MoveWindow(PVInt16 x, PVInt16 y) { wxDialog::Move(wxPoint(x, y)); }

void PVWxDynDialog::ResizeWindow(PVInt16 cx, PVInt16 cy) { wxDialog::SetSize(wxSize(cx, cy)); }

void PVWxDynDialog::FocusNextAfter(PVUInt16 id) {
  if (wxWindow* control = ControlWindow(id)) control->Navigate();
}
