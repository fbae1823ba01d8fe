/*
 * Keeps one entry for each associated window: a reference to the window's GTK input context and
 * the three preedit handlers connected to it. The handlers note which window composes and tell it
 * to read its text again. Calls that name no window go to the one Target picks, while the others
 * look their window up and do nothing for one that is not associated. The composition font is
 * shared by all windows and only gives the caret area its height.
 */
#include "platform/ime/gtk/pvgtkimecontext.h"

#include "platform/text/pvutf.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr char kNoInputMethod[] = "gtk-im-context-none";

// Blocks every handler of the context's commit signal, the toolkit's own included. GTK counts
// blocks, so each one needs its unblocking call.
void blockCommits(GtkIMContext* context, bool block) {
  const guint commit = g_signal_lookup("commit", G_TYPE_FROM_INSTANCE(context));
  if (block) g_signal_handlers_block_matched(context, G_SIGNAL_MATCH_ID, commit, 0, nullptr, nullptr, nullptr);
  else g_signal_handlers_unblock_matched(context, G_SIGNAL_MATCH_ID, commit, 0, nullptr, nullptr, nullptr);
}

}  // namespace

// The context's signals, turned into calls on the window that composes.
struct PVGtkImeSignals {
  // Each connection owns a Link of its own, which Free deletes when the handler is disconnected;
  // sharing one among the three would delete it three times.
  struct Link {
    PVGtkImeContext* owner;
    wxWindow* window;
  };
  static void Started(GtkIMContext*, gpointer data) {
    Link* const link = static_cast<Link*>(data);
    // Noted even when the window is no PVImeClient, and kept after the composition ends, so that
    // Target can fall back on it.
    link->owner->composing_ = link->window;
    if (auto* client = dynamic_cast<PVImeClient*>(link->window)) client->OnCompositionStarted();
  }
  static void Changed(GtkIMContext*, gpointer data) {
    Link* const link = static_cast<Link*>(data);
    if (auto* client = dynamic_cast<PVImeClient*>(link->window)) client->OnCompositionChanged();
  }
  static void Free(gpointer data, GClosure*) { delete static_cast<Link*>(data); }
};

// Release leaves the map as it is, so the loop may call it; Dissociate does the erasing itself.
PVGtkImeContext::~PVGtkImeContext() {
  for (auto& [window, client] : clients_) Release(window, client);
}

bool PVGtkImeContext::Associate(PVImeWindow handle) {
  wxWindow* const window = static_cast<wxWindow*>(handle);
  if (!window || !window->m_imContext) return false;
  // A second association must not connect the handlers again, or the window would hear of each
  // change twice.
  if (clients_.count(window)) return true;
  Client client;
  // A reference of its own keeps the context valid for the disconnecting in Release, even if the
  // window has let go of it by then.
  client.context = GTK_IM_CONTEXT(g_object_ref(window->m_imContext));
  gtk_im_context_set_use_preedit(client.context, TRUE);
  const auto connect = [&](const char* signal, GCallback callback) {
    return g_signal_connect_data(client.context, signal, callback, new PVGtkImeSignals::Link{this, window},
                                 PVGtkImeSignals::Free, GConnectFlags(0));
  };
  client.startHandler = connect("preedit-start", G_CALLBACK(PVGtkImeSignals::Started));
  client.changeHandler = connect("preedit-changed", G_CALLBACK(PVGtkImeSignals::Changed));
  // The end is reported as a change, so that the client reads the text once more and stops showing
  // the old one.
  client.endHandler = connect("preedit-end", G_CALLBACK(PVGtkImeSignals::Changed));
  clients_.emplace(window, client);
  return true;
}

void PVGtkImeContext::Release(wxWindow* window, Client& client) {
  g_signal_handler_disconnect(client.context, client.startHandler);
  g_signal_handler_disconnect(client.context, client.changeHandler);
  g_signal_handler_disconnect(client.context, client.endHandler);
  gtk_im_context_set_use_preedit(client.context, FALSE);
  g_object_unref(client.context);
  // Target must not answer a window that has left the map: the lookups with at() would throw.
  if (composing_ == window) composing_ = nullptr;
}

void PVGtkImeContext::Dissociate(PVImeWindow handle) {
  const auto it = clients_.find(static_cast<wxWindow*>(handle));
  if (it == clients_.end()) return;
  Release(it->first, it->second);
  clients_.erase(it);
}

bool PVGtkImeContext::HasInputMethod() const {
  const wxWindow* const target = Target();
  if (!target) return false;
  GtkIMContext* const context = clients_.at(const_cast<wxWindow*>(target)).context;
  // A context that is no multicontext counts as an input method, and so does a multicontext that
  // names no id; only the id for none says no.
  if (!GTK_IS_IM_MULTICONTEXT(context)) return true;
  const char* const id = gtk_im_multicontext_get_context_id(GTK_IM_MULTICONTEXT(context));
  return !id || std::strcmp(id, kNoInputMethod) != 0;
}

bool PVGtkImeContext::SetCompositionFont(const PVImeFont& font) {
  font_ = font;
  return true;
}

bool PVGtkImeContext::GetCompositionFont(PVImeFont* font) const {
  if (!font_) return false;
  *font = *font_;
  return true;
}

bool PVGtkImeContext::SetCompositionWindow(int x, int y) {
  wxWindow* const target = Target();
  if (!target) return false;
  // The height may be negative: -16 gives an area 16 high, and with no font set it is 0.
  GdkRectangle area{x, y, 1, font_ ? std::abs(font_->height) : 0};
  gtk_im_context_set_cursor_location(clients_.at(target).context, &area);
  return true;
}

std::u16string PVGtkImeContext::GetCompositionString(PVImeWindow window) const {
  GtkIMContext* const context = GetNativeContext(window);
  if (!context) return {};
  gchar* text = nullptr;
  PangoAttrList* attributes = nullptr;
  gint cursor = 0;
  gtk_im_context_get_preedit_string(context, &text, &attributes, &cursor);
  std::u16string composed = text ? pvFromUtf8(text) : std::u16string();
  g_free(text);
  if (attributes) pango_attr_list_unref(attributes);
  return composed;
}

// A null window means the one Target picks; CancelComposition has no such fallback.
void PVGtkImeContext::CompleteComposition(PVImeWindow window) {
  // The input method decides on a reset whether the text is committed.
  if (GtkIMContext* const context = GetNativeContext(window ? window : Target())) gtk_im_context_reset(context);
}

void PVGtkImeContext::CancelComposition(PVImeWindow window) {
  GtkIMContext* const context = GetNativeContext(window);
  if (!context) return;
  // Some input methods commit on a reset; the text has gone its way already.
  blockCommits(context, true);
  gtk_im_context_reset(context);
  blockCommits(context, false);
}

GtkIMContext* PVGtkImeContext::GetNativeContext(PVImeWindow window) const {
  const auto it = clients_.find(static_cast<wxWindow*>(window));
  return it == clients_.end() ? nullptr : it->second.context;
}

// The focus wins, then the window that composed last, then a sole associated window. With two
// windows and neither focus nor composition the answer is null, as a guess could reach the wrong
// one.
wxWindow* PVGtkImeContext::Target() const {
  wxWindow* const focus = wxWindow::FindFocus();
  if (focus && clients_.count(focus)) return focus;
  if (composing_) return composing_;
  return clients_.size() == 1 ? clients_.begin()->first : nullptr;
}
