// The engine host's slots, the resolver and the observer of the application.
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomdocumenttypeobj.h"
#include "automation/dom/pvresolveentityinfoobj.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhelprequests.h"
#include "engine/host/pvhostrequests.h"
#include "model/rules/pvrulesregistry.h"
#include "platform/ui/pvmessageboxes.h"
#include "resources/pvresources.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/app/pvappfrontend.h"
#include "shell/bars/pvcommandids.h"
#include "shell/workspace/pvdockingmodule.h"
#include "shell/scripting/pveventargs.h"
#include "panes/pvpane.h"
#include "panes/pvpanetable.h"
#include "shell/panes/pvresultspane.h"
#include "shell/scripting/pvmacrosets.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kResultsPane = 69;
constexpr int kHostTextLength = 256;

// The program's own string table.
std::u16string programString(int number) {
  switch (number) {
    case PVEngineHost::kSettingsName: return u"Quenta4";
    case PVEngineHost::kIniFileName: return u"Quenta4.ini";
    case PVEngineHost::kProductTitle: return u"Quenta 4.0";
    default: return {};
  }
}

std::u16string resourceString(int number, std::size_t length) {
  const auto text = pvResourceString(static_cast<std::uint16_t>(number));
  return text ? std::u16string(text->substr(0, length - 1)) : std::u16string();
}

}  // namespace

std::u16string PVApp::GetProductText(int number) const {
  switch (number) {
    case 213: case 214: case 216: return resourceString(number, kHostTextLength);
    case 205: {
      const std::u16string text = resourceString(number, 128);
      return text.size() > 1 && text[1] == u'h' ? text : std::u16string();
    }
    default: break;
  }
  // No auxiliary text library on this platform: the program's table, then the resources.
  std::u16string text = programString(number);
  return text.empty() ? resourceString(number, kHostTextLength) : text;
}

std::u16string PVApp::GetInstallDir() const {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(u"you_wont_find_this", u"${PVDIR}"));
  return value ? std::u16string(value.get()) : std::u16string();
}

void PVApp::BeginWaitCursor() { front_.SetWaitCursor(true); }
void PVApp::EndWaitCursor() { front_.SetWaitCursor(false); }

PVDocSite* PVApp::OpenDocumentFile(std::u16string_view path, PVOpenRequest* request) {
  PVOpenRequest* const previous = pendingRequest_;
  pendingRequest_ = request;
  const int document = documents_->Open(path);
  pendingRequest_ = previous;
  // The reference taken for the request's rules ends with the request, also
  // when the open never reached the operation that uses them.
  if (request && request->rules) pvRulesRegistry().Release(std::exchange(request->rules, nullptr));
  PVDocSite* const site = document >= 0 ? documents_->GetSite(document) : nullptr;
  if (request && !site) request->result = nullptr;
  return site;
}

PVDocSite* PVApp::NewDocument(PVOpenRequest* request) {
  PVOpenRequest* const previous = pendingRequest_;
  pendingRequest_ = request;
  const int document = documents_->New();
  pendingRequest_ = previous;
  PVDocSite* const site = document >= 0 ? documents_->GetSite(document) : nullptr;
  if (request && !site) request->result = nullptr;
  return site;
}

PVDocSite* PVApp::GetNthDocInterface(int n) {
  if (n < 1 || n > documents_->GetCount() || !documents_->IsEditorDocument(n - 1)) return nullptr;
  return documents_->GetSite(n - 1);
}

PVDocSite* PVApp::GetDocInterfaceOfPath(std::u16string_view path) {
  const int document = documents_->FindByPath(path);
  return document >= 0 ? documents_->GetSite(document) : nullptr;
}

PVDocSite* PVApp::GetDocInterfaceOfEditor(const PVDocEditor* editor) {
  for (int i = 0; editor && i < documents_->GetCount(); ++i)
    if (documents_->GetEditor(i) == editor) return documents_->GetSite(i);
  return nullptr;
}

void* PVApp::GetDocAutomationValue(PVDocEditor* editor) {
  PVDocSite* site = GetDocInterfaceOfEditor(editor);
  PVDocLink* link = site ? site->GetDocLink() : nullptr;
  return link ? link->GetDocumentObject() : nullptr;
}

int PVApp::GetDocumentCount() { return documents_->GetCount(); }

void PVApp::SaveAllDocuments() {
  for (int i = 0; i < documents_->GetCount(); ++i)
    if (documents_->IsEditorDocument(i)) documents_->DispatchOnEditor(i, pvcmd::kFileSave, nullptr);
}

void PVApp::CloseAllDocuments() {
  if (!documents_->SaveAllModified()) return;
  for (int i = documents_->GetCount() - 1; i >= 0; --i) documents_->Close(i);
}

PVDocEditor* PVApp::GetFirstDocTarget() {
  walkIndex_ = 0;
  return GetNextDocTarget();
}

PVDocEditor* PVApp::GetNextDocTarget() {
  while (walkIndex_ < documents_->GetCount()) {
    const int index = walkIndex_++;
    if (documents_->IsEditorDocument(index)) return documents_->GetEditor(index);
  }
  return nullptr;
}

void PVApp::RefreshNameMaps() {
  enabledMacros_.clear();
  pushedInMacros_.clear();
  if (!macroSets_) return;
  for (bool document : {false, true}) {
    for (const std::u16string& name : macroSets_->MacroNames(document)) {
      enabledMacros_[name] = true;
      pushedInMacros_[name] = false;
    }
  }
}

bool PVApp::IdleUpdate() {
  if (updatePassRunning_) return updatePassRunning_;
  updatePassRunning_ = true;
  RefreshNameMaps();
  if (eventArgs_) eventArgs_->DeleteNameList();
  bool recording = false;
  if (engine_->Exists()) {
    engine_->SuspendMacroRecording();
    if (macroSets_) {
      macroSets_->RunMacro(u"On_Update_UI", 2);
      macroSets_->RunMacro(u"On_Update_UI", 3);
    }
    recording = engine_->ResumeMacroRecording();
  }
  updatePassRunning_ = false;
  return recording;
}

bool PVApp::RunMacroSuspended(std::u16string_view name, int scope) {
  if (!engine_->Exists() || !macroSets_) return false;
  engine_->SuspendMacroRecording();
  bool ran = false;
  try {
    ran = macroSets_->RunMacro(name, scope);
  } catch (...) {
    engine_->ResumeMacroRecording();
    throw;
  }
  engine_->ResumeMacroRecording();
  return ran;
}

void PVApp::MouseOver() { RunMacroSuspended(u"On_Mouse_Over", 0); }
void PVApp::MouseOut() { RunMacroSuspended(u"On_Mouse_Out", 0); }

bool PVApp::StyleElement(std::u16string_view element, std::u16string_view text, std::u16string_view nameSpace,
                         std::u16string_view localName) {
  PVEventArgs& args = *GetEventArgs();
  args.elementName = element;
  args.secondText = text;
  args.SetQualifiedName(nameSpace, localName);
  const bool ran = RunNamedMacro(u"On_Style_Element");
  args.elementName.clear();
  args.secondText.clear();
  args.qualifiedName.clear();
  return ran;
}

// The record holds the document type's message while the macro runs: the
// macro may keep it, change it or clear it (the value then passes). Without
// a check macro the document type's answer stands.
int PVApp::CheckValue(PVCheckRequest& request) {
  PVCheckData& data = GetEventArgs()->GetCheckData();
  data.elementNumber = request.elementNumber;
  data.attributeNumber = request.attributeNumber;
  data.attributeName = request.attributeName ? request.attributeName : u"";
  data.automationString =
      request.automationString ? std::make_shared<const std::u16string>(request.automationString) : nullptr;
  data.value = request.value ? request.value : u"";
  data.errorMessage.clear();
  if (request.buffer && request.bufferSize > 0) {
    const std::u16string_view text(request.buffer);
    data.errorMessage = text.substr(0, std::min(text.size(), request.bufferSize - 1));
  }
  data.first = request.first;
  data.second = request.second;
  data.document = request.document;
  data.element = request.element;
  // The record reads as empty outside the check, however the macro ends.
  struct EndOfCheck {
    PVCheckData& data;
    ~EndOfCheck() {
      data.elementNumber = -1;
      data.document = nullptr;
      data.element = nullptr;
    }
  } endOfCheck{data};
  try {
    if (!RunNamedMacro(request.attributeName ? u"On_Check_Attribute_Value" : u"On_Check_Element_SimpleContent"))
      return request.defaultResult;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return request.defaultResult;
  }
  if (request.buffer && request.bufferSize > 0) {
    const std::size_t length = std::min(data.errorMessage.size(), request.bufferSize - 1);
    std::copy_n(data.errorMessage.begin(), length, request.buffer);
    request.buffer[length] = u'\0';
  }
  return data.errorMessage.empty() ? 0 : -1;
}

void PVApp::ShowCheckResult(bool valid) {
  if (PVPane* results = gPaneTable.GetPane(kResultsPane)) results->Refresh();
  std::u16string text;
  pvInfoBox(pvFormatMessageString(text, 6364, pvLoadMessage(valid ? 6365 : 6366)).c_str());
}

void* PVApp::ReportToResultsPane(void* list) {
  PVPane* results = gPaneTable.GetPane(kResultsPane);
  if (!results) return nullptr;
  if (auto* pane = dynamic_cast<PVResultsPane*>(results)) {
    pane->SetMessageList(static_cast<const PVValidationErrors*>(list));
    pane->Refresh();
  }
  return results->Show(true);
}

bool PVApp::IsMacroEnabled(std::u16string_view name) {
  if (name.empty()) return false;
  const auto it = enabledMacros_.find(std::u16string(name));
  return it != enabledMacros_.end() && it->second;
}

bool PVApp::IsMacroPushedIn(std::u16string_view name) {
  // The element test needs an active editor with rules; there is none yet.
  if (name.empty() || !gActiveEditor) return false;
  const auto it = pushedInMacros_.find(std::u16string(name));
  return it != pushedInMacros_.end() && it->second;
}

PVEventArgs* PVApp::GetEventArgs() {
  if (!eventArgs_) eventArgs_ = std::make_unique<PVEventArgs>();
  return eventArgs_.get();
}

void* PVApp::MakeMainModuleCurrent() {
  PVModule* const was = currentModule_;
  if (currentModule_ != dockingModule_) {
    previousModule_ = currentModule_;
    currentModule_ = dockingModule_;
  }
  return was;
}

PVOpenRequest* PVApp::GetOpenRequest() {
  if (!pendingRequest_) pendingRequest_ = &defaultRequest_;
  return pendingRequest_;
}

bool PVApp::RunMacroCommand(std::u16string_view name) {
  // The engine's run-macro command is the script host's run of the macro.
  return RunMacroSuspended(name, 0);
}

bool PVApp::RunNamedMacro(std::u16string_view name) {
  if (!macroSets_ || !macroSets_->HasMacro(name, true)) return false;
  RunMacroCommand(name);
  return true;
}

bool PVApp::RunNamedMacroAlt(std::u16string_view name) { return RunNamedMacro(name); }

bool PVApp::FireEventMacro(std::u16string_view name, bool applicationOnly) {
  return RunMacroSuspended(name, applicationOnly ? 2 : 1);
}

void* PVApp::GetMainWindow() { return front_.GetMainWindow(); }

bool PVApp::ShowHelp(void* window, std::u16string_view file, unsigned command, unsigned long data) {
  if (!desktopHelp_) desktopHelp_ = pvMakeDesktopHelpHandler();
  return desktopHelp_->ShowHelp(window, file, command, data);
}

bool PVApp::OnDtdOpenComplete(PVDocument* document) {
  // The macro reaches the document's type through Application.NewDocumentType.
  const PVNewDocumentTypeScope opening(document);
  return RunNamedMacro(u"On_DTD_Open_Complete");
}

void PVApp::OnResolutionRequest(PVResolutionRequest& request) {
  PVResolveEntityScope offered(request);
  if (FireEventMacro(u"On_Application_Resolve_Entity", true)) offered.TakeChanges();
}

std::u16string PVApp::ResolveImageUrl(std::u16string_view url) {
  PVEventArgs& args = *GetEventArgs();
  args.imageUrl = url;
  const bool ran = RunMacroSuspended(u"On_Application_Resolve_Image_URL", 2);
  std::u16string result = ran && args.imageUrl != url ? args.imageUrl : std::u16string(url);
  args.imageUrl.clear();
  return result;
}
