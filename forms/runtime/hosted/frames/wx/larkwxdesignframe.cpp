#include "forms/runtime/hosted/frames/wx/larkwxdesignframe.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/wx/palette/larkwxdesignbars.h"
#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "forms/runtime/hosted/ole/larkoleview.h"
#include "platform/text/pvutf.h"
#include "resources/pvmenuresource.h"
#include "resources/wx/pvwxmenuitems.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>

LarkWxDesignFrame::LarkWxDesignFrame(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(640, 480)),
      m_view(std::make_unique<CLarkOleView>()), m_doc(std::make_unique<CLarkOleDoc>()) {
  m_view->CreateViewOb();
  m_view->RegisterObjectKinds();
  m_frame = std::make_unique<CLarkFrame>(*m_view, *m_doc, static_cast<ILarkFrameWindow&>(*this));
  m_window = new LarkWxFormWindow(this, *m_view);
  m_design = std::make_unique<LarkWxDesignWindow>(*m_window, *m_view);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_window, 1, wxEXPAND);
  SetSizer(sizer);
  if (const auto popups = pvLoadMenuResource(kMenu)) {
    // The toolkit's menu ids stay below 0x7FFF: each command gets one of the frame's own.
    SetMenuBar(pvMakeResourceMenuBar(*popups, [this](wxMenu& into, const PVMenuItem& command) {
      const int id = wxID_HIGHEST + 1 + int(m_menuCommands.size());
      m_menuCommands.push_back(PVUInt32(command.command));
      into.Append(id, wxString::FromUTF8(pvToUtf8(command.text)), wxString::FromUTF8(pvToUtf8(command.help)));
    }));
  }
  Bind(wxEVT_MENU, &LarkWxDesignFrame::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &LarkWxDesignFrame::OnUpdateMenu, this);
  Bind(wxEVT_CLOSE_WINDOW, &LarkWxDesignFrame::OnClose, this);
  m_window->Bind(wxEVT_SIZE, &LarkWxDesignFrame::OnSize, this);
  m_doc->OnNewDocument();
  // The frame's content becomes the centre of its bars' docking manager.
  m_bars = std::make_unique<LarkWxDesignBars>(*this, [this](PVUInt32 id) { m_frame->OnCommand(id); });
  m_frame->Bars().SetWindow(m_bars.get());
  // A frame shown in design mode shows its bars; floating ones need the frame on the screen first.
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    if (event.IsShown() && m_view->IsDesignMode()) m_frame->Bars().OnActivateForm(true, IsIconized());
    event.Skip();
  });
}

LarkWxDesignFrame::~LarkWxDesignFrame() {
  m_frame->Bars().SetWindow(nullptr);
  m_bars.reset();
  m_design.reset();
  m_frame.reset();
  m_view->Shutdown();
}

bool LarkWxDesignFrame::OpenForDesign(const std::string& path) {
  if (!m_doc->OnOpenDocument(path)) return false;
  // A form opened for design stays in design: it does not start running.
  m_view->SetDesignFlag(true);
  m_view->ApplyMode(true);
  const wxSize client = m_window->GetClientSize();
  m_view->OnSize({client.x, client.y}, false);
  if (IsShown()) m_frame->Bars().OnActivateForm(true, IsIconized());
  Refresh();
  return true;
}

void LarkWxDesignFrame::PostCommand(PVUInt32 id) {
  CallAfter([this, id] { m_frame->OnCommand(id); });
}

void LarkWxDesignFrame::PostClose() {
  CallAfter([this] { Close(); });
}

void LarkWxDesignFrame::SetTitle(const std::string& title) { wxFrame::SetTitle(wxString::FromUTF8(title)); }

std::optional<std::string> LarkWxDesignFrame::ChooseSaveFile(const std::string& name, const std::string& filter,
                                                              const std::string& extension) {
  // The toolkit's filter has no closing "||".
  std::string wildcard = filter;
  while (!wildcard.empty() && wildcard.back() == '|') wildcard.pop_back();
  const std::size_t slash = name.find_last_of('/');
  const std::string folder = slash == std::string::npos ? LarkGetSettings()->m_strFormDir : name.substr(0, slash);
  wxFileDialog dialog(this, wxEmptyString, wxString::FromUTF8(folder), wxString::FromUTF8(name.substr(slash + 1)),
                      wxString::FromUTF8(wildcard), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  std::string path = dialog.GetPath().utf8_string();
  if (!extension.empty() && path.find('.', path.find_last_of('/') + 1) == std::string::npos) path += "." + extension;
  return path;
}

void LarkWxDesignFrame::Refresh() {
  if (m_window) m_window->Refresh(false);
}

ILarkDC* LarkWxDesignFrame::GetPreviewSurface() {
  if (!m_previewSurface) m_previewSurface = std::make_unique<LarkWxMemoryDC>(LarkSize{1, 1});
  return m_previewSurface.get();
}

PVUInt32 LarkWxDesignFrame::CommandOfMenuId(int id) const {
  const int index = id - wxID_HIGHEST - 1;
  return index >= 0 && std::size_t(index) < m_menuCommands.size() ? m_menuCommands[std::size_t(index)] : 0;
}

void LarkWxDesignFrame::OnMenu(wxCommandEvent& event) {
  const PVUInt32 command = CommandOfMenuId(event.GetId());
  if (!command || !m_frame->OnCommand(command)) event.Skip();
}

void LarkWxDesignFrame::OnUpdateMenu(wxUpdateUIEvent& event) {
  const PVUInt32 command = CommandOfMenuId(event.GetId());
  const std::optional<LarkCommandState> state = command ? m_frame->QueryCommand(command) : std::nullopt;
  if (!state) {
    event.Skip();
    return;
  }
  event.Enable(state->enabled);
  if (event.IsCheckable()) event.Check(state->check == 1);
}

void LarkWxDesignFrame::OnClose(wxCloseEvent& event) {
  if (event.CanVeto() && !m_frame->CanClose()) {
    event.Veto();
    return;
  }
  Destroy();
}

void LarkWxDesignFrame::OnSize(wxSizeEvent& event) {
  m_view->OnSize({event.GetSize().x, event.GetSize().y}, false);
  event.Skip();
}
