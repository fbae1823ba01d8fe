#include "output/server/pvactivedocumentstyles.h"

#include "output/editor/pveditorstyles.h"
#include "output/sheets/pvfosheetwriter.h"
#include "output/sheets/pvhtmlsheetwriter.h"
#include "output/sheets/pvoutputfile.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <atomic>
#include <new>

namespace {

constexpr std::uint16_t kCannotWrite = 63589;
constexpr std::uint16_t kOutOfMemory = 63590;
constexpr std::uint16_t kPatternsLeftOut = 63591;
constexpr std::uint16_t kRulesUnreadable = 63592;
constexpr std::size_t kMaxErrorLength = 255;

std::atomic<long> gLive{0};

// The file name a call passes, by value or by reference; null for none.
BSTR* fileNameOf(VARIANT& given) {
  if (given.vt == VT_BSTR) return &given.bstrVal;
  if (given.vt == (VT_BYREF | VT_BSTR)) return given.pbstrVal;
  return nullptr;
}

std::u16string joined(const std::vector<std::u16string>& patterns) {
  std::u16string text;
  for (const std::u16string& pattern : patterns) text += (text.empty() ? u"" : u", ") + pattern;
  return text;
}

template <HRESULT (ActiveDocumentStyles::*create)(BSTR*, VARIANT_BOOL*)>
HRESULT createMember(ActiveDocumentStyles& self, PVInvokeArgs& args) {
  VARIANT_BOOL flag = VARIANT_FALSE;
  const HRESULT hr = (self.*create)(fileNameOf(args[0]), &flag);
  args.GiveBool(S_OK, flag);
  return hr;
}

HRESULT lastErrorMember(ActiveDocumentStyles& self, PVInvokeArgs& args) {
  BSTR text = nullptr;
  const HRESULT hr = self.GetLastError(&text);
  return args.GiveString(hr, text);
}

constexpr PVMember<ActiveDocumentStyles> kMembers[] = {
    {1, INVOKE_FUNC, createMember<&ActiveDocumentStyles::CreateHTMLSheet>},
    {2, INVOKE_FUNC, createMember<&ActiveDocumentStyles::CreateFOSheet>},
    {3, INVOKE_FUNC, lastErrorMember},
};

}  // namespace

std::span<const PVMember<ActiveDocumentStyles>> ActiveDocumentStyles::Members() { return kMembers; }

ActiveDocumentStyles::ActiveDocumentStyles() { ++gLive; }
ActiveDocumentStyles::~ActiveDocumentStyles() { --gLive; }

long pvActiveDocumentStylesLive() { return gLive.load(); }

HRESULT ActiveDocumentStyles::CreateHTMLSheet(BSTR* xslFileName, VARIANT_BOOL* bFlag) {
  return CreateSheet<HtmlSheetWriter>(xslFileName, bFlag);
}

HRESULT ActiveDocumentStyles::CreateFOSheet(BSTR* xslFileName, VARIANT_BOOL* bFlag) {
  return CreateSheet<FoSheetWriter>(xslFileName, bFlag);
}

HRESULT ActiveDocumentStyles::GetLastError(BSTR* bError) {
  if (!bError) return E_POINTER;
  *bError = pvAllocBstr(lastError_);
  return *bError ? S_OK : E_OUTOFMEMORY;
}

void ActiveDocumentStyles::SetLastError(std::u16string text) {
  if (text.size() > kMaxErrorLength) text.resize(kMaxErrorLength);
  lastError_ = std::move(text);
}

// Each call writes with a writer of its own, attached to the editor anew.
template <class Writer>
HRESULT ActiveDocumentStyles::CreateSheet(BSTR* xslFileName, VARIANT_BOOL* bFlag) {
  if (!bFlag) return E_POINTER;
  *bFlag = VARIANT_FALSE;
  if (!xslFileName) return S_FALSE;
  const std::u16string name(pvBstrView(*xslFileName));
  try {
    PVComPtr<IDispatch> application;
    const HRESULT attached = attachToEditor(application);
    EditorStyleSource source(std::move(application), FAILED(attached));
    Writer writer(source);
    const GenerateResult result = writer.generate(pvToUtf8(name));
    if (result.outcome == GenerateResult::kNoRules) return S_OK;
    if (result.outcome == GenerateResult::kModelFailed) {
      SetLastError(pvMessageWith(kRulesUnreadable));
      return S_FALSE;
    }
    if (!result.refusedPatterns.empty()) SetLastError(pvMessageWith(kPatternsLeftOut, name, joined(result.refusedPatterns)));
    *bFlag = VARIANT_TRUE;
    return S_OK;
  } catch (const OutputFileError& failure) {
    SetLastError(pvMessageWith(kCannotWrite, name, failure.Reason()));
  } catch (const std::bad_alloc&) {
    try {
      SetLastError(pvMessageWith(kOutOfMemory, name));
    } catch (const std::bad_alloc&) {
      lastError_.clear();  // no room for the text either
    }
  }
  return S_FALSE;
}
