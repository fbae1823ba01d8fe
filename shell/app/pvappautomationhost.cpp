#include "shell/app/pvappautomationhost.h"

#include "base/commands/pvcommand.h"
#include "engine/editor/pvcontextmenu.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/settings/pvstartupsettings.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappdocuments.h"
#include "shell/app/pvappengine.h"
#include "shell/app/pvappfrontend.h"
#include "shell/app/pvdropstate.h"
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
