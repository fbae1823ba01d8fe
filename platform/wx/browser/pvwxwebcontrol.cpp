// The web browser module: the system's web engine behind the program's
// browser control.
#include "platform/wx/browser/pvwebbrowsermodule.h"

#include <gtk/gtk.h>

#include <wx/utils.h>
#include <wx/webview.h>

namespace {

// The blank page passes because the control is made showing it.
bool isLocal(const wxString& url) { return url.StartsWith("file:") || url == "about:blank"; }

bool isWeb(const wxString& url) { return url.StartsWith("http://") || url.StartsWith("https://"); }

// Wraps a web view that its parent window owns. Addresses go through IsAllowed on two paths,
// LoadURL for the program's requests and OnNavigating for the engine's, and load and script events
// are passed on to the callbacks onLoaded and onScriptMessage when those are set.
class WebControl final : public PVWebBrowserControl {
public:
  explicit WebControl(wxWebView* view) : view_(view) {
    view_->EnableContextMenu(false);
    view_->Bind(wxEVT_WEBVIEW_NAVIGATING, &WebControl::OnNavigating, this);
    view_->Bind(wxEVT_WEBVIEW_LOADED, &WebControl::OnLoaded, this);
    // A failed load ends as a finished one does, so the wait cursor goes and onLoaded still runs.
    view_->Bind(wxEVT_WEBVIEW_ERROR, &WebControl::OnLoaded, this);
    view_->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &WebControl::OnScriptMessage, this);
    // Before the engine's own handler: the press a drag out of the page starts from.
    pressHandler_ = g_signal_connect(Widget(), "button-press-event", G_CALLBACK(&WebControl::OnPress), this);
  }
  // The parent destroys the window; only the handlers go.
  ~WebControl() override {
    // The view must still exist here, as the unbinding and Widget() go through it. A handler left
    // bound would be called on a destroyed object.
    view_->Unbind(wxEVT_WEBVIEW_NAVIGATING, &WebControl::OnNavigating, this);
    view_->Unbind(wxEVT_WEBVIEW_LOADED, &WebControl::OnLoaded, this);
    view_->Unbind(wxEVT_WEBVIEW_ERROR, &WebControl::OnLoaded, this);
    view_->Unbind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &WebControl::OnScriptMessage, this);
    g_signal_handler_disconnect(Widget(), pressHandler_);
    if (press_) gdk_event_free(press_);
  }
  WebControl(const WebControl&) = delete;
  WebControl& operator=(const WebControl&) = delete;

  wxWindow* GetWindow() const override { return view_; }
  void LoadURL(const wxString& url) override {
    // A refused address is dropped without a sign to the caller, and the page shown stays.
    if (IsAllowed(url)) view_->LoadURL(url);
  }
  void SetPage(const wxString& html) override { view_->SetPage(html, wxString()); }
  void Stop() override { view_->Stop(); }
  wxString GetCurrentURL() const override { return view_->GetCurrentURL(); }
  // A prefix that is not http or https is stored as empty, which leaves only local addresses
  // allowed.
  void SetRemotePrefix(const wxString& prefix) override { remotePrefix_ = isWeb(prefix) ? prefix : wxString(); }
  bool RunScript(const wxString& script, wxString* result) override { return view_->RunScript(script, result); }
  void AddUserScript(const wxString& script) override { view_->AddUserScript(script); }
  void EnableScriptMessages() override {
    // The handler is added once; after a failed attempt the flag stays false, so the next call
    // tries again.
    if (!messagesEnabled_) messagesEnabled_ = view_->AddScriptMessageHandler(kWebBrowserMessageHandler);
  }
  void SetTakeOverDrops(bool takeOver) override { takeOverDrops_ = takeOver; }
  int StartDrag(const std::vector<DragFlavour>& flavours, bool allowMove) override;

private:
  GtkWidget* Widget() const { return GTK_WIDGET(view_->GetNativeBackend()); }

  static gboolean OnPress(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto* control = static_cast<WebControl*>(self);
    if (control->press_) gdk_event_free(control->press_);
    // The toolkit's event lasts only for the signal, while StartDrag needs it later, so a copy is
    // kept.
    control->press_ = gdk_event_copy(reinterpret_cast<GdkEvent*>(event));
    // FALSE lets the press go on to the engine, which still has to handle the click.
    return FALSE;
  }

  static void OnDragDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* selection, guint info, guint,
                            gpointer self) {
    const auto* control = static_cast<WebControl*>(self);
    // info is the index StartDrag gave the target, so it picks the entry of dragFlavours_.
    if (info >= control->dragFlavours_.size()) return;
    const DragFlavour& flavour = control->dragFlavours_[info];
    if (flavour.format.empty()) {
      // The toolkit converts the UTF-8 text to whichever text target the receiver asked for.
      gtk_selection_data_set_text(selection, flavour.bytes.data(), static_cast<gint>(flavour.bytes.size()));
      return;
    }
    // 8 is the size of a unit in bits: the data goes over as plain bytes.
    gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), 8,
                           reinterpret_cast<const guchar*>(flavour.bytes.data()),
                           static_cast<gint>(flavour.bytes.size()));
  }

  static void OnDragEnd(GtkWidget*, GdkDragContext*, gpointer self) {
    // Ends the wait loop in StartDrag.
    static_cast<WebControl*>(self)->dragging_ = false;
  }

  bool IsAllowed(const wxString& url) const {
    // The test for an empty prefix is needed, since every address starts with an empty string.
    return isLocal(url) || (!remotePrefix_.empty() && isWeb(url) && url.StartsWith(remotePrefix_));
  }

  void OnNavigating(wxWebViewEvent& event) {
    // A link followed in the page does not pass through LoadURL, so the rule is applied again
    // here.
    if (!IsAllowed(event.GetURL())) {
      event.Veto();
      return;
    }
    view_->SetCursor(wxCursor(wxCURSOR_WAIT));
  }

  void OnLoaded(wxWebViewEvent& event) {
    event.Skip();
    view_->SetCursor(wxNullCursor);
    // The engine sets its drop handling up again for each page.
    if (takeOverDrops_) gtk_drag_dest_unset(GTK_WIDGET(view_->GetNativeBackend()));
    if (onLoaded) onLoaded();
  }

  void OnScriptMessage(wxWebViewEvent& event) {
    if (onScriptMessage) onScriptMessage(event.GetString());
  }

  wxWebView* view_;
  gulong pressHandler_ = 0;
  // Owned copy of the last press, null until the first one; replaced by each new press and freed
  // with the control.
  GdkEvent* press_ = nullptr;
  // Filled only while StartDrag runs, for OnDragDataGet to read.
  std::vector<DragFlavour> dragFlavours_;
  bool dragging_ = false;
  wxString remotePrefix_;
  bool takeOverDrops_ = false;
  bool messagesEnabled_ = false;
};

// Returns only when the drag is over: it runs the main loop itself until OnDragEnd clears
// dragging_, so other events and callbacks are served during the call.
int WebControl::StartDrag(const std::vector<DragFlavour>& flavours, bool allowMove) {
  // The nested loop below can lead to a second call, which dragging_ turns away.
  if (!press_ || dragging_ || flavours.empty()) return 0;
  GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
  for (guint i = 0; i < flavours.size(); ++i) {
    // One text flavour adds several text targets, all with the same index i.
    if (flavours[i].format.empty()) gtk_target_list_add_text_targets(targets, i);
    else gtk_target_list_add(targets, gdk_atom_intern(flavours[i].format.c_str(), FALSE), 0, i);
  }
  dragFlavours_ = flavours;
  GtkWidget* widget = Widget();
  const gulong get = g_signal_connect(widget, "drag-data-get", G_CALLBACK(&WebControl::OnDragDataGet), this);
  const gulong end = g_signal_connect(widget, "drag-end", G_CALLBACK(&WebControl::OnDragEnd), this);
  // Copying is always offered; moving is added only when allowed.
  const auto actions = static_cast<GdkDragAction>(GDK_ACTION_COPY | (allowMove ? GDK_ACTION_MOVE : 0));
  // Button 1 starts the drag, and -1, -1 takes the start point from the saved press.
  GdkDragContext* context = gtk_drag_begin_with_coordinates(widget, targets, actions, 1, press_, -1, -1);
  gtk_target_list_unref(targets);
  int result = 0;
  if (context) {
    // The extra reference keeps the context readable after the drag has ended.
    g_object_ref(context);
    dragging_ = true;
    while (dragging_) gtk_main_iteration();
    if (gdk_drag_context_get_dest_window(context) || gdk_drag_context_get_selected_action(context)) {
      const GdkDragAction done = gdk_drag_context_get_selected_action(context);
      // A move gives 2 and a copy 1; no action, or any other, gives 0.
      result = done == GDK_ACTION_MOVE ? 2 : done == GDK_ACTION_COPY ? 1 : 0;
    }
    g_object_unref(context);
  }
  // Connected for this drag alone; left in place, the handlers would add up and answer the next
  // drag again.
  g_signal_handler_disconnect(widget, get);
  g_signal_handler_disconnect(widget, end);
  dragFlavours_.clear();
  return result;
}

}  // namespace

// C linkage keeps the name unmangled and the attribute exports it, so it can be looked up in the
// loaded module. The caller gets ownership of the control but not of its window.
extern "C" __attribute__((visibility("default"))) PVWebBrowserControl* pvMakeWebBrowserControl(wxWindow* parent,
                                                                                                int id) {
  if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) return nullptr;
  wxWebView* view = wxWebView::New(parent, id, "about:blank");
  return view ? new WebControl(view) : nullptr;
}
