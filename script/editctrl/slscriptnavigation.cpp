#include "script/editctrl/slscriptviewbase.h"

#include "script/editctrl/srflagscope.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

bool IsBlankBody(std::u16string_view body) {
  return body.find_first_not_of(u" \t\r\n") == std::u16string_view::npos;
}

// Redrawing of the editor is suspended for the scope.
class RedrawSuspended {
public:
  explicit RedrawSuspended(CSRScriptEditCtrl* edit) : m_edit(edit) {
    if (m_edit) m_edit->SuspendRedraw();
  }
  ~RedrawSuspended() {
    if (m_edit) m_edit->ResumeRedraw();
  }
  RedrawSuspended(const RedrawSuspended&) = delete;
  RedrawSuspended& operator=(const RedrawSuspended&) = delete;

private:
  CSRScriptEditCtrl* m_edit;
};

}  // namespace

void CSLScriptViewBase::SetEditorText(const std::u16string& text) {
  if (!m_edit) return;
  m_edit->SetText(text);
  m_edit->ForgetLineFlags();
}

void CSLScriptViewBase::ClearShownMarks() {
  for (SLOBJECTCODEINFO& object : m_script.Objects()) {
    object.shown = false;
    for (SLEVENTCODEINFO& procedure : object.procedures) procedure.shown = false;
  }
}

SLEVENTCODEINFO* CSLScriptViewBase::FindOrCreateProcedure(const std::u16string& object,
                                                          const std::u16string& procedure, SLOBJECTCODEINFO*& code,
                                                          int& objectOffset, int& procedureOffset, bool& existed) {
  SLEVENTCODEINFO* found = nullptr;
  existed = m_script.Find(!m_bReadOnly, IsCaseSensitive(), object, procedure, &code, &found, &objectOffset,
                          &procedureOffset);
  if (existed || !found) return found;
  const std::u16string header = GetProcedureHeader(object, procedure);
  const std::u16string footer = GetProcedureFooter(object, procedure);
  found->declaration = header.empty() ? header : header + std::u16string(kLineBreak);
  found->body = GetProcedureBody() + std::u16string(kLineBreak);
  found->endLine = (footer.empty() ? footer : footer + std::u16string(kLineBreak)) + std::u16string(kLineBreak);
  CSLScriptText::UpdateLengths(*found);
  code->bodyLength += found->bodyLength;
  code->frameLength += found->declarationLength + found->endLineLength;
  return found;
}

bool CSLScriptViewBase::ShowProcedureText(const std::u16string& object, const std::u16string& procedure, bool tidy) {
  if (tidy) RemoveEmptyProcedures();
  SLOBJECTCODEINFO* code = nullptr;
  int objectOffset = 0;
  int procedureOffset = 0;
  bool existed = false;
  SLEVENTCODEINFO* found = FindOrCreateProcedure(object, procedure, code, objectOffset, procedureOffset, existed);
  if (!found) return false;
  const int head = found->declarationLength + std::min(found->bodyLength, 1);
  int target = 0;
  switch (m_nMode) {
    case kProcedureMode:
      ClearShownMarks();
      code->shown = found->shown = true;
      SetEditorText(CSLScriptText::GetEventText(*found));
      m_shownObject = code->objectName;
      m_shownProcedure = found->eventName;
      target = head;
      break;
    case kObjectMode:
      if (!SameName(m_shownObject, code->objectName)) {
        ClearShownMarks();
        code->shown = true;
        for (SLEVENTCODEINFO& each : code->procedures) each.shown = true;
        SetEditorText(CSLScriptText::GetObjectText(*code));
      } else if (!existed || !found->shown) {
        if (m_edit) m_edit->InsertTextBulk(CSLScriptText::GetEventText(*found), procedureOffset);
        found->shown = true;
      }
      m_shownObject = code->objectName;
      m_shownProcedure.clear();
      target = procedureOffset + head;
      break;
    default:
      if (!m_shownObject.empty()) {
        for (SLOBJECTCODEINFO& each : m_script.Objects()) {
          each.shown = true;
          for (SLEVENTCODEINFO& eachProcedure : each.procedures) eachProcedure.shown = true;
        }
        SetEditorText(m_script.GetText());
      } else if (!existed || !found->shown) {
        if (m_edit) m_edit->InsertTextBulk(CSLScriptText::GetEventText(*found), objectOffset + procedureOffset);
        code->shown = found->shown = true;
      }
      m_shownObject.clear();
      m_shownProcedure.clear();
      target = objectOffset + procedureOffset + head;
      break;
  }
  if (m_edit) m_edit->SetCaret(0, target);
  return true;
}

void CSLScriptViewBase::SelectAfterNavigation(const std::u16string& object, const std::u16string& procedure) {
  const int index = m_objectCombo.Find(object, IsCaseSensitive());
  m_objectCombo.Select(index);
  if (index >= 0) {
    FillProcedureCombo(object);
    m_procedureCombo.Select(m_procedureCombo.Find(procedure, IsCaseSensitive()));
  }
  CombosChanged();
}

bool CSLScriptViewBase::ShowProcedure(const std::u16string* objectName, const std::u16string* procedureName,
                                      bool exact) {
  SaveEdits();
  std::optional<std::u16string> object;
  std::optional<std::u16string> procedure;
  if (objectName && !objectName->empty()) object = *objectName;
  if (procedureName && !procedureName->empty()) procedure = *procedureName;
  std::vector<SLOBJECTCODEINFO>& objects = m_script.Objects();
  if (objects.empty() && m_bReadOnly) return false;
  if (object && m_objectCombo.Find(*object, IsCaseSensitive()) < 0) object.reset();

  const SLOBJECTCODEINFO* code = nullptr;
  if (object) {
    code = FindCodeObject(*object);
    if (!code && m_bReadOnly) {
      if (exact) return false;
      code = &objects.front();
      object = code->objectName;
      procedure.reset();
    }
  } else {
    if (exact) return false;
    if (!objects.empty()) {
      code = &objects.front();
      object = code->objectName;
    } else if (!m_objectCombo.Empty()) {
      object = m_objectCombo.Item(0).name;
    } else {
      return false;
    }
    procedure.reset();
    if (m_bReadOnly && !code) return false;
  }
  if (!procedure && !m_defaultEvent.empty()) procedure = m_defaultEvent;

  std::vector<std::u16string> candidates;
  ListProcedures(*object, candidates);
  if (candidates.empty()) return false;
  const bool listed = procedure && std::find(candidates.begin(), candidates.end(), *procedure) != candidates.end();
  const auto codeHolds = [&](const std::u16string& name) {
    return code && std::any_of(code->procedures.begin(), code->procedures.end(),
                               [&](const SLEVENTCODEINFO& each) { return SameName(each.eventName, name); });
  };
  const auto firstOfCode = [&]() -> std::optional<std::u16string> {
    if (code && !code->procedures.empty()) return code->procedures.front().eventName;
    return std::nullopt;
  };
  if (listed && m_bReadOnly && !codeHolds(*procedure)) {
    if (exact) return false;
    procedure = firstOfCode();
  } else if (!listed) {
    if (exact) return false;
    procedure = code ? firstOfCode() : std::optional<std::u16string>(candidates.front());
  }
  if (!procedure) return false;

  bool shown = false;
  {
    const RedrawSuspended quiet(m_edit);
    const std::u16string objectText = *object;
    const std::u16string procedureText = *procedure;
    shown = ShowProcedureText(objectText, procedureText, true);
    if (shown) SelectAfterNavigation(objectText, procedureText);
  }
  TakeSnapshot();
  return shown;
}

void CSLScriptViewBase::SetDisplayMode(int mode) {
  for (int each = 0; each < 3; ++each) m_modeChecked[each] = each == mode;
  ButtonsChanged();
  if (mode == m_nMode) return;
  const RedrawSuspended quiet(m_edit);
  SaveEdits();
  m_nMode = mode;
  if (m_objectCombo.Selection() >= 0 && m_procedureCombo.Selection() >= 0) {
    m_shownObject = m_shownProcedure = u"??";
    const SRFlagScope writable(m_bReadOnly, false);
    ShowProcedureText(m_objectCombo.SelectedName(), m_procedureCombo.SelectedName(), false);
  } else {
    m_shownObject.clear();
    m_shownProcedure.clear();
    SetEditorText(u"");
  }
}

void CSLScriptViewBase::GoToPosition(int line, int column) {
  if (m_nMode != kModuleMode) SetDisplayMode(kModuleMode);
  if (m_edit) m_edit->SetCaret(line, column);
}

void CSLScriptViewBase::SaveEdits() {
  if (!m_edit) return;
  const std::u16string_view text = m_edit->TextBlock().Text();
  int offset = 0;
  for (SLOBJECTCODEINFO& object : m_script.Objects()) {
    if (!object.shown) continue;
    for (SLEVENTCODEINFO& procedure : object.procedures) {
      if (!procedure.shown) continue;
      if (object.modified && procedure.modified) {
        const std::size_t from = std::min(text.size(), static_cast<std::size_t>(offset + procedure.declarationLength));
        procedure.body = std::u16string(text.substr(from, static_cast<std::size_t>(procedure.bodyLength)));
        procedure.bodyLength = static_cast<PVInt32>(procedure.body.size());
        procedure.modified = false;
      }
      offset += procedure.TextLength();
    }
    object.modified = false;
  }
}

void CSLScriptViewBase::RemoveEmptyProcedures() {
  if (m_shownObject == u"?") return;
  std::vector<SLOBJECTCODEINFO>& objects = m_script.Objects();
  int offset = 0;
  for (std::size_t o = 0; o < objects.size();) {
    SLOBJECTCODEINFO& object = objects[o];
    for (std::size_t p = 0; p < object.procedures.size();) {
      SLEVENTCODEINFO& procedure = object.procedures[p];
      const int length = procedure.TextLength();
      const bool shown = object.shown && procedure.shown;
      if (procedure.modified || !IsBlankBody(procedure.body)) {
        if (shown) offset += length;
        ++p;
        continue;
      }
      if (shown && m_edit) m_edit->DeleteRangeBulk(offset, offset + length);
      object.bodyLength -= procedure.bodyLength;
      object.frameLength -= procedure.declarationLength + procedure.endLineLength;
      object.procedures.erase(object.procedures.begin() + static_cast<std::ptrdiff_t>(p));
    }
    if (!object.procedures.empty()) {
      ++o;
      continue;
    }
    const std::u16string name = object.objectName;
    const bool codeOnly = object.codeOnly;
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(o));
    if (codeOnly) RemoveObject(name);
  }
}

void CSLScriptViewBase::SyncCombosToCaret() {
  if (!m_edit) return;
  const int pos = m_edit->LineIndex(m_edit->LineFromChar(m_edit->TextBlock().Active()));
  if (m_nMode == kProcedureMode) {
    if (m_procedureCombo.SelectedName() != m_shownProcedure) {
      m_procedureCombo.Select(m_procedureCombo.Find(m_shownProcedure, IsCaseSensitive()));
      CombosChanged();
    }
    return;
  }
  int offset = 0;
  for (const SLOBJECTCODEINFO& object : m_script.Objects()) {
    if (!object.shown || (m_nMode == kObjectMode && !SameName(object.objectName, m_shownObject))) continue;
    const int span = object.TextLength();
    if (pos < offset || pos >= offset + span) {
      offset += span;
      continue;
    }
    if (!SameName(m_objectCombo.SelectedName(), object.objectName)) {
      m_objectCombo.Select(m_objectCombo.Find(object.objectName, IsCaseSensitive()));
      FillProcedureCombo(object.objectName);
    }
    for (const SLEVENTCODEINFO& procedure : object.procedures) {
      offset += procedure.TextLength();
      if (offset <= pos) continue;
      if (!SameName(m_procedureCombo.SelectedName(), procedure.eventName))
        m_procedureCombo.Select(m_procedureCombo.Find(procedure.eventName, IsCaseSensitive()));
      break;
    }
    CombosChanged();
    return;
  }
}

void CSLScriptViewBase::OnComboFocus(int comboId) {
  if (comboId == kObjectCombo) m_rememberedObject = m_objectCombo.SelectedName();
  if (comboId == kProcedureCombo) m_rememberedProcedure = m_procedureCombo.SelectedName();
}

void CSLScriptViewBase::OnComboChosen(int comboId, int index) {
  // The procedure being left is checked first; an error keeps it shown.
  const std::u16string leftObject = comboId == kObjectCombo ? m_rememberedObject : m_objectCombo.SelectedName();
  const std::u16string leftProcedure =
      comboId == kProcedureCombo ? m_rememberedProcedure : m_procedureCombo.SelectedName();
  if (!leftObject.empty() && !leftProcedure.empty() && !CheckProcedure(leftObject, leftProcedure)) return;
  if (comboId == kObjectCombo) {
    m_objectCombo.Select(index);
    const std::u16string object = m_objectCombo.SelectedName();
    if (object.empty()) return;
    if (!SameName(object, m_rememberedObject)) ShowProcedure(&object, nullptr, false);
    m_rememberedObject.clear();
  } else {
    m_procedureCombo.Select(index);
    const std::u16string object = m_objectCombo.SelectedName();
    const std::u16string procedure = m_procedureCombo.SelectedName();
    if (object.empty() || procedure.empty()) return;
    if (procedure != m_rememberedProcedure) ShowProcedure(&object, &procedure, true);
    m_rememberedProcedure.clear();
  }
  FocusEditor();
}

void CSLScriptViewBase::SetScriptText(const CSLScriptText& text) {
  if (m_edit) SetEditorText(u"");
  m_script = text;
  AddCodeOnlyEntries();
  m_shownObject = m_shownProcedure = u"?";
  ShowProcedure(nullptr, nullptr, false);
}

void CSLScriptViewBase::GetScriptText(CSLScriptText& out) {
  SaveEdits();
  out = m_script;
}

void CSLScriptViewBase::Serialize(CSLArchiveWriter& archive) {
  SaveEdits();
  m_script.Serialize(archive);
}

void CSLScriptViewBase::Serialize(CSLArchiveReader& archive) {
  m_script.Serialize(archive);
  AddCodeOnlyEntries();
}

void CSLScriptViewBase::TakeSnapshot() {
  SaveEdits();
  m_snapshot = m_script;
}

void CSLScriptViewBase::DropSnapshot() { m_snapshot.reset(); }

void CSLScriptViewBase::RestoreSnapshot() {
  if (!m_snapshot) return;
  const CSLScriptText snapshot = *m_snapshot;
  SetScriptText(snapshot);
}

void CSLScriptViewBase::AddTypedProcedure(const std::u16string& object, const std::u16string& procedure,
                                          const std::u16string& declaration, const std::u16string& endLine) {
  SaveEdits();
  RemoveEmptyProcedures();
  SLOBJECTCODEINFO* code = nullptr;
  SLEVENTCODEINFO* found = nullptr;
  if (!m_script.Find(true, IsCaseSensitive(), object, procedure, &code, &found) && found) {
    found->declaration = declaration;
    found->body = u"\t" + std::u16string(kLineBreak);
    found->endLine = endLine + std::u16string(kLineBreak) + std::u16string(kLineBreak);
    CSLScriptText::UpdateLengths(*found);
    code->bodyLength += found->bodyLength;
    code->frameLength += found->declarationLength + found->endLineLength;
  }
  if (!code) return;
  if (m_objects.find(Key(object)) == m_objects.end()) {
    SLOBJECTINFO entry;
    entry.name = object;
    entry.flags = kSLObjectCodeOnly;
    entry.codeOnly = true;
    AddOrUpdateObject(entry);
    code->codeOnly = true;
  }
  ShowProcedureText(object, procedure, false);
  FillProcedureCombo(object);
  SyncCombosToCaret();
}

SLEVENTCODEINFO* CSLScriptViewBase::FindShownProcedure(std::u16string_view object, std::u16string_view procedure,
                                                       int& start) {
  start = 0;
  for (SLOBJECTCODEINFO& each : m_script.Objects()) {
    if (!each.shown) continue;
    for (SLEVENTCODEINFO& candidate : each.procedures) {
      if (!candidate.shown) continue;
      if (each.objectName == object && candidate.eventName == procedure) return &candidate;
      start += candidate.TextLength();
    }
  }
  return nullptr;
}

int CSLScriptViewBase::ModuleOffsetOf(const SLEVENTCODEINFO& procedure) const {
  int offset = 0;
  for (const SLOBJECTCODEINFO& object : m_script.Objects()) {
    for (const SLEVENTCODEINFO& each : object.procedures) {
      if (&each == &procedure) return offset;
      offset += each.TextLength();
    }
  }
  return offset;
}

std::u16string CSLScriptViewBase::EditedProcedureText(const std::u16string& object, const std::u16string& procedure) {
  const SLOBJECTCODEINFO* code = FindCodeObject(object);
  if (!code) return {};
  for (const SLEVENTCODEINFO& each : code->procedures) {
    if (!SameName(each.eventName, procedure)) continue;
    int start = 0;
    if (each.shown && each.modified && m_edit && FindShownProcedure(code->objectName, each.eventName, start))
      return m_edit->TextRange(start, start + each.TextLength());
    return CSLScriptText::GetEventText(each);
  }
  return {};
}

void CSLScriptViewBase::PlaceCaretInProcedure(const std::u16string& object, const std::u16string& procedure, int line,
                                              int column) {
  // Read-only while it is shown: showing must not make the procedure anew.
  const bool wasReadOnly = m_bReadOnly;
  SetReadOnly(true);
  int start = 0;
  if (ShowProcedure(&object, &procedure, true) && m_edit && FindShownProcedure(object, procedure, start)) {
    const int pos = m_edit->LineIndex(m_edit->LineFromChar(start) + line) + column;
    m_edit->SetSel(pos, pos);
    FocusEditor();
  }
  SetReadOnly(wasReadOnly);
}
