#include "forms/framework/larkpropitems.h"

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "forms/framework/util/larkpaths.h"
#include "forms/framework/variables/larkvaluetext.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>

namespace {

// The whole text as a number; false, and out unchanged, when it is not one.
template <class T>
bool parseWhole(std::string_view text, T& out) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

std::string entriesText(std::size_t count) {
  std::string format = LarkString(kLarkStrEntries);
  const std::size_t insert = format.find("%d");
  return insert == std::string::npos ? format : format.replace(insert, 2, std::to_string(count));
}

}  // namespace

bool CLarkChoiceArray::AddFromResource(PVUInt32 textId, PVInt32 value) {
  std::string text;
  if (!LarkLoadString(textId, text)) return false;
  Add(std::move(text), value);
  return true;
}

std::string CPropOb::GetLabel() const {
  if (m_nPropId == PVUInt32(-1) || m_nPropId == PVUInt32(-2)) return {};
  if (!m_strLabel.empty()) return m_strLabel;
  return m_nPropId == 0 ? std::string() : LarkString(m_nPropId);
}

std::string CPropOb::GetTitle() const { return m_nTitleId < 0 ? std::string() : LarkString(PVUInt32(m_nTitleId)); }

void CPropObArray::ApplyAll() {
  for (const auto& item : *this) item->Apply();
}

void CPropObArray::ApplyChangedFrom(const CPropObArray& source, const std::vector<PVInt32>& changed) {
  const std::size_t count = std::min({size(), source.size(), changed.size()});
  for (std::size_t index = 0; index < count; ++index)
    if (changed[index] != 0) (*this)[index]->ApplyFrom(*source[index]);
}

void CPropObArray::RevertAll() {
  for (const auto& item : *this) item->Revert();
}

bool CPropObArray::RefreshAll() {
  bool changed = false;
  for (const auto& item : *this) changed = item->Refresh() || changed;
  return changed;
}

void CPropListArray::ApplyMulti(const std::vector<PVInt32>& changed) {
  if (empty()) return;
  const CPropObArray& first = *front();
  front()->ApplyAll();
  for (std::size_t list = 1; list < size(); ++list) (*this)[list]->ApplyChangedFrom(first, changed);
}

void CPropListArray::RevertAll() {
  for (const auto& list : *this) list->RevertAll();
}

bool CPropListArray::RefreshAll() {
  bool changed = false;
  for (const auto& list : *this) changed = list->RefreshAll() || changed;
  return changed;
}

int LarkListAppend(CPropList& list, std::unique_ptr<CPropOb> item) {
  list.push_back(std::move(item));
  return int(list.size()) - 1;
}

int LarkListAppendIfAny(CPropList& list, std::unique_ptr<CPropOb> item) {
  return item ? LarkListAppend(list, std::move(item)) : -1;
}

// Lists show as their count of entries or as set, and are edited in their dialogs.
template <>
std::string CPropMember<CAnchorFmt>::GetValueText() const {
  return LarkString(kLarkStrSet);
}
template <>
bool CPropMember<CAnchorFmt>::SetValueText(std::string_view) {
  return false;
}
template <>
std::string CPropMember<CLayerFmt>::GetValueText() const {
  return LarkString(kLarkStrSet);
}
template <>
bool CPropMember<CLayerFmt>::SetValueText(std::string_view) {
  return false;
}
template <>
std::string CPropMember<CLocalFmt>::GetValueText() const {
  return entriesText(m_value.m_items.size());
}
template <>
bool CPropMember<CLocalFmt>::SetValueText(std::string_view) {
  return false;
}
template <>
std::string CPropMember<CChoiceFmt>::GetValueText() const {
  return entriesText(m_value.m_items.size());
}
template <>
bool CPropMember<CChoiceFmt>::SetValueText(std::string_view) {
  return false;
}

template <>
std::string CPropMember<std::string>::GetValueText() const {
  return m_value;
}
template <>
bool CPropMember<std::string>::SetValueText(std::string_view text) {
  m_value = text;
  return true;
}

template <>
std::string CPropMember<PVInt32>::GetValueText() const {
  return std::to_string(m_value);
}
template <>
bool CPropMember<PVInt32>::SetValueText(std::string_view text) {
  return parseWhole(text, m_value);
}

template <>
std::string CPropMember<double>::GetValueText() const {
  char text[40];
  std::snprintf(text, sizeof text, "%g", m_value);
  return text;
}
template <>
bool CPropMember<double>::SetValueText(std::string_view text) {
  return parseWhole(text, m_value);
}

template <>
std::string CPropMember<CLarkFont>::GetValueText() const {
  return m_value.ToText();
}
template <>
bool CPropMember<CLarkFont>::SetValueText(std::string_view text) {
  return m_value.FromText(text);
}

template <>
std::string CPropMember<CLarkBinding>::GetValueText() const {
  return m_value.m_strText;
}
template <>
bool CPropMember<CLarkBinding>::SetValueText(std::string_view text) {
  m_value.SetCode(std::string(text).c_str());
  return true;
}

template <>
std::string CPropMember<std::vector<PVUInt8>>::GetValueText() const {
  return LarkString(m_value.empty() ? kLarkStrNone : kLarkStrSet);
}
template <>
bool CPropMember<std::vector<PVUInt8>>::SetValueText(std::string_view) {
  return false;
}

template class CPropMember<std::string>;
template class CPropMember<std::vector<PVUInt8>>;
template class CPropMember<PVInt32>;
template class CPropMember<double>;
template class CPropMember<CLarkFont>;
template class CPropMember<CLarkBinding>;
template class CPropMember<CAnchorFmt>;
template class CPropMember<CLayerFmt>;
template class CPropMember<CLocalFmt>;
template class CPropMember<CChoiceFmt>;

void CPropAngleDbl::OnChanged() {
  if (!m_pView) return;
  LarkFormMessage message;
  message.message = kPreviewRotation;
  message.lParam = std::bit_cast<PVInt32>(float(m_value));
  m_pView->PostFormMessage(message);
}

namespace {

bool namedAs(const CLarkBaseOb* object, const CLarkBaseOb* owner, std::string_view name) {
  return object && object != owner && LarkEqualNoCase(object->m_strName, name);
}

}  // namespace

bool CPropCodeStr::Validate(std::string_view text) {
  const ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  if (!view) return true;
  const std::string name = LarkMakeScriptIdentifier(text);
  const CLarkBaseOb* taken = nullptr;
  for (const CLarkBaseOb* other : {view->GetViewOb(), view->GetFrameOb()})
    if (!taken && namedAs(other, m_pOwner, name)) taken = other;
  for (std::size_t index = 0; !taken && index < view->GetObjectCount(); ++index)
    if (namedAs(view->GetObjectAt(index), m_pOwner, name)) taken = view->GetObjectAt(index);
  if (!taken) return true;
  char message[512];
  std::snprintf(message, sizeof message, LarkString(kLarkStrNameInUse).c_str(), taken->m_strName.c_str());
  pvUserInterface().ShowMessageBox(LarkToUtf16(message), u"", pvmb::kOk | pvmb::kIconWarning);
  return false;
}

bool CPropCodeStr::SetString(std::string_view text) {
  // An object's name is its script identifier; an item without an owner keeps the text as typed.
  return CPropStr::SetString(m_pOwner ? LarkMakeScriptIdentifier(text) : std::string(text));
}

std::string CPropFont::GetValueText() const {
  return m_value.IsEmpty() ? LarkString(kLarkStrNone) : m_value.m_logFont.lfFaceName;
}

std::string CPropFile::GetValueText() const {
  return m_value.empty() ? LarkString(kLarkStrNone) : LarkFileNameFromPath(m_value);
}

void CPropEditCombo::AddChoice(PVUInt32 textId) {
  std::string text;
  if (LarkLoadString(textId, text)) m_choiceTexts.push_back(std::move(text));
}

void CPropEditCombo::FillCombo(ILarkComboBox& combo) const {
  combo.Clear();
  int selected = -1;
  for (const std::string& choice : m_choiceTexts) {
    if (selected < 0 && choice == m_value) selected = combo.GetCount();
    combo.Append(choice, 0);
  }
  if (selected >= 0) combo.Select(selected);
  else combo.SetText(m_value);
}

std::vector<std::string> CPropEditCombo::GetSortedChoices() const {
  std::vector<std::string> sorted = m_choiceTexts;
  std::stable_sort(sorted.begin(), sorted.end());
  return sorted;
}

int CPropEditCombo::GetSelectedChoice() const {
  const std::vector<std::string> sorted = GetSortedChoices();
  const auto found = std::find(sorted.begin(), sorted.end(), m_value);
  return found == sorted.end() ? -1 : int(found - sorted.begin());
}

void CPropCombo::FillCombo(ILarkComboBox& combo) const {
  combo.Clear();
  int selected = -1;
  for (const LarkChoiceItem& choice : m_choices) {
    if (selected < 0 && choice.value == m_value) selected = combo.GetCount();
    combo.Append(choice.text, choice.value);
  }
  combo.Select(selected < 0 ? 0 : selected);
}

void CPropCombo::TakeSelection(const ILarkComboBox& combo) {
  const int selected = combo.GetSelection();
  if (selected >= 0 && selected < combo.GetCount()) m_value = combo.GetData(selected);
}

std::string CPropCombo::GetValueText() const {
  for (const LarkChoiceItem& choice : m_choices)
    if (choice.value == m_value) return choice.text;
  return {};
}

bool CPropCombo::SetValueText(std::string_view text) {
  for (const LarkChoiceItem& choice : m_choices)
    if (choice.text == text) return m_value = choice.value, true;
  return false;
}

std::string CPropColor::GetValueText() const {
  if (m_value == -1) return LarkString(kLarkStrAutomatic);
  const PVUInt32 color = PVUInt32(m_value);
  return std::to_string(color & 0xFF) + "." + std::to_string((color >> 8) & 0xFF) + "." + std::to_string((color >> 16) & 0xFF);
}

std::string CPropBasic::GetLabel() const {
  if (m_nPropId >= kLarkStrFirstUserEvent && m_nPropId <= kLarkStrLastUserEvent && m_strLabel.empty())
    return LarkString(kLarkStrOn) + m_value.m_strEventSuffix;
  return CPropOb::GetLabel();
}

int CPropBasic::GetPage() const {
  if (m_nPage > 0) return m_nPage;
  return m_nScriptKind == kLarkBindingEvent || !m_pMember->m_strHandler.empty() ? 1 : 0;
}

std::string CPropBasic::GetValueText() const {
  if (m_value.m_nKind == CLarkBinding::kConstant)
    for (const LarkChoiceItem& choice : m_choices)
      if (m_value.m_strText == std::to_string(choice.value)) return choice.text;
  std::string text;
  m_value.GetDisplayText(text, m_pOwner);
  return text;
}

bool CPropBasic::SetValueText(std::string_view text) {
  for (const LarkChoiceItem& choice : m_choices)
    if (choice.text == text) {
      m_value.SetConstant(CLarkBinding::kConstant, std::to_string(choice.value).c_str());
      return true;
    }
  return CPropMember<CLarkBinding>::SetValueText(text);
}

namespace {

std::string constantText(PVInt32 value) { return std::to_string(value); }

}  // namespace

CPropComboBasic::CPropComboBasic(PVUInt32 propId, CLarkBinding* binding)
    : CPropCombo(0, &m_nStorage), m_pBinding(binding),
      m_nStorage(binding->m_nKind == CLarkBinding::kConstant && LarkLeadingDouble(binding->m_strText) == 0 ? 0 : 1) {
  m_nPropId = propId;
  m_value = m_saved = m_nStorage;
}

void CPropComboBasic::Revert() {
  m_nStorage = m_saved;
  m_pBinding->SetConstant(CLarkBinding::kConstant, constantText(m_saved).c_str());
}

void CPropComboBasic::OnChanged() { m_pBinding->SetConstant(CLarkBinding::kConstant, constantText(m_value).c_str()); }
