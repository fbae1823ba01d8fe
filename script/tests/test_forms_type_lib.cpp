// The forms' controls library in a form script's engine: added when it
// loads, message 28315 naming it when it is registered but does not load,
// nothing when its class is not registered.
#include "platform/com/pvtypelib.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "script/engine/sllanguageengines.h"
#include "script/module/slformstypelib.h"

namespace {

// One constant is enough for the probe: a script sees fmBorderStyleSingle as a number only while
// this library is loaded into its engine.
constexpr PVTlConstant kControlConstants[] = {{u"fmBorderStyleSingle", 1}};
constexpr PVTlEnum kControlEnums[] = {{u"fmBorderStyle", u"", kControlConstants}};
constexpr PVTlLibrary kControls = {
    u"Controls", pvGuid("7A000011-2222-4C2A-9E55-0A1B2C3D4E01"), 2, 0, 0, u"", {}, {}, kControlEnums};
// SetUp registers kControls alone, so naming this id in the class's Typelib key gives a registered
// class whose library cannot be loaded.
constexpr GUID kUnloadable = pvGuid("7A000012-2222-4C2A-9E55-0A1B2C3D4E01");
constexpr CLSID kTextBoxClass = pvGuid("7A000013-2222-4C2A-9E55-0A1B2C3D4E01");

class FormsTypeLibTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    pvSetUserInterface(&ui_);
    pvAddTypeLibResource(kControls);
    PVComPtr<ITypeLib> library;
    // The library is loaded from its data and then registered, so that it can later be found
    // through its libid.
    ASSERT_EQ(pvLoadTypeLibData(kControls, library.Put()), S_OK);
    ASSERT_EQ(RegisterTypeLib(library.Get(), u"/opt/test/controls.tlb", nullptr), S_OK);
    ASSERT_EQ(engine_.CreateLanguageEngine(nullptr, nullptr, nullptr, 0), S_OK);
  }
  void TearDown() override {
    engine_.CloseEngine();
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }
  // Writes the three registry values that lead from the ProgID to the library: ProgID to class id,
  // class id to libid, and the version. The "2.0" matches the major 2 and minor 0 of kControls. A
  // second call overwrites the Typelib value, which is how the test moves from a loadable library
  // to one that is not.
  void RegisterTextBox(const GUID& library) {
    registry_.SetString(u"Classes\\Forms.TextBox.1\\CLSID", u"", pvFormatGuid(kTextBoxClass));
    registry_.SetString(pvClassKey(kTextBoxClass) + u"\\Typelib", u"", pvFormatGuid(library));
    registry_.SetString(pvClassKey(kTextBoxClass) + u"\\Version", u"", u"2.0");
  }
  // Whether the script sees the library's constant after the forms library was added.
  bool SeesConstant() {
    // Each probe starts from a reset engine; otherwise a library added by an earlier probe could
    // still answer in this one.
    engine_.ResetEngine();
    slAddFormsTypeLib(&engine_);
    PVFakeDispatch host;
    std::u16string seen;
    host.Add(u"Log", [&](WORD flags, DISPPARAMS& params, VARIANT*) {
      if (!(flags & DISPATCH_METHOD) || params.cArgs != 1) return DISP_E_MEMBERNOTFOUND;
      seen = pvBstrView(params.rgvarg[0].bstrVal);
      return S_OK;
    });
    engine_.AddNamedObject(u"Host", &host, SCRIPTITEM_ISVISIBLE, 1, 1);
    // In JScript, typeof on an undeclared name gives "undefined" and raises no error, so Log is
    // reached with or without the library. Only the string "number" counts as seeing the constant.
    engine_.ParseText(u"Host.Log(typeof fmBorderStyleSingle);", nullptr, nullptr, 0, 0);
    engine_.Run(0);
    engine_.Stop();
    // The host is a local of this method, so the engine has to drop the item before the method
    // returns.
    engine_.RemoveAllNamedItems();
    return seen == u"number";
  }

  PVHeadlessUserInterface ui_{false};
  CSLJScriptEngine engine_;
};

TEST_F(FormsTypeLibTest, TheControlsLibraryIsAddedOrItsAbsenceReported) {
  EXPECT_FALSE(SeesConstant());
  EXPECT_TRUE(ui_.shown().empty()) << "an unregistered class reports nothing";

  RegisterTextBox(kControls.libid);
  EXPECT_TRUE(SeesConstant());
  EXPECT_TRUE(ui_.shown().empty());

  // Nothing was shown by the two earlier probes, so the single box counted below belongs to this
  // one.
  RegisterTextBox(kUnloadable);
  EXPECT_FALSE(SeesConstant());
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"Microsoft Forms 2.0"), std::u16string::npos) << pvToUtf8(ui_.shown()[0].text);
}

}  // namespace
