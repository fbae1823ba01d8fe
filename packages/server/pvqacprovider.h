#pragma once

#include "packages/interfaces/pvpackageinterfaces.h"
#include "platform/com/pverrorinfo.h"

#include <atomic>
#include <map>
#include <string>

// The provider of customization packages (class QACFileProvider), one per
// process: it opens ".qac" files as packages and keeps each it opened, by
// the name exactly as given, so that opening a name again returns the same
// package with its extraction folder in place.
class PVQacProvider final : public IQPSProvider, public IQPSProviderInfo, public ISupportErrorInfo {
public:
  PVQacProvider();
  PVQacProvider(const PVQacProvider&) = delete;
  PVQacProvider& operator=(const PVQacProvider&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

  HRESULT CanOpen(BSTR name, LONG* score) override;
  HRESULT Open(BSTR name, IUnknown** package) override;

  HRESULT get_Name(BSTR* name) override;
  HRESULT get_Version(BSTR* version) override;
  HRESULT get_Description(BSTR* description) override;
  HRESULT get_Icon(IPictureDisp** icon) override;
  HRESULT Reserved1(void*) override { return E_NOTIMPL; }
  HRESULT Reserved2(void*) override { return E_NOTIMPL; }
  HRESULT Reserved3(void*, void*) override { return E_NOTIMPL; }

private:
  ~PVQacProvider();

  std::atomic<ULONG> count_{0};
  std::map<std::u16string, PVComPtr<IUnknown>> packages_;
};

// The server's own texts by number: 100 its project name, 31000 to 31002
// the provider's name, version and description; null for another number.
const char16_t* pvQacServerString(int id);
// The provider's icon: the 32-pixel image of the icon theme.
inline constexpr char kQacProviderIcon[] = "/usr/share/icons/Tango/32x32/mimetypes/package-x-generic.png";
