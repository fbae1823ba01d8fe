// The FX object's argument checks and the commands it builds, over a runner
// of the test's own, and the CheckData object over a check record of the
// test's own, inside and outside a check.
#include "automation/application/pvapplicationhost.h"
#include "automation/check/pvcheckdataobj.h"
#include "automation/fx/pvfxcommand.h"
#include "automation/fx/pvfxobj.h"
#include "automation/pvautomationids.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "engine/host/pvcheckdata.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/nodes/pvdocroot.h"

namespace {

using namespace domtest;

using Arguments = std::vector<std::pair<std::u16string, std::u16string>>;

class RecordingRunner final : public PVFxRunner {
public:
  bool Run(PVDocEditor&, const PVFxCommand& command) override {
    commands.push_back(command);
    return handles;
  }
  std::vector<PVFxCommand> commands;
  bool handles = true;
};

class EventHost final : public PVApplicationHost {
public:
  PVCheckData* GetCheckData() override { return &check; }
  std::u16string GetAssetsPath() override { return u"/opt/quenta/Assets"; }
  PVCheckData check;
};

class OneDocumentHost final : public PVEngineHost {
public:
  explicit OneDocumentHost(PVDocSite& site) : site_(site) {}
  std::u16string GetProductText(int) const override { return u""; }
  PVDocSite* GetDocInterfaceOfDocument(const PVDocument* document) override {
    PVDocEditor* editor = site_.GetDocTarget();
    return editor && editor->GetDocument() == document ? &site_ : nullptr;
  }

private:
  PVDocSite& site_;
};

constexpr char kMarkup[] =
    "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (p)><!ELEMENT p (#PCDATA)>"
    "<!ATTLIST p width CDATA #IMPLIED>]><doc><p width=\"12\">x</p></doc>";

class EventObjects : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kMarkup);
    pvSetApplicationHost(&eventHost);
    pvSetFxRunner(&runner);
    gActiveEditor = &editor;
  }
  void TearDown() override {
    gActiveEditor = nullptr;
    pvSetFxRunner(nullptr);
    pvSetApplicationHost(nullptr);
    DomFixture::TearDown();
  }
  PVComPtr<IDispatch> make(REFIID iid, bool fx) {
    PVComPtr<IDispatch> object;
    const HRESULT hr = fx ? pvCreateAutomationObject<PVFXObj>(iid, object.PutVoid())
                          : pvCreateAutomationObject<PVCheckDataObj>(iid, object.PutVoid());
    EXPECT_EQ(hr, S_OK);
    return object;
  }
  Answer fx(const char16_t* member, std::vector<VARIANT> args = {}) {
    return call(make(IID_FX, true).Get(), member, std::move(args));
  }
  PVNode* paragraph() { return editor.GetDocument()->GetRoot()->GetFirstChild()->GetFirstChild(); }

  RecordingRunner runner;
  EventHost eventHost;
  TextArgs str;
  LinkSite site{link};
  OneDocumentHost engineHost{site};
  PVEngineBase engine{&engineHost};
};

VARIANT flag(bool on) { return pvVariantBool(on); }
bool truth(const Answer& answer) { return answer.value.vt == VT_BOOL && answer.value.boolVal == VARIANT_TRUE; }

TEST_F(EventObjects, FxMembersBuildTheirCommandsInOrder) {
  struct Case {
    const char16_t* member;
    std::vector<VARIANT> args;
    std::u16string name;
    Arguments arguments;
  };
  const Case cases[] = {
      {u"CopyFile", {str(u"a.png"), str(u"img/a.png")}, u"PV.FX.COPYFILE", {{u"SRC", u"a.png"}, {u"DEST", u"img/a.png"}}},
      {u"CopyFile",
       {str(u"a.png"), str(u"b.png"), flag(true)},
       u"PV.FX.COPYFILE",
       {{u"SRC", u"a.png"}, {u"DEST", u"b.png"}, {u"FORCEUPDATE", u"YES"}}},
      {u"ShowDialog", {str(u"image")}, u"PV.FX.LAUNCHDIALOG", {{u"NAME", u"image"}}},
      {u"setAttribute",
       {str(u"img"), str(u"alt"), str(u"Logo"), str(u"parent")},
       u"PV.FX.SETATTRIB",
       {{u"ELEMENT", u"img"}, {u"NAME", u"alt"}, {u"VALUE", u"Logo"}, {u"REL", u"parent"}}},
      {u"RemoveAll", {str(u"font")}, u"PV.FX.REMOVEALL", {{u"ELEMENT", u"font"}}},
      {u"DTC", {str(u"{1234}")}, u"PV.FX.DTC", {{u"GUID", u"{1234}"}}},
      {u"HTML", {str(u"<b>x</b>")}, u"PV.FX.HTML", {{u"HTML", u"<b>x</b>"}}},
      {u"HTML",
       {str(u"<i/>"), str(u"part.htm"), str(u"div"), str(u"d1"), str(u"end"), flag(true)},
       u"PV.FX.HTML",
       {{u"SRC", u"part.htm"}, {u"HTML", u"<i/>"}, {u"ELEMENT", u"div"}, {u"ID", u"d1"}, {u"LOCATION", u"end"},
        {u"LEAVESELECTED", u"YES"}}},
      {u"Surround", {str(u"<em>"), str(u"</em>"), flag(false)}, u"PV.FX.Surround",
       {{u"BEFORE", u"<em>"}, {u"AFTER", u"</em>"}}},
      {u"SelectDropPoint", {}, u"PV.FX.SelectDropPoint", {}},
  };
  for (const Case& c : cases) {
    runner.commands.clear();
    const Answer answer = fx(c.member, c.args);
    EXPECT_EQ(answer.hr, S_OK) << pvToUtf8(c.member);
    EXPECT_TRUE(truth(answer)) << pvToUtf8(c.member);
    ASSERT_EQ(runner.commands.size(), 1u) << pvToUtf8(c.member);
    EXPECT_EQ(runner.commands[0].name, c.name);
    EXPECT_EQ(runner.commands[0].arguments, c.arguments) << pvToUtf8(c.member);
  }
}

TEST_F(EventObjects, FxArgumentsOutsideTheirListsRunNothing) {
  const std::vector<std::pair<const char16_t*, std::vector<VARIANT>>> calls = {
      {u"ShowDialog", {str(u"TABLE")}},
      {u"setAttribute", {str(u"img"), str(u"alt"), str(u"x"), str(u"next")}},
      {u"HTML", {str(u"<b/>"), str(u""), str(u""), str(u""), str(u"middle")}},
      {u"HTML", {pvVariantLong(3)}},
      {u"HTML", {str(u"<b/>"), str(u""), str(u""), str(u""), str(u"start"), str(u"yes")}},
      {u"CopyFile", {str(u"a"), str(u"b"), str(u"True")}},
      {u"Surround", {str(u"a"), str(u"b"), pvVariantLong(1)}},
  };
  for (const auto& [member, args] : calls) EXPECT_EQ(fx(member, args).hr, E_INVALIDARG) << pvToUtf8(member);
  EXPECT_TRUE(runner.commands.empty());
}

TEST_F(EventObjects, FxCommandsNobodyHandlesAnswerFalse) {
  runner.handles = false;
  const Answer unhandled = fx(u"RemoveAll", {str(u"b")});
  EXPECT_EQ(unhandled.hr, S_OK);
  EXPECT_FALSE(truth(unhandled));

  runner.handles = true;
  runner.commands.clear();
  editor.SetSourceMode(true);
  const Answer plainText = fx(u"SelectDropPoint");
  EXPECT_EQ(plainText.hr, S_OK);
  EXPECT_FALSE(truth(plainText));
  EXPECT_TRUE(runner.commands.empty());
  editor.SetSourceMode(false);

  pvSetFxRunner(nullptr);
  EXPECT_FALSE(truth(fx(u"SelectDropPoint")));
  gActiveEditor = nullptr;
  EXPECT_EQ(fx(u"SelectDropPoint").hr, E_FAIL);
  EXPECT_EQ(text(fx(u"Path")), u"/opt/quenta/Assets");
}

TEST_F(EventObjects, CheckDataShowsTheRunningCheckAndTakesTheMessage) {
  PVCheckData& check = eventHost.check;
  check.elementNumber = 3;
  check.attributeName = u"width";
  check.value = u"12";
  check.errorMessage = u"Not a number.";
  check.document = editor.GetDocument();
  check.element = paragraph();
  const PVComPtr<IDispatch> data = make(IID_CheckData, false);
  EXPECT_EQ(text(call(data.Get(), u"AttributeName")), u"width");
  EXPECT_EQ(text(call(data.Get(), u"value")), u"12");
  EXPECT_EQ(text(call(data.Get(), u"ValidationMsg")), u"Not a number.");
  const Answer element = call(data.Get(), u"Element");
  ASSERT_TRUE(element.get());
  PVComPtr<IDispatch> asElement;
  EXPECT_EQ(element->QueryInterface(IID_DOMElement, asElement.PutVoid()), S_OK);
  EXPECT_EQ(text(call(element.get(), u"tagName")), u"p");

  EXPECT_EQ(call(data.Get(), u"ValidationMsg", {str(u"Use digits.")}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(check.errorMessage, u"Use digits.");
  VARIANT none;
  VariantInit(&none);
  none.vt = VT_BSTR;
  none.bstrVal = nullptr;
  EXPECT_EQ(call(data.Get(), u"ValidationMsg", {none}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(check.errorMessage, u"");
}

TEST_F(EventObjects, OutsideACheckEveryMemberIsEmpty) {
  PVCheckData& check = eventHost.check;
  check.attributeName = u"width";
  check.value = u"12";
  check.errorMessage = u"kept";
  check.document = editor.GetDocument();
  check.element = paragraph();
  const PVComPtr<IDispatch> data = make(IID_CheckData, false);
  for (const char16_t* member : {u"AttributeName", u"value", u"ValidationMsg"})
    EXPECT_EQ(text(call(data.Get(), member)), u"") << pvToUtf8(member);
  const Answer element = call(data.Get(), u"Element");
  EXPECT_EQ(element.hr, S_OK);
  EXPECT_FALSE(element.get());
  EXPECT_EQ(call(data.Get(), u"ValidationMsg", {str(u"x")}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(check.errorMessage, u"kept");
}

TEST_F(EventObjects, TheApplicationAndTheDocumentHandTheObjectsOut) {
  const Answer fromDocument = call(Document(), u"CheckData");
  ASSERT_TRUE(fromDocument.get());
  PVComPtr<IDispatch> same;
  EXPECT_EQ(fromDocument->QueryInterface(IID_CheckData, same.PutVoid()), S_OK);
}

}  // namespace
