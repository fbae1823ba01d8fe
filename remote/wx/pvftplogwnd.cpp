#include "remote/wx/pvftplogwnd.h"

#include "platform/text/pvmsgformat.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/win/pvvirtualkeys.h"
#include "platform/wx/pvwxkeys.h"
#include "platform/wx/pvwxtext.h"
#include "remote/ftp/log/pvftplogplacement.h"
#include "remote/ftp/log/pvftptransactions.h"
#include "resources/pvmenuresource.h"
#include "resources/pvresources.h"
#include "resources/wx/pvwxmenuitems.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint16_t kMsgClearQuestion = 64252;
constexpr std::uint16_t kMsgClearCaption = 64253;
constexpr std::uint16_t kMsgSaveFilter = 64254;
constexpr std::uint16_t kMsgCannotSave = 64255;

std::u16string text(std::uint16_t number) { return std::u16string(pvResourceString(number).value_or(u"")); }

// Every log window, in order of construction (the user-interface thread's).
std::vector<PVFtpLogWnd*>& windows() {
  static std::vector<PVFtpLogWnd*> list;
  return list;
}

// The copy command's number lies beyond the toolkit's ids: it is the toolkit's own copy.
int windowId(int command) { return command == PVFtpLogWnd::kCopy ? wxID_COPY : command; }

// The views and "always on top" are check items.
void appendCommand(wxMenu& menu, const PVMenuItem& item) {
  constexpr int kChecked[] = {PVFtpLogWnd::kConversationView, PVFtpLogWnd::kTransactionsView,
                              PVFtpLogWnd::kAlwaysOnTop};
  const bool check = std::find(std::begin(kChecked), std::end(kChecked), item.command) != std::end(kChecked);
  menu.Append(windowId(item.command), pvToWx(item.text), pvToWx(item.help), check ? wxITEM_CHECK : wxITEM_NORMAL);
}

wxRect placementRect() {
  const PVFtpLogRect& r = pvFtpLogPlacement();
  return wxRect(wxPoint(r.left, r.top), wxSize(std::max(r.right - r.left, 0), std::max(r.bottom - r.top, 0)));
}

}  // namespace

PVFtpLogWnd::PVFtpLogWnd(std::u16string_view title, PVAppProfile* profile)
    : view_(std::u16string(title)), profile_(profile) {
  windows().push_back(this);
  // A worker's transaction reaches the windows on their own thread.
  pvSetFtpTransactionsRefresh([] {
    if (wxTheApp) wxTheApp->CallAfter(&PVFtpLogWnd::RefreshTransactionsViews);
  });
  if (profile_) pvReadFtpLogPlacement(*profile_);
  const wxRect placed = placementRect();
  Create(nullptr, wxID_ANY, pvToWx(view_.Caption()), placed.GetPosition(), placed.GetSize(), wxDEFAULT_FRAME_STYLE);
  // The remembered size, also below the frame's usual smallest one.
  SetSize(placed);
  if (const auto menu = pvLoadMenuResource(kMenu)) SetMenuBar(pvMakeResourceMenuBar(*menu, appendCommand));
  text_ = new wxTextCtrl(this, 0, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxHSCROLL | wxBORDER_SUNKEN | wxVSCROLL);
  text_->SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_TELETYPE).FaceName("DejaVu Sans Mono")));

  Bind(wxEVT_MENU, &PVFtpLogWnd::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &PVFtpLogWnd::OnUpdateCommand, this);
  Bind(wxEVT_CHAR_HOOK, &PVFtpLogWnd::OnCharHook, this);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (event.CanVeto()) {
      event.Veto();
      Hide();
    } else {
      event.Skip();
    }
  });
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) ShowCurrentText();
  });
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
    event.Skip();
    if (event.GetActive()) text_->SetFocus();
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    StorePlacement();
  });
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    event.Skip();
    StorePlacement();
  });
}

PVFtpLogWnd::~PVFtpLogWnd() {
  std::erase(windows(), this);
  if (windows().empty()) pvSetFtpTransactionsRefresh({});
  if (profile_) pvWriteFtpLogPlacement(*profile_);
}

void PVFtpLogWnd::AppendConversation(std::u16string_view text) {
  view_.AppendConversation(text);
  if (view_.IsConversationView() && IsShown()) ShowCurrentText();
}

void PVFtpLogWnd::RefreshTransactionsViews() {
  for (PVFtpLogWnd* window : windows())
    if (!window->view_.IsConversationView() && window->IsShown()) window->ShowCurrentText();
}

void PVFtpLogWnd::ShowCurrentText() { ShowText(view_.CurrentText()); }

void PVFtpLogWnd::ShowText(const std::u16string& text) {
  text_->ChangeValue(pvToWx(pvFtpLogDisplayText(text, kTextLimit)));
  text_->ShowPosition(text_->GetLastPosition());
}

void PVFtpLogWnd::StorePlacement() {
  if (!IsShown() || IsIconized()) return;
  const wxRect r = GetScreenRect();
  pvFtpLogPlacement() = {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
}

void PVFtpLogWnd::OnCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case kClearLog:
      if (pvUserInterface().ShowMessageBox(text(kMsgClearQuestion), text(kMsgClearCaption),
                                           pvmb::kYesNo | pvmb::kIconQuestion) == pvid::kYes) {
        view_.ClearConversation();
        ShowCurrentText();
      }
      break;
    case kHide: Hide(); break;
    case kSelectAll:
      text_->SetFocus();
      text_->SelectAll();
      break;
    case kSaveAsText: ChooseFileAndSave(); break;
    case kConversationView:
    case kTransactionsView:
      view_.SetConversationView(event.GetId() == kConversationView);
      SetTitle(pvToWx(view_.Caption()));
      ShowCurrentText();
      break;
    case kAlwaysOnTop:
      view_.ToggleAlwaysOnTop();
      SetWindowStyleFlag(view_.IsAlwaysOnTop() ? GetWindowStyleFlag() | wxSTAY_ON_TOP
                                               : GetWindowStyleFlag() & ~wxSTAY_ON_TOP);
      break;
    case wxID_COPY: text_->Copy(); break;
    default: event.Skip();
  }
}

void PVFtpLogWnd::OnUpdateCommand(wxUpdateUIEvent& event) {
  switch (event.GetId()) {
    case kClearLog: event.Enable(view_.CanClear()); break;
    case kConversationView: event.Check(view_.IsConversationView()); break;
    case kTransactionsView: event.Check(!view_.IsConversationView()); break;
    case kAlwaysOnTop: event.Check(view_.IsAlwaysOnTop()); break;
    default: event.Skip();
  }
}

void PVFtpLogWnd::OnCharHook(wxKeyEvent& event) {
  // The window's own table; the keys stay in this window in any case, as
  // the main frame's tables work in the main frame only.
  const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
  for (const PVResourceAccel& accel : pvLoadAcceleratorResource(kAccelerators)) {
    const bool shift = accel.flags & 0x04, ctrl = accel.flags & 0x08, alt = accel.flags & 0x10;
    if (accel.key != stroke.key || shift != stroke.shift || ctrl != stroke.ctrl || alt != stroke.alt) continue;
    wxCommandEvent command(wxEVT_MENU, windowId(accel.command));
    command.SetEventObject(this);
    ProcessWindowEvent(command);
    return;
  }
  event.Skip();
}

void PVFtpLogWnd::ChooseFileAndSave() {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, pvToWx(text(kMsgSaveFilter)),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() == wxID_OK) SaveAsText(dialog.GetPath());
}

void PVFtpLogWnd::SaveAsText(const wxString& path) {
  wxFileName file(path);
  if (!file.HasExt()) file.SetExt("txt");
  if (!pvWriteFtpLogFile(file.GetFullPath().utf8_string(), view_.CurrentText())) {
    std::u16string message;
    const std::u16string path = pvFromWx(file.GetFullPath());
    const PVFormatArg args[] = {PVFormatArg(path)};
    pvFormatInserts(message, text(kMsgCannotSave), args);
    pvUserInterface().ShowMessageBox(message, view_.Title(), pvmb::kOk | pvmb::kIconWarning);
  }
}
