#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name and identifiers of a document type declaration. For a schema
// reference the public and system identifiers hold its two identifiers.
struct PVDocTypeDecl {
  std::u16string name;
  std::u16string publicId;
  std::u16string systemId;
};

// One filter list of the rules-file dialog, built from messages once per
// process: the list in the dialogs' terminated form, the title and the
// default extension.
class PVRulesFilterSet {
public:
  enum Set { kPlain, kDtd, kSchema, kEither };
  static constexpr std::size_t kMaxList = 1024;
  static constexpr std::size_t kMaxText = 127;

  // The set's list is built on the first call of any set.
  static const PVRulesFilterSet& Get(Set set);
  // Plain without kind flags, else the kind's set.
  static Set ForFlags(int flags);

  PVUInt16 GetTitle() const { return title_; }
  const std::u16string& GetDefaultExtension() const { return defaultExtension_; }
  const std::u16string& GetList() const { return list_; }

private:
  PVUInt16 title_ = 0;
  std::u16string defaultExtension_;
  std::u16string list_;
};

// Appends "description (shown pattern)|filter pattern|" to a list being
// built: the shown pattern without "*" (unchanged when showAsIs), the filter
// pattern with "," as ";". Each text is cut to 127 characters. False, with
// the list unchanged, when the entry would bring it to 1024 characters.
bool pvAddFilterEntry(std::u16string& list, std::u16string_view description, std::u16string_view pattern,
                      bool showAsIs);
// Every occurrence of the list's last character becomes a terminator, and
// the list ends with an empty string.
void pvTerminateFilterList(std::u16string& list);

// The open-file dialog that chooses a rules file, DTD or schema: what it
// shows, the check of a typed name, and its result. After OK the chosen
// file's folder becomes the configured start folder (new_dlg_rules_path).
class PVRulesFileDlg {
public:
  enum Kind { kPlain = 0, kNamed = 1, kDtdDecl = 2, kSchemaDecl = 3 };
  struct TemplateField {
    int control;
    std::u16string text;
  };
  static constexpr int kMsgNoSuchFile = 6001;

  PVRulesFileDlg(Kind kind, PVRulesFilterSet::Set set, std::u16string_view documentName,
                 const PVDocTypeDecl& decl);

  Kind GetKind() const { return kind_; }
  std::u16string GetTitle() const;
  const PVRulesFilterSet& GetFilterSet() const { return filters_; }
  const std::u16string& GetInitialFolder() const { return initialFolder_; }
  // The document name, unless it is a remote URL.
  const std::u16string& GetInitialFileName() const { return initialName_; }
  // The name of the extra controls' template; empty for the plain kind.
  std::u16string_view GetTemplateName() const;
  // The texts of the extra controls, with their control numbers.
  std::vector<TemplateField> GetTemplateFields() const;

  // The author pressed OK with the name the dialog reports (file title) and
  // the file-name field's text: false keeps the dialog open (a wildcard, or
  // a local file that does not exist, which is reported).
  bool OnFileNameOK(std::u16string_view fileTitle, std::u16string_view fileName);
  // The dialog closed with OK.
  void OnOK();
  // The accepted URL, else the chosen path.
  const std::u16string& GetResult() const { return url_.empty() ? path_ : url_; }
  bool IsUrlResult() const { return !url_.empty(); }

private:
  Kind kind_;
  const PVRulesFilterSet& filters_;
  std::u16string documentName_;
  PVDocTypeDecl decl_;
  std::u16string initialFolder_;
  std::u16string initialName_;
  std::u16string path_;
  std::u16string url_;
};

// The browse operations: the accepted URL or chosen path; none when the
// author cancels.
std::optional<std::u16string> pvBrowseRulesFile(std::u16string_view documentName, const PVDocTypeDecl& decl);
std::optional<std::u16string> pvBrowseDocTypeFile(int flags);
std::optional<std::u16string> pvBrowseDocTypeFileNamed(std::u16string_view documentName, int flags);
std::optional<std::u16string> pvBrowseDtdFile(std::u16string_view documentName, const PVDocTypeDecl& decl, int flags);
std::optional<std::u16string> pvBrowseSchemaFile(std::u16string_view documentName, std::u16string_view firstId,
                                                 std::u16string_view secondId, int flags);
// The browse that follows a prompt's answer (4 or 64); none when the answer
// or the flags call for no browse or the author cancels, which ends the parse.
std::optional<std::u16string> pvBrowseForAnswer(std::u16string_view documentName, const PVDocTypeDecl& decl,
                                                int answer, int flags);
