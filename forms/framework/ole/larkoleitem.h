#pragma once

#include "forms/framework/bitmaps/larkdib.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/objects/larkextocx.h"
#include "forms/framework/util/larkgeomath.h"
#include "platform/com/pvoleobject.h"

#include <memory>

class CLarkOleOb;
class CSLArchiveReader;
class CSLArchiveWriter;
class ILarkDC;
class ILarkOleContainer;

// The embedded object of an OLE form object: an object of an embeddable
// ("Insertable") in-process class of the class registry, reached through
// its IOleObject, drawn through its IViewObject and kept as its state's
// bytes. The item keeps the object's size in step with the server's
// extent and takes part in in-place activation, one item per view at a time.
//
// Its record (ours): a section tag (version 1), the class id (16 bytes),
// the state (tag, length and bytes), the stored extent (cx, cy) and the
// last picture the object drew, which the item draws when its server
// cannot be had.
class CLarkOleItem {
public:
  static constexpr const char* kClassName = "CLarkOleItem";
  static constexpr int kVersion = 1;
  enum class State { kEmpty, kLoaded, kActive, kUIActive };

  explicit CLarkOleItem(CLarkOleOb* owner = nullptr);
  CLarkOleItem(const CLarkOleItem&) = delete;
  CLarkOleItem& operator=(const CLarkOleItem&) = delete;
  ~CLarkOleItem();

  void SetOwner(CLarkOleOb* owner) { m_pOwner = owner; }
  CLarkOleOb* GetOwner() const { return m_pOwner; }
  // An object of the class, which must be an in-process class of the class
  // registry marked Insertable; false when it cannot be made.
  bool CreateNewItem(REFCLSID clsid);
  const CLSID& GetClassId() const { return m_clsid; }
  State GetItemState() const { return m_state; }
  bool IsInPlaceActive() const { return m_state == State::kActive || m_state == State::kUIActive; }
  // Inside OnActivateUI: deselecting the owner then must not close the item.
  bool IsActivatingUI() const { return m_bActivatingUI; }
  IOleObject* GetOleObject() const { return m_pObject.Get(); }

  void Serialize(CSLArchiveWriter& archive);
  // False, having read nothing past the tag's place, when the record is not ours
  // (a Windows class library's container item record).
  bool Serialize(CSLArchiveReader& archive);

  // The server's change notice: 0 changed, 4 state changed, 5 aspect changed.
  void OnChange(DWORD code, DWORD parameter);
  LarkSize GetStoredExtent() const { return m_storedExtent; }
  void SetStoredExtent(PVInt32 cx, PVInt32 cy) { m_storedExtent = {cx, cy}; }
  // The owner's size follows the server's extent; false when the extent is
  // not to be had or has not changed.
  bool UpdateExtent();
  // The owner takes the server's size again.
  void ResetSize();
  // The owner's rectangle in device units, sized from the extent when empty.
  LarkRect OnGetItemPosition();
  // The server moved or resized the object in place (device units).
  bool OnChangeItemPosition(const LarkRect& device);

  // Verbs: in-place activation (the one active item of the view), UI activation, deactivation.
  bool DoVerb(LONG verb);
  void OnActivate();
  void OnActivateUI();
  void OnDeactivateUI();
  // Closes the object (saving its state first); passive afterwards.
  void Close();

  // A clone of the other item's object, aspect and stored extent.
  void CopyFrom(CLarkOleItem& other);
  // The object (raw) or its automation interface; null when it has none or cannot run.
  PVComPtr<IUnknown> GetObjectInterface(bool raw);
  // The object's picture in the rectangle (device units of the DC).
  void Draw(ILarkDC& dc, const LarkRect& rect);
  const CDib& GetCachedPicture() const { return m_picture; }

  bool m_bQuiet = false;  // change notices of the server are ignored
  DWORD m_nDrawAspect = DVASPECT_CONTENT;

private:
  class Site;
  ILarkOleContainer* Container() const;
  bool Run();
  void SaveState();
  void Release();

  CLarkOleOb* m_pOwner;
  std::unique_ptr<Site> m_pSite;
  CLSID m_clsid = GUID_NULL;
  PVComPtr<IOleObject> m_pObject;
  CExtOcx m_savedState;
  CDib m_picture;
  LarkSize m_storedExtent;
  State m_state = State::kEmpty;
  bool m_bActivatingUI = false;
};
