#pragma once

#include "platform/com/pvunknown.h"

// Rich failure descriptions: an object that fails a call sets the calling
// thread's error info; the caller takes it with GetErrorInfo.
class IErrorInfo : public IUnknown {
public:
  virtual HRESULT GetGUID(GUID* guid) = 0;
  virtual HRESULT GetSource(BSTR* source) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
  virtual HRESULT GetHelpContext(DWORD* helpContext) = 0;

protected:
  ~IErrorInfo() = default;
};

class ICreateErrorInfo : public IUnknown {
public:
  virtual HRESULT SetGUID(REFGUID guid) = 0;
  virtual HRESULT SetSource(LPOLESTR source) = 0;
  virtual HRESULT SetDescription(LPOLESTR description) = 0;
  virtual HRESULT SetHelpFile(LPOLESTR helpFile) = 0;
  virtual HRESULT SetHelpContext(DWORD helpContext) = 0;

protected:
  ~ICreateErrorInfo() = default;
};

// Whether an object's failures of an interface's calls leave error info.
class ISupportErrorInfo : public IUnknown {
public:
  virtual HRESULT InterfaceSupportsErrorInfo(REFIID riid) = 0;

protected:
  ~ISupportErrorInfo() = default;
};

inline constexpr IID IID_IErrorInfo = pvGuid("1CF2B120-547D-101B-8E65-08002B2BD119");
inline constexpr IID IID_ICreateErrorInfo = pvGuid("22F03340-547D-101B-8E65-08002B2BD119");
inline constexpr IID IID_ISupportErrorInfo = pvGuid("DF0B3D60-548F-101B-8E65-08002B2BD119");

// A new, empty error-info object (it answers both interfaces).
HRESULT CreateErrorInfo(ICreateErrorInfo** info);
// Replaces the thread's error info (null clears it); reserved must be 0.
HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);
// Hands the thread's error info to the caller and clears it; S_FALSE and a
// null pointer when there is none.
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);
