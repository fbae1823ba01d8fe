#pragma once

#include "output/pagesetup/pvpagesettings.h"
#include "output/pagesmith/pvpagesmithclasses.h"
#include "output/pagesmith/pvpagesmithtypelib.h"
#include "platform/com/pvdispatchobject.h"

#include <memory>
#include <span>

// The Setup object: one page set-up that macros import from a page-master
// sheet, edit in the Page Setup dialog and export. Each method answers its
// code (pvpagesetuperrors.h) as iError, with S_FALSE when the code is
// negative; no failure leaves a method.
class Setup final : public PVDispatchObject<Setup, pvPagesmithTypeInfo> {
public:
  static constexpr IID kInterface = IID_ISetup;
  static std::span<const PVMember<Setup>> Members();

  Setup();
  ~Setup() override;

  // The members of ISetup.
  HRESULT ImportXslFoFile(BSTR bstrXslFoFileName, int* iError);
  HRESULT PagesmithDlg(int* iError);
  HRESULT ExportXslFoFile(BSTR bstrXslFoFileName, int* iError);

  // The record the object holds; null before the first import or dialog.
  const PageSettings* Settings() const { return settings_.get(); }

private:
  std::unique_ptr<PageSettings> settings_;
};

// The objects of the class alive in this process, for unloading.
long pvSetupObjectsLive();
