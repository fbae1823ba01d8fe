/*
 * Asks what to do about a document type that cannot be found, and turns the author's choice into
 * one answer code. The run functions build a PVRulesPromptDlg around a local answer and hand it to
 * the dialog faces; the dialog needs OnInitDialog first, then Select and SetChecked, then OnOK or
 * OnCancel. Flags choose the wording, and the prompt class chooses the row of kLayouts that lists
 * the options. The dialog holds only a pointer to the answer, so the variable must outlive it.
 */
#include "shell/docroad/pvruleschoice.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/host/pvhelprequests.h"
#include "shell/app/pvshelldialogs.h"

#include <array>

namespace {

// Indexed by the value of PVRulesKind, so the rows must keep that enum's order; the numbers in a
// row follow the fields of PVRulesKindTexts.
constexpr std::array<PVRulesKindTexts, 3> kKindTexts = {{
    {3060, 3061, 3067, 3073, 3078, 3079},  // DTD
    {3062, 3063, 3068, 3074, 3080, 3081},  // schema
    {3064, 3065, 3069, 3075, 3082, 3083},  // either
}};

constexpr PVUInt16 kMsgHeader = 3066;
constexpr PVUInt16 kMsgViewSwitchHeader = 3085;
constexpr PVUInt16 kMsgDeclared = 3070;
constexpr PVUInt16 kMsgUndeclared = 3071;
constexpr PVUInt16 kMsgQuestion = 3072;
constexpr PVUInt16 kMsgWellFormedOption = 3076;
constexpr PVUInt16 kMsgStopOption = 3077;
constexpr PVUInt16 kMsgDefaultRulesOption = 3100;

// Which label an option or checkbox takes.
enum class Label { kBrowse, kWellFormed, kStop, kDefaultRules, kFirstCheckbox, kSecondCheckbox };

struct OptionRow {
  int control;
  int answer;
  int checkbox;  // 0: none
  int checkedAnswer;
  Label label;
  Label checkboxLabel;
};

// rowCount tells how many rows are filled; an unused third row is all zeros and must not reach the
// dialog.
struct PromptLayout {
  int templateId;
  int header;
  int help;
  std::array<OptionRow, 3> rows;
  int rowCount;
};

using namespace pvrules;

// Indexed by the value of PVRulesPromptClass. The browse row comes first in each layout because
// OnInitDialog selects the first option.
constexpr std::array<PromptLayout, 4> kLayouts = {{
    {1090, 1091, 1097,
     {{{1092, kBrowse, 0, 0, Label::kBrowse, Label::kBrowse},
       {1093, kWellFormed, 1094, kWellFormedChecked, Label::kWellFormed, Label::kFirstCheckbox},
       {1095, kStop, 1096, kStopChecked, Label::kStop, Label::kSecondCheckbox}}},
     3},
    {1100, 1104, 1105,
     {{{1101, kBrowse, 0, 0, Label::kBrowse, Label::kBrowse},
       {1102, kStop, 1103, kStopChecked, Label::kStop, Label::kSecondCheckbox}}},
     2},
    {1110, 1113, 1114,
     {{{1111, kBrowse, 0, 0, Label::kBrowse, Label::kBrowse},
       {1112, kDefaultRules, 0, 0, Label::kDefaultRules, Label::kBrowse}}},
     2},
    {1120, 1121, 1126,
     {{{1122, kBrowse, 0, 0, Label::kBrowse, Label::kBrowse},
       {1123, kWellFormed, 1125, kWellFormedChecked, Label::kWellFormed, Label::kFirstCheckbox}}},
     2},
}};

const PromptLayout& layoutOf(PVRulesPromptClass promptClass) { return kLayouts[static_cast<std::size_t>(promptClass)]; }

std::u16string labelText(Label label, const PVRulesKindTexts& texts) {
  switch (label) {
    case Label::kBrowse: return pvLoadMessage(texts.browseLabel);
    case Label::kWellFormed: return pvLoadMessage(kMsgWellFormedOption);
    case Label::kStop: return pvLoadMessage(kMsgStopOption);
    case Label::kDefaultRules: return pvLoadMessage(kMsgDefaultRulesOption);
    case Label::kFirstCheckbox: return pvLoadMessage(texts.firstCheckbox);
    case Label::kSecondCheckbox: return pvLoadMessage(texts.secondCheckbox);
  }
  return {};
}

int runPrompt(PVRulesPromptClass promptClass, int flags, std::u16string_view name, std::u16string_view systemId) {
  // A prompt that is never initialised leaves this -1 in place, which tells the caller it was not
  // shown.
  int answer = kNotShown;
  PVRulesPromptDlg dialog(promptClass, flags, name, systemId, &answer);
  pvShellDialogs().RunRulesPrompt(dialog);
  return answer;
}

}  // namespace

// Flags 8 give a schema, 24 either and 16 a DTD; 0 also gives a DTD, so a caller that must tell
// "no type" apart has to test the flags itself.
PVRulesKind pvRulesKindOf(int flags) {
  if (!(flags & kSchema)) return PVRulesKind::kDtd;
  return flags & kDtd ? PVRulesKind::kEither : PVRulesKind::kSchema;
}

const PVRulesKindTexts& pvRulesKindTexts(PVRulesKind kind) { return kKindTexts[static_cast<std::size_t>(kind)]; }

std::u16string pvBuildPromptHeader(PVRulesPromptClass promptClass, int flags, std::u16string_view documentName) {
  const bool viewSwitch = promptClass == PVRulesPromptClass::kViewSwitch;
  const std::u16string_view format = pvLoadMessage(viewSwitch ? kMsgViewSwitchHeader : kMsgHeader);
  const std::u16string kindName = pvLoadMessage(pvRulesKindTexts(pvRulesKindOf(flags)).kindName);
  if (format.empty() || kindName.empty()) return {};
  const std::u16string name = documentName.empty() ? std::u16string(u"?") : std::u16string(documentName);
  const std::u16string state = pvLoadMessage(flags & kDeclKnown ? kMsgDeclared : kMsgUndeclared);
  std::u16string header;
  // The two formats take the name and the kind in opposite order, so the arguments cannot be
  // shared.
  if (viewSwitch)
    pvFormatMessageString(header, kMsgViewSwitchHeader, kindName.c_str(), name.c_str(), state.c_str());
  else
    pvFormatMessageString(header, kMsgHeader, name.c_str(), kindName.c_str(), state.c_str());
  header += u"\r\n";
  header += pvLoadMessage(kMsgQuestion);
  // A sentence opened by the file's name keeps the name as it is spelt.
  const bool opensWithName = header.starts_with(name);
  // header[0] exists even if the formatting gave nothing, since the line break was appended. Only
  // a to z is raised; other letters stay.
  if (!opensWithName && header[0] >= u'a' && header[0] <= u'z')
    header[0] = static_cast<char16_t>(header[0] - u'a' + u'A');
  return header;
}

PVRulesPromptDlg::PVRulesPromptDlg(PVRulesPromptClass promptClass, int flags, std::u16string_view documentName,
                                   std::u16string_view systemId, int* answer)
    : class_(promptClass),
      flags_(flags),
      kind_(pvRulesKindOf(flags)),
      declared_((flags & kDeclKnown) != 0),
      documentName_(documentName),
      systemId_(systemId),
      answer_(answer) {}

void PVRulesPromptDlg::OnInitDialog() {
  header_ = pvBuildPromptHeader(class_, flags_, documentName_);
  // Replacing -1 by 0 records that the dialog came up, even if it closes without OnOK or OnCancel.
  if (answer_) *answer_ = kNoOption;
  const PVRulesKindTexts& texts = pvRulesKindTexts(kind_);
  caption_ = pvLoadMessage(declared_ ? texts.captionDeclared : texts.caption);
  // Cleared so that a second initialisation does not double the options or keep old ticks.
  options_.clear();
  checkboxes_.clear();
  const PromptLayout& layout = layoutOf(class_);
  for (int i = 0; i < layout.rowCount; ++i) {
    const OptionRow& row = layout.rows[static_cast<std::size_t>(i)];
    options_.push_back({row.control, row.answer, row.checkbox, row.checkedAnswer, labelText(row.label, texts)});
    if (row.checkbox) checkboxes_.push_back({row.checkbox, labelText(row.checkboxLabel, texts)});
  }
  selected_ = options_.front().control;
}

void PVRulesPromptDlg::Select(int optionControl) {
  if (FindOption(optionControl)) selected_ = optionControl;
}

// A tick outlives a change of option: Select does not clear it, but it counts again only when its
// own option is selected.
void PVRulesPromptDlg::SetChecked(int checkboxControl, bool checked) {
  if (!IsCheckboxEnabled(checkboxControl)) return;
  for (Checkbox& box : checkboxes_)
    if (box.control == checkboxControl) box.checked = checked;
}

bool PVRulesPromptDlg::IsCheckboxEnabled(int checkboxControl) const {
  const Option* option = FindOption(selected_);
  // The browse option has checkbox 0, which would equal a control of 0; the FindCheckbox test
  // rejects that, as no box is stored under 0.
  return option && option->checkbox == checkboxControl && FindCheckbox(checkboxControl);
}

void PVRulesPromptDlg::OnOK() {
  const Option* option = FindOption(selected_);
  if (!answer_) return;
  if (!option) {
    *answer_ = kNoOption;
    return;
  }
  // In the first layout, option 1093 gives 32 with box 1094 clear and 64 with it ticked. A tick
  // under an unselected option is ignored.
  const Checkbox* box = option->checkbox ? FindCheckbox(option->checkbox) : nullptr;
  *answer_ = box && box->checked ? option->checkedAnswer : option->answer;
}

void PVRulesPromptDlg::OnCancel() {
  if (answer_) *answer_ = kCancel;
}

void PVRulesPromptDlg::OnHelp() { pvShowHelpContext(kHelpTopic); }

int PVRulesPromptDlg::GetTemplateId() const { return layoutOf(class_).templateId; }
int PVRulesPromptDlg::GetHeaderControl() const { return layoutOf(class_).header; }
int PVRulesPromptDlg::GetHelpControl() const { return layoutOf(class_).help; }

const PVRulesPromptDlg::Option* PVRulesPromptDlg::FindOption(int control) const {
  for (const Option& option : options_)
    if (option.control == control) return &option;
  return nullptr;
}

const PVRulesPromptDlg::Checkbox* PVRulesPromptDlg::FindCheckbox(int control) const {
  for (const Checkbox& box : checkboxes_)
    if (box.control == control) return &box;
  return nullptr;
}

int pvRunDocTypePrompt(int flags, std::u16string_view name, std::u16string_view systemId) {
  return runPrompt(PVRulesPromptClass::kDocType, flags, name, systemId);
}

int pvRunDocTypePromptNoWf(int flags, std::u16string_view name, std::u16string_view systemId) {
  return runPrompt(PVRulesPromptClass::kDocTypeNoWf, flags, name, systemId);
}

int pvRunTextOpenDocTypePrompt(int flags, std::u16string_view name, std::u16string_view systemId) {
  return runPrompt(PVRulesPromptClass::kTextOpen, flags, name, systemId);
}

int pvRunViewSwitchPrompt(int flags, std::u16string_view name, std::u16string_view systemId) {
  return runPrompt(PVRulesPromptClass::kViewSwitch, flags, name, systemId);
}

int pvAskForDocType(int flags, std::u16string_view name, std::u16string_view systemId) {
  // Flags 8 make this true and 24 do not: a type that may also be a DTD still gets the well-formed
  // option if the setting allows it.
  const bool schemaOnly = (flags & kSchema) && !(flags & kDtd);
  if (schemaOnly || !pvGetIniBool(u"enable_edit_as_wellformed", true))
    return pvRunDocTypePromptNoWf(flags, name, systemId);
  return pvRunDocTypePrompt(flags, name, systemId);
}
