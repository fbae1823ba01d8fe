#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVCommand;
class PVDocument;
struct PVOpenRequest;

// What a document and its open and save operations ask of the application:
// event macros by name, the open request being served, the recent-file list,
// the save folder, the file prompt and the head of the command chain. The
// program's comes from the application object; tests give their own.
class PVDocServices {
public:
  virtual ~PVDocServices() = default;

  // The macro of the active document or of the application; true when it ran.
  virtual bool RunNamedMacro(std::u16string_view name) = 0;
  // Every application macro file that defines the event macro runs it.
  virtual bool FireEventMacro(std::u16string_view name) = 0;
  // Whether the document's or the application's macros define the name.
  virtual bool HasMacro(std::u16string_view name) = 0;
  virtual PVOpenRequest* GetOpenRequest() = 0;
  virtual void AddToRecentFiles(std::u16string_view path) = 0;
  // The start folder of the next save dialog.
  virtual void SetSavePath(std::u16string_view folder) = 0;
  // The file name to save under (title message, proposed name); none when cancelled.
  virtual std::optional<std::u16string> PromptFileName(int titleMessage, std::u16string_view proposed) = 0;
  // The template a new document starts from, chosen by the author among
  // those of the template folder; none when cancelled.
  virtual std::optional<std::u16string> ChooseNewDocTemplate() { return std::nullopt; }
  // Dispatches an open or new command through the head of the command chain;
  // true when it was carried out.
  virtual bool DispatchDocumentCommand(PVCommand& command) = 0;
  // Another document became the active one (null: none is left).
  virtual void OnActiveDocumentChanged(PVDocument* /*document*/) {}
  // An open read the document's DTD (or schema) for the first time: the
  // DTD-opened notification, before the document has an editor.
  virtual void OnDtdOpened(PVDocument& /*document*/) {}
};
