#include "shell/app/pvappautomationhost.h"

#include "base/commands/pvcommand.h"
#include "base/pvrc/pvrc.h"
#include "cmdbars/pvcbpopup.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/editor/pvcontextmenu.h"
#include "engine/host/pvengineservices.h"
#include "engine/macros/pvmacroset.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/com/pvdataobject.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappdocuments.h"
#include "shell/app/pvappengine.h"
#include "shell/app/pvappfrontend.h"
#include "shell/app/pvdropstate.h"
#include "shell/bars/pvbarmenus.h"
#include "shell/docroad/pvdocevents.h"
#include "shell/scripting/pveventargs.h"
#include "shell/startup/pvsplash.h"
#include "shell/views/pvviewmodes.h"

#include <filesystem>

bool PVAppAutomationHost::IsMainWindowVisible() { return front_.IsMainWindowVisible(); }

void PVAppAutomationHost::ShowMainWindow(bool show) {
  if (show)
    front_.ShowMainWindow(false);
  else
    front_.HideMainWindow();
}

long PVAppAutomationHost::GetMainWindowHandle() { return front_.GetMainWindowHandle(); }
void PVAppAutomationHost::PostQuit() { app_.QuitByAutomation(); }
void PVAppAutomationHost::SetWorkbookMode(bool on) { front_.SetWorkbookMode(on); }
void PVAppAutomationHost::SetCursor(int cursorType) { front_.SetMouseCursor(cursorType); }

IDispatch* PVAppAutomationHost::NewCommandBars() { return front_.NewCommandBarsObject(); }

bool PVAppAutomationHost::IsInitComplete() { return app_.IsStartupComplete(); }

void PVAppAutomationHost::HideViewModeButton(int view) { pvHideViewModeButton(view); }
void PVAppAutomationHost::HideMiniContext() { gViewFlags.miniContextAllowed = false; }
void PVAppAutomationHost::HideStructureView() { gViewFlags.structureViewAllowed = false; }
void PVAppAutomationHost::DisablePlainTextView() { pvDisablePlainTextView(); }
void PVAppAutomationHost::DisableToolbarContextMenu() { pvbarmenus::DisableToolbarContextMenu(); }
void PVAppAutomationHost::DisableDocumentContextMenu() { pvDisableDocumentContextMenus(); }
void PVAppAutomationHost::HideSplashDialog() { PVSplashNotify(kSplashCloseRequested); }

// A command with a text (the macro runs) goes to the engine; the others are
// the application's own before they are the engine's.
bool PVAppAutomationHost::DispatchAppCommand(PVCommand& command) {
  const int id = command.GetCommandId();
  if (const PVWChar* text = command.GetString()) {
    const std::u16string value(text);
    return app_.GetEngine().Dispatch(id, &value);
  }
  return app_.RouteCommand(id) || app_.GetEngine().Dispatch(id, nullptr);
}

void PVAppAutomationHost::DisableMacro(std::u16string_view name) { app_.DisableMacro(name); }
void PVAppAutomationHost::PushInMacro(std::u16string_view name) { app_.PushInMacro(name); }

namespace {

PVEngineMacros* engineMacros() {
  auto* engine = dynamic_cast<PVEngineServices*>(gEngine);
  return engine ? &engine->GetMacros() : nullptr;
}

const PVMacroSet* appMacroSet() {
  const PVEngineMacros* macros = engineMacros();
  return macros ? macros->GetAppMacroSet() : nullptr;
}

}  // namespace

void PVAppAutomationHost::RefreshMacros() {
  if (PVEngineMacros* macros = engineMacros()) macros->ReloadAllMacroFiles();
}

// The application set's first two files: the one for all users, then the
// current user's.
std::u16string PVAppAutomationHost::GetAllUsersMacroFile() {
  const PVMacroSet* set = appMacroSet();
  return set ? set->GetFirstFilePath() : std::u16string();
}

std::u16string PVAppAutomationHost::GetCurrentUserMacroFile() {
  const PVMacroSet* set = appMacroSet();
  return set ? set->GetSecondFilePath() : std::u16string();
}

void PVAppAutomationHost::HideStatusBarPane(int pane) { front_.HideStatusBarPane(pane); }

bool PVAppAutomationHost::IsBuildingContextMenu() { return PVCBPopupContextMenu::Current() != nullptr; }

// An entry of the menu whose On_Context_Menu runs: a button that runs the
// macro, its id a fresh one of the menu's (so that the entry chosen is told
// apart from other macro entries), free again once the menu is gone.
void PVAppAutomationHost::AppendContextMenuMacro(std::u16string_view label, std::u16string_view macro, bool newGroup) {
  PVCBPopupContextMenu* menu = PVCBPopupContextMenu::Current();
  PVCmdBarIdSource* ids = menu ? menu->GetIdSource() : nullptr;
  const int id = ids ? ids->AllocateControlId(PVCBControl::kButton) : -1;
  if (!menu || id <= 0) return;
  PVCBControl* entry = menu->GetChildren().AddControl(PVCBControl::kButton, id);
  if (!entry) return;
  entry->SetCaption(PVCBText::Of(label));
  entry->SetOnAction(PVCBText::Of(macro));
  entry->SetBeginGroup(newGroup);
}

// The user identity goes to the user configuration file at once.
void PVAppAutomationHost::SaveUserSettings() {
  const PVStartupSettings& settings = pvSettings();
  const std::pair<const char16_t*, const PVSettingText*> identity[] = {
      {u"user_name", &settings.user_name},
      {u"user_initials", &settings.user_initials},
      {u"user_role", &settings.user_role},
      {u"organization", &settings.organization},
  };
  for (const auto& [name, value] : identity) setrc(name, value->value_or(u"").c_str());
  saverc();
}

// The text of the drop under way: what a macro put, else the text of the
// program's own drag.
std::u16string PVAppAutomationHost::GetDropText() {
  const std::u16string& put = pvPasteState().pastedText;
  if (!put.empty()) return put;
  return gEngine ? gEngine->GetDragText() : std::u16string();
}

void PVAppAutomationHost::SetDropText(std::u16string_view text) { pvPutDropText(text); }

// A paste raises the drop-text events: its text comes from the clipboard.
bool PVAppAutomationHost::IsDropFromClipboard() {
  const PVPasteState& state = pvPasteState();
  return state.guard || state.dropTextPending;
}

bool PVAppAutomationHost::IsDropInternal() { return gEngine && gEngine->GetSelectionDrag().GetSource(); }

void PVAppAutomationHost::RefuseDrop() { pvDropTracking().dragOverAccepted = false; }

std::u16string PVAppAutomationHost::GetAssetsPath() { return pvSettings().assets_path.value_or(u""); }

std::u16string PVAppAutomationHost::GetActiveDocumentFolder() {
  PVAppDocuments& documents = app_.GetDocuments();
  const int active = documents.GetActiveIndex();
  if (active < 0 || !documents.HasPath(active)) return {};
  return std::filesystem::path(documents.GetPath(active)).parent_path().u16string();
}

std::vector<std::u16string> PVAppAutomationHost::GetDropFiles() {
  const PVDropState& drop = app_.GetDropState();
  return drop.inProgress ? drop.files : std::vector<std::u16string>();
}

IUnknown* PVAppAutomationHost::GetDropDataObject() {
  const PVDropState& drop = app_.GetDropState();
  return drop.inProgress ? drop.dataObject : nullptr;
}

void PVAppAutomationHost::AcceptDropFormat(unsigned, std::u16string_view name) { app_.GetDropState().AcceptFormat(name); }

bool PVAppAutomationHost::GetValidationSuccess() { return pvValidationFlags().valid; }
void PVAppAutomationHost::MarkValidationFailed() { pvValidationFlags().valid = false; }
void PVAppAutomationHost::StopValidation() { pvValidationFlags().goOn = false; }

PVCheckData* PVAppAutomationHost::GetCheckData() { return &app_.GetEventArgs()->GetCheckData(); }

// The names of the active editor's style elements at its selection, with the current one.
PVNameList* PVAppAutomationHost::StyleElementList() {
  PVEventArgs& args = *app_.GetEventArgs();
  if (!gActiveEditor) return nullptr;
  PVEditorNames names;
  if (!args.HasNameList()) names.names = gActiveEditor->GetStyleElementNames(&names.text);
  return args.GetNameList(true, &names);
}

int PVAppAutomationHost::GetStyleElementCount() {
  const PVNameList* list = StyleElementList();
  return list ? list->GetCount() : 0;
}

std::optional<std::u16string> PVAppAutomationHost::GetStyleElementAt(int index) {
  const PVNameList* list = StyleElementList();
  if (!list || index < 0 || index >= list->GetCount()) return std::nullopt;
  return list->GetItem(index).name;
}

int PVAppAutomationHost::InsertStyleElement(int index, std::u16string_view name) {
  PVNameList* list = StyleElementList();
  return list ? list->Insert(index, name, true) : 0;
}
std::u16string PVAppAutomationHost::GetStyleElementName() { return app_.GetEventArgs()->elementName; }
std::u16string PVAppAutomationHost::GetStyleElementType() { return app_.GetEventArgs()->secondText; }
std::u16string PVAppAutomationHost::GetStyleElementTypeNS() { return app_.GetEventArgs()->qualifiedName; }
std::u16string PVAppAutomationHost::GetResolveUrl() { return app_.GetEventArgs()->imageUrl; }
void PVAppAutomationHost::SetResolveUrl(std::u16string_view url) { app_.GetEventArgs()->imageUrl = url; }
