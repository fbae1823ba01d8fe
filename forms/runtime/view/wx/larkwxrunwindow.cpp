#include "forms/runtime/view/wx/larkwxrunwindow.h"

#include "forms/framework/larktext.h"
#include "forms/framework/objects/larkchildwindow.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/runtime/view/larkrunview.h"
#include "forms/runtime/view/wx/larkwxwindowclass.h"
#include "platform/wx/pvwxtext.h"

#include <utility>

#include <wx/dnd.h>
#include <wx/notebook.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace {

PVUInt32 keyStateOf(const wxMouseState& state) {
  PVUInt32 keys = 0;
  if (state.LeftIsDown()) keys |= kLarkMkLButton;
  if (state.RightIsDown()) keys |= kLarkMkRButton;
  if (state.ShiftDown()) keys |= kLarkMkShift;
  if (state.ControlDown()) keys |= kLarkMkControl;
  return keys;
}

PVUInt32 keyStateNow() {
  PVUInt32 keys = 0;
  if (wxGetKeyState(WXK_SHIFT)) keys |= kLarkMkShift;
  if (wxGetKeyState(WXK_CONTROL)) keys |= kLarkMkControl;
  return keys;
}

wxDragResult resultOf(int effect) { return effect == 1 ? wxDragCopy : effect == 2 ? wxDragMove : wxDragNone; }

// Only text is taken. The toolkit hands the dragged text over only at the
// drop (before OnData the target's GetData has nothing to read), so the
// drag-enter and drag-over events see empty Data and the drop sees the text.
class TextDropTarget final : public wxDropTarget {
public:
  explicit TextDropTarget(CLarkRunView& view) : wxDropTarget(new wxTextDataObject), m_view(view) {}
  wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult) override {
    return resultOf(m_view.OnDragEnter(&m_pending, keyStateNow(), {x, y}));
  }
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
    return resultOf(m_view.OnDragOver(&m_pending, keyStateNow(), {x, y}));
  }
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult result) override {
    if (!GetData()) return wxDragNone;
    const std::u16string text = pvFromWx(static_cast<wxTextDataObject*>(GetDataObject())->GetText());
    const int effect = result == wxDragCopy ? 1 : 2;
    return m_view.OnDrop(&text, effect, {x, y}) ? result : wxDragNone;
  }

private:
  CLarkRunView& m_view;
  const std::u16string m_pending;  // the text before the drop: not yet read
};

// The scroll codes a child control's scroll events stand for (SB_LINEUP ... SB_ENDSCROLL).
const std::pair<wxEventTypeTag<wxScrollEvent>, PVUInt32> kScrollCodes[] = {
    {wxEVT_SCROLL_LINEUP, 0},       {wxEVT_SCROLL_LINEDOWN, 1}, {wxEVT_SCROLL_PAGEUP, 2},
    {wxEVT_SCROLL_PAGEDOWN, 3},     {wxEVT_SCROLL_THUMBRELEASE, 4}, {wxEVT_SCROLL_THUMBTRACK, 5},
    {wxEVT_SCROLL_TOP, 6},          {wxEVT_SCROLL_BOTTOM, 7},   {wxEVT_SCROLL_CHANGED, 8}};

}  // namespace

class LarkWxRunWindow::Handlers {
public:
  Handlers(wxWindow& window, CLarkRunView& view) : window_(window), view_(view) {
    for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                            wxEVT_RIGHT_DCLICK, wxEVT_MOTION})
      window.Bind(type, &Handlers::OnMouse, this);
    window.Bind(wxEVT_CHAR_HOOK, &Handlers::OnCharHook, this);
    window.Bind(wxEVT_SET_FOCUS, &Handlers::OnSetFocus, this);
    window.Bind(wxEVT_CHILD_FOCUS, &Handlers::OnChildFocus, this);
    for (const auto& [type, code] : kScrollCodes) window.Bind(type, &Handlers::OnChildScroll, this);
    window.Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &Handlers::OnTabChanged, this);
    if (wxWindow* top = wxGetTopLevelParent(&window)) {
      top_ = top;
      top->Bind(wxEVT_ACTIVATE, &Handlers::OnActivate, this);
    }
    window.SetDropTarget(new TextDropTarget(view));
  }
  ~Handlers() {
    if (top_) top_->Unbind(wxEVT_ACTIVATE, &Handlers::OnActivate, this);
    window_.Unbind(wxEVT_NOTEBOOK_PAGE_CHANGED, &Handlers::OnTabChanged, this);
    for (const auto& [type, code] : kScrollCodes) window_.Unbind(type, &Handlers::OnChildScroll, this);
    window_.Unbind(wxEVT_CHILD_FOCUS, &Handlers::OnChildFocus, this);
    window_.Unbind(wxEVT_SET_FOCUS, &Handlers::OnSetFocus, this);
    window_.Unbind(wxEVT_CHAR_HOOK, &Handlers::OnCharHook, this);
    for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                            wxEVT_RIGHT_DCLICK, wxEVT_MOTION})
      window_.Unbind(type, &Handlers::OnMouse, this);
    window_.SetDropTarget(nullptr);
  }

private:
  static PVUInt32 messageOf(const wxMouseEvent& event) {
    if (event.Moving() || event.Dragging()) return kLarkMsgMouseMove;
    if (event.LeftDClick()) return kLarkMsgLButtonDblClk;
    if (event.LeftDown()) return kLarkMsgLButtonDown;
    if (event.LeftUp()) return kLarkMsgLButtonUp;
    if (event.RightDClick()) return kLarkMsgRButtonDblClk;
    if (event.RightDown()) return kLarkMsgRButtonDown;
    if (event.RightUp()) return kLarkMsgRButtonUp;
    return 0;
  }
  void OnMouse(wxMouseEvent& event) {
    const PVUInt32 message = messageOf(event);
    const LarkPoint at{event.GetX(), event.GetY()};
    if (message == kLarkMsgMouseMove) {
      view_.FindTooltip(at);
      if (auto* form = dynamic_cast<LarkWxFormWindow*>(&window_)) form->ShowCursor(view_.FindCursor(at));
    }
    if (!message || !view_.OnMouseMessage(message, keyStateOf(event), at)) event.Skip();
  }
  static constexpr PVUInt32 kVkTab = 0x09;
  // The other keys a view's pre-translation may take: F1, the arrows,
  // Insert and Delete, and Ctrl with a letter (as the upper-case letter's code).
  static PVUInt32 virtualKeyOf(const wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
      case WXK_F1: return 0x70;
      case WXK_LEFT: return 0x25;
      case WXK_UP: return 0x26;
      case WXK_RIGHT: return 0x27;
      case WXK_DOWN: return 0x28;
      case WXK_INSERT: return 0x2D;
      case WXK_DELETE: return 0x2E;
      default: break;
    }
    const int code = event.GetKeyCode();
    if (event.ControlDown() && !event.AltDown() && code >= 'A' && code <= 'Z') return PVUInt32(code);
    return 0;
  }
  void OnCharHook(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    bool handled = false;
    // Alt with a character of the accelerator choices: the printable ASCII but the blank.
    if (event.AltDown() && !event.ControlDown() && code > 0x20 && code < 0x7F)
      handled = view_.PreTranslateKey({LarkKeyMessage::kSysChar, PVUInt32(code)});
    else if (code == WXK_ESCAPE)
      handled = view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkEscape});
    else if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
      handled = view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkReturn});
    else if (code == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
      // The form's own order (its control block), whatever order the toolkit keeps its windows in.
      handled = view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kVkTab});
      if (!handled) view_.FocusNextControl(!event.ShiftDown());
      handled = true;
    } else if (const PVUInt32 key = virtualKeyOf(event))
      handled = view_.PreTranslateKey({LarkKeyMessage::kKeyDown, key});
    if (!handled) event.Skip();
  }

  // A child control's scroll code (a slider's too) goes to its object by the control's id.
  void OnChildScroll(wxScrollEvent& event) {
    event.Skip();
    for (const auto& [type, code] : kScrollCodes)
      if (event.GetEventType() == type) return view_.OnControlScroll(code, event.GetId());
  }
  // A tab control's page changed.
  void OnTabChanged(wxBookCtrlEvent& event) { view_.OnTabSelChange(event.GetId()); }
  // The view's window itself got the focus: the control that had it last takes it.
  void OnSetFocus(wxFocusEvent& event) {
    if (!view_.RestoreFocus()) event.Skip();
  }
  void OnChildFocus(wxChildFocusEvent& event) {
    event.Skip();
    if (event.GetWindow() && event.GetWindow()->GetParent() == &window_) lastFocusId_ = event.GetWindow()->GetId();
  }
  // The form's top-level window: leaving it remembers the focus. Coming
  // back, the toolkit gives the focus back to the window that had it.
  void OnActivate(wxActivateEvent& event) {
    event.Skip();
    // The toolkit takes the focus from the control before it tells its window that it is left.
    const bool focusGone = !wxWindow::FindFocus();
    if (!event.GetActive() && focusGone && lastFocusId_ > 0 && !view_.IsDesignMode())
      view_.SetSavedFocus(lastFocusId_);
    else
      view_.OnActivateFrame(event.GetActive());
  }

  wxWindow& window_;
  CLarkRunView& view_;
  wxWeakRef<wxWindow> top_;  // it may go first, taking the form's window with it
  int lastFocusId_ = 0;      // the view's child that took the focus last
};

LarkWxRunWindow::LarkWxRunWindow(wxWindow& window, CLarkRunView& view)
    : m_window(window), m_view(view), m_handlers(std::make_unique<Handlers>(window, view)) {
  m_view.SetRunWindow(this);
}

LarkWxRunWindow::~LarkWxRunWindow() {
  if (m_view.GetRunWindow() == this) m_view.SetRunWindow(nullptr);
}

void LarkWxRunWindow::Post(std::function<void()> call) { m_window.CallAfter(std::move(call)); }
void LarkWxRunWindow::Invalidate() { m_window.Refresh(); }
void LarkWxRunWindow::Enable(bool enable) { m_window.Enable(enable); }

LarkSize LarkWxRunWindow::GetClientSize() const {
  const wxSize size = m_window.GetClientSize();
  return {size.x, size.y};
}

wxWindow* LarkWxRunWindow::FocusedChild() const {
  wxWindow* focus = wxWindow::FindFocus();
  while (focus && focus->GetParent() != &m_window) focus = focus->GetParent();
  return focus;
}

PVInt32 LarkWxRunWindow::GetFocusId() const {
  const wxWindow* child = FocusedChild();
  return child && child->GetId() > 0 ? child->GetId() : 0;
}

std::string LarkWxRunWindow::GetFocusClass() const { return LarkWindowClassOf(FocusedChild()); }

void LarkWxRunWindow::ShowCursor(PVInt32 cursorId) { m_window.SetCursor(LarkWxCursorFor(cursorId)); }

void LarkWxRunWindow::ShowTooltip(const std::string& text) {
  if (text == m_strTooltip) return;
  m_strTooltip = text;
  if (text.empty())
    m_window.UnsetToolTip();
  else
    m_window.SetToolTip(pvToWx(LarkToUtf16(text)));
}
