/*
 * Puts a form's own window into the display window of its document and lets the engine move, show,
 * focus and picture it there. The engine asks the installed maker for a window; the maker finds
 * the display behind the editor's main view and builds the wrapper around both. Form and display
 * are held by weak references, since either may be destroyed before the wrapper. Hooks on the
 * form's windows send the view's keys back to the display.
 */
#include "shell/wx/formhosts/pvwxdocformwindow.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/formats/pvdocformeditorevents.h"
#include "engine/formats/pvdocformhost.h"
#include "engine/formats/pvdocformwindow.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "layout/wx/pvwximageloader.h"
#include "shell/formhosts/pvdocformmsghook.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <array>
#include <optional>
#include <utility>

namespace {

// The keys a form hands to the view, by their virtual key from 0x21 on.
constexpr std::array<int, 8> kViewKeys = {WXK_PAGEUP, WXK_PAGEDOWN, WXK_END,   WXK_HOME,
                                          WXK_LEFT,   WXK_UP,       WXK_RIGHT, WXK_DOWN};

// Handles are untyped pointers to wxWindow. They have to be made from a wxWindow pointer, as here,
// for the cast back to be valid.
std::vector<PVHWnd> childrenOf(PVHWnd handle) {
  std::vector<PVHWnd> children;
  for (wxWindow* child : static_cast<wxWindow*>(handle)->GetChildren()) children.push_back(child);
  return children;
}

class PVWxDocFormWindow final : public PVDocFormWindow {
public:
  PVWxDocFormWindow(PVDocFormHost& host, wxWindow& form, PVWxDisplayWindow& display)
      : form_(&form), display_(&display), surface_(&display.GetSurface()) {
    // Hidden first, so the form does not appear in the view before it is placed; it stays hidden
    // until Show. The hooks come last, when the form already sits in its new parent.
    form.Hide();
    form.Reparent(&display);
    form.SetSize(host.GetWidth(), host.GetHeight());
    hooks_.emplace(host, PVDocFormHooks::WindowSystem{childrenOf, [this](unsigned key) { PostKeyToView(key); }},
                   &form);
  }
  ~PVWxDocFormWindow() override {
    // The hooks go before the window they are attached to. If the view has already destroyed the
    // form, the weak reference is null and nothing is left to destroy.
    hooks_.reset();
    // Moved into the view, the window is the view's to destroy.
    if (form_) form_->Destroy();
  }

  const void* GetSurface() const override { return surface_; }
  void MoveTo(PVInt32 x, PVInt32 y) override {
    if (form_ && form_->GetPosition() != wxPoint(x, y)) form_->Move(x, y);
  }
  void Show(bool show) override {
    if (form_) form_->Show(show);
  }
  bool IsShown() const override { return form_ && form_->IsShown(); }
  void Focus() override {
    if (form_ && !HasFocus()) form_->SetFocus();
  }
  // The display takes the focus only from the form; a focus elsewhere is left alone.
  void ReleaseFocus() override {
    if (HasFocus() && display_) display_->SetFocus();
  }
  // Only the vertical extent counts. Top and bottom are turned from screen to client coordinates
  // of the display, and a distance of zero means the range needs no scrolling.
  void ShowScreenRect(PVInt32, PVInt32 top, PVInt32, PVInt32 bottom) override {
    PVDocDisplay* display = display_ ? display_->GetDisplay() : nullptr;
    if (!display) return;
    const PVInt32 distance = pvScrollDistanceToShow(display_->ScreenToClient(wxPoint(0, top)).y,
                                                    display_->ScreenToClient(wxPoint(0, bottom)).y,
                                                    display_->GetClientSize().y);
    if (distance != 0) display->ScrollVerticallyBy(distance);
  }
  // The window's pixels as the screen shows them.
  std::shared_ptr<const PVImage> TakeSnapshot() override {
    if (!form_ || !form_->IsShownOnScreen()) return nullptr;
    const wxSize size = form_->GetClientSize();
    if (size.x <= 0 || size.y <= 0) return nullptr;
    wxBitmap bitmap(size);
    {
      wxClientDC screen(form_.get());
      // The inner block ends the memory context's hold on the bitmap before the bitmap is
      // converted.
      wxMemoryDC memory(bitmap);
      if (!memory.Blit(0, 0, size.x, size.y, &screen, 0, 0)) return nullptr;
    }
    return std::make_shared<PVWxImage>(bitmap.ConvertToImage(), false);
  }

private:
  // A focus on a control inside the form counts as the form's focus.
  bool HasFocus() const {
    wxWindow* focus = wxWindow::FindFocus();
    return form_ && focus && (focus == form_.get() || form_->IsDescendant(focus));
  }
  // Keys outside 0x21 to 0x28 are dropped, which keeps the index within the eight entries: 0x22
  // gives index 1, page down. The event is queued rather than handled at once, so the form's own
  // key handling ends first; the queue takes ownership of it.
  void PostKeyToView(unsigned key) {
    if (!display_ || key < 0x21 || key > 0x28) return;
    auto* event = new wxKeyEvent(wxEVT_KEY_DOWN);
    event->m_keyCode = kViewKeys[key - 0x21];
    event->SetEventObject(display_.get());
    wxQueueEvent(display_.get(), event);
  }

  wxWeakRef<wxWindow> form_;
  wxWeakRef<PVWxDisplayWindow> display_;
  const void* surface_;
  std::optional<PVDocFormHooks> hooks_;
};

class PVWxDocFormWindowMaker final : public PVDocFormWindowMaker {
public:
  std::unique_ptr<PVDocFormWindow> Make(PVDocFormHost& host, void* formWindow) override {
    PVEditorDisplay* view = host.GetTarget().GetMainDisplay();
    // The untyped pointer goes back to wxWindow first, because a dynamic cast needs a class type
    // to start from. A view that is not a toolkit display gets no form window.
    auto* display = view ? dynamic_cast<PVWxDisplayWindow*>(static_cast<wxWindow*>(view->GetNativeWindow())) : nullptr;
    if (!display || !formWindow) return nullptr;
    return std::make_unique<PVWxDocFormWindow>(host, *static_cast<wxWindow*>(formWindow), *display);
  }
};

PVWxDocFormWindowMaker gMaker;

}  // namespace

void pvInstallWxDocFormWindows() {
  pvSetDocFormWindowMaker(&gMaker);
  pvSetFormShiftKeyReader([] { return wxGetKeyState(WXK_SHIFT); });
}

void pvRemoveWxDocFormWindows() {
  // If another maker has been installed since, it and the shift-key reader stay in place.
  if (pvDocFormWindowMaker() != &gMaker) return;
  pvSetDocFormWindowMaker(nullptr);
  pvSetFormShiftKeyReader(nullptr);
}
