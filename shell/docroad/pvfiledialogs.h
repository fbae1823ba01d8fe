#pragma once

#include "shell/docroad/pvfilterlist.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVAppProfile;

// What the open and save dialogs read of the program around them.
struct PVFileDialogContext {
  // The document strings of the templates, in the document manager's order.
  std::vector<std::u16string> templates;
  bool plainTextAvailable = false;
  // Keeps the open dialog's last filter index; may be null.
  PVAppProfile* profile = nullptr;
  // The document being saved (else the active one): whether there is one,
  // and whether it answers 0 to its mode query (an HTML document).
  bool haveDocument = false;
  bool documentModeZero = false;
  // The active document's path: the open dialog's first folder when no
  // document was opened from it yet.
  std::u16string activeDocumentPath;
  // Whether a path is open in a document window.
  std::function<bool(std::u16string_view)> isOpenInEditor;
};

// The document manager's open and save dialogs: the title, start folder and
// name, one filter per document template, the "open in" view selector of the
// extended open dialog, and the checks of the chosen names. The faces show it
// and hand the author's choices back.
class PVFileDialog {
public:
  enum View { kPlainTextView = 0, kTagsOnView = 1, kNormalView = 2 };
  static constexpr int kOpenTemplateTitle = 33015;
  static constexpr int kMaxFilters = 100;

  // fileName: the proposed name (save) or an empty one (open).
  PVFileDialog(bool open, int titleId, std::u16string_view fileName, PVFileDialogContext context);

  bool IsOpen() const { return open_; }
  // An open dialog asked for without a title: it has the view selector and opens what it chose.
  bool IsExtended() const { return extended_; }
  const std::u16string& GetTitle() const { return title_; }
  const std::u16string& GetInitialFolder() const { return folder_; }
  const std::u16string& GetInitialName() const { return name_; }
  const std::vector<PVFilterEntry>& GetFilters() const { return filters_; }
  int GetFilterIndex() const { return filterIndex_; }
  // Whether the current filter allows choosing several files.
  bool AllowsMultipleSelection() const;

  // The view selector's label and entries, and the entry it starts on.
  std::u16string GetViewLabel() const;
  std::vector<std::u16string> GetViewChoices() const;
  int GetInitialViewChoice() const;
  // The author's entry; the chosen view (0 plain text, 1 tags on, 2 normal,
  // -1 the configured one) follows from it.
  void SetViewChoice(int entry) { viewChoice_ = entry; }
  int GetChosenView() const;

  // Another filter: the open dialog remembers it; the save dialog gives the
  // name its extension (name in, new name out), unless it is the all-files one.
  void OnTypeChange(int index, std::u16string& name);
  // The names chosen (full paths): false keeps the dialog open, the reason shown.
  bool OnFileNameOK(const std::vector<std::u16string>& names);
  const std::vector<std::u16string>& GetResult() const { return result_; }

private:
  void AddTemplateFilters(const std::u16string& defaultExtension);
  bool CheckSaveName(std::u16string& name) const;

  bool open_;
  bool extended_;
  PVFileDialogContext context_;
  std::u16string title_;
  std::u16string folder_;
  std::u16string name_;
  std::vector<PVFilterEntry> filters_;
  std::vector<bool> multiple_;
  int filterIndex_ = 0;
  int viewChoice_ = -1;
  std::vector<std::u16string> result_;
};

// ".xml" for a document of the XML kind, else ".htm".
std::u16string pvDefaultDocExtension(bool documentModeZero);

// Runs the dialog through the faces in force; false when cancelled. After an
// extended open the chosen files were opened one after another through
// `open` with the chosen view as view_for_open, and document_path follows
// each file opened.
bool pvPromptFileName(PVFileDialog& dialog, const std::function<bool(const std::u16string&)>& open);
