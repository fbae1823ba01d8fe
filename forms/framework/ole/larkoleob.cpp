/*
 * Places an embedded OLE object on a form: it owns the object's item, stores and copies it, draws
 * it between background and focus frame, and lets scripts reach its automation interface.
 * Container() finds the view's embedding services; a view without them leaves the object drawable
 * but with no menu, activation slot or script access. The item points back to this object, so
 * wherever an item changes hands its owner is set again. The two Serialize() methods must agree on
 * the order of fields.
 */
#include "forms/framework/ole/larkoleob.h"

#include "base/core/pvformat.h"
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/larkdispmember.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/framework/ole/larkolecontainer.h"
#include "forms/framework/ole/larkpropole.h"
#include "forms/framework/ole/larkoleitem.h"
#include "platform/text/pvutf.h"
#include "script/slarchive.h"

namespace {

constexpr PVUInt16 kMsgWindowsRecord = 63258;
constexpr PVUInt16 kMsgDamagedRecord = 63259;

}  // namespace

// Defined here, where CLarkOleItem is a complete type; the container's header knows it only by a
// forward declaration.
std::unique_ptr<CLarkOleItem> ILarkOleContainer::MakeItem(CLarkOleOb& owner) {
  return std::make_unique<CLarkOleItem>(&owner);
}

LarkOleRecordFailure::LarkOleRecordFailure(std::string objectName, bool windowsRecord)
    : Failure(kSpecific), m_strObject(std::move(objectName)), m_bWindows(windowsRecord) {}

// The text lives in m_description, so the returned pointer is good only until the next call or the
// failure's end.
const PVWChar* LarkOleRecordFailure::GetDescription() {
  pvFormatMessageString(m_description, m_bWindows ? kMsgWindowsRecord : kMsgDamagedRecord, pvFromUtf8(m_strObject));
  return m_description.c_str();
}

const LarkFormClass CLarkOleOb::kClass = {"CLarkOleOb", 0, &QFDataBoundOb::kClass, &CLarkOleOb::CreateObject};

CLarkVBPSOb* CLarkOleOb::CreateObject() { return new CLarkOleOb; }

CLarkOleOb::CLarkOleOb() = default;

// The item goes while its owner is still whole, because its destructor asks the owner for
// Container() to give up the active slot.
CLarkOleOb::~CLarkOleOb() { m_pItem.reset(); }

ILarkOleContainer* CLarkOleOb::Container() const { return dynamic_cast<ILarkOleContainer*>(GetView()); }

void CLarkOleOb::SetItem(std::unique_ptr<CLarkOleItem> item) {
  m_pItem = std::move(item);
  if (m_pItem) m_pItem->SetOwner(this);
}

void CLarkOleOb::Serialize(CSLArchiveWriter& archive) {
  QFDataBoundOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  if (m_pItem) {
    archive.WriteObjectClass(CLarkOleItem::kClassName, 0);
    m_pItem->Serialize(archive);
  } else {
    archive.WriteUInt16(0);  // the null reference
  }
  archive.WriteUInt32(PVUInt32(m_bDoVerbs));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteString8(m_strTypeName);
  archive.WriteString8(m_strSecondText);
}

void CLarkOleOb::Serialize(CSLArchiveReader& archive) {
  QFDataBoundOb::Serialize(archive);
  CLarkSectionTag tag(archive, kClass.name, kVersion);
  const bool tagged = tag.ReadTag();
  if (tag.GetVersion() > kVersion) throw pvSetFailure(new LarkOleRecordFailure(m_strName, false));
  const SLArchiveClass itemClass = archive.ReadObjectClass();
  if (itemClass.name.empty()) {
    SetItem(nullptr);
  } else {
    if (itemClass.name != CLarkOleItem::kClassName) throw pvSetFailure(new LarkOleRecordFailure(m_strName, false));
    auto item = std::make_unique<CLarkOleItem>(this);
    // Windows wrote the class library's own container record here, which no reader of ours knows.
    if (!item->Serialize(archive)) throw pvSetFailure(new LarkOleRecordFailure(m_strName, true));
    // Attached only once fully read; a throw above leaves the former item in place.
    SetItem(std::move(item));
  }
  m_bDoVerbs = PVInt32(archive.ReadUInt32());
  // An untagged record has no background colour, and the two texts are there from version 1 on;
  // members not read keep their values.
  if (tagged) m_clrBack = PVInt32(archive.ReadUInt32());
  if (tag.GetVersion() >= 1) {
    m_strTypeName = archive.ReadString8();
    m_strSecondText = archive.ReadString8();
  }
}

void CLarkOleOb::CopyFrom(const CLarkBaseOb& base) {
  QFDataBoundOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CLarkOleOb*>(&base);
  if (!other) return;
  ILarkOleContainer* container = Container();
  SetItem(container ? container->MakeItem(*this) : std::make_unique<CLarkOleItem>(this));
  if (other->m_pItem) {
    // The copy makes the source save its state, and a change notice from its server at that moment
    // would repaint the source and mark its document changed.
    other->m_pItem->m_bQuiet = true;
    m_pItem->CopyFrom(*other->m_pItem);
    other->m_pItem->m_bQuiet = false;
  }
  m_bDoVerbs = other->m_bDoVerbs;
  m_strTypeName = other->m_strTypeName;
  m_strSecondText = other->m_strSecondText;
  if (other->GetGeometry()) SetRect(other->GetGeometry()->m_rect);
}

std::unique_ptr<CPropOb> CLarkOleOb::CreatePropItem(PVUInt32 propId, bool fillChoices) {
  if (propId != kPropDoVerbs) return QFDataBoundOb::CreatePropItem(propId, fillChoices);
  auto item = std::make_unique<CPropCombo>(propId, &m_bDoVerbs);
  if (fillChoices) {
    item->AddChoice(kChoiceNo, 0);
    item->AddChoice(kChoiceYes, 1);
  }
  return item;
}

void CLarkOleOb::BuildPropList(CPropList& list, bool all) {
  QFDataBoundOb::BuildPropList(list, all);
  // The embedded object's own properties are one object's, never a selection's.
  ILarkView* view = GetView();
  if (!view || view->GetSelection().empty()) list.push_back(std::make_unique<CPropOle>(&m_pItem, kPropOle));
  LarkListAppendIfAny(list, CreatePropItem(kPropDoVerbs, all));
}

void CLarkOleOb::GetDefaultName(std::string& out) const {
  if (!m_strTypeName.empty()) out = m_strTypeName;
  else GetTypeName(out, kTypeNameId);
}

// Swaps rather than copies: rectangle and item change places. Both owner pointers are then set
// again, or each server's notices would resize and repaint the wrong object.
int CLarkOleOb::CopyDataTo(CLarkBaseOb* base) {
  auto* other = dynamic_cast<CLarkOleOb*>(base);
  if (!other) return 0;
  std::swap(EnsureGeometry().m_rect, other->EnsureGeometry().m_rect);
  std::swap(m_pItem, other->m_pItem);
  if (m_pItem) m_pItem->SetOwner(this);
  if (other->m_pItem) other->m_pItem->SetOwner(other);
  return 1;
}

void CLarkOleOb::DrawObject(ILarkDC& dc) {
  const LarkRect rect = GetDrawRect(&dc);
  if (!IsTransparent()) dc.FillRect(rect, LarkColor(m_clrBack));
  if (m_pItem) m_pItem->Draw(dc, rect);
  DrawActiveFrame(dc, rect);
}

void CLarkOleOb::DrawActiveFrame(ILarkDC& dc, const LarkRect& rect) {
  const ILarkOleContainer* container = Container();
  if (!m_pView || m_pView->IsDesignMode() || !container || container->IsPrinting() || !container->ShowsFocusFrame() ||
      container->GetFocusObject() != this || rect.IsEmpty())
    return;
  // Each pixel of the frame once: the top and bottom rows, the columns between them.
  dc.InvertRect({rect.left, rect.top, rect.right, rect.top + 1});
  if (rect.Height() > 1) dc.InvertRect({rect.left, rect.bottom - 1, rect.right, rect.bottom});
  // The side columns leave out the corner rows, since inverting a pixel twice restores it. For the
  // rectangle 0, 0, 10, 5 the rows are 0 and 4, and the columns cover rows 1 to 3.
  if (rect.Height() > 2) {
    dc.InvertRect({rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1});
    if (rect.Width() > 1) dc.InvertRect({rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1});
  }
}

void CLarkOleOb::ApplyDefaults() {
  SetRect({10, 10, 30, 60});
  QFDataBoundOb::ApplyDefaults();
}

void CLarkOleOb::BuildHotSpots() {
  CHotSpotList& spots = *GetHotSpots();
  spots.DeleteAll();
  // Only an object with m_bDoVerbs set gets a right-button spot of its own, which leads to
  // OnHotSpotClick() and the menu; the list was emptied first so that repeated builds add no
  // duplicates.
  if (m_bDoVerbs) spots.Add(std::make_unique<CHotSpotOb>(kRightButtonDown, this));
  QFDataBoundOb::BuildHotSpots();
}

int CLarkOleOb::OnHotSpotClick(PVInt32, CHotSpotOb&, int x, int y, int message) {
  if (message != kRightButtonDown) return 0;
  ILarkOleContainer* container = Container();
  if (!container || !m_pView) return 1;
  // The view converts rectangles, so the point travels as an empty one and comes back as its left
  // and top.
  const LarkRect device = m_pView->LogicalToDevice({x, y, x, y});
  container->ShowObjectMenu(*this, {device.left, device.top});
  return 1;
}

LarkRect CLarkOleOb::RecalcBounds() {
  // Hands a rectangle written straight into the geometry, as CLarkOleItem::OnChangeItemPosition()
  // does, to the base's SetRect() before the bounds are worked out.
  if (GetGeometry()) QFDataBoundOb::SetRect(GetGeometry()->m_rect);
  return QFDataBoundOb::RecalcBounds();
}

LarkRect CLarkOleOb::GetInvalidRect(const ILarkDC* dc) const {
  LarkRect rect = QFDataBoundOb::GetInvalidRect(dc);
  rect.Inflate(10, 10);
  return rect;
}

void CLarkOleOb::OnSelect(bool primary) {
  if (m_pView && !m_pView->IsDesignMode()) Invalidate();
  QFDataBoundOb::OnSelect(primary);
}

// Closes the view's active item whichever object owns it, apart from one inside OnActivateUI(),
// which deselects its own owner while becoming active.
void CLarkOleOb::OnDeselect(bool invalidate) {
  if (ILarkOleContainer* container = Container())
    if (CLarkOleItem* active = container->GetInPlaceActiveItem(); active && !active->IsActivatingUI()) active->Close();
  QFDataBoundOb::OnDeselect(invalidate);
}

PVComPtr<IUnknown> CLarkOleOb::GetAutomationObject(bool raw) {
  return m_pItem ? m_pItem->GetObjectInterface(raw) : PVComPtr<IUnknown>();
}

bool CLarkOleOb::EditContent() {
  if (m_pItem) return true;
  ILarkOleContainer* container = Container();
  return container && container->InsertObject(*this);
}

// Returns a borrowed pointer: the container keeps a reference under the object's name, while the
// one in object ends with this call. That is why the kept interface is looked up again for the
// result, and why null comes back when there is no container to hold it.
IDispatch* CLarkOleOb::GetX() {
  ILarkOleContainer* container = Container();
  if (container)
    if (IDispatch* kept = container->FindObjectInterface(m_strName)) return kept;
  if (m_pView) m_pView->SetWaitCursor(true);
  PVComPtr<IUnknown> object = GetAutomationObject(false);
  if (m_pView) m_pView->SetWaitCursor(false);
  auto* dispatch = static_cast<IDispatch*>(object.Get());
  if (dispatch && container) container->KeepObjectInterface(m_strName, dispatch);
  return dispatch && container ? container->FindObjectInterface(m_strName) : nullptr;
}

namespace olemembers {

HRESULT getX(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  if (!result) return S_OK;
  IDispatch* object = static_cast<CLarkOleOb&>(self).GetX();
  VariantInit(result);
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
  // The VARIANT's receiver releases what it holds, so it needs a reference of its own beside the
  // container's.
  if (object) object->AddRef();
  return S_OK;
}

}  // namespace olemembers

std::span<const SLDispatchMember> CLarkOleOb::DispatchMap() const {
  using Ob = CLarkOleOb;
  // Static, so the returned span stays valid after the call; the table is joined once, on the
  // first call. DoVerbs appears twice under one id, for reading and for writing.
  static const std::vector<SLDispatchMember> table =
      LarkJoinDispatch(QFDataBoundOb::DispatchMap(),
                       {{u"X", -2, kLarkGet, &olemembers::getX},
                        {u"DoVerbs", -99, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_bDoVerbs>},
                        {u"DoVerbs", -99, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_bDoVerbs>}});
  return table;
}
