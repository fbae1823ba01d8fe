#pragma once

// The interfaces between the editor's asset manager and a package provider:
// the provider that opens packages, its descriptive information, and an
// opened package with its assets and properties. Both sides include this
// header; slot orders and identifiers are fixed.

#include "platform/com/pvdispatch.h"
#include "platform/com/pvenumunknown.h"
#include "platform/com/pvvariant.h"

class IPictureDisp;

// One named value of a package or an asset.
class IQACProperty : public IUnknown {
public:
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_Namespace(BSTR* ns) = 0;
  virtual HRESULT get_Value(VARIANT* value) = 0;
  virtual HRESULT get_Description(BSTR* description) = 0;

protected:
  ~IQACProperty() = default;
};

// A file of a package, named within a namespace, with its properties.
class IQACAsset : public IUnknown {
public:
  // An empty namespace or name means any; null ones are E_INVALIDARG.
  virtual HRESULT GetProperties(BSTR ns, BSTR name, IEnumUnknown** properties) = 0;
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_Namespace(BSTR* ns) = 0;
  virtual HRESULT get_URI(BSTR* uri) = 0;
  virtual HRESULT Reserved(void** reserved) = 0;

protected:
  ~IQACAsset() = default;
};

// An opened package.
class IQACPackage : public IUnknown {
public:
  virtual HRESULT GetProperties(BSTR ns, BSTR name, IEnumUnknown** properties) = 0;
  virtual HRESULT GetAssets(BSTR ns, BSTR name, IEnumUnknown** assets) = 0;

protected:
  ~IQACPackage() = default;
};

// A provider of packages: how well it can open a resource, and opening it.
class IQPSProvider : public IUnknown {
public:
  virtual HRESULT CanOpen(BSTR name, LONG* score) = 0;
  virtual HRESULT Open(BSTR name, IUnknown** package) = 0;

protected:
  ~IQPSProvider() = default;
};

class IQPSProviderInfo : public IUnknown {
public:
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_Version(BSTR* version) = 0;
  virtual HRESULT get_Description(BSTR* description) = 0;
  virtual HRESULT get_Icon(IPictureDisp** icon) = 0;
  virtual HRESULT Reserved1(void* reserved) = 0;
  virtual HRESULT Reserved2(void* reserved) = 0;
  virtual HRESULT Reserved3(void* reserved, void* more) = 0;

protected:
  ~IQPSProviderInfo() = default;
};

inline constexpr IID IID_IQACProperty = pvGuid("59EDF712-774A-451C-8640-F695925C6FC8");
inline constexpr IID IID_IQACAsset = pvGuid("5594D582-5FDC-4A95-9BDC-268329AD1871");
inline constexpr IID IID_IQACPackage = pvGuid("2C190A90-2BBA-4849-8FF9-9D72FF582418");
inline constexpr IID IID_IQPSProvider = pvGuid("1A1FAACB-0D21-4559-8883-CD1A341BEFD8");
inline constexpr IID IID_IQPSProviderInfo = pvGuid("2FDF71AD-B41F-418B-9E7C-12FAFFF66F51");

// The component category of package providers.
inline constexpr GUID CATID_QPSProviderComponents = pvGuid("4A06F2E3-ABAF-4DC6-998A-FF2923FC254C");

// Scores of CanOpen: no particular claim, a package by its extension, a
// package the provider already holds. A provider can open a resource only
// when its score is above kQPSNoClaim.
inline constexpr LONG kQPSNoClaim = 16;
inline constexpr LONG kQPSByExtension = 48;
inline constexpr LONG kQPSHeld = 64;
