#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/host/pvprocessexit.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/app/pvappengine.h"
#include "shell/panes/pvpanecommands.h"
#include "panes/pvpanetable.h"

#include <new>

namespace {

// The program's engine behind the application's interface.
class PVEngineAdapter : public PVAppEngine {
public:
  void Create(PVEngineHost& host, const std::vector<std::string>& words) override {
    words_ = words;
    argv_.clear();
    for (std::string& word : words_) argv_.push_back(word.data());
    argv_.push_back(nullptr);
    const int argc = static_cast<int>(words_.size());
    try {
      engine_ = std::make_unique<PVEngine>(&host, argc, argv_.data());
      engine_->Init(argc, argv_.data());
      engine_->SetDocCommandProvider(&paneCommands_);
    } catch (Failure* failure) {
      failure->Report();
      pvSetFailure(nullptr);
      pvExitProcess(1);
    } catch (const std::bad_alloc&) {
      gOutOfMemoryFailure.Report();
      pvExitProcess(1);
    }
  }
  bool Exists() const override { return engine_ != nullptr; }
  void Destroy() override { engine_.reset(); }

  void AddObservers(DocMgmtObserver* observer, PVImageUrlResolver* resolver) override {
    if (!engine_) return;
    engine_->AddDocMgmtObserver(observer);
    engine_->AddImageUrlResolver(resolver);
  }
  void RemoveObservers(DocMgmtObserver* observer, PVImageUrlResolver* resolver) override {
    if (!engine_) return;
    engine_->RemoveImageUrlResolver(resolver);
    engine_->RemoveDocMgmtObserver(observer);
  }
  void AddHelpHandler(PVHelpHandler* handler) override {
    if (engine_) engine_->AddHelpHandler(handler);
  }
  void RemoveHelpHandler(PVHelpHandler* handler) override {
    if (engine_) engine_->RemoveHelpHandler(handler);
  }
  void CloseAllHelp() override {
    constexpr unsigned kCloseAll = 18;
    if (engine_) engine_->ForEachHelpHandler([](PVHelpHandler& h) { return h.ShowHelp(nullptr, u"", kCloseAll, 0); });
  }

  void SetScriptHost(PVScriptHost* host) override { scriptHost_ = host; }
  PVScriptHost* GetScriptHost() const override { return scriptHost_; }
  void SetEngineServices(PVScriptRunHost* runHost, PVMacroKeySink* keys, PVDocCommandProvider* commands) override {
    if (!engine_) return;
    engine_->GetMacros().SetScriptHost(runHost);
    engine_->GetMacros().SetKeySink(keys);
    // Without the application's commands the panes still answer.
    engine_->SetDocCommandProvider(commands ? commands : &paneCommands_);
  }

  void SuspendMacroRecording() override {
    if (engine_) engine_->GetMacroRecording().SuspendRecording();
  }
  bool ResumeMacroRecording() override {
    if (!engine_) return false;
    engine_->GetMacroRecording().ResumeRecording();
    return engine_->GetMacroRecording().IsRecordingMacro();
  }
  bool IsRecordingMacro() const override { return engine_ && engine_->GetMacroRecording().IsRecordingMacro(); }

  bool CanClose() override { return !engine_ || engine_->GetMacros().QuerySaveMacroFiles(); }
  void NotifyClosing() override {}
  bool Dispatch(int command, const std::u16string* text) override {
    if (!engine_) return false;
    PVCommand message(command, nullptr);
    if (text) message.SetString(text->c_str());
    return pvDispatchCommand(*engine_, message);
  }
  bool IsUserInterfaceOn() const override { return pvMessageBoxMode().interfaceOn; }
  void CreateInPlaceFrame(void*) override {}
  void DeleteInPlaceFrame() override {}

private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;
  // Outlives the engine, which may ask for panes while it closes.
  PVPaneCommands paneCommands_{gPaneTable};
  std::unique_ptr<PVEngine> engine_;
  PVScriptHost* scriptHost_ = nullptr;  // owned by the application
};

}  // namespace

std::unique_ptr<PVAppEngine> pvMakeEngineAdapter() { return std::make_unique<PVEngineAdapter>(); }
