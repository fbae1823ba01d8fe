#pragma once

#include "model/document/pvcmdtarget.h"
#include "engine/settings/pvtemplategroups.h"
#include "shell/docroad/pvdocservices.h"

#include <optional>
#include <vector>

class PVApp;
class PVOpenQuestions;

// The commands that open documents, answered in front of the engine: the
// open operation for 57601 and 54 with a path.
class PVDocOpenTarget : public PVCmdTarget {
public:
  PVDocOpenTarget(PVDocServices& services, PVOpenQuestions& questions);
  PVOperation* CreateOperation(PVCommand& command) override;

private:
  // A new document from the template the author chooses; nothing when cancelled.
  PVOperation* NewFromChosenTemplate(PVCommand& command);

  PVDocServices& services_;
  PVOpenQuestions& questions_;
  std::u16string chosenTemplate_;  // the command of the last choice refers to it
};

// The document services of the program, from its application object. The
// save prompt is the user interface's file chooser unless a window layer
// gives its own.
class PVAppDocServices : public PVDocServices {
public:
  explicit PVAppDocServices(PVApp& app);

  bool RunNamedMacro(std::u16string_view name) override;
  bool FireEventMacro(std::u16string_view name) override;
  bool HasMacro(std::u16string_view name) override;
  PVOpenRequest* GetOpenRequest() override;
  void AddToRecentFiles(std::u16string_view path) override;
  void SetSavePath(std::u16string_view folder) override;
  std::optional<std::u16string> PromptFileName(int titleMessage, std::u16string_view proposed) override;
  std::optional<std::u16string> ChooseNewDocTemplate() override;
  bool DispatchDocumentCommand(PVCommand& command) override;
  // The bars follow the active document's type.
  void OnActiveDocumentChanged(PVDocument* document) override;
  // On_DTD_Open_Complete, with Application.NewDocumentType on the document.
  void OnDtdOpened(PVDocument& document) override;

private:
  PVApp& app_;
  PVDocOpenTarget openTarget_;
  // The application resource sets' template groups, read on first use.
  std::optional<std::vector<PVTemplateGroup>> templateGroups_;
};
