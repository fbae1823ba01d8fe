/*
 * Carries out the three ISetup methods on one settings record, which import replaces, the dialog
 * is given to edit and export reads. A call by dispatch id finds its entry in kMembers, whose
 * adapter takes the arguments, calls the method and gives the code back as a long. The methods
 * turn standard exceptions into codes, and a count of live objects tells the server when it may
 * unload.
 */
#include "output/pagesmith/pvsetup.h"

#include "output/pagesetup/dialog/pvsetupsheet.h"
#include "output/pagesetup/pvfopagereader.h"
#include "output/pagesetup/pvfopagewriter.h"
#include "output/pagesetup/pvpagesetuperrors.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"

#include <atomic>
#include <exception>
#include <new>

namespace {

std::atomic<long> gLive{0};

HRESULT answer(int code, int* iError) {
  *iError = code;
  // S_FALSE is still a success code, so SUCCEEDED holds for a negative code too and a caller must
  // look at the code itself.
  return code < 0 ? S_FALSE : S_OK;
}

std::string fileNameOf(BSTR name) { return pvToUtf8(pvBstrView(name)); }

// Import and export have the same signature, so one adapter, with the method as its template
// argument, serves both.
template <HRESULT (Setup::*method)(BSTR, int*)>
HRESULT fileMember(Setup& self, PVInvokeArgs& args) {
  int code = 0;
  const HRESULT hr = (self.*method)(args.String(0), &code);
  return args.GiveLong(hr, code);
}

HRESULT dialogMember(Setup& self, PVInvokeArgs& args) {
  int code = 0;
  const HRESULT hr = self.PagesmithDlg(&code);
  return args.GiveLong(hr, code);
}

// The ids must agree with the type library's member table.
constexpr PVMember<Setup> kMembers[] = {
    {1, INVOKE_FUNC, fileMember<&Setup::ImportXslFoFile>},
    {2, INVOKE_FUNC, dialogMember},
    {3, INVOKE_FUNC, fileMember<&Setup::ExportXslFoFile>},
};

}  // namespace

std::span<const PVMember<Setup>> Setup::Members() { return kMembers; }

Setup::Setup() { ++gLive; }
Setup::~Setup() { --gLive; }

long pvSetupObjectsLive() { return gLive.load(); }

// The record is replaced before the file is read, and stays with the object
// whatever the reading gives.
HRESULT Setup::ImportXslFoFile(BSTR bstrXslFoFileName, int* iError) {
  if (!iError) return E_POINTER;
  *iError = kPageSetupDone;
  // The old record goes first, so a failed allocation leaves the object with none rather than with
  // the old one.
  settings_.reset();
  try {
    settings_.reset(new (std::nothrow) PageSettings);
    if (!settings_) return answer(kPageSetupNoMemory, iError);
    return answer(XslFoPageReader(settings_.get()).Import(fileNameOf(bstrXslFoFileName)), iError);
  } catch (const std::bad_alloc&) {
    // With a record in place, memory ran out during the name conversion or the reading; without
    // one, while the record was being made.
    return answer(settings_ ? kPageSetupNoRecord : kPageSetupNoMemory, iError);
  } catch (const std::exception&) {
    return answer(kPageSetupNoRecord, iError);
  }
}

// Without a window system the answer is the one a cancelled dialog gives,
// on a record made when there was none.
HRESULT Setup::PagesmithDlg(int* iError) {
  if (!iError) return E_POINTER;
  *iError = kPageSetupDone;
  if (!settings_) {
    try {
      // nothrow covers only the allocation of the record itself; the catch is for its constructor,
      // and either failure leaves the pointer null for the check below.
      settings_.reset(new (std::nothrow) PageSettings);
    } catch (const std::bad_alloc&) {
    }
    if (!settings_) return answer(kPageSetupNoMemory, iError);
  }
  PageSetupWindows* windows = pvPageSetupWindows();
  if (!windows) return answer(kPageSetupDialogCancelled, iError);
  try {
    return answer(windows->RunPageSetup(*settings_), iError);
  } catch (const std::bad_alloc&) {
    return answer(kPageSetupNoMemory, iError);
  } catch (const std::exception&) {
    return answer(kPageSetupNoRecord, iError);
  }
}

HRESULT Setup::ExportXslFoFile(BSTR bstrXslFoFileName, int* iError) {
  if (!iError) return E_POINTER;
  *iError = kPageSetupDone;
  try {
    return answer(XslFoPageWriter(settings_.get()).Export(fileNameOf(bstrXslFoFileName)), iError);
  } catch (const std::exception&) {
    // Running out of memory ends here too, since bad_alloc is a standard exception.
    return answer(kPageSetupNotWritten, iError);
  }
}
