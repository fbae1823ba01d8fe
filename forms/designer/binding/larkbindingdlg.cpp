/*
 * Edits a binding as a constant, a variable, a negated variable, a server entry or a script. The
 * work is done on m_copy, and the caller's binding changes only when OnOK has succeeded.
 * UpdateItem is the centre: with false it loads m_copy into the controls of the kind selected in
 * the combo, with true it writes the controls back. ExchangeData moves the texts beneath it.
 * InitDialog has to come first, since it stores the controls that the others use.
 */
#include "forms/designer/binding/larkbindingdlg.h"

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/variables/larkproprtdb.h"
#include "forms/framework/variables/larkserver.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

namespace {

constexpr char kBindingLineEnd[] = "\r\n";
// Line-mark features: the debugger's marks (none on this platform) and the others.
constexpr int kMarkFeatureDebugger = 1;
constexpr int kMarkFeatureOther = 2;
// No script debugger is available on this platform.
constexpr bool kScriptDebuggerAvailable = false;

// The low 16 bits carry the entry's id, the high ones mark the kind as an entry; FillEntries gets
// its id back by masking with 0xFFFF.
PVInt32 entryKind(PVUInt16 id) { return PVInt32(CLarkBinding::kCommandBase | id); }

void fillCombo(ILarkComboBox& combo, const CLarkChoiceArray& choices, PVInt32 selected) {
  for (const LarkChoiceItem& choice : choices) combo.Append(choice.text, choice.value);
  for (int i = 0; i < combo.GetCount(); ++i) {
    if (combo.GetData(i) != selected) continue;
    combo.Select(i);
    return;
  }
  // A value that is not among the choices leaves the combo without a selection, which SelectedData
  // reports as -1.
  combo.Select(-1);
}

}  // namespace

CLarkBindingDlg::CLarkBindingDlg(CLarkBinding& binding, PVUInt32 filter, PVInt32 type, PVUInt32 memberId,
                                 CLarkBaseOb* owner, bool scriptAllowed, ILarkBindingScripts* scripts)
    : m_binding(binding), m_copy(binding), m_pFormBinding(&binding), m_pOwner(owner), m_nFilter(filter), m_nType(type),
      m_nMemberId(memberId), m_bScriptAllowed(scriptAllowed), m_pScripts(scripts) {
  // Where scripts are not allowed, an empty script becomes entry 0, but one with text switches
  // scripts on after all, so that the existing code can still be shown and edited.
  if (!m_bScriptAllowed && m_copy.IsScript()) {
    if (m_copy.IsEmpty()) m_copy.m_nKind = entryKind(0);
    else m_bScriptAllowed = true;
  }
  m_nMode = ModeOf(m_copy, type);
}

int CLarkBindingDlg::ModeOf(const CLarkBinding& binding, PVInt32 type) {
  if (binding.IsScript()) return kLarkModeScript;
  // The high half is read as a signed number: a kind of 0xFFFE0005 gives 0xFFFE, which is -2, and
  // so an entry with id 5. An event that is not a script counts as an entry whatever its kind.
  if (PVInt16(PVUInt32(binding.m_nKind) >> 16) == -2 || type == kLarkBindingTypeEvent) return kLarkModeEntry;
  if (binding.m_nKind == CLarkBinding::kConstant) return kLarkModeConstant;
  return binding.IsNegated() ? kLarkModeNegatedVariable : kLarkModeVariable;
}

bool CLarkBindingDlg::InitDialog(ILarkBindingControls& controls) {
  m_pControls = &controls;
  BuildKindList();
  if (m_bScriptAllowed) {
    if (m_nType != kLarkBindingTypeDeclarations) {
      if (!m_pOwner || !m_pScripts ||
          !m_pScripts->FormatHandler(*m_pOwner, m_copy, m_nType, m_nMemberId, m_strHeader, m_strFooter)) {
        // Without the handler's header and footer there is no frame for the script, and the
        // cleared flag makes ExchangeData leave the script text alone.
        m_bHasEngine = false;
        return false;
      }
    } else {
      m_strHeader = LarkString(kLarkStrDeclarationsHeader);
      m_strFooter = LarkString(kLarkStrDeclarationsFooter);
    }
    // The line ends keep the body off the header's last line, and they count in the sizes
    // ExchangeData later cuts by.
    m_strHeader += kBindingLineEnd;
    m_strFooter += kBindingLineEnd;
    controls.EnableMarkFeature(kMarkFeatureDebugger, kScriptDebuggerAvailable);
  }
  // The header and footer must be complete by now, because this call puts them into the script
  // control around the body.
  UpdateItem(false);
  if (m_bScriptAllowed && m_nStartLine >= 0) {
    controls.GoToLine(m_nStartLine, true);
    return false;
  }
  return true;
}

// Starts from all five kinds and strikes out those that do not fit, moving m_nMode on when its own
// kind goes. An event with a server and scripts allowed keeps script and entry; a declarations
// binding with scripts allowed keeps only script, and the combo is then disabled.
void CLarkBindingDlg::BuildKindList() {
  const bool event = m_nType == kLarkBindingTypeEvent;
  const bool declarations = m_nType == kLarkBindingTypeDeclarations;
  const bool server = m_pOwner && m_pOwner->GetServer();
  std::vector<int> modes = {kLarkModeConstant, kLarkModeNegatedVariable, kLarkModeVariable, kLarkModeScript,
                            kLarkModeEntry};
  auto remove = [&modes](int mode) { std::erase(modes, mode); };
  if (!event || !server) {
    remove(kLarkModeEntry);
    if (m_nMode == kLarkModeEntry) m_nMode = kLarkModeScript;
  }
  if (!m_bScriptAllowed) {
    remove(kLarkModeScript);
    if (m_nMode == kLarkModeScript) m_nMode = kLarkModeEntry;
  }
  if (event || declarations || !server) {
    remove(kLarkModeVariable);
    remove(kLarkModeNegatedVariable);
    if (m_nMode == kLarkModeVariable || m_nMode == kLarkModeNegatedVariable) m_nMode = kLarkModeConstant;
  }
  if (event || declarations) remove(kLarkModeConstant);
  ILarkComboBox& kinds = m_pControls->KindCombo();
  kinds.Clear();
  // The mode is stored as the item's data, since positions shift with the kinds removed; lookups
  // therefore compare data, not indexes.
  for (int mode : modes) kinds.Append(pvToUtf8(pvMessageString(kKindTextIds[mode])), mode);
  SelectKind(m_nMode);
  m_pControls->EnableKindCombo(kinds.GetCount() > 1);
}

void CLarkBindingDlg::SelectKind(int mode) {
  ILarkComboBox& kinds = m_pControls->KindCombo();
  for (int i = 0; i < kinds.GetCount(); ++i) {
    if (kinds.GetData(i) != mode) continue;
    kinds.Select(i);
    return;
  }
  kinds.Select(-1);
}

int CLarkBindingDlg::SelectedData(ILarkComboBox& combo) const {
  const int selection = combo.GetSelection();
  return selection < 0 ? -1 : combo.GetData(selection);
}

void CLarkBindingDlg::FillVariables(PVInt32 selectedId) {
  PVInt32 member = 0;
  CPropRtDb choices(&member, 0, m_pOwner ? m_pOwner->GetView() : nullptr, m_nFilter, false);
  choices.FillChoices();
  fillCombo(m_pControls->ValueCombo(), choices.m_choices, selectedId);
}

void CLarkBindingDlg::FillEntries(PVUInt16 selectedId) {
  // The local only gives the property item something to be bound to; the selection comes from
  // selectedId.
  PVInt32 member = 0;
  CPropCombo choices(0, &member);
  if (const CLarkServer* server = m_pOwner ? m_pOwner->GetServer() : nullptr) {
    server->FillCommandList(choices);
  } else {
    // Without a server the list still offers one choice, none, with the value 0.
    choices.AddChoice(kLarkStrNone, 0);
  }
  fillCombo(m_pControls->ValueCombo(), choices.m_choices, selectedId);
}

void CLarkBindingDlg::ShowControlsOf(int mode) {
  ILarkBindingControls& controls = *m_pControls;
  const bool constant = mode == kLarkModeConstant;
  const bool script = mode == kLarkModeScript;
  controls.ShowConstant(constant);
  controls.ShowValueCombo(!constant && !script);
  // Where scripts are not allowed the script control and its marks are never touched.
  if (!m_bScriptAllowed) return;
  if (!script) {
    // Marks are cleared while their feature is still enabled; the calls at the end switch it off.
    if (controls.IsMarkFeatureEnabled(kMarkFeatureDebugger)) controls.ClearMarks(1);
    if (controls.IsMarkFeatureEnabled(kMarkFeatureOther)) controls.ClearMarks(2);
  }
  controls.ShowScript(script);
  controls.EnableMarkFeature(kMarkFeatureDebugger, script && kScriptDebuggerAvailable);
  controls.EnableMarkFeature(kMarkFeatureOther, script);
}

bool CLarkBindingDlg::ExchangeData(bool save) {
  ILarkBindingControls& controls = *m_pControls;
  if (save) {
    const std::string constant = controls.GetConstantText();
    // The limit applies only in constant mode and counts bytes; a text of exactly that size
    // passes. A longer one is refused before any member is changed.
    if (m_nMode == kLarkModeConstant && constant.size() > kLarkBindingConstantMax) {
      controls.ShowTooLong(kLarkBindingConstantMax);
      controls.FocusConstant();
      return false;
    }
    m_strConstant = constant;
  } else {
    controls.SetConstantText(m_strConstant);
  }
  if (!m_bScriptAllowed || !m_bHasEngine) return true;
  if (save) {
    const std::string text = controls.GetScriptText();
    // The 2 is the line end that loading puts between body and footer. With a header of 10, a body
    // of 5 and a footer of 4 the text has 21 characters, the tail is 6, and 21 - 10 - 6 gives the
    // 5 back. A text too short for the frame yields an empty body.
    const std::size_t tail = m_strFooter.size() + 2;
    m_strBody = text.size() >= m_strHeader.size() + tail
                    ? text.substr(m_strHeader.size(), text.size() - m_strHeader.size() - tail)
                    : std::string();
    m_marks = controls.GetLineMarks();
  } else {
    controls.SetScriptText(m_strHeader + m_strBody + kBindingLineEnd + m_strFooter, m_strHeader.size(),
                           m_strFooter.size());
    controls.SetLineMarks(m_marks);
  }
  return true;
}

// The result depends on the direction: when saving, false means the input was refused; when
// loading, false means the focus has already been placed.
bool CLarkBindingDlg::UpdateItem(bool save) {
  ILarkComboBox& values = m_pControls->ValueCombo();
  if (save) {
    if (!ExchangeData(true)) {
      // The combo may already show another kind, so it is set back to the mode whose input was
      // refused.
      SelectKind(m_nMode);
      return false;
    }
    switch (m_nMode) {
      case kLarkModeConstant:
        m_copy.SetConstant(0, m_strConstant.c_str());
        return true;
      case kLarkModeScript:
        // A refused script returns before m_copy is touched.
        if (!CheckScript(m_strBody)) return false;
        m_copy.SetCode(m_strBody.c_str());
        m_copy.m_items = m_marks;
        return true;
      case kLarkModeEntry:
        m_copy.m_nKind = entryKind(PVUInt16(SelectedData(values)));
        return true;
      case kLarkModeNegatedVariable:
      case kLarkModeVariable: {
        const int id = SelectedData(values);
        // The prefix records the negation that ModeOf later reads through IsNegated. With no
        // variable selected the binding becomes the constant 0.0.
        if (id > 0) m_copy.SetConstant(id, m_nMode == kLarkModeNegatedVariable ? "-$" : "$");
        else m_copy.SetConstant(0, "0.0");
        return true;
      }
      default:
        return true;
    }
  }

  // When loading, the mode comes from the combo and not from m_copy, so the combo must already be
  // on the right kind.
  m_nMode = SelectedData(m_pControls->KindCombo());
  // fillCombo only appends, so the choices of the previous kind have to go first.
  values.Clear();
  switch (m_nMode) {
    case kLarkModeConstant:
      m_strConstant = m_copy.m_strText;
      break;
    case kLarkModeScript:
      m_strBody = m_copy.m_strText;
      m_marks = m_copy.m_items;
      break;
    case kLarkModeEntry:
      FillEntries(PVUInt16(m_copy.m_nKind & 0xFFFF));
      break;
    case kLarkModeNegatedVariable:
    case kLarkModeVariable:
      // In the variable modes m_nKind is the id of the variable to select.
      FillVariables(m_copy.m_nKind);
      break;
    default:
      return true;
  }
  ShowControlsOf(m_nMode);
  ExchangeData(false);
  if (m_nMode == kLarkModeConstant) {
    m_pControls->FocusConstant();
    return false;
  }
  if (m_nMode != kLarkModeScript) {
    m_pControls->FocusValueCombo();
    return false;
  }
  return true;
}

// Rebuilds m_copy for the newly picked kind and loads it into the controls. m_strConstant and
// m_strBody outlive the change: a loaded constant "1.5" is there again after a switch to a
// variable and back.
void CLarkBindingDlg::OnKindChange() {
  switch (SelectedData(m_pControls->KindCombo())) {
    case kLarkModeConstant:
      m_copy.SetConstant(0, m_strConstant.c_str());
      break;
    case kLarkModeScript:
      m_copy.SetCode(m_strBody.c_str());
      break;
    case kLarkModeEntry:
      m_copy.m_nKind = entryKind(0);
      break;
    case kLarkModeNegatedVariable:
    case kLarkModeVariable:
      m_copy.SetConstant(kLarkStrNone, SelectedData(m_pControls->KindCombo()) == kLarkModeNegatedVariable ? "-$" : "$");
      break;
    default:
      break;
  }
  UpdateItem(false);
}

bool CLarkBindingDlg::OnOK() {
  if (!UpdateItem(true)) return false;
  // The one place where the caller's binding is written; until here leaving the dialog changes
  // nothing.
  m_binding = m_copy;
  return true;
}

bool CLarkBindingDlg::CheckScript(const std::string& body) {
  // With nothing to check it the script is refused, and no report is shown.
  if (!m_pScripts || !m_pOwner) return false;
  std::string report;
  // The check gets the caller's binding, which still holds its old content, so the new text is
  // passed separately as body.
  if (m_pScripts->CheckScript(*m_pOwner, *m_pFormBinding, body, report)) return true;
  m_pControls->ShowScriptReport(report);
  return false;
}
