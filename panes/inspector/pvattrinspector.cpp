#include "panes/inspector/pvattrinspector.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvengineservices.h"
#include "engine/operations/pvattrop.h"
#include "base/encoding/pvqname.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdochistory.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvnode.h"
#include "model/doctype/pvvalidator.h"
#include "model/writer/pvtypedattrvalue.h"
#include "panes/inspector/pvaddattrdialog.h"
#include "panes/inspector/pvattrchange.h"
#include "panes/inspector/pvattrname.h"
#include "panes/inspector/pvattrpanelface.h"
#include "parser/instance/pvattrvaluecheck.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>
#include <optional>

PVAttrInspector* PVAttrInspector::current_ = nullptr;

namespace {

constexpr PVUInt16 kCaptionMessage = 3403;
constexpr PVUInt16 kInspectorId = 7;
constexpr PVUInt16 kProductTextMessage = 57344;
constexpr PVUInt16 kNewAttributeName = 30200;
constexpr PVUInt16 kNewAttributeHelp = 30201;
constexpr PVUInt16 kAlreadyExistsMessage = 63714;
constexpr PVUInt16 kRowAlreadyExistsMessage = 8833;
constexpr PVUInt8 kImplied = 3;
constexpr PVUInt16 kRequiredEmptyMessage = 63717;
constexpr PVUInt16 kContinueMessage = 3711;
constexpr unsigned kSecondButtonDefault = 0x100;
constexpr PVUInt8 kRequired = 0;
constexpr PVUInt8 kFixed = 5;
constexpr PVUInt8 kCdata = 0;
constexpr PVUInt8 kEntity = 1;
constexpr PVUInt8 kEntities = 2;
constexpr PVUInt16 kExternalDataEntity = 4;
constexpr PVUInt8 kNotation = 10;
constexpr PVUInt8 kNameTokenGroup = 15;
constexpr char16_t kBeforeEvent[] = u"On_Before_Set_Attribute_From_AI";
constexpr char16_t kAfterEvent[] = u"On_After_Set_Attribute_From_AI";

PVEngineServices* engineServices() { return dynamic_cast<PVEngineServices*>(gEngine); }

void runEvent(const char16_t* name) {
  if (PVEngineServices* engine = engineServices()) engine->RunMacro(name, 0);
}

// In source mode the source view names the element at its caret.
const PVWChar* inspectedElementName(const PVDocEditor& editor) {
  if (editor.IsSourceMode())
    return pvHasSourceViewService() ? pvSourceViewService().GetCurrentElementName() : nullptr;
  return editor.GetElementTypeName(PVAttrInspector::GetCurrentNode());
}

// The start tag at the caret of the active editor's plain-text view.
std::optional<PVSourceTag> tagAtCaret() {
  return pvHasSourceViewService() ? pvSourceViewService().GetCurrentTag() : std::nullopt;
}

// The element type a tag of the plain-text view names; none when undeclared.
PVInt16 elementTypeOf(const PVDocType* doctype, const PVSourceTag& tag) {
  const PVInt16 type = doctype ? doctype->ElementIdByName(tag.name.c_str()) : kPVNoElement;
  return doctype && doctype->IsValidElementId(type) ? type : kPVNoElement;
}

// The value the tag writes for the attribute; null when it has none.
const std::u16string* valueInTag(const PVSourceTag& tag, PVInt16 attribute) {
  for (const auto& [id, written] : tag.attributes)
    if (attribute >= 0 && id == attribute) return &written;
  return nullptr;
}

bool isXmlDocument(const PVDocEditor& editor) { return editor.GetDocument() && editor.GetDocument()->IsXml(); }

PVNode* selectionNode(const PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  return selection ? selection->GetContainer() : nullptr;
}

// The choices of ENTITY and ENTITIES attributes: the document's external
// data entities, in name order.
std::vector<std::u16string> dataEntityNames(const PVDocument& document) {
  std::vector<std::u16string> names;
  const PVEntityTable& table = document.GetEntityTable();
  for (PVUInt16 id = table.FirstId(); id != PVEntityTable::kNoId; id = table.NextId(id))
    if (table.GetKind(id) == kExternalDataEntity && table.NameOf(id)) names.emplace_back(table.NameOf(id));
  std::sort(names.begin(), names.end());
  return names;
}

PVNode* firstShown(PVNode* node) {
  while (node && !PVAttrInspector::IsShownElement(node)) node = node->GetParent();
  return node;
}

}  // namespace

PVAttrInspector::PVAttrInspector(void* owner)
    : PVDynDialog(pvLoadMessage(kCaptionMessage), owner, nullptr, nullptr, kDynDialog, kInspectorId, 0, false, false,
                  nullptr, kNoId) {
  current_ = this;
  ReadTabs(pvLoadMessage(kProductTextMessage), nullptr);
  if (PVEngineServices* engine = engineServices()) engine->AddUpdateListener(this);
}

void PVAttrInspector::ReadTabs(const std::u16string& productText, const PVRegistry* machine) {
  wendamar_ = pvIsWendamarProduct(productText);
  pvReadAttrTabs(tabs_, productText, machine);
  selectedTab_ = 0;
}

void PVAttrInspector::SelectTab(int stripIndex, int ancestor) {
  selectedTab_ = tabs_.TabOfStripIndex(stripIndex, gActiveEditor && gActiveEditor->IsSourceMode());
  SelectAncestor(ancestor);
}

PVAttrInspector::~PVAttrInspector() {
  if (PVEngineServices* engine = engineServices()) engine->RemoveUpdateListener(this);
  if (current_ == this) current_ = nullptr;
}

void PVAttrInspector::SetFace(PVAttrPanelFace* face) { face_ = face; }

void PVAttrInspector::SetSettingFlag() {
  if (current_) current_->setting_ = true;
}

void PVAttrInspector::ClearSettingFlag() {
  if (current_) current_->setting_ = false;
}

PVNode* PVAttrInspector::GetCurrentNode() { return current_ ? current_->node_ : nullptr; }

int PVAttrInspector::ElementNameCallback(ElementNameFunction function, void* userData, long value) {
  if (!gActiveEditor || !function) return 0;
  return function(userData, value, inspectedElementName(*gActiveEditor));
}

bool PVAttrInspector::IsShownElement(const PVNode* node) { return node && node->IsElement(); }

int PVAttrInspector::ComparePairs(const PVAttrPair& first, const PVAttrPair& second) {
  return first.text.compare(second.text);
}

void PVAttrInspector::SortPairs() {
  std::sort(pairs_.begin(), pairs_.end(),
            [](const PVAttrPair& a, const PVAttrPair& b) { return ComparePairs(a, b) < 0; });
}

// ---- The pane ----

PVPane* PVAttrInspector::Show(bool show) {
  if (face_) face_->ShowView(show);
  if (show) {
    shown_ = {};
    Refresh(true);
  }
  return this;
}

bool PVAttrInspector::IsVisible() const { return face_ && face_->IsViewVisible(); }

void PVAttrInspector::CommitEdit() {
  if (face_) face_->CommitActive();
}

void PVAttrInspector::Refresh(bool) {
  PVDocEditor* editor = gActiveEditor;
  if (!editor) {
    if (shown_.editor || shown_.container) Clear();
    shown_ = {};
    return;
  }
  const bool source = editor->IsSourceMode();
  if (!source && editor->GetMultiCellRanges().size() > 1) {
    Clear();
    shown_ = {};
    return;
  }
  if (busy_ || holdCount_ > 0 || !IsVisible()) return;
  PVNode* node = source ? nullptr : selectionNode(*editor);
  const PVDocHistory* history = editor->GetHistory();
  const Shown now{editor, node, editor->GetChangeCount(), history ? history->GetCurrent() : nullptr,
                  history ? history->RedoCount() : 0, source ? tagAtCaret() : std::nullopt};
  if (now == shown_) return;
  shown_ = now;
  if (source) return ShowElement(nullptr, true);
  // The selection still in the innermost element: the chosen ancestor stays.
  if (node && firstShown(node) == innermost_ && node_)
    ShowElement(node_, false);
  else
    ShowElement(node, true);
}

void PVAttrInspector::Clear() {
  if (face_) {
    face_->SetHelp(u"");
    face_->SetAncestors({}, -1);
  }
  ancestors_.clear();
  grid_.HideRowsFrom(0);
  node_ = innermost_ = nullptr;
  tag_.reset();
  if (face_) face_->RowsChanged();
}

void PVAttrInspector::ShowElement(PVNode* node, bool rebuild) {
  PVDocEditor* editor = gActiveEditor;
  if (face_) face_->SetHelp(u"");
  if (editor && editor->IsSourceMode() && holdCount_ == 0) return ShowTag(*editor);
  node_ = firstShown(node);
  tag_.reset();
  if (!editor || holdCount_ > 0) return Clear();
  if (rebuild) {
    innermost_ = firstShown(selectionNode(*editor));
    ancestors_.clear();
    ancestorIndex_ = 0;
    int index = 0;
    for (PVNode* up = innermost_; up && index < kMaxAncestors; up = firstShown(up->GetParent()), ++index) {
      if (up == node_) ancestorIndex_ = index;
      ancestors_.push_back(editor->GetNodeLabel(up));
    }
    if (node_ && std::find(ancestors_.begin(), ancestors_.end(), editor->GetNodeLabel(node_)) == ancestors_.end())
      innermost_ = node_;
    if (face_) face_->SetAncestors(ancestors_, ancestorIndex_);
  }
  ListAttributes(*editor);
  if (face_) face_->RowsChanged();
}

// The plain-text view: the tag at the caret is the one ancestor; without
// one the rows are hidden.
void PVAttrInspector::ShowTag(PVDocEditor& editor) {
  const std::optional<PVSourceTag> tag = tagAtCaret();
  if (!tag) return Clear();
  node_ = innermost_ = nullptr;
  tag_ = tag;
  ancestors_ = {tag_->name};
  ancestorIndex_ = 0;
  if (face_) face_->SetAncestors(ancestors_, ancestorIndex_);
  ListAttributes(editor);
  if (face_) face_->RowsChanged();
}

PVInt16 PVAttrInspector::InspectedType(const PVDocEditor& editor) const {
  if (node_ && node_->IsAttrElement()) return node_->GetElementId();
  return tag_ ? elementTypeOf(editor.GetDocType(), *tag_) : kPVNoElement;
}

void PVAttrInspector::ListAttributes(PVDocEditor& editor) {
  int filled = 0;
  PVDocType* doctype = editor.GetDocType();
  // A well-formed document declares its attributes as it goes: the first row
  // names a new one.
  if (node_ && node_->IsAttrElement() && doctype && editor.GetDocument() && editor.GetDocument()->IsWellFormedMode()) {
    PVAttrRow row;
    row.name = pvLoadMessage(kNewAttributeName);
    row.help = pvLoadMessage(kNewAttributeHelp);
    row.custom = true;
    row.onCommit = [this](const std::u16string& name) { AddAttributeByName(name); };
    grid_.SetRow(filled++, std::move(row));
  }
  const PVInt16 type = InspectedType(editor);
  if (doctype && type != kPVNoElement) {
    auto* element = node_ ? static_cast<PVAttrElement*>(node_) : nullptr;
    const PVInt32 count = doctype->GetAttributeCount(type);
    const PVInt16 first = doctype->FirstAttributeId(type);
    const bool readOnlyRegion = element && node_->IsInReadOnlyRegion();
    const std::vector<std::u16string> entities =
        editor.GetDocument() ? dataEntityNames(*editor.GetDocument()) : std::vector<std::u16string>{};
    for (PVInt32 i = 0; i < count; ++i) {
      const auto attr = static_cast<PVInt16>(first + i);
      if (editor.IsHiddenInAttributeInspector(type, attr)) continue;
      PVAttrRow row;
      if (element) {
        PVQName qname;
        doctype->AttributeQNameAt(qname, node_, attr);
        row.name = doctype->QNameText(qname);
      }
      if (row.name.empty() && doctype->AttributeName(attr)) row.name = doctype->AttributeName(attr);
      if (const PVWChar* help = doctype->GetAttributeHelp(attr)) row.help = help;
      const PVWChar* value = nullptr;
      if (element && element->GetValueOrDefault(attr, doctype, &value) && value) row.value = ShownValue(row.name, value);
      if (const std::u16string* written = tag_ ? valueInTag(*tag_, attr) : nullptr)
        row.value = ShownValue(row.name, *written);
      const PVUInt8 kind = doctype->GetDefaultKind(attr);
      row.required = kind == kRequired;
      row.readOnly = kind == kFixed || readOnlyRegion;
      if ((row.readOnly && wendamar_) || !tabs_.Lists(selectedTab_, row.name, row.required)) continue;
      const PVUInt8 declared = doctype->GetAttributeType(attr);
      if (declared == kEntity || declared == kEntities) row.choices = entities;
      if (declared == kNotation || declared == kNameTokenGroup)
        for (PVInt32 n = 0; n < doctype->GetValueCount(attr); ++n)
          if (const PVWChar* choice = doctype->GetValue(attr, n)) row.choices.emplace_back(choice);
      grid_.SetRow(filled++, std::move(row));
    }
  }
  grid_.HideRowsFrom(filled);
}

void PVAttrInspector::SelectAncestor(int n) {
  if (!gActiveEditor) return;
  PVNode* node = innermost_;
  for (int passed = 0; node && passed < n; ++passed) node = firstShown(node->GetParent());
  ancestorIndex_ = node ? n : ancestorIndex_;
  ShowElement(node, false);
}

// ---- Holding ----

void PVAttrInspector::Hold(bool hold) {
  holdCount_ = hold ? holdCount_ + 1 : std::max(0, holdCount_ - 1);
}

void PVAttrInspector::ResetHold(bool refresh) {
  holdCount_ = 0;
  if (!refresh) return;
  shown_ = {};
  Refresh(false);
}

void PVAttrInspector::BeginUpdate() {
  Clear();
  Hold(true);
}

void PVAttrInspector::EndUpdate() {
  Hold(false);
  shown_ = {};
  Refresh(false);
}

void PVAttrInspector::ResetUpdate() { ResetHold(true); }

// ---- Committing values ----

int PVAttrInspector::CommitRow(int index, const std::u16string& editorText) {
  if (index < 0 || index >= grid_.GetRowCount()) return PVAttrGrid::kUnchanged;
  std::optional<PVAttrChangeScope> change;
  PVAttrGrid::Hooks hooks;
  hooks.confirm = [this](const PVAttrRow& row, const std::u16string& value) { return ConfirmValue(row, value); };
  hooks.beforeEvent = [&](bool& cancelled, std::u16string& value) {
    change.emplace(PVAttrChange{gActiveEditor, node_, grid_.Row(index).name, grid_.GetValueBeforeEditing(), value});
    PVAttrChange& open = change->Get();
    open.insideBeforeEvent = true;
    runEvent(kBeforeEvent);
    open.insideBeforeEvent = false;
    cancelled = open.cancelled;
    if (open.changedByMacro) value = open.valueAfter;
  };
  hooks.afterEvent = [] { runEvent(kAfterEvent); };
  hooks.apply = [this](const std::u16string& name, const std::u16string& value) { SetAttribute(name, value); };
  hooks.beep = [] { pvBeep(); };
  hooks.finished = [&] {
    change.reset();
    busy_ = false;
    ResetHold(true);
  };
  busy_ = true;
  const int result = grid_.OnAttrChanged(index, editorText, hooks);
  busy_ = false;
  return result;
}

bool PVAttrInspector::ConfirmValue(const PVAttrRow& row, const std::u16string& value) {
  PVDocEditor* editor = gActiveEditor;
  PVDocType* doctype = editor ? editor->GetDocType() : nullptr;
  std::u16string problem;
  const PVInt16 type = editor ? InspectedType(*editor) : kPVNoElement;
  if (doctype && type != kPVNoElement) {
    const PVInt16 attr = node_ ? doctype->AttributeIdByNameAt(row.name.c_str(), node_, true)
                               : doctype->AttributeIdByName(row.name.c_str(), type, true);
    const PVUInt8 declared = attr >= 0 ? doctype->GetAttributeType(attr) : kCdata;
    if (attr >= 0 && declared != kCdata && !value.empty()) {
      const PVAttrValueCheckScope parserReady;
      if (const TokenCheckResult* failed = sgmlCheckAttrValue(value.c_str(), declared, 0, row.name.c_str()))
        problem = failed->message;
    }
  }
  if (row.required && value.empty()) problem = pvLoadMessage(kRequiredEmptyMessage);
  if (problem.empty()) return true;
  const std::u16string question = problem + u"\n\n" + pvLoadMessage(kContinueMessage) + u"?";
  const int answer = pvUserInterface().ShowMessageBox(
      question, pvLoadMessage(kCaptionMessage), pvmb::kYesNo | pvmb::kIconQuestion | kSecondButtonDefault);
  return answer == pvid::kYes;
}

std::optional<std::u16string> PVAttrInspector::HeldValue(PVDocEditor& editor, const std::u16string& name) const {
  PVDocType* doctype = editor.GetDocType();
  if (!doctype) return std::nullopt;
  if (editor.IsSourceMode()) {
    const std::optional<PVSourceTag> tag = tagAtCaret();
    const PVInt16 type = tag ? elementTypeOf(doctype, *tag) : kPVNoElement;
    if (type == kPVNoElement) return std::nullopt;
    const std::u16string* written = valueInTag(*tag, doctype->AttributeIdByName(name.c_str(), type, false));
    return written ? std::optional(*written) : std::nullopt;
  }
  const PVWChar* held = nullptr;
  if (!node_ || !node_->IsAttrElement() ||
      !static_cast<PVAttrElement*>(node_)->GetAttrValueByString(name.c_str(), doctype, &held) || !held)
    return std::nullopt;
  return std::u16string(held);
}

std::u16string PVAttrInspector::ShownValue(const std::u16string& attribute, const std::u16string& stored) const {
  for (const TypedValue& entry : typed_)
    if (entry.element == node_ && entry.attribute == attribute && entry.stored == stored) return entry.typed;
  return stored;
}

void PVAttrInspector::RememberTyped(const std::u16string& attribute, const std::u16string& stored,
                                    const std::u16string& typed) {
  std::erase_if(typed_, [&](const TypedValue& entry) { return entry.element == node_ && entry.attribute == attribute; });
  if (stored == typed) return;
  if (typed_.size() == kMostTypedValues) typed_.erase(typed_.begin());
  typed_.push_back({node_, attribute, stored, typed});
}

void PVAttrInspector::SetAttribute(const std::u16string& name, const std::u16string& value) {
  PVDocEditor* editor = gActiveEditor;
  if (!editor) return;
  PVDocType* doctype = editor->GetDocType();
  // What the element will hold, compared with what it holds.
  const std::u16string stored = pvStoredAttrValue(value, isXmlDocument(*editor));
  PVAttrSetArgs args;
  PVSourceAttrArgs record;
  PVCommand command(kSetAttributeCommand, nullptr);
  if (editor->IsSourceMode()) {
    const std::optional<PVSourceTag> tag = tagAtCaret();
    const PVInt16 type = tag ? elementTypeOf(doctype, *tag) : kPVNoElement;
    if (type == kPVNoElement) return;
    record = {tag->name, name, doctype->AttributeIdByName(name.c_str(), type, false), value};
    command.SetPointer(&record);
  } else {
    if (!node_ || !node_->IsAttrElement()) return;
    args.element = static_cast<PVElement*>(node_);
    args.names.push_back(name);
    args.values.push_back(value);
    command.SetPointer(&args);
  }
  const std::optional<std::u16string> current = HeldValue(*editor, name);
  if ((!current && value.empty()) || (current && stored == *current)) return;

  Hold(true);
  SetSettingFlag();
  bool done = false;
  try {
    done = pvDispatchCommand(*editor, command);
    if (!done) pvSetFailure(nullptr);
  } catch (Failure* failure) {
    failure->Report();
    pvSetFailure(nullptr);
  }
  ClearSettingFlag();
  if (done)
    if (const std::optional<std::u16string> now = HeldValue(*editor, name)) RememberTyped(name, *now, value);
  ResetHold(false);
}

// ---- Declaring attributes ----

void PVAttrInspector::AddAttribute() {
  if (!gActiveEditor || !node_) return;
  PVAddAttrDialog dialog(GetOwner());
  if (!dialog.Ask()) return;
  const std::u16string description = dialog.GetDescription().empty() ? u" " : dialog.GetDescription();
  DeclareAttribute(dialog.GetName(), description, kAlreadyExistsMessage);
}

void PVAttrInspector::AddAttributeByName(const std::u16string& name) {
  if (name.empty()) return;
  PVDocType* doctype = gActiveEditor ? gActiveEditor->GetDocType() : nullptr;
  const bool declared = doctype && node_ && doctype->AttributeIdByName(name.c_str(), node_->GetElementId(), true) >= 0;
  if (!declared && !pvCheckAttrName(name)) return;
  DeclareAttribute(name, u" ", kRowAlreadyExistsMessage);
}

bool PVAttrInspector::DeclareAttribute(const std::u16string& name, const std::u16string& description,
                                       PVUInt16 existsMessage) {
  PVDocEditor* editor = gActiveEditor;
  PVDocType* doctype = editor ? editor->GetDocType() : nullptr;
  if (!doctype || !node_ || !node_->IsElement()) return false;
  const PVInt16 type = node_->GetElementId();
  if (!doctype->IsValidElementId(type)) return false;
  if (doctype->AttributeIdByName(name.c_str(), type, true) >= 0) {
    std::u16string text;
    pvUserInterface().ShowMessageBox(pvFormatMessageString(text, existsMessage, name.c_str()),
                                     pvLoadMessage(kCaptionMessage), pvmb::kOk | pvmb::kIconWarning);
    return false;
  }
  if (doctype->AddAttribute(type, name.c_str(), kCdata, nullptr, 0, kImplied, nullptr, false, description.c_str()) < 0)
    return false;
  if (PVDocument* document = editor->GetDocument()) document->GetValidator().SetDocType(doctype);
  shown_ = {};
  Refresh(false);
  ShowElement(node_, false);
  if (face_) face_->FocusRowNamed(name);
  return true;
}
