#pragma once

#include "platform/script/tests/pvscripttestobjects.h"

#include "platform/text/pvutf.h"

#include <span>
#include <string>
#include <vector>

// What a script prints through the global Print (the member of a
// GLOBALMEMBERS item, found in any case): each value as text, Null as
// "Null", joined by "|".
class PVPrintObject final : public IDispatch {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  ULONG Release() override { return --count; }
  HRESULT GetTypeInfoCount(UINT* n) override { return *n = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    std::u16string name = names[0];
    for (char16_t& c : name) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    if (name != u"print") return ids[0] = DISPID_UNKNOWN, DISP_E_UNKNOWNNAME;
    return ids[0] = 1, S_OK;
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (result) VariantInit(result);
    if (id != 1 || params->cArgs != 1) return DISP_E_MEMBERNOTFOUND;
    // A variable comes by reference.
    const VARIANT& given = params->rgvarg[0];
    const VARIANT& value = given.vt == (VT_BYREF | VT_VARIANT) ? *given.pvarVal : given;
    std::u16string text = u"Null";
    if (value.vt != VT_NULL) {
      VARIANT converted;
      VariantInit(&converted);
      if (FAILED(VariantChangeType(&converted, &value, VARIANT_ALPHABOOL, VT_BSTR))) return DISP_E_TYPEMISMATCH;
      text = pvBstrView(converted.bstrVal);
      VariantClear(&converted);
    }
    output += (printed++ ? u"|" : u"") + text;
    return S_OK;
  }

  std::u16string output;
  int printed = 0;
  ULONG count = 0;
};

// One script of a table, run in a fresh engine: what it prints (joined by
// "|"), or the error it ends with, its number and its 0-based line (-1: not
// checked).
struct PVVbScriptCase {
  const char16_t* script;
  const char16_t* output;
  long error = 0;
  long line = -1;
};

// A VBScript engine on a recording site, connected, with the Print object
// as the item "Out" (visible, its members global).
class PVVbEngineTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    StartEngine();
  }
  void TearDown() override {
    StopEngine();
    PVScriptEngineTest::TearDown();
  }
  void StartEngine() {
    ASSERT_EQ(CoCreateInstance(CLSID_VBScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, engine_.PutVoid()),
              S_OK);
    ASSERT_EQ(engine_->QueryInterface(IID_IActiveScriptParse, parse_.PutVoid()), S_OK);
    site_.items[u"Out"] = &out_;
    ASSERT_EQ(parse_->InitNew(), S_OK);
    ASSERT_EQ(engine_->SetScriptSite(&site_), S_OK);
    ASSERT_EQ(engine_->AddNamedItem(u"Out", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS), S_OK);
  }
  void StopEngine() {
    parse_.Reset();
    if (engine_) engine_->Close();
    engine_.Reset();
    EXPECT_EQ(out_.count, 0u) << "every reference the scripts took is given back";
    site_ = PVRecordingSite{};
    site_.items[u"Out"] = &out_;
    out_.output.clear();
    out_.printed = 0;
  }
  HRESULT Parse(std::u16string_view text, DWORD flags = 0, VARIANT* result = nullptr) {
    return parse_->ParseScriptText(std::u16string(text).c_str(), nullptr, nullptr, nullptr, 0, 0, flags, result,
                                   nullptr);
  }
  // The language's error number of a reported error.
  static long ErrorNumber(const PVRecordingSite::Error& error) {
    const auto code = static_cast<unsigned long>(error.scode);
    return (code & 0xFFFF0000UL) == 0x800A0000UL ? static_cast<long>(code & 0xFFFF) : static_cast<long>(error.scode);
  }

  void ExpectEveryCase(std::span<const PVVbScriptCase> cases) {
    for (const PVVbScriptCase& c : cases) {
      SCOPED_TRACE(pvToUtf8(c.script));
      StopEngine();
      StartEngine();
      ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
      const HRESULT hr = Parse(c.script);
      EXPECT_EQ(pvToUtf8(out_.output), pvToUtf8(c.output));
      if (c.error == 0) {
        EXPECT_EQ(hr, S_OK);
        for (const auto& error : site_.errors) ADD_FAILURE() << pvToUtf8(error.description) << " at line " << error.line;
        continue;
      }
      EXPECT_NE(hr, S_OK);
      ASSERT_EQ(site_.errors.size(), 1u);
      EXPECT_EQ(ErrorNumber(site_.errors[0]), c.error) << pvToUtf8(site_.errors[0].description);
      if (c.line >= 0) {
        EXPECT_EQ(site_.errors[0].line, static_cast<ULONG>(c.line));
      }
    }
  }

  PVComPtr<IActiveScript> engine_;
  PVComPtr<IActiveScriptParse> parse_;
  PVRecordingSite site_;
  PVPrintObject out_;
};
