/*
 * Runs kit dialogs as wxDialogs and measures text in the kit font. Modal dialogs live on the stack
 * of RunModal for the length of their loop, modeless ones on the heap until DestroyModeless. Both
 * paths report creation to the kit dialog and detach the window before they report its end. One
 * static object serves as both window system and text meter, and pvInstallWxDialogKit registers
 * it.
 */
#include "panes/wx/pvwxdynsystem.h"

#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynunits.h"
#include "panes/wx/pvwxdyndialog.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <wx/app.h>
#include <wx/dcscreen.h>
#include <wx/font.h>
#include <wx/settings.h>

namespace {

constexpr char kAllLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The dialog kit's windows on the toolkit.
class PVWxDynSystem : public PVDynWindowSystem, public PVDynTextMeter {
public:
  void RunModal(PVDynDialog& dialog) override {
    PVWxDynDialog window(pvDynOwnerWindow(dialog.GetOwner()), dialog);
    dialog.OnWindowCreated(&window);
    // EndModal finds the window through this list, so it must be there before the loop starts.
    // Nested dialogs push and pop in strict order.
    modal_.push_back(&window);
    window.ShowModal();
    modal_.pop_back();
    // Without this the window's destructor, which runs on leaving the function, would report the
    // end a second time.
    window.Detach();
    dialog.OnWindowDestroyed();
  }

  void EndModal(PVDynDialog& dialog) override {
    // The IsModal test skips a window whose loop is not running, on which the toolkit's EndModal
    // must not be called.
    for (PVWxDynDialog* window : modal_)
      if (window->GetDynDialog() == &dialog && window->IsModal()) window->EndModal(wxID_OK);
  }

  PVDynDialogWindow* CreateModeless(PVDynDialog& dialog) override {
    auto* window = new PVWxDynDialog(pvDynOwnerWindow(dialog.GetOwner()), dialog);
    dialog.OnWindowCreated(window);
    return window;
  }

  void DestroyModeless(PVDynDialog& dialog, PVDynDialogWindow* window) override {
    auto* dialogWindow = static_cast<PVWxDynDialog*>(window);
    // Destroy may delete the window later, from the idle loop; once detached, its destructor no
    // longer reaches the kit dialog.
    dialogWindow->Detach();
    dialogWindow->Destroy();
    dialog.OnWindowDestroyed();
  }

  std::optional<PVDynRect> GetOwnerRect(void* owner) override {
    wxWindow* window = pvDynOwnerWindow(owner);
    if (!window) return std::nullopt;
    const wxRect rect = window->GetScreenRect();
    return PVDynRect{static_cast<PVInt16>(rect.GetLeft()), static_cast<PVInt16>(rect.GetTop()),
                     static_cast<PVInt16>(rect.GetRight() + 1), static_cast<PVInt16>(rect.GetBottom() + 1)};
  }

  std::unique_ptr<PVDynControl> CreateToolControl(void* parent, PVDynDialog& dialog,
                                                  const PVDynControlRecord& record) override {
    wxWindow* window = static_cast<wxWindow*>(parent);
    if (!window) return nullptr;
    auto control = std::make_unique<PVWxDynControl>(window, dialog, record);
    // A tool panel can outlive its items, so this control is marked to take its toolkit window
    // along.
    control->DestroyWithItem();
    return control;
  }

  void CenterOver(PVDynDialogWindow& window, void* owner) override {
    auto& dialogWindow = static_cast<PVWxDynDialog&>(window);
    if (wxWindow* over = pvDynOwnerWindow(owner)) {
      const wxRect area = over->GetScreenRect();
      const wxSize size = dialogWindow.GetSize();
      // Centred over the owner, kept off negative coordinates.
      dialogWindow.wxDialog::Move(std::max(0, area.x + (area.width - size.x) / 2),
                                  std::max(0, area.y + (area.height - size.y) / 2));
    } else {
      dialogWindow.CentreOnScreen();
    }
  }

  void FocusOwner(void* owner) override {
    if (wxWindow* window = pvDynOwnerWindow(owner)) window->SetFocus();
  }

  bool MeasureBaseUnits(PVUInt16& x, PVUInt16& y) override {
    if (!wxTheApp) return false;
    wxScreenDC dc;
    dc.SetFont(pvDynWxFont());
    wxCoord width = 0, height = 0;
    // Width divided by 26 is twice the average letter width, so adding 1 and halving rounds to
    // nearest: 338 pixels average 6.5, and (13 + 1) / 2 gives 7.
    dc.GetTextExtent(kAllLetters, &width, &height);
    if (width <= 0 || height <= 0) return false;
    // The average of the 52 letters, rounded as the dialog units want it.
    x = static_cast<PVUInt16>((width / 26 + 1) / 2);
    y = static_cast<PVUInt16>(height);
    return true;
  }

  PVDynSize MeasureText(std::u16string_view text) override {
    // Empty text has no width but keeps the height of a line.
    if (text.empty()) return {0, GetDialogBaseUnitY()};
    wxScreenDC dc;
    dc.SetFont(pvDynWxFont());
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(pvToWx(text), &width, &height);
    return {static_cast<PVInt16>(width), static_cast<PVInt16>(height)};
  }

private:
  std::vector<PVWxDynDialog*> modal_;  // innermost last
};

}  // namespace

const wxFont& pvDynWxFont() {
  // The font size is read at the first call only; a later change of it does not reach this font.
  static const wxFont font = [] {
    wxFont kitFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    kitFont.SetPointSize(GetDynDialogFontSize());
    return kitFont;
  }();
  return font;
}

wxWindow* pvDynOwnerWindow(void* owner) {
  if (owner) return static_cast<wxWindow*>(owner);
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

void pvInstallWxDialogKit() {
  // The static object lasts until the program ends, so the two registered pointers stay valid
  // while it runs.
  static PVWxDynSystem system;
  if (pvDynWindowSystem() == &system) return;
  pvSetDynWindowSystem(&system);
  pvSetDynTextMeter(&system);
}
