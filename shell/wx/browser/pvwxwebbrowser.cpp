#include "shell/wx/browser/pvwxwebbrowser.h"

#include "platform/wx/pvwxtext.h"

#include <wx/utils.h>
#include <wx/webview.h>

namespace {
bool isLocal(const wxString& url) { return url.StartsWith("file:") || url == "about:blank"; }
}  // namespace

bool PVWxWebBrowser::IsAvailable() { return wxWebView::IsBackendAvailable(wxWebViewBackendDefault); }

PVWxWebBrowser::~PVWxWebBrowser() {
  // The parent destroys the window; only the handlers go.
  if (view_) {
    view_->Unbind(wxEVT_WEBVIEW_NAVIGATING, &PVWxWebBrowser::OnNavigating, this);
    view_->Unbind(wxEVT_WEBVIEW_LOADED, &PVWxWebBrowser::OnLoaded, this);
    view_->Unbind(wxEVT_WEBVIEW_ERROR, &PVWxWebBrowser::OnLoaded, this);
  }
}

bool PVWxWebBrowser::Create(wxWindow* parent, int id) {
  if (view_ || !IsAvailable()) return view_ != nullptr;
  view_ = wxWebView::New(parent, id, "about:blank");
  if (!view_) return false;
  view_->EnableContextMenu(false);
  view_->Bind(wxEVT_WEBVIEW_NAVIGATING, &PVWxWebBrowser::OnNavigating, this);
  view_->Bind(wxEVT_WEBVIEW_LOADED, &PVWxWebBrowser::OnLoaded, this);
  view_->Bind(wxEVT_WEBVIEW_ERROR, &PVWxWebBrowser::OnLoaded, this);
  return true;
}

wxWindow* PVWxWebBrowser::GetWindow() const { return view_; }

bool PVWxWebBrowser::Navigate2(const std::u16string& url) {
  const wxString address = pvToWx(url);
  if (!view_ || !address.StartsWith("file:")) return false;
  view_->LoadURL(address);
  return true;
}

void PVWxWebBrowser::Stop() {
  if (view_) view_->Stop();
}

std::u16string PVWxWebBrowser::GetCurrentUrl() const { return view_ ? pvFromWx(view_->GetCurrentURL()) : u""; }

void PVWxWebBrowser::OnNavigating(wxWebViewEvent& event) {
  if (!isLocal(event.GetURL())) {
    event.Veto();
    return;
  }
  view_->SetCursor(wxCursor(wxCURSOR_WAIT));
}

void PVWxWebBrowser::OnLoaded(wxWebViewEvent& event) {
  event.Skip();
  view_->SetCursor(wxNullCursor);
}
