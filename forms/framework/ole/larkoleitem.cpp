/*
 * Runs an embedded OLE object on demand and ties it to the form object that owns it. An item at
 * rest is a class id plus saved state bytes; Run() turns these into a live object when drawing, a
 * verb, an extent query or automation needs one, and SaveState() refreshes the bytes before
 * storing, copying or closing. Notices from the server come in through Site and reach the owner as
 * a resize or a repaint. Activation goes through the container's single active slot, which
 * OnActivate() takes and Close() and Release() give back.
 */
#include "forms/framework/ole/larkoleitem.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/ole/larkolecontainer.h"
#include "forms/framework/ole/larkoleob.h"
#include "platform/com/pvclasskeys.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvstream.h"
#include "script/slarchive.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

// A picture the item asks its object for is at most this wide and high.
constexpr LONG kMaxPictureSide = 4096;

}  // namespace

// The container's side for the item's object: change notices go to the item.
class CLarkOleItem::Site final : public IOleClientSite {
public:
  explicit Site(CLarkOleItem& item) : m_item(item) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown && riid != IID_IOleClientSite) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IOleClientSite*>(this);
    return S_OK;
  }
  // Owned by the item, which outlives the object's hold on it (SetClientSite(null) first).
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT SaveObject() override {
    m_item.SaveState();
    return S_OK;
  }
  HRESULT OnShowWindow(BOOL) override { return S_OK; }
  HRESULT OnChange(DWORD code, DWORD parameter) override {
    m_item.OnChange(code, parameter);
    return S_OK;
  }

private:
  CLarkOleItem& m_item;
};

CLarkOleItem::CLarkOleItem(CLarkOleOb* owner) : m_pOwner(owner), m_pSite(std::make_unique<Site>(*this)) {}

CLarkOleItem::~CLarkOleItem() { Release(); }

// Drops the live object without saving it; the class id and the bytes saved earlier remain, so
// Run() can make it again. The site is detached before the reference goes, because the object may
// live on elsewhere and would otherwise call into a destroyed item.
void CLarkOleItem::Release() {
  if (ILarkOleContainer* container = Container(); container && container->GetInPlaceActiveItem() == this)
    container->SetInPlaceActiveItem(nullptr);
  if (m_pObject) {
    m_pObject->Close(OLECLOSE_NOSAVE);
    m_pObject->SetClientSite(nullptr);
  }
  m_pObject.Reset();
  if (m_state != State::kEmpty) m_state = State::kLoaded;
}

ILarkOleContainer* CLarkOleItem::Container() const { return m_pOwner ? m_pOwner->Container() : nullptr; }

// Takes only a class the registry marks insertable. The new object is made before Release() drops
// the old one, so a failure leaves the item as it was.
bool CLarkOleItem::CreateNewItem(REFCLSID clsid) {
  const PVRegistry* registry = pvClassRegistry();
  if (!registry || !pvReadClassKey(*registry, pvFormatGuid(clsid)).isInsertable) return false;
  PVComPtr<IOleObject> object;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, object.PutVoid()))) return false;
  Release();
  m_clsid = clsid;
  m_pObject = std::move(object);
  m_pObject->SetClientSite(m_pSite.get());
  m_state = State::kLoaded;
  SaveState();
  return true;
}

// Makes the object from its class id and saved bytes unless it is already there. The bytes are
// loaded before the site is attached, and m_bQuiet mutes notices sent while attaching; its former
// value is put back because a caller may have set it.
bool CLarkOleItem::Run() {
  if (m_pObject) return true;
  if (m_state == State::kEmpty || m_clsid == GUID_NULL) return false;
  PVComPtr<IOleObject> object;
  if (FAILED(CoCreateInstance(m_clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, object.PutVoid()))) return false;
  PVComPtr<IPersistStreamInit> persist;
  if (!m_savedState.IsEmpty() && SUCCEEDED(object->QueryInterface(IID_IPersistStreamInit, persist.PutVoid())))
    m_savedState.LoadInto(*persist.Get());
  m_pObject = std::move(object);
  // Loading is not a change the owner hears of.
  const bool quiet = m_bQuiet;
  m_bQuiet = true;
  m_pObject->SetClientSite(m_pSite.get());
  m_bQuiet = quiet;
  return true;
}

void CLarkOleItem::SaveState() {
  PVComPtr<IPersistStreamInit> persist;
  if (m_pObject && SUCCEEDED(m_pObject->QueryInterface(IID_IPersistStreamInit, persist.PutVoid())))
    m_savedState.SaveFrom(*persist.Get());
}

// The fields are written in the order the reader takes them, so a change here needs the same
// change there.
void CLarkOleItem::Serialize(CSLArchiveWriter& archive) {
  SaveState();
  CLarkSectionTag(archive, kClassName, kVersion).WriteTag();
  const std::span<const PVUInt8> id(reinterpret_cast<const PVUInt8*>(&m_clsid), sizeof m_clsid);
  for (PVUInt8 byte : id) archive.WriteUInt8(byte);
  m_savedState.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_storedExtent.cx));
  archive.WriteUInt32(PVUInt32(m_storedExtent.cy));
  m_picture.Serialize(archive);
}

// The tag is judged before Release(), so a refused record leaves the item and its object
// untouched. The state is not stored but follows from the class id: GUID_NULL reads back as empty.
bool CLarkOleItem::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kClassName, kVersion);
  if (!tag.ReadTag() || tag.GetVersion() > kVersion) return false;
  Release();
  const std::span<const PVUInt8> id = archive.ReadBytes(sizeof m_clsid);
  std::copy(id.begin(), id.end(), reinterpret_cast<PVUInt8*>(&m_clsid));
  m_savedState.Serialize(archive);
  m_storedExtent.cx = PVInt32(archive.ReadUInt32());
  m_storedExtent.cy = PVInt32(archive.ReadUInt32());
  m_picture.Serialize(archive);
  m_state = m_clsid == GUID_NULL ? State::kEmpty : State::kLoaded;
  return true;
}

// OLE_CHANGED may alter the size and marks the document changed; the state and aspect notices only
// repaint.
void CLarkOleItem::OnChange(DWORD code, DWORD) {
  if (m_bQuiet || !m_pOwner || !m_pOwner->GetView()) return;
  switch (code) {
    case OLE_CHANGED:
      UpdateExtent();
      if (!m_bQuiet) m_pOwner->Invalidate();
      m_pOwner->GetView()->DocumentChanged();
      break;
    case OLE_CHANGED_STATE:
    case OLE_CHANGED_ASPECT: m_pOwner->Invalidate(); break;
    default: break;
  }
}

bool CLarkOleItem::UpdateExtent() {
  SIZEL extent;
  if (!m_pOwner || !Run() || FAILED(m_pObject->GetExtent(m_nDrawAspect, &extent))) return false;
  if (extent.cx == m_storedExtent.cx && extent.cy == m_storedExtent.cy) return false;
  LarkRect rect = m_pOwner->GetDrawRect(nullptr);
  if (m_storedExtent.cx == 0 && m_storedExtent.cy == 0) {
    // The server gives HIMETRIC, 2540 to the inch, so 10/254 yields hundredths of an inch: an
    // extent of 5080 becomes 200.
    rect.right = rect.left + LarkMulDiv(extent.cx, 10, 254);
    rect.bottom = rect.top + LarkMulDiv(extent.cy, 10, 254);
    m_pOwner->SetRect(rect);
  } else if (!IsInPlaceActive()) {
    // A known size is scaled, not replaced, which keeps the stretch the form gave the object: a
    // width of 300 with cx going from 2540 to 5080 becomes 600. An in-place active object keeps
    // its rectangle.
    rect.right = rect.left + LarkMulDiv(rect.Width(), extent.cx, m_storedExtent.cx);
    rect.bottom = rect.top + LarkMulDiv(rect.Height(), extent.cy, m_storedExtent.cy);
    m_pOwner->SetRect(rect);
  }
  m_pOwner->Invalidate();
  return true;
}

// Zeroing the stored extent steers UpdateExtent() into its first-size branch, which ignores the
// present width and height; the old area is invalidated while it is still known.
void CLarkOleItem::ResetSize() {
  if (m_pOwner) m_pOwner->Invalidate();
  m_storedExtent = {};
  UpdateExtent();
}

LarkRect CLarkOleItem::OnGetItemPosition() {
  if (!m_pOwner) return {};
  if (m_pOwner->GetDrawRect(nullptr).IsEmpty()) UpdateExtent();
  const LarkRect rect = m_pOwner->GetDrawRect(nullptr);
  ILarkView* view = m_pOwner->GetView();
  return view ? view->LogicalToDevice(rect) : rect;
}

bool CLarkOleItem::OnChangeItemPosition(const LarkRect& device) {
  ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  if (!view) return false;
  const LarkRect rect = view->DeviceToLogical(device);
  if (rect == m_pOwner->GetDrawRect(nullptr)) return true;
  m_pOwner->Invalidate();
  m_pOwner->EnsureGeometry().m_rect = rect;
  m_pOwner->RecalcBounds();
  m_pOwner->Invalidate();
  view->DocumentChanged();
  return true;
}

// OnActivate() comes before the server's verb, so the container's slot is already this item's when
// the server starts. Hiding skips activation; after success, a verb other than
// OLEIVERB_INPLACEACTIVATE leads on to OnActivateUI() unless the UI is active already.
bool CLarkOleItem::DoVerb(LONG verb) {
  if (!Run()) return false;
  if (verb == OLEIVERB_HIDE) return SUCCEEDED(m_pObject->DoVerb(verb, m_pSite.get()));
  if (!IsInPlaceActive()) OnActivate();
  const HRESULT hr = m_pObject->DoVerb(verb, m_pSite.get());
  if (FAILED(hr)) return false;
  if (verb != OLEIVERB_INPLACEACTIVATE && m_state != State::kUIActive) OnActivateUI();
  return true;
}

void CLarkOleItem::OnActivate() {
  ILarkOleContainer* container = Container();
  if (container) {
    // The previous holder is read and closed before the slot is overwritten, as the slot is the
    // only way to reach it from here.
    if (CLarkOleItem* other = container->GetInPlaceActiveItem(); other && other != this) other->Close();
    container->SetInPlaceActiveItem(this);
  }
  m_state = State::kActive;
  ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  if (container && view && view->IsDesignMode()) container->RecordUndoStep(ILarkOleContainer::kStrActivateUndo);
}

void CLarkOleItem::OnActivateUI() {
  m_state = State::kUIActive;
  ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  if (!view || !view->IsDesignMode()) return;
  // CLarkOleOb::OnDeselect() closes the view's active item, which can be this very one; the flag
  // holds it off.
  m_bActivatingUI = true;
  m_pOwner->OnDeselect(true);
  m_bActivatingUI = false;
}

void CLarkOleItem::OnDeactivateUI() {
  if (m_state != State::kUIActive) return;
  m_state = State::kActive;
  DWORD status = 0;
  ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  if (m_pObject && SUCCEEDED(m_pObject->GetMiscStatus(m_nDrawAspect, &status)) && (status & OLEMISC_INSIDEOUT)) {
    m_pObject->DoVerb(OLEIVERB_HIDE, m_pSite.get());
    if (view) view->InvalidateWindow(true);
  }
  if (view && view->IsDesignMode()) {
    m_pOwner->OnSelect(true);
    if (ILarkOleContainer* container = Container()) container->RefreshSelection();
  }
}

// Unlike Release(), this keeps the object, so a later Run() returns at once. The UI is left first,
// since OnDeactivateUI() does nothing once the state has dropped to kLoaded.
void CLarkOleItem::Close() {
  if (m_state == State::kUIActive) OnDeactivateUI();
  SaveState();
  if (m_pObject) m_pObject->Close(OLECLOSE_SAVEIFDIRTY);
  if (ILarkOleContainer* container = Container(); container && container->GetInPlaceActiveItem() == this)
    container->SetInPlaceActiveItem(nullptr);
  if (m_state != State::kEmpty) m_state = State::kLoaded;
}

// No live object is shared: the other's state is saved to bytes, and this item's Run() builds its
// own object from the copy when first needed.
void CLarkOleItem::CopyFrom(CLarkOleItem& other) {
  Release();
  other.SaveState();
  m_clsid = other.m_clsid;
  m_savedState = other.m_savedState;
  m_picture = other.m_picture;
  m_nDrawAspect = other.m_nDrawAspect;
  m_storedExtent = other.m_storedExtent;
  m_state = other.m_state == State::kEmpty ? State::kEmpty : State::kLoaded;
}

// Without raw the pointer comes from a query for IDispatch, so the caller may cast it straight to
// that, as CLarkOleOb::GetX() does.
PVComPtr<IUnknown> CLarkOleItem::GetObjectInterface(bool raw) {
  PVComPtr<IUnknown> result;
  if (!Run()) return result;
  if (raw) m_pObject->QueryInterface(IID_IUnknown, result.PutVoid());
  else m_pObject->QueryInterface(IID_IDispatch, result.PutVoid());
  return result;
}

// Each successful drawing replaces m_picture, which is stretched over the rectangle when the
// object cannot run or draw. A side above 4096 is cut, not scaled: 5000 by 300 is drawn as 4096 by
// 300 from the top left corner.
void CLarkOleItem::Draw(ILarkDC& dc, const LarkRect& rect) {
  const LONG width = std::min<LONG>(rect.Width(), kMaxPictureSide);
  const LONG height = std::min<LONG>(rect.Height(), kMaxPictureSide);
  PVComPtr<IViewObject> view;
  if (width > 0 && height > 0 && Run() && SUCCEEDED(m_pObject->QueryInterface(IID_IViewObject, view.PutVoid()))) {
    std::vector<DWORD> drawn(std::size_t(width) * std::size_t(height));
    if (SUCCEEDED(view->Draw(m_nDrawAspect, width, height, drawn.data()))) {
      LarkPixels pixels;
      pixels.width = width;
      pixels.height = height;
      pixels.colors.assign(drawn.begin(), drawn.end());
      dc.DrawPixels({rect.left, rect.top}, pixels);
      m_picture.CreateFromPixels(pixels);
      return;
    }
  }
  if (!m_picture.IsEmpty()) m_picture.StretchDraw(dc, rect);
}
