// The web browser module: the system's web engine behind the program's
// browser control.
#include "shell/wx/browser/pvwebbrowsermodule.h"

#include <wx/utils.h>
#include <wx/webview.h>

namespace {

bool isLocal(const wxString& url) { return url.StartsWith("file:") || url == "about:blank"; }

class WebControl final : public PVWebBrowserControl {
public:
  explicit WebControl(wxWebView* view) : view_(view) {
    view_->EnableContextMenu(false);
    view_->Bind(wxEVT_WEBVIEW_NAVIGATING, &WebControl::OnNavigating, this);
    view_->Bind(wxEVT_WEBVIEW_LOADED, &WebControl::OnLoaded, this);
    // A failed load shares the handler of a finished one, so the wait cursor is cleared either
    // way.
    view_->Bind(wxEVT_WEBVIEW_ERROR, &WebControl::OnLoaded, this);
  }
  // The parent destroys the window; only the handlers go.
  ~WebControl() override {
    // The view must still exist here, so this object has to go before the parent destroys the
    // window.
    view_->Unbind(wxEVT_WEBVIEW_NAVIGATING, &WebControl::OnNavigating, this);
    view_->Unbind(wxEVT_WEBVIEW_LOADED, &WebControl::OnLoaded, this);
    view_->Unbind(wxEVT_WEBVIEW_ERROR, &WebControl::OnLoaded, this);
  }
  WebControl(const WebControl&) = delete;
  WebControl& operator=(const WebControl&) = delete;

  wxWindow* GetWindow() const override { return view_; }
  void LoadURL(const wxString& url) override { view_->LoadURL(url); }
  void SetPage(const wxString& html) override { view_->SetPage(html, wxString()); }
  void Stop() override { view_->Stop(); }
  wxString GetCurrentURL() const override { return view_->GetCurrentURL(); }

private:
  void OnNavigating(wxWebViewEvent& event) {
    if (!isLocal(event.GetURL())) {
      // Refused before the wait cursor is set, since a vetoed page may bring no later event to
      // clear it.
      event.Veto();
      return;
    }
    view_->SetCursor(wxCursor(wxCURSOR_WAIT));
  }

  void OnLoaded(wxWebViewEvent& event) {
    // Lets other handlers of the event run as well.
    event.Skip();
    view_->SetCursor(wxNullCursor);
  }

  wxWebView* view_;
};

}  // namespace

// C linkage keeps the name unmangled, so that dlsym finds it by kMakeWebBrowserControlName;
// default visibility exports it even when the build hides symbols.
extern "C" __attribute__((visibility("default"))) PVWebBrowserControl* pvMakeWebBrowserControl(wxWindow* parent,
                                                                                                int id) {
  if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) return nullptr;
  wxWebView* view = wxWebView::New(parent, id, "about:blank");
  return view ? new WebControl(view) : nullptr;
}
