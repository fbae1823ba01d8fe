/*
 * Holds an edit box's text and case style, archives both, offers the style as a property and
 * passes the text to the child window. The window is created with m_strText, and SetEditText
 * updates that copy first, so text set before there is a window still appears in it. The
 * multi-line kind differs by the flag its constructor sets and by its line-break conversion; its
 * records carry the CEditCtrlOb section tag, as it has no Serialize of its own.
 */
#include "forms/framework/controlkinds/larkeditctrlob.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "script/slarchive.h"

const LarkFormClass CEditCtrlOb::kClass = {"CEditCtrlOb", 0, &CLarkCtrl::kClass, &CEditCtrlOb::CreateObject};
const LarkFormClass CMLEditOb::kClass = {"CMLEditOb", 0, &CEditCtrlOb::kClass, &CMLEditOb::CreateObject};

CLarkVBPSOb* CEditCtrlOb::CreateObject() { return new CEditCtrlOb; }
CLarkVBPSOb* CMLEditOb::CreateObject() { return new CMLEditOb; }

// One pass does both replacements: "a\nb\r\nc" becomes "a\r\nb\r\nc". A CR without an LF after it
// is copied as it is, and text already converted comes out unchanged.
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

void CEditCtrlOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
  archive.WriteString8(m_strText);
  archive.WriteUInt32(PVUInt32(m_nEditStyle));
}

void CEditCtrlOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
  m_strText = archive.ReadString8();
  m_nEditStyle = PVInt32(archive.ReadUInt32());
}

void CEditCtrlOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CEditCtrlOb*>(&base)) {
    m_strText = other->m_strText;
    m_nEditStyle = other->m_nEditStyle;
  }
}

bool CEditCtrlOb::CreateChildWindow(PVUInt32, PVUInt32) {
  if (!MakeChildWindow(LarkChildKind::Edit, (IsHidden() ? 0 : kLarkWsVisible) | kLarkWsBorder, m_strText)) return false;
  if (IsDataBound() && !m_strText.empty()) SetDataValue(m_strText);
  return true;
}

std::unique_ptr<CPropOb> CEditCtrlOb::CreatePropItem(PVUInt32 id, bool fillChoices) {
  if (id != kPropCase) return CLarkCtrl::CreatePropItem(id, fillChoices);
  auto item = std::make_unique<CPropCombo>(id, &m_nEditStyle);
  // Each choice is a single value, so none offers two styles together, such as 48 for lower case
  // and password.
  item->AddChoice(27313, 0);
  item->AddChoice(27315, kLowerCase);
  item->AddChoice(27316, kUpperCase);
  item->AddChoice(27317, kPassword);
  return item;
}

void CEditCtrlOb::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropCase, fill));
}

PVUInt32 CEditCtrlOb::GetWindowStyle() const {
  // ES_WANTRETURN lets Enter start a new line in a dialog instead of pressing its default button.
  return CLarkCtrl::GetWindowStyle() | (m_bMultiLine ? kLarkEsMultiline | kLarkEsWantReturn : 0);
}

void CEditCtrlOb::SetEditText(const std::string& text) {
  m_strText = text;
  if (ILarkChildWindow* window = GetChildWindow()) window->SetText(m_strText);
}

void CMLEditOb::SetEditText(const std::string& text) { CEditCtrlOb::SetEditText(LarkNormalizeLineBreaks(text)); }
