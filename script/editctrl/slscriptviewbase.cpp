/*
 * Keeps three records of the same script in step: a map of the objects that can carry code, the
 * script text with their handlers, and two combo box models. Adding or removing an object changes
 * the map first and then the object combo; the procedure combo is built from an object's events
 * plus the handlers in the script text. The editor holds the shown procedures end to end, so a
 * position in it is resolved by adding up their stored lengths, and an edit has to update those
 * lengths before the next lookup.
 */
#include "script/editctrl/slscriptviewbase.h"

#include "base/core/pvformat.h"
#include "platform/com/pvdispatch.h"
#include "script/slcharclass.h"
#include "script/slformater.h"

#include <algorithm>

namespace {

constexpr int kGeneralObjectMessage = 28316;
constexpr int kDeclarationsMessage = 28317;

SRRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

}  // namespace

CSLScriptViewBase::CSLScriptViewBase() = default;

CSLScriptViewBase::~CSLScriptViewBase() {
  if (m_edit) m_edit->SetScriptOwner(nullptr);
}

// Swaps the borrowed editor, or lets go of it when given null. The old one is released first, then
// the new one gets the formatter and read-only state stored so far, so both can be set before
// there is an editor. The script text is not put into it here.
void CSLScriptViewBase::SetEditCtrl(CSRScriptEditCtrl* edit) {
  if (m_edit) m_edit->SetScriptOwner(nullptr);
  m_edit = edit;
  if (!m_edit) return;
  m_edit->SetScriptOwner(this);
  m_edit->SetFormatter(m_formatter);
  m_edit->SetReadOnly(m_bReadOnly);
}

void CSLScriptViewBase::SetReadOnly(bool readOnly) {
  m_bReadOnly = readOnly;
  if (m_edit) m_edit->SetReadOnly(readOnly);
}

void CSLScriptViewBase::SetFormatter(CSLFormater* formatter) {
  m_formatter = formatter;
  if (m_edit) m_edit->SetFormatter(formatter);
}

void CSLScriptViewBase::SetLayoutOptions(bool showCloseToggle, bool showToolbar) {
  m_bShowClose = showCloseToggle;
  m_bShowToolbar = showToolbar;
}

// Without case sensitivity, names that differ only in case share one map entry, while the entry
// keeps the spelling it was given. SameName has to follow the same rule.
std::u16string CSLScriptViewBase::Key(std::u16string_view name) const {
  return IsCaseSensitive() ? std::u16string(name) : slUpper(name);
}

bool CSLScriptViewBase::SameName(std::u16string_view a, std::u16string_view b) const {
  return IsCaseSensitive() ? a == b : slCompareNoCase(a, b) == 0;
}

void CSLScriptViewBase::ResetContent() {
  // Attached stores keep what was edited before the text goes.
  DetachCodeStores();
  DropSnapshot();
  if (m_edit) {
    m_edit->SetText(u"");
    m_edit->ClearLineFlags(0xFF);
    m_edit->ClearUndoHistory();
  }
  m_script = CSLScriptText{};
  m_objects.clear();
  m_objectCombo.Clear();
  m_procedureCombo.Clear();
  // The names return to the value a new view starts with. It is not empty, so it does not count as
  // several procedures being shown.
  m_shownObject = m_shownProcedure = u"?";
  CombosChanged();
}

bool CSLScriptViewBase::LookupObject(std::u16string_view name, SLOBJECTINFO& out) const {
  const auto it = m_objects.find(Key(name));
  if (it == m_objects.end()) return false;
  out = it->second;
  return true;
}

void CSLScriptViewBase::ListMembers(std::u16string_view expression, std::vector<SLMEMBERITEM>& items, int listKind) {
  if (!expression.empty()) return;
  if (listKind == 0) {
    for (const auto& [key, entry] : m_objects)
      if (!(entry.flags & kSLObjectCodeOnly) && entry.kind >= kSLObjectDispatch && entry.kind <= kSLObjectInterface)
        items.push_back({entry.name, kSLMemberObject | slMemberMarksOf(entry.flags)});
  } else if (listKind == 3 && m_formatter) {
    for (const std::u16string& word : m_formatter->GetFunctionNames()) items.push_back({word, kSLMemberWord});
  }
}

bool CSLScriptViewBase::ObjectHasEvents(const SLOBJECTINFO& entry) const {
  return !(entry.flags & kSLObjectNoEvents) && entry.kind == kSLObjectNameList;
}

// Stores the entry over one with the same key, then makes the object combo agree. An object is
// listed when it can have events or is marked codeOnly. With the ObjectHasEvents above, a name
// list is listed, while a dispatch object without flags stays in the map only; if it replaces a
// name list of the same name, the combo item goes.
void CSLScriptViewBase::AddOrUpdateObject(const SLOBJECTINFO& entry) {
  m_objects[Key(entry.name)] = entry;
  const bool belongs = (!(entry.flags & kSLObjectCodeOnly) && ObjectHasEvents(entry)) || entry.codeOnly;
  const int index = m_objectCombo.Find(entry.name, IsCaseSensitive());
  if (belongs && index >= 0) {
    m_objectCombo.Item(index).flags = entry.flags;
  } else if (belongs) {
    m_objectCombo.Add({entry.name, entry.flags}, !m_edit || m_edit->SortByKind());
  } else if (index >= 0) {
    m_objectCombo.Remove(index);
  }
  CombosChanged();
}

bool CSLScriptViewBase::AddObject(std::u16string_view name, int kind, std::vector<std::u16string> procedures,
                                  void* extra, int flags) {
  SLOBJECTINFO entry;
  entry.name = name;
  entry.kind = kind;
  entry.procedures = std::move(procedures);
  entry.extra = extra;
  entry.flags = flags;
  AddOrUpdateObject(entry);
  return true;
}

bool CSLScriptViewBase::AddComObject(std::u16string_view name, int kind, IUnknown* object, void* extra, int flags) {
  SLOBJECTINFO entry;
  entry.name = name;
  entry.kind = kind;
  entry.object = PVComPtr<IUnknown>::Share(object);
  entry.extra = extra;
  entry.flags = flags;
  AddOrUpdateObject(entry);
  return true;
}

bool CSLScriptViewBase::AddDispatchObject(std::u16string_view name, IDispatch* object, int flags) {
  return AddComObject(name, kSLObjectDispatch, object, nullptr, flags);
}

bool CSLScriptViewBase::AddNameListObject(const std::u16string* name, std::vector<std::u16string> procedures) {
  const std::u16string objectName = name ? *name : pvLoadMessage(kGeneralObjectMessage);
  return AddObject(objectName, kSLObjectNameList, std::move(procedures), nullptr, 0);
}

bool CSLScriptViewBase::AddGeneralObject(const std::u16string* name, const std::u16string* procedure) {
  const std::u16string procedureName = procedure ? *procedure : pvLoadMessage(kDeclarationsMessage);
  return AddNameListObject(name, {procedureName});
}

void CSLScriptViewBase::RemoveObject(std::u16string_view name) {
  if (m_objects.erase(Key(name)) == 0) return;
  m_objectCombo.Remove(m_objectCombo.Find(name, IsCaseSensitive()));
  CombosChanged();
}

// First half of a refresh: mark, add the live objects again, then call RemoveStaleObjects. Adding
// replaces the whole entry with one whose codeOnly is false, so what is still marked afterwards
// was not added again.
void CSLScriptViewBase::MarkObjectsStale() {
  for (auto& [key, entry] : m_objects) entry.codeOnly = true;
  for (SLOBJECTCODEINFO& object : m_script.Objects()) object.codeOnly = false;
}

void CSLScriptViewBase::RemoveStaleObjects() {
  // Copied out first, since the calls below insert into and erase from the map being walked.
  std::vector<SLOBJECTINFO> stale;
  for (const auto& [key, entry] : m_objects)
    if (entry.codeOnly) stale.push_back(entry);
  for (SLOBJECTINFO& entry : stale) {
    if (SLOBJECTCODEINFO* code = FindCodeObject(entry.name)) {
      // Code without a live object must stay reachable, so the entry is kept but loses its
      // procedures and object reference. Its codeOnly is still true, which keeps it in the combo
      // although it has no events.
      code->codeOnly = true;
      entry.flags = kSLObjectCodeOnly;
      entry.kind = kSLObjectNone;
      entry.procedures.clear();
      entry.object.Reset();
      AddOrUpdateObject(entry);
    } else {
      RemoveObject(entry.name);
    }
  }
}

SLOBJECTCODEINFO* CSLScriptViewBase::FindCodeObject(std::u16string_view name) {
  for (SLOBJECTCODEINFO& object : m_script.Objects())
    if (SameName(object.objectName, name)) return &object;
  return nullptr;
}

const SLOBJECTCODEINFO* CSLScriptViewBase::FindCodeObject(std::u16string_view name) const {
  return const_cast<CSLScriptViewBase*>(this)->FindCodeObject(name);
}

const SLEVENTCODEINFO* CSLScriptViewBase::FindStoredProcedure(std::u16string_view object,
                                                              std::u16string_view procedure) const {
  SLEVENTCODEINFO* found = nullptr;
  // A lookup that creates nothing leaves the text as it is.
  const_cast<CSLScriptText&>(m_script).Find(false, IsCaseSensitive(), object, procedure, nullptr, &found);
  return found;
}

// Makes code reachable whose object has no map entry. The flag keeps the new entry out of the
// member lists, and codeOnly gets it into the combo. Existing entries are skipped, so a live
// object is not overwritten.
void CSLScriptViewBase::AddCodeOnlyEntries() {
  for (SLOBJECTCODEINFO& object : m_script.Objects()) {
    if (m_objects.contains(Key(object.objectName))) continue;
    object.codeOnly = true;
    SLOBJECTINFO entry;
    entry.name = object.objectName;
    entry.flags = kSLObjectCodeOnly;
    entry.codeOnly = true;
    AddOrUpdateObject(entry);
  }
}

void CSLScriptViewBase::ListObjectEvents(const SLOBJECTINFO& entry, std::vector<std::u16string>& names) {
  if (entry.kind == kSLObjectNameList) names.insert(names.end(), entry.procedures.begin(), entry.procedures.end());
}

// Lists the object's events first, then the handlers that match none of them. It also sets
// notAnEvent on the stored procedures, which ComboItemLook reads later. With events Click and Load
// and code for Click and Helper, the names are Click, Load, Helper, and just Helper is marked.
void CSLScriptViewBase::ListProcedures(const std::u16string& object, std::vector<std::u16string>& names) {
  SLOBJECTINFO entry;
  if (LookupObject(object, entry)) ListObjectEvents(entry, names);
  // A count and not an iterator, because push_back below may move the vector's storage.
  const auto events = static_cast<std::ptrdiff_t>(names.size());
  SLOBJECTCODEINFO* code = FindCodeObject(object);
  if (!code) return;
  for (SLEVENTCODEINFO& procedure : code->procedures) {
    const auto same = [&](const std::u16string& name) { return SameName(name, procedure.eventName); };
    procedure.notAnEvent = std::none_of(names.begin(), names.begin() + events, same);
    if (procedure.notAnEvent && std::none_of(names.begin() + events, names.end(), same))
      names.push_back(procedure.eventName);
  }
}

void CSLScriptViewBase::FillProcedureCombo(const std::u16string& object) {
  m_procedureCombo.Clear();
  std::vector<std::u16string> names;
  ListProcedures(object, names);
  for (const std::u16string& name : names) m_procedureCombo.Add({name, 0}, !m_edit || m_edit->SortByKind());
  CombosChanged();
}

std::u16string CSLScriptViewBase::MakeProcedureHeader(const SLOBJECTINFO& entry, const std::u16string& procedure) {
  if (entry.kind != kSLObjectNameList) return u"???";
  const std::u16string prefix = m_formatter ? m_formatter->GetLineComment() : std::u16string();
  std::u16string text;
  return pvFormatMessageString(text, kHeaderMessage, prefix.c_str(), procedure.c_str());
}

// Name lists end in a comment line made from a message; for other kinds the formatter writes the
// end statement. Without a formatter the comment has no prefix and the end statement is empty.
std::u16string CSLScriptViewBase::MakeProcedureFooter(const SLOBJECTINFO& entry, const std::u16string& procedure) {
  if (entry.kind == kSLObjectNameList) {
    const std::u16string prefix = m_formatter ? m_formatter->GetLineComment() : std::u16string();
    std::u16string text;
    return pvFormatMessageString(text, kEndLineMessage, prefix.c_str(), procedure.c_str());
  }
  return m_formatter ? m_formatter->FormatEndStatement(procedure, u"", kSLVarVoid) : std::u16string();
}

std::u16string CSLScriptViewBase::GetProcedureHeader(const std::u16string& object, const std::u16string& procedure) {
  SLOBJECTINFO entry;
  return LookupObject(object, entry) ? MakeProcedureHeader(entry, procedure) : u"???";
}

std::u16string CSLScriptViewBase::GetProcedureFooter(const std::u16string& object, const std::u16string& procedure) {
  SLOBJECTINFO entry;
  return LookupObject(object, entry) ? MakeProcedureFooter(entry, procedure) : u"???";
}

SLComboItemLook CSLScriptViewBase::ComboItemLook(int comboId, int index) const {
  SLComboItemLook look;
  const CSLComboModel& combo = comboId == kObjectCombo ? m_objectCombo : m_procedureCombo;
  if (index < 0 || index >= combo.Count()) return look;
  const SLCOMBOITEM& item = combo.Item(index);
  const int marks = item.flags & (kSLObjectMark1 | kSLObjectMark2);
  // Mark 1 alone gives 0, mark 2 alone 1, both (0x06) 2, and neither -1.
  look.markColour = marks == kSLObjectMark1 ? 0 : marks == kSLObjectMark2 ? 1 : marks != 0 ? 2 : -1;
  if (comboId == kObjectCombo) {
    const SLOBJECTCODEINFO* code = FindCodeObject(item.name);
    look.italic = code && code->codeOnly;
    look.bold = code && !look.italic;
    return look;
  }
  // The procedure combo belongs to the selected object, so the item is looked up among that
  // object's handlers. An event without code matches none and stays plain.
  if (const SLOBJECTCODEINFO* code = FindCodeObject(m_objectCombo.SelectedName())) {
    for (const SLEVENTCODEINFO& procedure : code->procedures) {
      if (!SameName(procedure.eventName, item.name)) continue;
      look.italic = procedure.notAnEvent;
      look.bold = !look.italic;
    }
  }
  return look;
}

bool CSLScriptViewBase::CheckCurrentProcedure() {
  return CheckProcedure(m_objectCombo.SelectedName(), m_procedureCombo.SelectedName());
}

// A failed check stops the close. The result is false either way, so OnCommand leaves
// m_bCloseState alone and the window layer is asked to close instead. As the state starts true,
// the first press already asks for that.
bool CSLScriptViewBase::OnCloseToggle(bool newState) {
  if (!CheckCurrentProcedure()) return false;
  if (!newState) RequestClose();
  return false;
}

bool CSLScriptViewBase::OnCommand(int id) {
  switch (id) {
    case kCloseToggle:
      if (OnCloseToggle(!m_bCloseState)) m_bCloseState = !m_bCloseState;
      ButtonsChanged();
      return true;
    case kProcedureDisplay: SetDisplayMode(kProcedureMode); return true;
    case kObjectDisplay: SetDisplayMode(kObjectMode); return true;
    case kModuleDisplay: SetDisplayMode(kModuleMode); return true;
    case kRevertCommand: RestoreSnapshot(); return true;
    case kCheckCommand: CheckCurrentProcedure(); return true;
    case kNewWindowCommand: return true;
    default: return false;
  }
}

bool CSLScriptViewBase::IsCommandEnabled(int id) const {
  switch (id) {
    case kRevertCommand: return HasSnapshot();
    case kNewWindowCommand: return false;
    default: return true;
  }
}

void CSLScriptViewBase::OnActivate(bool active) {
  if (active == m_bActive) return;
  m_bActive = active;
  Notify(active ? kActivated : kDeactivated);
}

SLScriptViewLayout CSLScriptViewBase::ComputeLayout(int clientWidth, int clientHeight) const {
  SLScriptViewLayout layout;
  layout.closeShown = m_bShowClose && m_bShowToolbar;
  layout.toolbarShown = m_bShowToolbar;
  // Without the close toggle the row moves left into its place: the first mode button goes from 33
  // to 33 - 22 = 11.
  const int shift = m_bShowClose ? 0 : kCloseShift;
  layout.closeToggle = Rect(11, 11, 31, 31);
  layout.modeButtons[kProcedureMode] = Rect(33 - shift, 11, 53 - shift, 31);
  layout.modeButtons[kObjectMode] = Rect(53 - shift, 11, 73 - shift, 31);
  layout.modeButtons[kModuleMode] = Rect(73 - shift, 11, 93 - shift, 31);
  layout.objectCombo = Rect(101 - shift, 11, 169 - shift, 181);
  layout.procedureCombo = Rect(176 - shift, 11, 247 - shift, 181);
  const int width = std::max(clientWidth, kMinWidth);
  const int height = std::max(clientHeight, kMinHeight);
  const int gap = layout.objectCombo.top;
  const int left = layout.objectCombo.left;
  // The combos share the width between the mode buttons and the right margin, with one gap between
  // them. At width 257 with the toggle, (257 - 22 - 101) / 2 = 67, so they span 101 to 168 and 179
  // to 246, where the editor ends too. An odd remainder leaves one pixel unused.
  const int comboWidth = (width - 2 * gap - left) / 2;
  layout.objectCombo.right = left + comboWidth;
  layout.procedureCombo.left = layout.objectCombo.right + gap;
  layout.procedureCombo.right = layout.procedureCombo.left + comboWidth;
  layout.edit = Rect(11, m_bShowToolbar ? 39 : 11, width - gap, height - gap);
  return layout;
}

void CSLScriptViewBase::OnEditCaretLineChanged(int, int) { SyncCombosToCaret(); }

// Works only while the editor holds exactly the shown texts in script order. A position on a
// border belongs to the later procedure: with lengths 40 and 30, position 39 is in the first, 40
// in the second and 70 in none. A range over several gives the first one it touches. On null the
// output arguments keep their old values.
SLEVENTCODEINFO* CSLScriptViewBase::ShownProcedureAt(int start, int end, SLOBJECTCODEINFO*& object,
                                                     int& procedureStart) {
  int offset = 0;
  for (SLOBJECTCODEINFO& each : m_script.Objects()) {
    if (!each.shown) continue;
    for (SLEVENTCODEINFO& procedure : each.procedures) {
      if (!procedure.shown) continue;
      const int span = procedure.TextLength();
      if (end >= offset && start < offset + span) {
        object = &each;
        procedureStart = offset;
        return &procedure;
      }
      offset += span;
    }
  }
  return nullptr;
}

// A minimum of -1 means no limit, and {0, 0} leaves nothing to edit. Otherwise the declaration and
// end lines stay fixed and the body is open: start 100, declaration 20 and body 15 give {120,
// 135}.
CHARRANGE CSLScriptViewBase::EditableRange(int start, int end) {
  const bool anyShown = std::any_of(m_script.Objects().begin(), m_script.Objects().end(),
                                    [](const SLOBJECTCODEINFO& object) { return object.shown; });
  if (!anyShown) return {-1, 0};
  SLOBJECTCODEINFO* object = nullptr;
  int procedureStart = 0;
  const SLEVENTCODEINFO* procedure = ShownProcedureAt(start, end, object, procedureStart);
  if (!procedure || procedure->isProtected) return {0, 0};
  const int bodyStart = procedureStart + procedure->declarationLength;
  return {bodyStart, bodyStart + procedure->bodyLength};
}

// Procedure and object lengths change by the same amount, and position lookups depend on them.
// Text outside the shown procedures is not tracked.
void CSLScriptViewBase::OnEditTextChanged(bool removed, int start, int end) {
  SLOBJECTCODEINFO* object = nullptr;
  int procedureStart = 0;
  SLEVENTCODEINFO* procedure = ShownProcedureAt(start, end, object, procedureStart);
  if (!procedure) return;
  const int length = end - start;
  // The cap keeps the length from going negative: a body of 10 that loses 12 characters ends at 0.
  const int change = removed ? -std::min(length, procedure->bodyLength) : length;
  procedure->bodyLength += change;
  object->bodyLength += change;
  procedure->modified = object->modified = true;
}
