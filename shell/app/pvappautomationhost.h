#pragma once

#include "automation/application/pvapplicationhost.h"

class PVApp;
class PVNameList;
class PVAppFrontEnd;

// The application as the Application object sees it: the main window
// through the front end, the macro name maps, the drop data and the event
// data through the application.
class PVAppAutomationHost final : public PVApplicationHost {
public:
  PVAppAutomationHost(PVApp& app, PVAppFrontEnd& front) : app_(app), front_(front) {}

  bool IsMainWindowVisible() override;
  void ShowMainWindow(bool show) override;
  long GetMainWindowHandle() override;
  void PostQuit() override;
  void SetWorkbookMode(bool on) override;
  void SetCursor(int cursorType) override;
  IDispatch* NewCommandBars() override;
  bool IsInitComplete() override;
  void HideViewModeButton(int view) override;
  void HideMiniContext() override;
  void HideStructureView() override;
  void DisablePlainTextView() override;
  void DisableToolbarContextMenu() override;
  void DisableDocumentContextMenu() override;
  void HideSplashDialog() override;
  bool DispatchAppCommand(PVCommand& command) override;
  PVCheckData* GetCheckData() override;
  int GetStyleElementCount() override;
  std::optional<std::u16string> GetStyleElementAt(int index) override;
  int InsertStyleElement(int index, std::u16string_view name) override;
  void DisableMacro(std::u16string_view name) override;
  void PushInMacro(std::u16string_view name) override;
  void RefreshMacros() override;
  bool IsBuildingContextMenu() override;
  void AppendContextMenuMacro(std::u16string_view label, std::u16string_view macro, bool newGroup) override;
  std::u16string GetAllUsersMacroFile() override;
  std::u16string GetCurrentUserMacroFile() override;
  void HideStatusBarPane(int pane) override;
  void SaveUserSettings() override;
  std::u16string GetDropText() override;
  void SetDropText(std::u16string_view text) override;
  bool IsDropFromClipboard() override;
  bool IsDropInternal() override;
  void RefuseDrop() override;
  std::u16string GetAssetsPath() override;
  std::u16string GetActiveDocumentFolder() override;
  std::vector<std::u16string> GetDropFiles() override;
  IUnknown* GetDropDataObject() override;
  void AcceptDropFormat(unsigned format, std::u16string_view name) override;
  bool GetValidationSuccess() override;
  void MarkValidationFailed() override;
  void StopValidation() override;
  std::u16string GetStyleElementName() override;
  std::u16string GetStyleElementType() override;
  std::u16string GetStyleElementTypeNS() override;
  std::u16string GetResolveUrl() override;
  void SetResolveUrl(std::u16string_view url) override;

private:
  PVNameList* StyleElementList();

  PVApp& app_;
  PVAppFrontEnd& front_;
};
