// Both script engines know the editor's enumerations once its type library
// is added, as the macro host adds it.
#include "automation/pvtypelibrary.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "platform/script/pvactivescript.h"
#include "platform/script/pvscriptengines.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Runs short script texts in a fresh VBScript or JScript engine and reads back what they log.
// SetUp registers the engines and builds the Host object whose Log method appends to log_; Run
// connects one engine to site_ and Host, adds the type library, runs the text and closes the
// engine. The log and the site's errors are kept across Run calls, so a test that calls Run
// several times checks accumulated results.
class ScriptConstants : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    ASSERT_NE(pvQuentaTypeLib(), nullptr) << "the library is known as at the program's start";
    host_.Add(u"Log", [this](WORD flags, DISPPARAMS& params, VARIANT*) {
      if (!(flags & DISPATCH_METHOD) || params.cArgs != 1) return DISP_E_MEMBERNOTFOUND;
      // VariantChangeType clears its destination first, so text must be initialised. Converting
      // into a second VARIANT leaves the caller's argument as it was.
      VARIANT text;
      VariantInit(&text);
      VariantChangeType(&text, &params.rgvarg[0], VARIANT_ALPHABOOL, VT_BSTR);
      log_.push_back(pvToUtf8(pvBstrView(text.bstrVal)));
      VariantClear(&text);
      return S_OK;
    });
    site_.items[u"Host"] = &host_;
  }
  void TearDown() override {
    pvRevokeScriptEngines();
    PVAutomationTestRegistry::TearDown();
  }

  // Runs the text in a new engine of the class with the editor's library added.
  void Run(const CLSID& engineClass, std::u16string_view text) {
    PVComPtr<IActiveScript> engine;
    ASSERT_EQ(CoCreateInstance(engineClass, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, engine.PutVoid()), S_OK);
    PVComPtr<IActiveScriptParse> parse;
    ASSERT_EQ(engine->QueryInterface(IID_IActiveScriptParse, parse.PutVoid()), S_OK);
    ASSERT_EQ(parse->InitNew(), S_OK);
    ASSERT_EQ(engine->SetScriptSite(&site_), S_OK);
    ASSERT_EQ(engine->AddNamedItem(u"Host", SCRIPTITEM_ISVISIBLE), S_OK);
    const PVTlLibrary& library = pvQuentaTypeLibrary();
    // The library is named by id and version alone, and it is added before parsing so that the
    // script's names can resolve.
    ASSERT_EQ(engine->AddTypeLib(library.libid, library.majorVersion, library.minorVersion, 0), S_OK);
    ASSERT_EQ(engine->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
    // The result is not asserted, because script failures are read from site_.errors.
    parse->ParseScriptText(std::u16string(text).c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr);
    parse.Reset();
    engine->Close();
  }

  PVRecordingSite site_;
  PVFakeDispatch host_;
  std::vector<std::string> log_;
};

TEST_F(ScriptConstants, TheEditorsEnumerationsAreConstantsInBothEngines) {
  EXPECT_EQ(pvQuentaTypeLibrary().libid, pvGuid("3BBEE982-742B-11D2-BD0A-00A024C36143"));
  Run(CLSID_VBScript, u"Option Explicit\nHost.Log pvExtend & \" \" & pvCollapseEnd & \" \" & pvAlertsNone & \" \" & velError\n"
                      u"Host.Log pvMove + pvExtend");
  Run(CLSID_JScript, u"Host.Log(pvExtend + ' ' + pvCollapseEnd + ' ' + pvAlertsNone + ' ' + velError);\n"
                     u"pvExtend = 7; Host.Log(pvExtend);");
  // The last "1" shows that assigning 7 to pvExtend in JScript leaves the constant unchanged.
  EXPECT_EQ(log_, (std::vector<std::string>{"1 0 0 2", "1", "1 0 0 2", "1"}));
  for (const auto& error : site_.errors) ADD_FAILURE() << pvToUtf8(error.description);
  // Unknown names stay unknown.
  Run(CLSID_VBScript, u"Option Explicit\nHost.Log pvNoSuchConstant");
  // Errors are not cleared between runs, so a count of one also needs the earlier runs to have
  // reported none.
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(static_cast<std::uint32_t>(site_.errors[0].scode), 0x800A0000U + 500) << "Variable is undefined";
  EXPECT_EQ(host_.count, 0u);
}

}  // namespace
