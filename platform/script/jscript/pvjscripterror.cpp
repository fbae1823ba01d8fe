/*
 * Packs a reported script error into a COM object that stands on its own. pvCreateJScriptError
 * copies the exception's text, code and position into the object, and the getters hand those
 * values out as often as they are asked. Nothing changes after construction, so the getters can be
 * called in any order.
 */
#include "platform/com/pvbstr.h"
#include "platform/com/pvcomobject.h"
#include "platform/script/jscript/pvjscriptengine.h"

#include <new>

namespace {

// One reported error; the engine hands it to its site's OnScriptError.
class ScriptError final : public PVComObject<IActiveScriptError, IID_IActiveScriptError> {
public:
  // Copies both strings, so the caller still owns the BSTRs in its EXCEPINFO and may free them
  // once the constructor returns.
  ScriptError(const EXCEPINFO& exception, DWORD sourceContext, ULONG line, LONG column, std::u16string sourceLine)
      : source_(pvBstrView(exception.bstrSource)),
        description_(pvBstrView(exception.bstrDescription)),
        scode_(exception.scode),
        sourceContext_(sourceContext),
        line_(line),
        column_(column),
        sourceLine_(std::move(sourceLine)) {}

  // Allocates new strings on each call; they belong to the caller, who frees them.
  HRESULT GetExceptionInfo(EXCEPINFO* exception) override {
    if (!exception) return E_POINTER;
    *exception = EXCEPINFO{};
    exception->bstrSource = pvAllocBstr(source_);
    exception->bstrDescription = pvAllocBstr(description_);
    exception->scode = scode_;
    return S_OK;
  }
  // Each output is optional: a null pointer skips that value and the call still succeeds.
  HRESULT GetSourcePosition(DWORD* sourceContext, ULONG* line, LONG* characterPosition) override {
    if (sourceContext) *sourceContext = sourceContext_;
    if (line) *line = line_;
    if (characterPosition) *characterPosition = column_;
    return S_OK;
  }
  HRESULT GetSourceLineText(BSTR* sourceLine) override {
    if (!sourceLine) return E_POINTER;
    *sourceLine = pvAllocBstr(sourceLine_);
    return S_OK;
  }

private:
  std::u16string source_;
  std::u16string description_;
  SCODE scode_;
  DWORD sourceContext_;
  ULONG line_;
  LONG column_;
  std::u16string sourceLine_;
};

}  // namespace

HRESULT pvCreateJScriptError(const EXCEPINFO& exception, DWORD sourceContext, ULONG line, LONG column,
                             std::u16string sourceLine, IActiveScriptError** error) {
  if (!error) return E_POINTER;
  auto* created = new (std::nothrow) ScriptError(exception, sourceContext, line, column, std::move(sourceLine));
  if (!created) return *error = nullptr, E_OUTOFMEMORY;
  // This reference belongs to the caller, who gives it up with Release.
  created->AddRef();
  *error = created;
  return S_OK;
}
