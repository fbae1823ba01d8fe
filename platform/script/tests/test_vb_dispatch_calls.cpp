#include "platform/script/tests/pvvbtestengine.h"

#include "platform/text/pvutf.h"

namespace {

// Records every call it gets as "Name[flags](arguments){named}": the flags
// as letters (M method, G property get, P put, R put by reference), the
// arguments first to last with their types ("&" before a reference), the
// named ones by id. Its members (no other name is known):
// - Twice doubles the variable it is given by reference;
// - Fail fails as automation objects do, with a description;
// - Child answers the object itself;
// - M, P and the default member (DISPID 0, named "" here) answer 42.
class RecordingDispatch final : public PVFakeDispatch {
public:
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
      if (pvToUtf8(names[0]) == kNames[i]) return ids[0] = static_cast<DISPID>(i + 1), S_OK;
    return ids[0] = DISPID_UNKNOWN, DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                 UINT*) override {
    if (result) VariantInit(result);
    const std::string name = id == DISPID_VALUE ? "" : kNames[id - 1];
    calls.push_back(name + Describe(flags, *params));
    if (name == "Twice") {
      VARIANT& given = params->rgvarg[0];
      if (given.vt != (VT_BYREF | VT_VARIANT)) return DISP_E_TYPEMISMATCH;
      VARIANT doubled;
      VariantInit(&doubled);
      if (FAILED(VariantChangeType(&doubled, given.pvarVal, 0, VT_I4))) return DISP_E_TYPEMISMATCH;
      doubled.lVal *= 2;
      VariantClear(given.pvarVal);
      *given.pvarVal = doubled;
      return S_OK;
    }
    if (name == "Fail") {
      *exception = EXCEPINFO{};
      exception->bstrSource = pvAllocBstr(u"Quenta");
      exception->bstrDescription = pvAllocBstr(u"Error: invalid Range object.");
      exception->scode = static_cast<SCODE>(0x80040201L);
      return DISP_E_EXCEPTION;
    }
    if (name == "Child" && result) {
      result->vt = VT_DISPATCH;
      result->pdispVal = this;
      AddRef();
      return S_OK;
    }
    if (result) *result = pvVariantLong(42);
    return S_OK;
  }

  std::vector<std::string> calls;

private:
  static constexpr const char* kNames[] = {"M", "P", "Twice", "Fail", "Child"};

  static std::string Type(const VARIANT& v) {
    switch (v.vt) {
      case VT_BYREF | VT_VARIANT: return "&" + Type(*v.pvarVal);
      case VT_EMPTY: return "Empty";
      case VT_I2: return "I2 " + std::to_string(v.iVal);
      case VT_I4: return "I4 " + std::to_string(v.lVal);
      case VT_BSTR: return "BSTR " + pvToUtf8(pvBstrView(v.bstrVal));
      case VT_DISPATCH: return "Object";
      case VT_ERROR: return v.scode == DISP_E_PARAMNOTFOUND ? "Missing" : "Error";
      case VT_ARRAY | VT_VARIANT: return "Array";
      default: return "vt " + std::to_string(v.vt);
    }
  }
  static std::string Describe(WORD flags, const DISPPARAMS& params) {
    std::string out = "[";
    if (flags & DISPATCH_METHOD) out += "M";
    if (flags & DISPATCH_PROPERTYGET) out += "G";
    if (flags & DISPATCH_PROPERTYPUT) out += "P";
    if (flags & DISPATCH_PROPERTYPUTREF) out += "R";
    out += "](";
    for (UINT i = params.cArgs; i-- > 0;) out += Type(params.rgvarg[i]) + (i ? ", " : "");
    out += ")";
    if (params.cNamedArgs) {
      out += "{";
      for (UINT i = 0; i < params.cNamedArgs; ++i)
        out += (params.rgdispidNamedArgs[i] == DISPID_PROPERTYPUT ? "put" : std::to_string(params.rgdispidNamedArgs[i])) +
               std::string(i + 1 < params.cNamedArgs ? "," : "");
      out += "}";
    }
    return out;
  }
};

class VbDispatchCalls : public PVVbEngineTest {
protected:
  void SetUp() override {
    PVVbEngineTest::SetUp();
    site_.items[u"Obj"] = &object_;
    ASSERT_EQ(engine_->AddNamedItem(u"Obj", SCRIPTITEM_ISVISIBLE), S_OK);
    ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  }
  void TearDown() override {
    PVVbEngineTest::TearDown();
    EXPECT_EQ(object_.count, 0u) << "every reference the scripts took is given back";
  }

  RecordingDispatch object_;
};

TEST_F(VbDispatchCalls, EachFormOfCallReachesTheObjectWithItsFlagsAndArguments) {
  const struct {
    const char16_t* script;
    std::vector<std::string> calls;
    const char16_t* output = u"";
  } cases[] = {
      // A call as a statement is a method call; its arguments by value stay values.
      {u"Obj.M 1, \"a\"", {"M[M](I2 1, BSTR a)"}},
      {u"Call Obj.M(1)", {"M[M](I2 1)"}},
      // Read in an expression: a method or a property.
      {u"x = Obj.P", {"P[MG]()"}},
      {u"x = Obj.P(1, \"k\")\nPrint x", {"P[MG](I2 1, BSTR k)"}, u"42"},
      // Property puts name their value DISPID_PROPERTYPUT; the index comes first.
      {u"Obj.P = 5", {"P[P](I2 5){put}"}},
      {u"Obj.P(1) = \"v\"", {"P[P](I2 1, BSTR v){put}"}},
      {u"Set Obj.P = Obj", {"P[R](Object){put}"}},
      // The default member: called with arguments, read as a value, put.
      {u"x = Obj(3)", {"[MG](I2 3)"}},
      {u"Print Obj + 1", {"[MG]()"}, u"43"},
      {u"Obj(2) = 7", {"[P](I2 2, I2 7){put}"}},
      // Left-out arguments arrive as DISP_E_PARAMNOTFOUND.
      {u"Obj.M 1, , 3", {"M[M](I2 1, Missing, I2 3)"}},
      {u"Obj.M , \"b\"", {"M[M](Missing, BSTR b)"}},
      // A variable goes by reference, a parenthesised one or an expression by value.
      {u"n = 4\nObj.M n, (n), n + 1", {"M[M](&I2 4, I2 4, I2 5)"}},
      {u"Dim a(1)\na(1) = \"e\"\nObj.M a(1)", {"M[M](&BSTR e)"}},
      // Members of what a member answers.
      {u"Obj.Child.M 1", {"Child[MG]()", "M[M](I2 1)"}},
      {u"Set c = Obj.Child\nc.P(1) = 2", {"Child[MG]()", "P[P](I2 1, I2 2){put}"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.script));
    object_.calls.clear();
    out_.output.clear();
    out_.printed = 0;
    EXPECT_EQ(Parse(c.script), S_OK);
    EXPECT_EQ(object_.calls, c.calls);
    EXPECT_EQ(pvToUtf8(out_.output), pvToUtf8(c.output));
  }
  for (const auto& error : site_.errors) ADD_FAILURE() << pvToUtf8(error.description) << " at line " << error.line;
}

TEST_F(VbDispatchCalls, WhatTheObjectWritesIntoAReferenceReachesTheVariable) {
  EXPECT_EQ(Parse(u"n = 4\nObj.Twice n\nPrint n\nDim a(2)\na(2) = 5\nObj.Twice a(2)\nPrint a(2)\n"
                  u"Sub Inner(ByRef v)\nObj.Twice v\nEnd Sub\nm = 10\nInner m\nPrint m & TypeName(m)"),
            S_OK);
  EXPECT_EQ(pvToUtf8(out_.output), "8|10|20Long");
  EXPECT_TRUE(site_.errors.empty());
}

TEST_F(VbDispatchCalls, AFailingCallsDescriptionReachesErrAndTheErrorReport) {
  EXPECT_EQ(Parse(u"On Error Resume Next\nObj.Fail 1\nPrint Hex(Err.Number) & \" \" & Err.Description & \" \" & Err.Source"),
            S_OK);
  EXPECT_EQ(pvToUtf8(out_.output), "80040201 Error: invalid Range object. Quenta");
  EXPECT_NE(Parse(u"x = 1\nObj.Fail"), S_OK);
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(pvToUtf8(site_.errors[0].description), "Error: invalid Range object.");
  EXPECT_EQ(site_.errors[0].line, 1u);
}

TEST_F(VbDispatchCalls, AnUnknownNameIsError438) {
  EXPECT_NE(Parse(u"Obj.Nope 1"), S_OK);
  EXPECT_NE(Parse(u"x = Obj.Nope"), S_OK);
  EXPECT_NE(Parse(u"Obj.Nope = 1"), S_OK);
  ASSERT_EQ(site_.errors.size(), 3u);
  for (const auto& error : site_.errors) {
    EXPECT_EQ(ErrorNumber(error), 438);
    EXPECT_NE(error.description.find(u"Nope"), std::u16string::npos) << pvToUtf8(error.description);
  }
  EXPECT_TRUE(object_.calls.empty());
}

}  // namespace
