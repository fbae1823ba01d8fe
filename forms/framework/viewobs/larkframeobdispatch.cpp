// The script interface and the property items of "TheFrame".
#include "forms/framework/larkdispmember.h"
#include "forms/framework/larkview.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkframewnd.h"
#include "forms/framework/viewobs/larkrunframe.h"

namespace {

using F = CLarkFrameOb;

void onUpdate(F& f) { f.Update(true, 0); }
void guiEventAll(F&) { LarkGUIEventAll(); }
void clearDataAll(F&) { LarkClearDataAll(); }

template <auto Member>
constexpr SLDispatchMember getLong(const char16_t* name, DISPID id) {
  return {name, id, kLarkGet, &LarkGetMemberLong<F, Member>};
}

template <auto Member>
constexpr SLDispatchMember putLong(const char16_t* name, DISPID id) {
  return {name, id, kLarkPut, &LarkPutMemberLong<F, Member, &onUpdate>};
}

constexpr SLDispatchMember kFrameMap[] = {
    {u"Code", kLarkDispCode, kLarkGet, &LarkGetCode},
    {u"Code", kLarkDispCode, kLarkPut, &LarkPutCode},
    {u"OnUpdateResize", 1281, kLarkMethod, &LarkCallMethod<F, &onUpdate>},
    {u"OnUpdate", 1282, kLarkMethod, &LarkCallMethod<F, &onUpdate>},
    {u"Title", -518, kLarkGet, &LarkGetMemberText<F, &F::m_strTitle>},
    {u"Title", -518, kLarkPut, &LarkPutMemberText<F, &F::m_strTitle, &onUpdate>},
    getLong<&F::m_nMinimizeBox>(u"MinimizeBox", 1286),
    putLong<&F::m_nMinimizeBox>(u"MinimizeBox", 1286),
    getLong<&F::m_nMaximizeBox>(u"MaximizeBox", 1287),
    putLong<&F::m_nMaximizeBox>(u"MaximizeBox", 1287),
    getLong<&F::m_nBorderStyle>(u"BorderStyle", 1288),
    putLong<&F::m_nBorderStyle>(u"BorderStyle", 1288),
    getLong<&F::m_nWhatsThisHelp>(u"WhatsThisHelp", 1289),
    putLong<&F::m_nWhatsThisHelp>(u"WhatsThisHelp", 1289),
    getLong<&F::m_nWidth>(u"Width", 1290),
    putLong<&F::m_nWidth>(u"Width", 1290),
    getLong<&F::m_nHeight>(u"Height", 1291),
    putLong<&F::m_nHeight>(u"Height", 1291),
    {u"GUIEventAll", 1284, kLarkMethod, &LarkCallMethod<F, &guiEventAll>},
    {u"ClearDataAll", 1285, kLarkMethod, &LarkCallMethod<F, &clearDataAll>},
};

// The two values of a style item: off first, then on.
std::unique_ptr<CPropOb> styleItem(PVUInt32 id, PVInt32* member, PVUInt32 bit, PVUInt32 offText, PVUInt32 onText,
                                   bool fill) {
  auto item = std::make_unique<CPropCombo>(id, member);
  if (fill) {
    item->AddChoice(offText, PVInt32(~bit));
    item->AddChoice(onText, PVInt32(bit));
  }
  return item;
}

}  // namespace

std::span<const SLDispatchMember> CLarkFrameOb::DispatchMap() const { return kFrameMap; }

void CLarkFrameOb::BuildPropList(CPropList& list, bool) {
  std::vector<PVUInt32> ids = {27144};
  if (!m_pFrameWnd || !m_pFrameWnd->IsMaximized()) ids.insert(ids.end(), {27140, 27141});
  ids.insert(ids.end(), {27243, 27244, 27245, 27285});
  if (m_pView && m_pView->IsDesignMode()) ids.push_back(27279);
  for (PVUInt32 id : ids)
    if (std::unique_ptr<CPropOb> item = CreatePropItem(id, true)) list.push_back(std::move(item));
}

std::unique_ptr<CPropOb> CLarkFrameOb::CreatePropItem(PVUInt32 id, bool fill) {
  switch (id) {
    case 27144: return std::make_unique<CPropStr>(id, &m_strTitle);
    case 27140: return std::make_unique<CPropLong>(id, &m_nWidth);
    case 27141: return std::make_unique<CPropLong>(id, &m_nHeight);
    case 27243: return styleItem(id, &m_nMinimizeBox, kLarkStyleMinimizeBox, 27146, 27147, fill);
    case 27244: return styleItem(id, &m_nMaximizeBox, kLarkStyleMaximizeBox, 27146, 27147, fill);
    case 27245: return styleItem(id, &m_nBorderStyle, kLarkStyleThickFrame, 27246, 27247, fill);
    case 27285: return styleItem(id, &m_nWhatsThisHelp, kLarkExStyleContextHelp, 27146, 27147, fill);
    case 27279: return std::make_unique<CPropLocal>(&m_locals, id);
    default: return nullptr;
  }
}
