#include "script/forms/slformdlg.h"

#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "script/forms/slformdriver.h"
#include "script/forms/slformmodule.h"
#include "script/module/slengineclass.h"
#include "script/slarchive.h"

#include <fstream>
#include <iterator>

namespace {

SLFormDlgFactory gFormDlgFactory = nullptr;

}  // namespace

void slSetFormDlgFactory(SLFormDlgFactory factory) { gFormDlgFactory = factory; }

CSLFormDlg* slNewFormDlg() { return gFormDlgFactory ? gFormDlgFactory() : nullptr; }

CSLFormDlg::CSLFormDlg() = default;

CSLFormDlg::~CSLFormDlg() {
  // The window's side is gone already: nothing may reach it from the script's end.
  ForgetDriver();
  if (module_) {
    module_->DetachFormWindow();
    module_->DeleteEngine();
  }
}

CSLFormModule& CSLFormDlg::GetOrCreateModule() {
  if (!module_) module_ = NewModule();
  return *module_;
}

std::unique_ptr<CSLFormModule> CSLFormDlg::NewModule() {
  return std::make_unique<CSLFormModule>(&kSLVBScriptEngineClass);
}

bool CSLFormDlg::LoadFromFile(const std::filesystem::path& path) {
  const std::u16string name = pvFromUtf8(path.string());
  if (!pvIsFormFileAllowed(path)) {
    std::u16string message;
    pvFormatMessageString(message, kSLMsgFormFileRefused, name);
    pvMessageBox(message.c_str(), pvmb::kOk, u"");
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return LoadFromBytes(bytes, name);
}

bool CSLFormDlg::LoadFromBytes(std::span<const std::uint8_t> bytes, std::u16string name) {
  CSLArchiveReader archive(bytes, std::move(name));
  try {
    return CreateFromArchive(archive);
  } catch (Failure* failure) {
    failure->Report();
    pvDiscardFailure(failure);
    return false;
  }
}

bool CSLFormDlg::CreateFromArchive(CSLArchiveReader& archive) {
  if (!CreateDialogWindow()) return false;
  CSLFormModule& module = GetOrCreateModule();
  if (!module.AttachFormWindow(this)) return false;
  module.SerializeForm(archive);
  if (!module.Run()) return false;
  CenterAndShow();
  return true;
}

int CSLFormDlg::DoModal() {
  if (!IsWindowAlive() || !module_) return -1;
  if (!module_->IsRunning() && !module_->Run()) return -1;
  BeginModal();
  SetModal(true);
  const int result = RunModalLoop();
  SetModal(false);
  EndModalState();
  module_->Stop();
  return result;
}

void CSLFormDlg::StopScript() {
  if (module_) module_->Stop();
}

void CSLFormDlg::RunScript() {
  if (module_ && !module_->IsRunning()) module_->Run();
}

bool CSLFormDlg::OnCloseRequest() {
  if (!IsModal()) return false;
  EndModalLoop(kSLFormCancelResult);
  return true;
}
