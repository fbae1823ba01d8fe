#include "forms/framework/larkpropitems.h"

#include "forms/framework/larkstrings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <type_traits>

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

}  // namespace

std::string CPropOb::GetLabel() const { return m_strLabel.empty() ? LarkString(m_nPropId) : m_strLabel; }

int LarkListAppend(CPropList& list, std::unique_ptr<CPropOb> item) {
  list.push_back(std::move(item));
  return int(list.size()) - 1;
}

int LarkListAppendIfAny(CPropList& list, std::unique_ptr<CPropOb> item) {
  return item ? LarkListAppend(list, std::move(item)) : -1;
}

// The typed accessors: integers and colours, doubles and fonts answer theirs.
template <class T>
bool CPropMember<T>::GetLong(PVInt32& out) const {
  if constexpr (std::is_same_v<T, PVInt32>) return out = *m_pMember, true;
  else return false;
}
template <class T>
bool CPropMember<T>::SetLong(PVInt32 value) {
  if constexpr (std::is_same_v<T, PVInt32>) return *m_pMember = value, true;
  else return false;
}
template <class T>
bool CPropMember<T>::GetDouble(double& out) const {
  if constexpr (std::is_same_v<T, double>) return out = *m_pMember, true;
  else return false;
}
template <class T>
bool CPropMember<T>::SetDouble(double value) {
  if constexpr (std::is_same_v<T, double>) return *m_pMember = value, true;
  else return false;
}
template <class T>
bool CPropMember<T>::GetFontText(std::string& out) const {
  if constexpr (std::is_same_v<T, CLarkFont>) return out = m_pMember->ToText(), true;
  else return false;
}
template <class T>
bool CPropMember<T>::SetFontText(std::string_view text) {
  if constexpr (std::is_same_v<T, CLarkFont>) return m_pMember->FromText(text);
  else return false;
}

// Lists show as their count of entries and are edited in their dialogs.
template <>
std::string CPropMember<CAnchorFmt>::GetValueText() const {
  return std::to_string(m_value.GetCount());
}
template <>
bool CPropMember<CAnchorFmt>::SetValueText(std::string_view) {
  return false;
}
template <>
std::string CPropMember<CLayerFmt>::GetValueText() const {
  return std::to_string(m_value.GetCount());
}
template <>
bool CPropMember<CLayerFmt>::SetValueText(std::string_view) {
  return false;
}
template <>
std::string CPropMember<CLocalFmt>::GetValueText() const {
  return {};
}
template <>
bool CPropMember<CLocalFmt>::SetValueText(std::string_view) {
  return false;
}

template <>
std::string CPropMember<CChoiceFmt>::GetValueText() const {
  return {};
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

std::string CPropCombo::GetValueText() const {
  for (const auto& [textId, value] : m_choices)
    if (value == m_value) return LarkString(textId);
  for (const auto& [name, value] : m_namedChoices)
    if (value == m_value) return name;
  return CPropMember<PVInt32>::GetValueText();
}

bool CPropCombo::SetValueText(std::string_view text) {
  for (const auto& [textId, value] : m_choices)
    if (LarkString(textId) == text) return m_value = value, true;
  for (const auto& [name, value] : m_namedChoices)
    if (name == text) return m_value = value, true;
  return false;
}

std::string CPropBasic::GetValueText() const {
  if (m_value.m_nKind == CLarkBinding::kConstant)
    for (const auto& [textId, value] : m_choices)
      if (m_value.m_strText == std::to_string(value)) return LarkString(textId);
  std::string text;
  m_value.GetDisplayText(text, m_pOwner);
  return text;
}

bool CPropBasic::SetValueText(std::string_view text) {
  for (const auto& [textId, value] : m_choices)
    if (LarkString(textId) == text) {
      m_value.SetConstant(CLarkBinding::kConstant, std::to_string(value).c_str());
      return true;
    }
  return CPropMember<CLarkBinding>::SetValueText(text);
}

template class CPropMember<std::string>;
template class CPropMember<PVInt32>;
template class CPropMember<double>;
template class CPropMember<CLarkFont>;
template class CPropMember<CLarkBinding>;
template class CPropMember<CAnchorFmt>;
template class CPropMember<CLayerFmt>;
template class CPropMember<CLocalFmt>;
template class CPropMember<CChoiceFmt>;

void CPropEditCombo::AddChoice(PVUInt32 textId) {
  std::string text;
  if (LarkLoadString(textId, text)) m_choiceTexts.push_back(std::move(text));
}

std::vector<std::string> CPropEditCombo::GetSortedChoices() const {
  std::vector<std::string> sorted;
  for (const std::string& choice : m_choiceTexts) {
    auto before = std::find_if(sorted.begin(), sorted.end(), [&](const std::string& entry) { return !(entry < choice); });
    sorted.insert(before, choice);
  }
  return sorted;
}

int CPropEditCombo::GetSelectedChoice() const {
  const std::vector<std::string> sorted = GetSortedChoices();
  const auto found = std::find(sorted.begin(), sorted.end(), m_value);
  return found == sorted.end() ? -1 : int(found - sorted.begin());
}
