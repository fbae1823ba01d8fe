#include "forms/designer/wx/larkwxembeddedinput.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/objects/larkchildwindow.h"

#include <gdk/gdk.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The message number of a mouse or key event; 0 for the events the designer leaves alone.
PVUInt32 embeddedMessageOf(wxEventType type) {
  static const std::pair<wxEventType, PVUInt32> kMessages[] = {
      {wxEVT_MOTION, 0x0200},       {wxEVT_LEFT_DOWN, 0x0201},   {wxEVT_LEFT_UP, 0x0202},
      {wxEVT_LEFT_DCLICK, 0x0203},  {wxEVT_RIGHT_DOWN, 0x0204},  {wxEVT_RIGHT_UP, 0x0205},
      {wxEVT_RIGHT_DCLICK, 0x0206}, {wxEVT_MIDDLE_DOWN, 0x0207}, {wxEVT_MIDDLE_UP, 0x0208},
      {wxEVT_MIDDLE_DCLICK, 0x0209}, {wxEVT_KEY_DOWN, 0x0100},   {wxEVT_KEY_UP, 0x0101},
      {wxEVT_CHAR, 0x0102},
  };
  for (const auto& [known, message] : kMessages)
    if (known == type) return message;
  return 0;
}

// The character a key press types, 0 when it types none (a command key, a
// shortcut with Ctrl or Alt); the toolkit's raw key code is the key symbol.
wxChar typedCharacterOf(const wxKeyEvent& event) {
  if (event.ControlDown() || event.AltDown()) return 0;
  const guint32 character = gdk_keyval_to_unicode(event.GetRawKeyCode());
  return character >= 0x20 && character != 0x7F ? wxChar(character) : 0;
}

}  // namespace

LarkWxEmbeddedInput::LarkWxEmbeddedInput(wxWindow& formWindow, CLarkView& view) : m_window(formWindow), m_view(view) {
  wxEvtHandler::AddFilter(this);
}

LarkWxEmbeddedInput::~LarkWxEmbeddedInput() { wxEvtHandler::RemoveFilter(this); }

int LarkWxEmbeddedInput::FilterEvent(wxEvent& event) {
  const PVUInt32 message = embeddedMessageOf(event.GetEventType());
  if (!message || !m_view.IsDesignMode()) return Event_Skip;
  auto* target = dynamic_cast<wxWindow*>(event.GetEventObject());
  // A window elsewhere is not the form's.
  if (!target || target == &m_window || !m_window.IsDescendant(target)) return Event_Skip;
  // The target and its parents up to the form's window.
  std::vector<const void*> chain;
  for (const wxWindow* window = target; window != &m_window; window = window->GetParent()) chain.push_back(window);
  if (!m_view.RouteEmbeddedInput(chain, message)) return Event_Skip;
  if (auto* mouse = dynamic_cast<wxMouseEvent*>(&event)) RepostMouse(*mouse);
  else if (auto* key = dynamic_cast<wxKeyEvent*>(&event)) RepostKey(*key);
  return Event_Processed;
}

void LarkWxEmbeddedInput::RepostMouse(const wxMouseEvent& event) {
  std::unique_ptr<wxEvent> copy(event.Clone());
  static_cast<wxMouseEvent&>(*copy).SetPosition(m_window.ScreenToClient(wxGetMousePosition()));
  Repost(std::move(copy));
}

void LarkWxEmbeddedInput::RepostKey(const wxKeyEvent& event) {
  Repost(std::unique_ptr<wxEvent>(event.Clone()));
  if (event.GetEventType() != wxEVT_KEY_DOWN) return;
  const wxChar typed = typedCharacterOf(event);
  if (!typed) return;
  auto character = std::make_unique<wxKeyEvent>(wxEVT_CHAR, event);
  character->m_uniChar = typed;
  character->m_keyCode = typed < WXK_START ? int(typed) : WXK_NONE;
  Repost(std::move(character));
}

// Handled after the events before it, by the window's handlers as they are
// then: a drag the view starts meanwhile pushes its own ahead of them.
void LarkWxEmbeddedInput::Repost(std::unique_ptr<wxEvent> event) {
  event->SetEventObject(&m_window);
  event->SetId(m_window.GetId());
  std::shared_ptr<wxEvent> posted(std::move(event));
  m_window.CallAfter([window = &m_window, posted] { window->GetEventHandler()->ProcessEvent(*posted); });
}
