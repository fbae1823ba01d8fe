#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>
#include <vector>

// The prompts that ask the author what to do when a document's DTD, rules
// file or schema cannot be found. The caller describes the missing type by
// flags; the prompt answers with one of the codes below.
namespace pvrules {
inline constexpr int kDeclKnown = 1;  // the declaration is known: second texts
inline constexpr int kSchema = 8;     // the document type may be an XML Schema
inline constexpr int kDtd = 16;       // the document type may be a DTD

inline constexpr int kNotShown = -1;
inline constexpr int kNoOption = 0;
inline constexpr int kCancel = 1;
inline constexpr int kDefaultRules = 2;
inline constexpr int kBrowse = 4;
inline constexpr int kStop = 8;
inline constexpr int kStopChecked = 16;
inline constexpr int kWellFormed = 32;
inline constexpr int kWellFormedChecked = 64;
}  // namespace pvrules

// The kind of document type the flags describe: a schema with 8 alone,
// either with 8 and 16, else a DTD.
enum class PVRulesKind { kDtd, kSchema, kEither };
PVRulesKind pvRulesKindOf(int flags);

// The texts of a kind, as message numbers.
struct PVRulesKindTexts {
  PVUInt16 caption;          // flag 1 clear
  PVUInt16 captionDeclared;  // flag 1 set
  PVUInt16 kindName;
  PVUInt16 browseLabel;
  PVUInt16 firstCheckbox;
  PVUInt16 secondCheckbox;
};
const PVRulesKindTexts& pvRulesKindTexts(PVRulesKind kind);

// The four prompts.
enum class PVRulesPromptClass {
  kDocType,      // open: browse, edit as well-formed, stop (dialog 1090)
  kDocTypeNoWf,  // open: browse, stop (1100)
  kTextOpen,     // plain-text open: browse, default rules (1110)
  kViewSwitch,   // leaving the plain-text view: browse, edit as well-formed (1120)
};

// The header of a prompt: the document name ("?" when none), the kind and
// the declaration's state, then the closing question; its first letter upper
// case. Empty when a text it needs is missing.
std::u16string pvBuildPromptHeader(PVRulesPromptClass promptClass, int flags, std::u16string_view documentName);

// One prompt while it is up: which option is selected and which checkboxes
// are ticked, and the answer they make. Every prompt opens with its browse
// option selected; a checkbox is enabled only while its option is.
class PVRulesPromptDlg {
public:
  static constexpr unsigned kEnableMask = 0x7D;
  static constexpr int kHelpTopic = 158;

  struct Option {
    int control;
    int answer;           // the answer with its checkbox clear (or without one)
    int checkbox;         // 0: none
    int checkedAnswer;    // the answer with the checkbox ticked
    std::u16string label;
  };
  struct Checkbox {
    int control;
    std::u16string label;
    bool checked = false;
  };

  // The answer variable (not owned) receives the code; it keeps its value
  // until the dialog is initialised.
  PVRulesPromptDlg(PVRulesPromptClass promptClass, int flags, std::u16string_view documentName,
                   std::u16string_view systemId, int* answer);

  // The header, caption and labels; the answer becomes 0 and the browse option is selected.
  void OnInitDialog();
  void Select(int optionControl);
  void SetChecked(int checkboxControl, bool checked);
  bool IsCheckboxEnabled(int checkboxControl) const;
  // OK: the answer of the selected option and its checkbox.
  void OnOK();
  void OnCancel();
  // The help button: the context-help topic of the prompts.
  void OnHelp();

  PVRulesPromptClass GetClass() const { return class_; }
  int GetTemplateId() const;
  int GetHeaderControl() const;
  int GetHelpControl() const;
  const std::u16string& GetCaption() const { return caption_; }
  const std::u16string& GetHeader() const { return header_; }
  const std::vector<Option>& GetOptions() const { return options_; }
  const std::vector<Checkbox>& GetCheckboxes() const { return checkboxes_; }
  int GetSelected() const { return selected_; }
  const std::u16string& GetSystemId() const { return systemId_; }

private:
  const Option* FindOption(int control) const;
  const Checkbox* FindCheckbox(int control) const;

  PVRulesPromptClass class_;
  int flags_;
  PVRulesKind kind_;
  bool declared_;
  std::u16string documentName_;
  std::u16string systemId_;  // kept for the caller; no text shows it
  int* answer_;
  std::u16string caption_;
  std::u16string header_;
  std::vector<Option> options_;
  std::vector<Checkbox> checkboxes_;
  int selected_ = 0;
};

// Runs a prompt through the dialog faces in force; the answer code (-1 when
// it could not be shown).
int pvRunDocTypePrompt(int flags, std::u16string_view documentName, std::u16string_view systemId);
int pvRunDocTypePromptNoWf(int flags, std::u16string_view documentName, std::u16string_view systemId);
int pvRunTextOpenDocTypePrompt(int flags, std::u16string_view documentName, std::u16string_view systemId);
int pvRunViewSwitchPrompt(int flags, std::u16string_view documentName, std::u16string_view systemId);
// The open-time prompt: without the well-formed option when
// enable_edit_as_wellformed is off or the type can only be a schema.
int pvAskForDocType(int flags, std::u16string_view documentName, std::u16string_view systemId);
