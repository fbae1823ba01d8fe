#include "forms/framework/viewobs/larkframeob.h"

#include "forms/framework/larksectiontag.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkview.h"
#include "forms/framework/viewobs/larkframewnd.h"
#include "script/slarchive.h"

namespace {

constexpr PVUInt32 kLocalsMarker = 0x22222222;
constexpr PVUInt32 kLegacyMarker = 0x33333333;
constexpr PVUInt32 kUpdateFlags = kLarkPosNoMove | kLarkPosNoActivate | kLarkPosFrameChanged;

// What the style field asks of the window's style: the bit to add or to
// remove; true when the field and the window's bit differ.
bool styleChange(PVUInt32 style, PVInt32 field, PVUInt32 bit, PVUInt32& add, PVUInt32& remove) {
  if ((style & bit) == PVUInt32(field)) return false;
  (PVUInt32(field) & bit ? add : remove) |= bit;
  return true;
}

}  // namespace

const LarkFormClass CLarkFrameOb::kClass = {"CLarkFrameOb", 0, &CLarkBaseOb::kClass, &CLarkFrameOb::CreateObject};

CLarkVBPSOb* CLarkFrameOb::CreateObject() { return new CLarkFrameOb; }

CLarkFrameOb::CLarkFrameOb() { m_strTitle = LarkString(kDefaultTitleId); }

void CLarkFrameOb::OnDiscard() {
  m_pView = nullptr;
  m_pFrameWnd = nullptr;
}

void CLarkFrameOb::SetView(ILarkView* view) {
  m_pView = view;
  if (view) m_pFrameWnd = view->GetParentFrame();
  GetDefaultName(m_strName);
}

void CLarkFrameOb::CopyFrom(const CLarkBaseOb& base) {
  const auto* other = dynamic_cast<const CLarkFrameOb*>(&base);
  if (!other || other == this) return;
  m_strTitle = other->m_strTitle;
  m_nWidth = other->m_nWidth;
  m_nHeight = other->m_nHeight;
  m_nMinimizeBox = other->m_nMinimizeBox;
  m_nMaximizeBox = other->m_nMaximizeBox;
  m_nBorderStyle = other->m_nBorderStyle;
  m_locals.m_items = other->m_locals.m_items;
  m_nWhatsThisHelp = other->m_nWhatsThisHelp;
  SetView(other->m_pView);
  m_pFrameWnd = other->m_pFrameWnd;
  m_nDataContext = other->m_nDataContext;
}

int CLarkFrameOb::CopyDataTo(CLarkBaseOb* target) {
  if (auto* frame = dynamic_cast<CLarkFrameOb*>(target)) frame->m_locals.m_items = m_locals.m_items;
  return 1;
}

CLarkFrameOb* CLarkFrameOb::Clone() const {
  auto* copy = dynamic_cast<CLarkFrameOb*>(GetFormClass().create());
  if (copy) copy->CopyFrom(*this);
  return copy;
}

void CLarkFrameOb::ApplyStyle(PVUInt32 flags) {
  ILarkFrameWnd* frame = m_pFrameWnd;
  if (!frame) return;
  if (frame->IsMaximized()) flags |= kLarkPosNoSize;

  PVUInt32 add = 0, remove = 0;
  const PVUInt32 style = frame->GetStyle();
  bool changed = styleChange(style, m_nMinimizeBox, kLarkStyleMinimizeBox, add, remove);
  changed = styleChange(style, m_nMaximizeBox, kLarkStyleMaximizeBox, add, remove) || changed;
  changed = styleChange(style, m_nBorderStyle, kLarkStyleThickFrame, add, remove) || changed;
  if (changed) {
    frame->ModifyStyle(remove, add);
    flags |= kLarkPosFrameChanged;
  }
  add = remove = 0;
  if (styleChange(frame->GetExStyle(), m_nWhatsThisHelp, kLarkExStyleContextHelp, add, remove)) {
    frame->ModifyStyleEx(remove, add);
    flags |= kLarkPosFrameChanged;
  }

  if ((flags & kLarkPosNoSize) || (frame->GetStyle() & kLarkStyleMaximize)) return;
  const LarkSize window = frame->GetWindowSize();
  const LarkSize client = frame->GetClientSize();
  const LarkSize outer{m_nWidth + window.cx - client.cx, m_nHeight + window.cy - client.cy};
  frame->SetWindowSize(outer, flags | kLarkPosNoZOrder | kLarkPosNoMove);
}

void CLarkFrameOb::Update(bool recalc, int) {
  if (!m_pFrameWnd) return;
  if (!m_pFrameWnd->SetDocumentTitle(m_strTitle)) m_pFrameWnd->SetWindowText(m_strTitle);
  if (recalc) ApplyStyle(kUpdateFlags);
  if (!m_pView) return;
  if (m_pView->IsDesignMode()) {
    m_pView->RecalcFrameLayout();
    if (m_pView->GetDesignSettings().pendingChange) m_pView->DocumentChanged();
  } else {
    m_pView->OnUpdateHint(0);
  }
}

void CLarkFrameOb::SerializeData(CSLArchiveWriter& archive) {
  CLarkSectionTag(archive, kClass.name, kRecordVersion).WriteTag();
  archive.WriteString8(m_strTitle);
  archive.WriteUInt16(PVUInt16(m_nWidth));
  archive.WriteUInt16(PVUInt16(m_nHeight));
  for (PVInt32 style : {m_nMinimizeBox, m_nMaximizeBox, m_nBorderStyle}) archive.WriteUInt32(PVUInt32(style));
  m_locals.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nWhatsThisHelp));
}

void CLarkFrameOb::SerializeData(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kClass.name, kRecordVersion);
  const bool tagged = tag.ReadTag();
  const int v = tag.GetVersion();
  m_strTitle = archive.ReadString8();
  m_nWidth = archive.ReadUInt16();
  m_nHeight = archive.ReadUInt16();
  for (PVInt32* style : {&m_nMinimizeBox, &m_nMaximizeBox, &m_nBorderStyle}) *style = PVInt32(archive.ReadUInt32());
  m_locals.m_items.clear();
  if (!tagged) {
    if (LarkReadMarker(archive, kLocalsMarker)) m_locals.Serialize(archive);
    if (LarkReadMarker(archive, kLegacyMarker)) ApplyLegacyValue(archive.ReadUInt32());
    return;
  }
  m_locals.Serialize(archive);
  if (v >= 2) {
    m_nWhatsThisHelp = PVInt32(archive.ReadUInt32());
    return;
  }
  const PVUInt32 legacy = archive.ReadUInt32();
  if (v == 1) {
    m_pLegacyBinding = std::make_unique<CLarkBinding>();
    m_pLegacyBinding->Serialize(archive);
  }
  ApplyLegacyValue(legacy);
}

void CLarkFrameOb::ApplyLegacyValue(PVUInt32 value) {
  if (value == 0) return;
  if (!m_pLegacyBinding) m_pLegacyBinding = std::make_unique<CLarkBinding>();
  m_pLegacyBinding->m_nKind = PVInt32(CLarkBinding::kCommandBase | (value & 0xFFFF));
}
