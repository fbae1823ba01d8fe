/*
 * Runs one form in a top-level window of its own, passing the toolkit's events to the view, the
 * document and the run frame's logic. The constructor builds these around a new document, and Open
 * then loads the form. Every close, from the menu, the window or PostClose, ends in OnClose, where
 * the logic may refuse it.
 */
#include "forms/runtime/hosted/frames/wx/larkwxrunframe.h"

#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "forms/runtime/hosted/ole/larkoleview.h"

#include <wx/menu.h>
#include <wx/sizer.h>

LarkWxRunFrame::LarkWxRunFrame(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(640, 480)),
      m_view(std::make_unique<CLarkOleView>()), m_doc(std::make_unique<CLarkOleDoc>()) {
  m_view->CreateViewOb();
  m_view->RegisterObjectKinds();
  m_frame = std::make_unique<CLarkFormRunFrame>(*m_view, *m_doc, static_cast<ILarkRunFrameWindow&>(*this));
  m_window = new LarkWxFormWindow(this, *m_view);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_window, 1, wxEXPAND);
  SetSizer(sizer);
  auto* file = new wxMenu;
  file->Append(wxID_SAVE, "&Save\tCtrl+S");
  file->Append(wxID_CLOSE, "&Close\tCtrl+W");
  auto* bar = new wxMenuBar;
  bar->Append(file, "&File");
  SetMenuBar(bar);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_doc->OnCommand(CLarkOleDoc::kCmdSave); }, wxID_SAVE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
  Bind(wxEVT_CLOSE_WINDOW, &LarkWxRunFrame::OnClose, this);
  m_window->Bind(wxEVT_SIZE, &LarkWxRunFrame::OnSize, this);
  m_doc->OnNewDocument();
}

// The logic holds references to the view and the document, so it goes before the view is shut
// down.
LarkWxRunFrame::~LarkWxRunFrame() {
  m_frame.reset();
  m_view->Shutdown();
}

bool LarkWxRunFrame::Open(const std::string& path) {
  if (!m_frame->Open(path)) return false;
  const wxSize client = m_window->GetClientSize();
  // The view gets the window's present size directly, since loading a form need not cause a size
  // event.
  m_view->OnSize({client.x, client.y}, false);
  m_window->Refresh(false);
  return true;
}

void LarkWxRunFrame::SetTitle(const std::string& title) { wxFrame::SetTitle(wxString::FromUTF8(title)); }

void LarkWxRunFrame::PostClose() {
  CallAfter([this] { Close(); });
}

void LarkWxRunFrame::OnClose(wxCloseEvent& event) {
  // A close that cannot be vetoed skips the question and goes straight to Destroy.
  if (event.CanVeto() && !m_frame->CanClose()) {
    event.Veto();
    return;
  }
  Destroy();
}

void LarkWxRunFrame::OnSize(wxSizeEvent& event) {
  m_view->OnSize({event.GetSize().x, event.GetSize().y}, false);
  event.Skip();
}
