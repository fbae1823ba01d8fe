#include "shell/app/pvapp.h"

#include "shell/app/pvappformsserver.h"

#include "engine/editor/pvsourcemodefactory.h"
#include "engine/formats/pvdocformhosts.h"
#include "shell/bars/pvshortcutcheck.h"
#include "sourceview/controller/pvsourceviews.h"


#include "automation/document/pvformattingrun.h"
#include "automation/pvapplicationobj.h"
#include "shell/app/pvappautomationhost.h"
#include "automation/pvautomationclassobjects.h"
#include "automation/pvautomationregistration.h"
#include "automation/pvstartupobjects.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/clipboard/pvclipboarddocument.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvloginname.h"
#include "parser/builders/pvfragmentreader.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/remote/pvautomationserver.h"
#include "platform/os/pvprocess.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvmenuresource.h"
#include "remote/sites/pvsiteprofile.h"
#include "remote/sites/urlmap/pvsiteurlanswers.h"
#include "resources/pvresources.h"
#include "style/pvrevisionstyles.h"
#include "shell/app/pvappdoccommands.h"
#include "shell/app/pvappengine.h"
#include "shell/docroad/pvimagefiledialog.h"
#include "shell/app/pvappfrontend.h"
#include "shell/app/pvappoptionreactions.h"
#include "cmdbars/pvbarsetnames.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "shell/servers/pvcorvaneclient.h"
#include "shell/servers/pvcorvaneresource.h"
#include "shell/workspace/pvdockingmodule.h"
#include "shell/workspace/pvmodulepanes.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/scripting/pvenginemacrosets.h"
#include "shell/app/pvframedrop.h"
#include "shell/docroad/pventityfiles.h"
#include "shell/scripting/pveventargs.h"
#include "shell/bars/pvcommandids.h"
#include "shell/panes/pvpanefactory.h"
#include "panes/pvimagebrowser.h"
#include "panes/pvpanetable.h"
#include "shell/docroad/pvrecentfilelist.h"
#include "script/engine/sldebugapplication.h"
#include "script/host/forms/pvformsscripthost.h"
#include "script/host/forms/pvhhformsmodule.h"
#include "script/host/pvscripthost.h"
#include "script/host/pvscripthoststartup.h"
#include "shell/scripting/pvformfilefolders.h"
#include "shell/startup/pvsplash.h"
#include "shell/startup/pvsingleinstance.h"
#include "shell/views/pvtrackoptions.h"
#include "shell/workspace/pvworkspacemgr.h"

#include <cstdio>

PVApp* gApp = nullptr;

namespace {

constexpr char16_t kResourceMissing[] = u"Resource.dll not found!";
constexpr std::int64_t kFirstRunMissing = 0x10000000;
constexpr PVUInt16 kMsgPrintUsage = 63662;
constexpr PVUInt16 kMsgPrintedIntoFile = 63663;

bool loadResourceLibrary(const PVApp::Options& options) {
  const bool messages = options.catalogPath.empty() ? pvLoadDefaultResourceCatalog()
                                                    : pvLoadResourceCatalog(options.catalogPath);
  if (!messages) return false;
  if (options.menuPath.empty()) return pvLoadMenuResource(pvcmd::kMainMenu).has_value();
  return pvLoadMenuResources(options.menuPath) && pvLoadMenuResource(pvcmd::kMainMenu).has_value();
}

// The failure printed; true for success.
bool reportRegistration(bool registering, HRESULT hr) {
  if (FAILED(hr))
    std::fprintf(stderr, "quenta4: the automation server could not be %s (0x%08X)\n",
                 registering ? "registered" : "unregistered", static_cast<unsigned>(hr));
  return SUCCEEDED(hr);
}

PVAccelTable loadAccelerators(int number) {
  std::vector<PVAccelEntry> entries;
  for (const PVResourceAccel& a : pvLoadAcceleratorResource(number)) entries.push_back({a.flags, a.key, a.command});
  return PVAccelTable(std::move(entries));
}

}  // namespace

PVApp::PVApp(PVAppFrontEnd& frontEnd, std::unique_ptr<PVAppEngine> engine, Options options)
    : front_(frontEnd), engine_(std::move(engine)), options_(std::move(options)),
      cmdBars_(std::make_unique<PVCmdBarMgr>()) {
  gApp = this;
  cmdBars_->SetEngineHost(this);
}

int PVApp::CheckShortcutConflict(bool alt, bool ctrl, bool shift, std::u16string_view keyName) const {
  PVShortcutTables tables;
  tables.commandTable = &mainAccelerators_;
  tables.secondTable = &shortcutSecondTable_;
  return pvCheckShortcutConflict(alt, ctrl, shift, keyName, tables);
}

PVApp::~PVApp() {
  if (!exited_) ExitInstance();
  if (pvClassRegistry() == registry_.get()) {
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
  }
  if (dropMacros_) pvSetDropMacroRunner(nullptr);
  if (profile_ && pvSiteProfile() == profile_.get()) {
    pvRemoveSiteUrlAnswers();
    pvSetSiteProfile(nullptr);
  }
  if (sourceViews_) pvSetSourceViewService(nullptr);
  modules_.clear();
  if (gApp == this) gApp = nullptr;
}

bool PVApp::InitApplication(std::vector<std::string> words) {
  // The pane factory serves the program's table from here on.
  paneFactory_ = std::make_unique<PVAppPaneFactory>(gPaneTable, [this](int mode) {
    if (dockingModule_) dockingModule_->ShowElementList(mode);
  });
  gPaneTable.SetFactory(paneFactory_.get());
  pvSetImageBrowser(&pvBrowseImageFile);
  // Documents are checked by the validating parser, which lists the
  // messages with their places for the results pane.
  pvInstallValidationRun();
  // An external text entity the author opens is found as the parser finds it.
  pvInstallEntityFileResolver();
  // Pasted markup, tables made from pasted text, uncommented markup and the
  // text of entity references are read by the parser.
  PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  PVDocEditor::SetEntityTextParser(pvReadEntityText);
  // Documents switch into the plain-text view and back.
  sourceViews_ = std::make_unique<PVSourceViews>();
  pvSetSourceViewService(sourceViews_.get());
  // Content pasted or dropped into a document of another type is read
  // again as that type's markup.
  static PVMarkupFragmentConverter converter;
  pvSetFragmentConverter(&converter);
  // A file list pasted into a document goes to "On_Drop_Files" when defined.
  dropMacros_ = std::make_unique<PVAppDropMacroRunner>(*this);
  pvSetDropMacroRunner(dropMacros_.get());

  if (!loadResourceLibrary(options_)) {
    front_.GetUserInterface().ShowMessageBox(kResourceMissing, u"", pvmb::kOk);
    return false;
  }
  loginName_ = pvLoginName();
  words_ = std::move(words);
  if (words_.empty()) words_.emplace_back("quenta4");
  pvParseCommandLine(words_, commandLine_);
  const std::string exeDir = pvExecutableDir();
  auxLibraryPath_ = !commandLine_.auxDllPath.empty() ? commandLine_.auxDllPath : pvFromUtf8(exeDir + "/qnaux.so");

  appName_ = GetProductText(kProductTitle);
  titlePrefix_ = GetProductText(kProductName);
  registry_ = std::make_unique<PVRegistry>(options_.registryPath.empty() ? pvDefaultRegistryPath()
                                                                        : options_.registryPath);
  registry_->Load();
  // The class registry of the automation servers is a part of the user's registry.
  pvSetClassRegistry(registry_.get());
  // The macros' languages are classes of that registry.
  pvRegisterScriptEngines();
  profile_ = std::make_unique<PVAppProfile>(*registry_, appName_);
  // The configured sites turn local files and web paths into one another.
  pvSetSiteProfile(profile_.get());
  pvInstallSiteUrlAnswers();
  // The views draw tracked changes as the author last chose.
  PVRevisionStyles::Instance().SetOptions(pvtrackoptions::ReadOptions(*profile_));
  if (!BecomeFirstInstance() || !StartContentServer() || !CreateModules()) return false;
  ConnectCompanionServer();
  return true;
}

bool PVApp::BecomeFirstInstance() {
  if (!options_.singleInstance) return true;
  const PVSingleInstance::Outcome outcome = options_.singleInstance->BeginStartup(commandLine_);
  handedOver_ = outcome == PVSingleInstance::Outcome::kHandedOver;
  if (outcome == PVSingleInstance::Outcome::kStopped)
    std::fprintf(stderr, "quenta4: start-up stopped: %s\n", options_.singleInstance->GetError().c_str());
  return outcome == PVSingleInstance::Outcome::kFirstInstance;
}

bool PVApp::CreateModules() {
  auto docking = std::make_unique<RAVERavUduzad>(gPaneTable);
  dockingModule_ = docking.get();
  // The active document's editing view decides the states it answers.
  docking->editingViewUpdate = [this](int id, PVCommandState& state) { return documents_->RouteUpdate(id, state); };
  modules_.push_back(std::move(docking));
  modules_.push_back(std::make_unique<PVInfoManagerModule>());
  for (const std::unique_ptr<PVModule>& module : modules_) {
    module->onBecameCurrent = [this](PVModule* current) {
      previousModule_ = currentModule_;
      currentModule_ = current;
    };
    module->runAccelerator = [this](int command) { RouteCommand(command); };
  }
  return true;
}

bool PVApp::InitInstance() {
  pvAddUIListener(&front_.GetUserInterface());
  ReadRecentFileList();
  CreateDocTemplates();

  const PVShellSwitches switches = pvTakeShellSwitches(words_);
  if (switches.removed > 0) PVSplashNotify(kSplashNotWanted);
  if (switches.automation) {
    userControl_ = false;
    startedByAutomation_ = true;
  }
  engine_->Create(*this, pvEngineWords(words_));
  engine_->AddObservers(this, this);
  pvResolutionListeners().push_back(this);
  if (switches.registration || switches.unregistration) {
    // The run ends without a window.
    registrationRun_ = true;
    return RegisterServer(switches.registration);
  }
  // Every ordinary start registers again, so that the entries name the
  // program that ran last; the start-up's macros find them at once, the
  // file has them once the first screen is painted.
  if (!switches.automation) RecordServerAtStart();
  for (const std::unique_ptr<PVModule>& module : modules_)
    if (!module->Init(profile_.get())) return false;

  mainAccelerators_ = loadAccelerators(pvcmd::kMainMenu);
  secondAccelerators_ = loadAccelerators(pvcmd::kSecondAccelerators);
  const std::u16string titles = GetProductText(pvcmd::kMainMenu).substr(0, 512);
  mainTitle_ = titles.substr(0, titles.find(u'\n'));

  if (!front_.CreateMainFrame(*this, mainTitle_)) return false;
  ShowSplashUnlessQuiet();
  oleBusyTimeout_ = pvGetIniInt(u"ole_server_busy_timeout", 8000, 1, 0xFFFFFF);
  CreateAutomationObjects();
  CreateScriptHost();
  pvGiveFormsTheirFolders();
  pvInstallFormsHost();
  if (options_.singleInstance && !options_.singleInstance->FinishStartup())
    std::fprintf(stderr, "quenta4: later starts cannot reach this one: %s\n",
                 options_.singleInstance->GetError().c_str());

  shortcutCommandTable_ = PVAccelTable();
  shortcutSecondTable_ = secondAccelerators_;
  engine_->CreateInPlaceFrame(front_.GetMainWindow());
  front_.RebuildViewMenu();
  for (const std::unique_ptr<PVModule>& module : modules_) module->OnMenusRebuilt();
  front_.RemoveMenuCommands({pvcmd::kCompanionCheck, pvcmd::kCompanionReport});

  cmdBars_->Initialize(front_.GetMainWindow());
  if (contentServer_ && contentServer_->Connect()) cmdBars_->AddAgentItem(contentServer_->GetAgentText());
  cmdBars_->Prepare(224);
  cmdBars_->Prepare(220);
  if (!cmdBars_->LoadApplicationBars(GetProductCode())) return false;

  FireEventMacro(u"On_Macro_File_Load", true);
  FireEventMacro(u"On_Application_Open", true);
  if (!ShowMainWindowAtStart()) return false;
  cmdBars_->TakeFrameMenu();
  ProcessShellCommand();
  // The bars and panes take their places before the first paint. Laid out
  // at the first idle time, which a large document's layout holds back
  // until the first key, they would repaint both views while that key
  // waits.
  front_.RecalcLayout();
  if (documents_->GetCount() == 0) IdleUpdate();

  startupComplete_ = true;
  FireEventMacro(u"On_Application_Open_Complete", true);
  engine_->AddHelpHandler(this);
  return true;
}

bool PVApp::OnDocTypeChanged(PVDocument* document) {
  cmdBars_->SwitchToDocType(pvDocTypeSetKeyOf(document));
  return false;
}

void PVApp::ReadRecentFileList() {
  const int length = pvClampRecentLength(profile_->GetInt(u"MRU Menu Length", u"pvapp", 4));
  if (length == 0) return;
  recentFiles_ = std::make_unique<PVRecentFileList>(u"Recent File List", u"File%d", static_cast<std::size_t>(length));
  recentFiles_->ReadList(*profile_);
}

void PVApp::CreateDocTemplates() {
  docTemplates_.clear();
  const int code = GetProductCode();
  if (code != kQuentaProduct && code != kHtmlEditorProduct) return;
  const std::u16string key =
      profile_->SectionKey(code == kQuentaProduct ? u"XML Document Templates" : u"HTML Document Templates");
  for (const std::u16string& name : registry_->ValueNames(key)) {
    std::u16string fields = registry_->GetString(key, name).value_or(u"");
    for (char16_t& c : fields)
      if (c == u'|') c = u'\n';
    docTemplates_.push_back(std::move(fields));
  }
  if (docTemplates_.empty()) docTemplates_.push_back(GetProductText(pvcmd::kMainMenu));
}

bool PVApp::ShowMainWindowAtStart() {
  const bool firstRun = cmdBars_->firstRun || profile_->GetInt(u"application", u"FirstRun", kFirstRunMissing) ==
                                                  kFirstRunMissing;
  const bool fresh = firstRun || cmdBars_->IsSkippingWorkspace();
  // Without a saved workspace a later start shows the window as the first one does.
  const bool restored = !fresh && workspace_ && workspace_->RestoreAtStartup();
  // A start by automation shows no window until its client sets Visible.
  if (!restored && !startedByAutomation_) front_.ShowMainWindow(fresh);
  // A restored workspace shows its active document's bars already.
  if (!cmdBars_->IsReady() && !cmdBars_->FinishStartup()) return false;
  // A fresh application set is written once the first screen is painted,
  // so that the next start finds it.
  saveFreshBars_ = fresh;
  // The restored workspace brought its active document to the front.
  if (documents_->GetCount() > 0 && documents_->GetActiveIndex() < 0) documents_->Activate(0);
  return true;
}

void PVApp::ProcessShellCommand() {
  PVCommandLineInfo again;
  pvParseCommandLine(words_, again);
  if (again.shellCommand == PVCommandLineInfo::kFileNew) again.shellCommand = PVCommandLineInfo::kFileNothing;
  RunShellCommand(again);
}

bool PVApp::RunShellCommand(const PVCommandLineInfo& commandLine) {
  switch (commandLine.shellCommand) {
    case PVCommandLineInfo::kFileOpen: return OpenRequestedFile(commandLine.fileName);
    case PVCommandLineInfo::kFilePrint:
    case PVCommandLineInfo::kFilePrintTo: return PrintRequestedFile(commandLine);
    default: return false;
  }
}

bool PVApp::PrintRequestedFile(const PVCommandLineInfo& commandLine) {
  // The driver and port words of -pt name nothing on this system.
  const bool printTo = commandLine.shellCommand == PVCommandLineInfo::kFilePrintTo;
  if (commandLine.fileName.empty() || (printTo && commandLine.printerName.empty())) {
    pvErrorBox(pvLoadMessage(kMsgPrintUsage));
    return false;
  }
  if (!OpenRequestedFile(commandLine.fileName)) return false;
  const PVPrintDestination printed = front_.PrintActiveDocument(printTo ? commandLine.printerName : u"");
  if (!printed.error.empty()) {
    pvErrorBox(printed.error.c_str());
    return false;
  }
  if (!printed.file.empty()) {
    std::u16string text;
    SetStatusText(pvFormatMessageString(text, kMsgPrintedIntoFile, commandLine.fileName.c_str(), printed.file.c_str()));
  }
  return true;
}

bool PVApp::OpenRequestedFile(std::u16string_view path) {
  const std::u16string full = pvNormalDocumentPath(path);
  requestedFiles_.push_back(full);
  return documents_->Open(full) >= 0;
}

bool PVApp::TakeHandedOverCommandLine(const PVCommandLineInfo& commandLine) {
  front_.RaiseMainWindow();
  return RunShellCommand(commandLine);
}

bool PVApp::RegisterServer(bool registering) {
  const std::u16string product = GetProductText(kProductName);
  HRESULT hr = registering ? pvRegisterAutomationServer(pvFromUtf8(pvExecutablePath()), product)
                           : pvUnregisterAutomationServer(product);
  // The forms server the program brings goes with it.
  if (SUCCEEDED(hr)) hr = pvRunFormsServerRegistration(registering);
  return reportRegistration(registering, hr);
}

void PVApp::RecordServerAtStart() {
  HRESULT hr = pvRecordAutomationServer(pvFromUtf8(pvExecutablePath()), GetProductText(kProductName));
  if (SUCCEEDED(hr)) hr = pvEnsureFormsServerRegistered();
  saveRegistration_ = reportRegistration(true, hr);
}

void PVApp::SaveRegistration() {
  if (!saveRegistration_) return;
  saveRegistration_ = false;
  reportRegistration(true, registry_->Save() ? S_OK : E_ACCESSDENIED);
}

void PVApp::CreateAutomationObjects() {
  modulePanes_ = std::make_unique<PVModulePanes>(modules_);
  pvSetDockingPanes(modulePanes_.get());
  automationHost_ = std::make_unique<PVAppAutomationHost>(*this, front_);
  pvSetApplicationHost(automationHost_.get());
  // The class objects also serve the program's own request for its
  // Application object.
  HRESULT hr = pvRegisterAutomationClassObjects();
  automationObjectsMade_ = true;
  if (SUCCEEDED(hr)) hr = pvCreateAutomationObjects();
  if (FAILED(hr))
    std::fprintf(stderr, "quenta4: the automation objects could not be made (0x%08X)\n", static_cast<unsigned>(hr));
  else
    StartAutomationServer();
}

void PVApp::StartAutomationServer() {
  if (!options_.automationCalls) return;
  PVAutomationServer::Options options;
  options.busyTimeout = std::chrono::milliseconds(oleBusyTimeout_);
  auto server = std::make_unique<PVAutomationServer>(*options_.automationCalls, options);
  std::string error;
  const std::string socketPath = pvAutomationSocketPath(&error);
  if (socketPath.empty() || !server->Start(socketPath, &error)) {
    std::fprintf(stderr, "quenta4: other programs cannot reach the automation objects: %s\n", error.c_str());
    return;
  }
  automationServer_ = std::move(server);
}

void PVApp::ReleaseAutomationObjects() {
  // The objects are the process's: an application that never made them (a
  // later start handing its files over) leaves them alone.
  if (!automationObjectsMade_) return;
  automationObjectsMade_ = false;
  // Other programs' references go before the class objects.
  automationServer_.reset();
  if (PVApplicationObj* application = pvApplicationObject()) application->FireQuit();
  pvReleaseAutomationObjects();
  // Revoking the class object of Application destroys the one Application object.
  pvRevokeAutomationClassObjects();
  pvSetDockingPanes(nullptr);
  modulePanes_.reset();
  pvSetApplicationHost(nullptr);
  automationHost_.reset();
}

void PVApp::CreateScriptHost() {
  if (scriptHost_) return;
  macroSets_ = options_.makeMacroSets ? options_.makeMacroSets() : std::make_unique<PVEngineMacroSets>();
  scriptHost_ = std::make_unique<PVFormsScriptHost>(&CSLDebugApplication::Instance());
  pvSetFormsCommandBars(cmdBars_.get());
  pvSetUpScriptHost(*scriptHost_);
  engine_->SetScriptHost(scriptHost_.get());
  if (!macroKeys_)
    macroKeys_ = std::make_unique<PVMacroKeyTableSink>(
        [this](bool alt, bool ctrl, bool shift, std::u16string_view keyName) {
          return CheckShortcutConflict(alt, ctrl, shift, keyName);
        });
  if (!docCommands_) docCommands_ = std::make_unique<PVAppDocCommands>(*this);
  releasingRun_ = std::make_unique<PVFormattingReleasingRun>(*scriptHost_);
  engine_->SetEngineServices(releasingRun_.get(), macroKeys_.get(), docCommands_.get());
}

void PVApp::DeleteScriptHost() {
  engine_->SetEngineServices(nullptr, nullptr, nullptr);
  releasingRun_.reset();
  engine_->SetScriptHost(nullptr);
  scriptHost_.reset();
  pvSetFormsCommandBars(nullptr);
  macroSets_.reset();
}

bool IsQuentaProduct() { return gApp && gApp->GetProductCode() == PVEngineHost::kQuentaProduct; }
bool IsWendamarProduct() { return gApp && gApp->GetProductCode() == PVEngineHost::kHtmlEditorProduct; }
bool AppRunNamedMacro(std::u16string_view name) { return gApp && gApp->RunNamedMacro(name); }
