#pragma once

#include "platform/com/pvunknown.h"

#include <cstddef>
#include <string_view>

// Movable memory blocks handed between data objects and their readers.
using HGLOBAL = void*;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
// Null when memory runs out.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
HGLOBAL GlobalFree(HGLOBAL block);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);

using CLIPFORMAT = WORD;
inline constexpr DWORD DVASPECT_CONTENT = 1;
inline constexpr DWORD TYMED_NULL = 0;
inline constexpr DWORD TYMED_HGLOBAL = 1;

struct DVTARGETDEVICE;
struct FORMATETC {
  CLIPFORMAT cfFormat;
  DVTARGETDEVICE* ptd;
  DWORD dwAspect;
  LONG lindex;
  DWORD tymed;
};

struct STGMEDIUM {
  DWORD tymed;
  union {
    HGLOBAL hGlobal;
    void* pstm;
  };
  IUnknown* pUnkForRelease;
};
// Frees the medium's memory, or releases the object that holds it.
void ReleaseStgMedium(STGMEDIUM* medium);
// Hands the bytes out in a new movable block that the medium owns
// (E_OUTOFMEMORY when there is no room).
HRESULT pvGiveGlobalMedium(std::string_view bytes, STGMEDIUM* medium);

// Walks the formats of a data object: Next hands out up to count formats
// (S_FALSE when fewer were left), Skip passes over them, Reset starts again,
// Clone gives a second walk from the same place.
class IEnumFORMATETC : public IUnknown {
public:
  virtual HRESULT Next(ULONG count, FORMATETC* formats, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumFORMATETC** copy) = 0;

protected:
  ~IEnumFORMATETC() = default;
};

inline constexpr IID IID_IEnumFORMATETC = pvGuid("00000103-0000-0000-C000-000000000046");

// The directions of EnumFormatEtc: the formats offered, the formats taken.
inline constexpr DWORD DATADIR_GET = 1;
inline constexpr DWORD DATADIR_SET = 2;

class IAdviseSink;
class IEnumSTATDATA;

// Data offered in several formats (the clipboard's, a drop's). The advise
// slots answer OLE_E_ADVISENOTSUPPORTED.
class IDataObject : public IUnknown {
public:
  virtual HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual HRESULT GetDataHere(FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual HRESULT QueryGetData(FORMATETC* format) = 0;
  virtual HRESULT GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) = 0;
  virtual HRESULT SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) = 0;
  virtual HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) = 0;
  virtual HRESULT DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) = 0;
  virtual HRESULT DUnadvise(DWORD connection) = 0;
  virtual HRESULT EnumDAdvise(IEnumSTATDATA** advises) = 0;

protected:
  ~IDataObject() = default;
};

inline constexpr IID IID_IDataObject = pvGuid("0000010E-0000-0000-C000-000000000046");
