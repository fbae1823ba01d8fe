#pragma once

#include "output/server/pvoutputclasses.h"
#include "output/server/pvoutputtypelib.h"
#include "platform/com/pvdispatchobject.h"

#include <span>
#include <string>

// The ActiveDocumentStyles object: writes the HTML or the XSL-FO sheet of
// the editor's active document into a file a macro names, and keeps the
// text of the last failure (at most 255 characters; successes leave it).
class ActiveDocumentStyles final : public PVDispatchObject<ActiveDocumentStyles, pvOutputTypeInfo> {
public:
  static constexpr IID kInterface = IID_IActiveDocumentStyles;
  static std::span<const PVMember<ActiveDocumentStyles>> Members();

  ActiveDocumentStyles();
  ~ActiveDocumentStyles() override;

  // The members of IActiveDocumentStyles.
  HRESULT CreateHTMLSheet(BSTR* xslFileName, VARIANT_BOOL* bFlag);
  HRESULT CreateFOSheet(BSTR* xslFileName, VARIANT_BOOL* bFlag);
  HRESULT GetLastError(BSTR* bError);

  const std::u16string& LastError() const { return lastError_; }

private:
  template <class Writer>
  HRESULT CreateSheet(BSTR* xslFileName, VARIANT_BOOL* bFlag);
  void SetLastError(std::u16string text);

  std::u16string lastError_;
};

// The objects of the class alive in this process, for unloading.
long pvActiveDocumentStylesLive();
