#pragma once

#include <optional>
#include <string>
#include <string_view>

struct PVDocTypeDecl;

// The questions an open asks the author when a document's type is missing or
// incomplete. Answers of AskRules: 1 cancel, 4 browse, 8 and 16 stop (16 with
// the checkbox), 32 and 64 edit as well-formed (64 with the checkbox).
// Answers of the generation notice: 0 cancel, 1 go on, 2 reopen as well-formed.
class PVOpenQuestions {
public:
  static constexpr int kCancel = 1;
  static constexpr int kBrowse = 4;
  static constexpr int kStop = 8;
  static constexpr int kStopChecked = 16;
  static constexpr int kWellFormed = 32;
  static constexpr int kWellFormedChecked = 64;

  virtual ~PVOpenQuestions() = default;
  // Flags and answers as in pvruleschoice.h.
  virtual int AskRules(int flags, std::u16string_view documentName) = 0;
  virtual int GenerationNotice(std::u16string_view text) = 0;
  // The file chosen after a browsing answer (4 or 64); none when the author
  // cancelled or the answer calls for no browse.
  virtual std::optional<std::u16string> BrowseForAnswer(std::u16string_view documentName, const PVDocTypeDecl& decl,
                                                        int answer, int flags);
  // The plain-text open's prompt: 1 cancel, 2 the default rules, 4 browse.
  virtual int AskTextOpenRules(int flags, std::u16string_view documentName);
  // The file the plain-text open browses for: named after the document
  // without a known declaration, else for the declared DTD or schema.
  virtual std::optional<std::u16string> BrowseForTextOpen(int flags, std::u16string_view documentName,
                                                          const PVDocTypeDecl& decl);
};

// The questions through the dialogs in force: the rules prompt of an open
// (pvAskForDocType) and the rules-file dialog; the notice's buttons are go
// on, edit as well-formed and cancel.
PVOpenQuestions& pvDefaultOpenQuestions();
