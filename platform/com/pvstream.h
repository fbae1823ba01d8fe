#pragma once

#include "platform/com/pvunknown.h"

#include <vector>

// Streams and the objects that persist themselves into one: the stream
// interfaces with their slot order, and a stream over memory.

struct LARGE_INTEGER {
  LONGLONG QuadPart;
};
struct ULARGE_INTEGER {
  ULONGLONG QuadPart;
};
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

struct STATSTG {
  LPOLESTR pwcsName;
  DWORD type;
  ULARGE_INTEGER cbSize;
  FILETIME mtime;
  FILETIME ctime;
  FILETIME atime;
  DWORD grfMode;
  DWORD grfLocksSupported;
  CLSID clsid;
  DWORD grfStateBits;
  DWORD reserved;
};

inline constexpr DWORD STREAM_SEEK_SET = 0;
inline constexpr DWORD STREAM_SEEK_CUR = 1;
inline constexpr DWORD STREAM_SEEK_END = 2;
inline constexpr DWORD STATFLAG_NONAME = 1;
inline constexpr DWORD STGTY_STREAM = 2;
inline constexpr HRESULT STG_E_INVALIDFUNCTION = pvHResult(0x80030001);
inline constexpr HRESULT STG_E_READFAULT = pvHResult(0x8003001E);
inline constexpr HRESULT STG_E_MEDIUMFULL = pvHResult(0x80030070);

class ISequentialStream : public IUnknown {
public:
  // Fewer bytes than asked (S_FALSE at the end) is not a failure.
  virtual HRESULT Read(void* into, ULONG count, ULONG* read) = 0;
  virtual HRESULT Write(const void* from, ULONG count, ULONG* written) = 0;

protected:
  ~ISequentialStream() = default;
};

class IStream : public ISequentialStream {
public:
  virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
  virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
  virtual HRESULT CopyTo(IStream* to, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) = 0;
  virtual HRESULT Commit(DWORD flags) = 0;
  virtual HRESULT Revert() = 0;
  virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD type) = 0;
  virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD type) = 0;
  virtual HRESULT Stat(STATSTG* statistics, DWORD flags) = 0;
  virtual HRESULT Clone(IStream** copy) = 0;

protected:
  ~IStream() = default;
};

class IPersist : public IUnknown {
public:
  virtual HRESULT GetClassID(CLSID* clsid) = 0;

protected:
  ~IPersist() = default;
};

class IPersistStreamInit : public IPersist {
public:
  // S_OK when the object changed since it was last saved, else S_FALSE.
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, BOOL clearDirty) = 0;
  virtual HRESULT GetSizeMax(ULARGE_INTEGER* size) = 0;
  virtual HRESULT InitNew() = 0;

protected:
  ~IPersistStreamInit() = default;
};

inline constexpr IID IID_ISequentialStream = pvGuid("0C733A30-2A1C-11CE-ADE5-00AA0044773D");
inline constexpr IID IID_IStream = pvGuid("0000000C-0000-0000-C000-000000000046");
inline constexpr IID IID_IPersist = pvGuid("0000010C-0000-0000-C000-000000000046");
inline constexpr IID IID_IPersistStreamInit = pvGuid("7FD52380-4E07-101B-AE2D-08002B2EC713");

// A stream over bytes in memory, positioned at its start.
PVComPtr<IStream> pvCreateMemoryStream(std::vector<BYTE> bytes = {});
// The whole content of a stream made by pvCreateMemoryStream; its position
// is left where it was.
std::vector<BYTE> pvMemoryStreamBytes(IStream& stream);
