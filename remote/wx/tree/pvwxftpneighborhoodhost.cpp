#include "remote/wx/tree/pvwxftpneighborhoodhost.h"

#include "platform/wx/pvwxtext.h"
#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/wx/pvftpneighborhoodlog.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

class PVWxFtpNeighborhoodHost::FilesTarget : public PVFtpNotifyTarget {
public:
  explicit FilesTarget(PVWxFtpNeighborhoodHost& host) : host_(host) {}
  void OnFtpCompletion(const PVFtpCompletion& completion) override { host_.OnFilesListed(completion); }

private:
  PVWxFtpNeighborhoodHost& host_;
};

PVWxFtpNeighborhoodHost::PVWxFtpNeighborhoodHost(wxWindow* parent, PVAppProfile* profile)
    : wxPanel(parent), holder_(std::make_unique<PVFtpNeighborhoodLog>(profile)),
      target_(std::make_shared<FilesTarget>(*this)) {
  auto* split = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE);
  tree_ = new FtpFoldersTree(split, holder_.get(), this);
  files_ = new wxListCtrl(split, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
  files_->AppendColumn("Name", wxLIST_FORMAT_LEFT, 180);
  files_->AppendColumn("Size", wxLIST_FORMAT_RIGHT, 80);
  split->SplitVertically(tree_, files_, 220);
  split->SetMinimumPaneSize(80);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(split, 1, wxEXPAND);
  SetSizer(column);
  SetSize(520, 360);
  holder_->SetList(this);
}

PVWxFtpNeighborhoodHost::~PVWxFtpNeighborhoodHost() {
  DestroyChildren();  // the tree before the holder it reports to
  session_.Abort();
  holder_->SetList(nullptr);
  PVFtpConfig::DeleteInstance();
}

void PVWxFtpNeighborhoodHost::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  tree_->Initialize();
}

void PVWxFtpNeighborhoodHost::OnNodeActivated(const PVFtpItem& item, bool) {
  files_->DeleteAllItems();
  shown_ = item;
  if (item.IsServerOrDirectory()) ListFiles(item);
}

void PVWxFtpNeighborhoodHost::OnRefreshNeeded() {
  if (shown_.IsServerOrDirectory()) ListFiles(shown_);
}

void PVWxFtpNeighborhoodHost::ListFiles(const PVFtpItem& item) {
  if (session_.IsBusy()) return;
  holder_->SetListBusy(true);
  session_.Configure(item.serverName);
  if (!session_.List(target_, kFilesListed, item.remotePath)) holder_->SetListBusy(false);
}

void PVWxFtpNeighborhoodHost::OnFilesListed(const PVFtpCompletion& completion) {
  holder_->SetListBusy(false);
  files_->DeleteAllItems();
  if (completion.code != 0 || !completion.parser) {
    holder_->LogFromList(u"Error in retrieving directory listing:\r\n" + completion.text);
    return;
  }
  PVFtpListParser& parser = *completion.parser;
  while (parser.Next()) {
    if (parser.IsDirectory()) continue;
    const PVFtpItem entry(shown_, parser);
    const long row = files_->InsertItem(files_->GetItemCount(), pvToWx(parser.GetName()));
    files_->SetItem(row, 1, wxString::Format("%lld", static_cast<long long>(entry.size)));
  }
}
