#include "forms/kinds/larkmledit.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/util/larkeditlines.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {
constexpr PVUInt32 kChoiceNone = 27325;
constexpr PVUInt32 kChoiceFixed = 27313;
constexpr PVUInt32 kChoiceScrollBar = 27320;
constexpr PVUInt32 kChoiceAutomatic = 27321;
}  // namespace

std::string LarkNormalizeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the LF that follows stands for both
    if (text[i] == '\n') out += '\r';
    out += text[i];
  }
  return out;
}

const LarkFormClass CMLEditOb::kClass = {"CMLEditOb", 0, &CEditCtrlOb::kClass, &CMLEditOb::CreateObject};

CLarkVBPSOb* CMLEditOb::CreateObject() { return new CMLEditOb; }

CMLEditOb::CMLEditOb() {
  m_nLineCount = 2;
  m_nVScroll = PVInt32(kLarkWsVScroll);
  m_nHelpMode = 0;
}

void CMLEditOb::Serialize(CSLArchiveWriter& archive) {
  CEditCtrlOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nLineCount));
  archive.WriteUInt32(PVUInt32(m_nHScroll));
  archive.WriteUInt32(PVUInt32(m_nVScroll));
}

void CMLEditOb::Serialize(CSLArchiveReader& archive) {
  CEditCtrlOb::Serialize(archive);
  LarkReadKindTag(archive, kClass.name, kVersion);
  m_nLineCount = PVInt32(archive.ReadUInt32());
  m_nHScroll = PVInt32(archive.ReadUInt32());
  m_nVScroll = PVInt32(archive.ReadUInt32());
}

void CMLEditOb::CopyFrom(const CLarkBaseOb& base) {
  CEditCtrlOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CMLEditOb*>(&base)) {
    m_nLineCount = other->m_nLineCount;
    m_nHScroll = other->m_nHScroll;
    m_nVScroll = other->m_nVScroll;
  }
}

std::unique_ptr<CPropOb> CMLEditOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CEditCtrlOb::CreatePropItem(id, fill)) return item;
  if (id == kPropHScroll) {
    auto item = std::make_unique<CPropCombo>(id, &m_nHScroll);
    item->AddChoice(kChoiceNone, 0);
    item->AddChoice(kChoiceScrollBar, PVInt32(kLarkWsHScroll));
    item->AddChoice(kChoiceAutomatic, PVInt32(kLarkEsAutoHScroll));
    return item;
  }
  if (id == kPropVScroll) {
    auto item = std::make_unique<CPropCombo>(id, &m_nVScroll);
    item->AddChoice(kChoiceFixed, 0);
    item->AddChoice(kChoiceScrollBar, PVInt32(kLarkWsVScroll));
    item->AddChoice(kChoiceAutomatic, PVInt32(kLarkEsAutoVScroll));
    return item;
  }
  return nullptr;
}

void CMLEditOb::BuildPropList(CPropList& list, bool fill) {
  CEditCtrlOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropHScroll, fill));
  LarkListAppendIfAny(list, CreatePropItem(kPropVScroll, fill));
}

PVUInt32 CMLEditOb::GetScrollStyle() const {
  return PVUInt32(m_nHScroll) | kLarkEsMultiline | kLarkEsWantReturn | PVUInt32(m_nVScroll);
}

void CMLEditOb::StoreXmlValue() { m_strXmlValue = GetChildWindow() ? GetChildWindow()->GetText() : m_strText; }

void CMLEditOb::LoadXmlValue(bool noShow) {
  if (IsDataBound()) SetDataValue(m_strXmlValue);
  if (noShow) return;
  m_strText = LarkNormalizeLineBreaks(m_strXmlValue);
  if (ILarkChildWindow* window = GetChildWindow()) window->SetText(m_strText);
}

int CMLEditOb::GetCurrentLine() const {
  const ILarkEditWindow* edit = GetEdit();
  if (!edit) return -1;
  int start = 0, end = 0;
  edit->GetSel(start, end);
  return LarkEditLineFromChar(GetChildWindow()->GetText(), start);
}

void CMLEditOb::SetCurrentLine(int line) {
  ILarkEditWindow* edit = GetEdit();
  if (!edit) return;
  const int index = LarkEditLineIndex(GetChildWindow()->GetText(), line);
  if (index < 0) return;
  edit->SetSel(index, index);
  edit->ScrollCaret();
}

int CMLEditOb::GetCurrentColumn() const {
  const ILarkEditWindow* edit = GetEdit();
  if (!edit) return -1;
  int start = 0, end = 0;
  edit->GetSel(start, end);
  const std::string text = GetChildWindow()->GetText();
  return start - LarkEditLineIndex(text, LarkEditLineFromChar(text, start));
}

void CMLEditOb::SetCurrentColumn(int column) {
  ILarkEditWindow* edit = GetEdit();
  if (!edit) return;
  const std::string text = GetChildWindow()->GetText();
  const int index = LarkEditLineIndex(text, std::max(0, GetCurrentLine())) + column;
  edit->SetSel(index, index);
  edit->ScrollCaret();
}

int CMLEditOb::GetLineCount() const { return GetEdit() ? LarkEditLineCount(GetChildWindow()->GetText()) : -1; }

std::string CMLEditOb::GetLineOfText(int line) const {
  return GetEdit() ? LarkEditLine(GetChildWindow()->GetText(), line) : std::string();
}

std::string CMLEditOb::GetSelectedText() const {
  const ILarkEditWindow* edit = GetEdit();
  if (!edit) return {};
  int start = 0, end = 0;
  edit->GetSel(start, end);
  const std::string text = GetChildWindow()->GetText();
  start = std::clamp(start, 0, int(text.size()));
  end = std::clamp(end, start, int(text.size()));
  return text.substr(std::size_t(start), std::size_t(end - start));
}
