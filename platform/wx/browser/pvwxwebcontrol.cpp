// The web browser module: the system's web engine behind the program's
// browser control.
#include "platform/wx/browser/pvwebbrowsermodule.h"

#include <gtk/gtk.h>

#include <wx/utils.h>
#include <wx/webview.h>

namespace {

bool isLocal(const wxString& url) { return url.StartsWith("file:") || url == "about:blank"; }

bool isWeb(const wxString& url) { return url.StartsWith("http://") || url.StartsWith("https://"); }

class WebControl final : public PVWebBrowserControl {
public:
  explicit WebControl(wxWebView* view) : view_(view) {
    view_->EnableContextMenu(false);
    view_->AddScriptMessageHandler(kWebBrowserMessageHandler);
    view_->Bind(wxEVT_WEBVIEW_NAVIGATING, &WebControl::OnNavigating, this);
    view_->Bind(wxEVT_WEBVIEW_LOADED, &WebControl::OnLoaded, this);
    view_->Bind(wxEVT_WEBVIEW_ERROR, &WebControl::OnLoaded, this);
    view_->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &WebControl::OnScriptMessage, this);
  }
  // The parent destroys the window; only the handlers go.
  ~WebControl() override {
    view_->Unbind(wxEVT_WEBVIEW_NAVIGATING, &WebControl::OnNavigating, this);
    view_->Unbind(wxEVT_WEBVIEW_LOADED, &WebControl::OnLoaded, this);
    view_->Unbind(wxEVT_WEBVIEW_ERROR, &WebControl::OnLoaded, this);
    view_->Unbind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &WebControl::OnScriptMessage, this);
  }
  WebControl(const WebControl&) = delete;
  WebControl& operator=(const WebControl&) = delete;

  wxWindow* GetWindow() const override { return view_; }
  void LoadURL(const wxString& url) override {
    if (IsAllowed(url)) view_->LoadURL(url);
  }
  void SetPage(const wxString& html) override { view_->SetPage(html, wxString()); }
  void Stop() override { view_->Stop(); }
  wxString GetCurrentURL() const override { return view_->GetCurrentURL(); }
  void SetRemotePrefix(const wxString& prefix) override { remotePrefix_ = isWeb(prefix) ? prefix : wxString(); }
  bool RunScript(const wxString& script, wxString* result) override { return view_->RunScript(script, result); }
  void AddUserScript(const wxString& script) override { view_->AddUserScript(script); }
  void SetTakeOverDrops(bool takeOver) override { takeOverDrops_ = takeOver; }

private:
  bool IsAllowed(const wxString& url) const {
    return isLocal(url) || (!remotePrefix_.empty() && isWeb(url) && url.StartsWith(remotePrefix_));
  }

  void OnNavigating(wxWebViewEvent& event) {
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
  wxString remotePrefix_;
  bool takeOverDrops_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) PVWebBrowserControl* pvMakeWebBrowserControl(wxWindow* parent,
                                                                                                int id) {
  if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) return nullptr;
  wxWebView* view = wxWebView::New(parent, id, "about:blank");
  return view ? new WebControl(view) : nullptr;
}
