/*
 * Runs the engine's start-up and keeps the list of the open documents' command targets. The
 * constructor publishes the engine in gEngine and takes its names from the host; Init then reads
 * the early options, opens the configuration, installs the customization, and sets up the display
 * and settings in that order. Many of these steps are virtual, so Init has to be called on the
 * finished object, not from this constructor, for the derived levels' versions to run.
 */
#include "engine/host/pvenginebase.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvuserdirs.h"
#include "engine/dispatch/pvcommandline.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/settings/pvappcustomization.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvhostvaluecheck.h"
#include "engine/host/pvprocessexit.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <algorithm>
#include <cstdio>

PVEngineBase* gEngine = nullptr;
PVDocEditor* gActiveEditor = nullptr;

namespace {

constexpr std::uint16_t kMsgConfigurationFailed = 3704;
constexpr char kBaseOptions[] = "vr:R:";
constexpr char kBaseUsage[] =
    "[-v] [-r name]\n"
    "          -v just print version information\n"
    "          -r use name for accessing resource file settings\n";

// A null host gives empty texts, so an engine can be constructed without one.
std::u16string hostText(const PVEngineHost* host, int number) {
  return host ? host->GetProductText(number) : std::u16string();
}

// The per-user folder: the settings folder, then the host's texts 220, 207 and 219.
class PVEngineAppDataNames : public PVAppDataHost {
public:
  explicit PVEngineAppDataNames(const PVEngineHost* host) : host_(host) {}
  std::array<std::u16string, 3> GetAppDataNames() const override {
    return {hostText(host_, PVEngineHost::kAppDataOuter), hostText(host_, PVEngineHost::kProductName),
            hostText(host_, PVEngineHost::kAppDataInner)};
  }
  bool CreatesAppDataDir() const override { return false; }

private:
  const PVEngineHost* host_;
};

}  // namespace

PVEngineBase::PVEngineBase(PVEngineHost* host, int argc, char** argv) : host_(host) {
  gEngine = this;
  gActiveEditor = nullptr;
  pvInstallHostValueCheck();
  pvSetMessageCaption(hostText(host, PVEngineHost::kCaption));
  productName_ = hostText(host, PVEngineHost::kProductName);
  settingsName_ = hostText(host, PVEngineHost::kSettingsName);
  iniFileName_ = hostText(host, PVEngineHost::kIniFileName);
  // The name shown in the usage line; the product name fills in when the arguments carry no
  // program name.
  configProgramName_ = argc > 0 && argv && argv[0] ? pvFromUtf8(argv[0]) : productName_;
  // These options hold until a derived level sets its own. Only the pointers are kept, so the
  // texts must outlive the engine, as string literals do.
  SetCommandLine(kBaseOptions, kBaseUsage);
}

PVEngineBase::~PVEngineBase() {
  // The source was given a bare pointer to the customization, so it is withdrawn here, before the
  // member is destroyed and the pointer dangles.
  if (customization_) pvSetIniValueSource(nullptr);
  // Another engine constructed since then may have taken gEngine over; its entry must stay.
  if (gEngine == this) gEngine = nullptr;
}

void PVEngineBase::SetCommandLine(const char* optionString, const char* usageText) {
  optionString_ = optionString;
  usageText_ = usageText;
}

void PVEngineBase::Init(int argc, char** argv) {
  int count = argc;  // the configuration library takes its own options out
  // Has to come first: -r changes the settings name that the configuration is opened under, and
  // quiet mode must be on before a failure there could show a box.
  PrescanCommandLine(count, argv);
  StartConfiguration(count, argv);
  customization_ = CreateCustomization();
  // Installed before the start-up settings are read, so that the customization is in place for
  // them.
  pvSetIniValueSource(customization_.get());
  InitDisplay(count, argv);
  ReadStartupSettings(count, argv);
  ApplyDisplaySettings();
}

void PVEngineBase::PrescanCommandLine(int argc, char** argv) {
  const PVEarlyOptions options = pvPrescanOptions(argc, argv);
  if (options.version) {
    std::printf("%s %s\n", pvToUtf8(productName_).c_str(), pvToUtf8(kVersion).c_str());
    pvExitProcess(0);
    return;
  }
  if (options.quiet) pvSetQuietMode(true);
  // Both names change together: "-r demo" gives the settings name "demo" and the file name
  // "demo.ini".
  if (options.settingsName) {
    settingsName_ = *options.settingsName;
    iniFileName_ = settingsName_ + u".ini";
  }
}

void PVEngineBase::StartConfiguration(int argc, char** argv) {
  const PVEngineAppDataNames names(host_);
  // The folder text is owned here and freed on return, so the per-user folder is set from a string
  // of its own; a null folder becomes the empty text.
  const std::unique_ptr<PVWChar, PVFreeDeleter> userDir(pvGetAppDataDir(&names));
  const int result = pvInitConfig(settingsName_.c_str(), argc, argv, userDir.get());
  pvSetPerUserFolder(userDir ? std::u16string(userDir.get()) : std::u16string());
  pvLoadConfirmButtons();
  // A negative result is reported together with its number, and start-up then goes on.
  if (result >= 0) return;
  std::u16string text;
  pvErrorBox(pvFormatMessageString(text, kMsgConfigurationFailed, result).c_str());
}

void PVEngineBase::InitDisplay(int, char**) {
  if (!RegisterWindowClasses()) pvExitProcess(1);
}

void PVEngineBase::ReadStartupSettings(int, char**) { pvReadBaseSettings(pvSettings()); }

bool PVEngineBase::ParseCommandLine(int argc, char** argv) {
  if (pvCountOptionErrors(argc, argv, optionString_) == 0) return true;
  PrintUsage();
  pvMessageBox(u"Fatal command line error - exiting.", pvmb::kIconStop, pvGetMessageCaption().c_str());
  pvExitProcess(1);
  return false;
}

void PVEngineBase::PrintUsage() {
  std::fprintf(stderr, "Usage: %s %s\n", pvToUtf8(configProgramName_).c_str(), usageText_);
}

std::unique_ptr<PVAppCustomization> PVEngineBase::CreateCustomization() {
  return std::make_unique<PVAppCustomization>();
}

PVAppCustomization* PVEngineBase::GetAppCustomization() const {
  // The cast is checked because SetCustomization accepts any PVCustomization, not just an
  // application's.
  return dynamic_cast<PVAppCustomization*>(customization_.get());
}

void PVEngineBase::SetCustomization(std::unique_ptr<PVCustomization> customization) {
  customization_ = std::move(customization);
}

void PVEngineBase::AddDocumentTarget(PVDocCmdTarget* target) {
  // Null and targets already listed are passed over, so a target has one index and one removal is
  // enough.
  if (target && FindDocumentTarget(target) < 0) documentTargets_.push_back(target);
}

void PVEngineBase::RemoveDocumentTarget(PVDocCmdTarget* target) {
  std::erase(documentTargets_, target);
  // The drop state may still refer to the target, so it has to forget it along with the list.
  dropState_.ForgetTarget(target);
}

int PVEngineBase::FindDocumentTarget(const PVDocCmdTarget* target) const {
  const auto found = std::find(documentTargets_.begin(), documentTargets_.end(), target);
  return found == documentTargets_.end() ? -1 : static_cast<int>(found - documentTargets_.begin());
}

bool PVEngineBase::IsOpenDocumentTarget(const PVDocCmdTarget* target) const {
  if (!target) return false;
  if (FindDocumentTarget(target) >= 0) return true;
  // The host keeps the position of this walk, and a match leaves it part way through, so it should
  // not be run inside another such walk. With a null host the editor starts as null and
  // GetNextDocTarget is not reached.
  for (PVDocEditor* editor = host_ ? host_->GetFirstDocTarget() : nullptr; editor; editor = host_->GetNextDocTarget())
    if (editor == target) return true;
  return false;
}

PVDocCmdTarget* PVEngineBase::GetDocumentTarget(int index) const {
  // With three targets, indexes 0 to 2 are valid; -1, the result of a failed find, and 3 give
  // null.
  return index >= 0 && index < GetDocumentTargetCount() ? documentTargets_[index] : nullptr;
}
