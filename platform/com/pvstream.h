#pragma once

#include "platform/com/pvunknown.h"

#include <cstddef>

// Byte streams and the objects that save themselves into them.

union LARGE_INTEGER {
  LONGLONG QuadPart;
};
union ULARGE_INTEGER {
  ULONGLONG QuadPart;
};

inline constexpr DWORD STREAM_SEEK_SET = 0;
inline constexpr DWORD STREAM_SEEK_CUR = 1;
inline constexpr DWORD STREAM_SEEK_END = 2;
inline constexpr DWORD STATFLAG_NONAME = 1;
inline constexpr HRESULT STG_E_INVALIDFUNCTION = pvHResult(0x80030001);
inline constexpr HRESULT STG_E_MEDIUMFULL = pvHResult(0x80030070);
inline constexpr HRESULT STG_E_READFAULT = pvHResult(0x8003001E);

// What Stat tells of a stream here: its size.
struct STATSTG {
  ULARGE_INTEGER cbSize{};
};

// Slots: Read, Write.
class ISequentialStream : public IUnknown {
public:
  // Reads up to count bytes; read (may be null) receives how many. S_FALSE when fewer than asked.
  virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;
  virtual HRESULT Write(const void* buffer, ULONG count, ULONG* written) = 0;

protected:
  ~ISequentialStream() = default;
};

// Slots after ISequentialStream's: Seek, SetSize, CopyTo, Commit, Revert,
// LockRegion, UnlockRegion, Stat, Clone.
class IStream : public ISequentialStream {
public:
  virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
  virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
  virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) = 0;
  virtual HRESULT Commit(DWORD flags) = 0;
  virtual HRESULT Revert() = 0;
  virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD type) = 0;
  virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD type) = 0;
  virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
  virtual HRESULT Clone(IStream** copy) = 0;

protected:
  ~IStream() = default;
};

// Slots: GetClassID.
class IPersist : public IUnknown {
public:
  virtual HRESULT GetClassID(CLSID* clsid) = 0;

protected:
  ~IPersist() = default;
};

// Slots after IPersist's: IsDirty, Load, Save, GetSizeMax, InitNew.
class IPersistStreamInit : public IPersist {
public:
  // S_OK when changed since the last save, else S_FALSE.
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

// A new stream over memory, at position 0, holding the bytes; one reference for the caller.
IStream* pvCreateMemoryStream(const BYTE* bytes = nullptr, std::size_t count = 0);
