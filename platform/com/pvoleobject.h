#pragma once

#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

// Embedded objects: the part of the object embedding interfaces that the
// forms' embedded-object items use. An embeddable ("Insertable") class is an
// in-process server of the class registry whose objects answer IOleObject
// (the client site, the extent, verbs and closing), IViewObject (drawing
// into pixels) and IPersistStreamInit (their state as bytes). These are
// subsets: an object tells its container of changes through the client
// site's OnChange in place of an advise sink.

struct SIZEL {
  LONG cx = 0;
  LONG cy = 0;
};

inline constexpr DWORD DVASPECT_CONTENT = 1;

inline constexpr LONG OLEIVERB_PRIMARY = 0;
inline constexpr LONG OLEIVERB_SHOW = -1;
inline constexpr LONG OLEIVERB_OPEN = -2;
inline constexpr LONG OLEIVERB_HIDE = -3;
inline constexpr LONG OLEIVERB_UIACTIVATE = -4;
inline constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;

inline constexpr DWORD OLECLOSE_SAVEIFDIRTY = 0;
inline constexpr DWORD OLECLOSE_NOSAVE = 1;

inline constexpr DWORD OLEMISC_INSIDEOUT = 0x80;

// The codes of OnChange.
inline constexpr DWORD OLE_CHANGED = 0;
inline constexpr DWORD OLE_SAVED = 1;
inline constexpr DWORD OLE_CLOSED = 2;
inline constexpr DWORD OLE_CHANGED_STATE = 4;
inline constexpr DWORD OLE_CHANGED_ASPECT = 5;

// The container's side of one embedded object.
class IOleClientSite : public IUnknown {
public:
  // The object asks to be saved into its container.
  virtual HRESULT SaveObject() = 0;
  // The object's window opened (true) or closed outside its container.
  virtual HRESULT OnShowWindow(BOOL show) = 0;
  // The object's data, state or aspect changed (OLE_CHANGED ...).
  virtual HRESULT OnChange(DWORD code, DWORD parameter) = 0;

protected:
  ~IOleClientSite() = default;
};

class IOleObject : public IUnknown {
public:
  virtual HRESULT SetClientSite(IOleClientSite* site) = 0;
  // The size of the aspect in HIMETRIC (0.01 mm).
  virtual HRESULT SetExtent(DWORD aspect, const SIZEL* size) = 0;
  virtual HRESULT GetExtent(DWORD aspect, SIZEL* size) = 0;
  virtual HRESULT DoVerb(LONG verb, IOleClientSite* site) = 0;
  virtual HRESULT Close(DWORD saveOption) = 0;
  virtual HRESULT GetMiscStatus(DWORD aspect, DWORD* status) = 0;

protected:
  ~IOleObject() = default;
};

class IViewObject : public IUnknown {
public:
  // Draws the aspect into width x height pixels (COLORREF values, rows from the top).
  virtual HRESULT Draw(DWORD aspect, LONG width, LONG height, DWORD* pixels) = 0;

protected:
  ~IViewObject() = default;
};

inline constexpr IID IID_IOleClientSite = pvGuid("00000118-0000-0000-C000-000000000046");
inline constexpr IID IID_IOleObject = pvGuid("00000112-0000-0000-C000-000000000046");
inline constexpr IID IID_IViewObject = pvGuid("0000010D-0000-0000-C000-000000000046");
