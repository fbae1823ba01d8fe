// The FX object's argument checks and the drop commands it runs on a
// document as one undo step, and the CheckData object over a check record of the
// test's own, inside and outside a check.
#include "automation/application/pvapplicationhost.h"
#include "automation/check/pvcheckdataobj.h"
#include "automation/fx/pvfxobj.h"
#include "automation/pvautomationids.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvcheckdata.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/nodes/pvdocroot.h"
#include "parser/builders/pvfragmentreader.h"

namespace {

using namespace domtest;

// Hands out the address of its own check record, so whatever a test writes into eventHost.check is
// what the CheckData object reads, and a put through that object can be looked up in the same
// field afterwards.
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
  // A document is known by pointer identity with the one the editor holds now. A site without an
  // editor, or any other document, gives nullptr.
  PVDocSite* GetDocInterfaceOfDocument(const PVDocument* document) override {
    PVDocEditor* editor = site_.GetDocTarget();
    return editor && editor->GetDocument() == document ? &site_ : nullptr;
  }

private:
  PVDocSite& site_;
};

// The tests lean on these declarations: p may stand only directly under doc, b only inside p, b
// holds text alone, and width is optional. No image and no font is declared, which is what two of
// the refused calls below need.
constexpr char kMarkup[] =
    "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (p+)><!ELEMENT p (#PCDATA|b)*><!ELEMENT b (#PCDATA)>"
    "<!ATTLIST p width CDATA #IMPLIED>]><doc><p width=\"12\">x</p></doc>";

class EventObjects : public DomFixture {
protected:
  // The document is loaded before the globals are pointed at the fixture, so FX calls find an
  // active editor with content. The fragment parser is needed for calls such as HTML, which turn
  // markup text into nodes.
  void SetUp() override {
    DomFixture::SetUp();
    Load(kMarkup);
    pvSetApplicationHost(&eventHost);
    gActiveEditor = &editor;
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  }
  // The globals hold pointers to members of this fixture. They are cleared in the reverse order of
  // SetUp, before the base class takes its own part down, so that none outlives the test.
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    gActiveEditor = nullptr;
    pvSetApplicationHost(nullptr);
    DomFixture::TearDown();
  }
  // Each call creates another object. Whatever two calls appear to share therefore lies in the
  // editor or in the application host, not in the automation object.
  PVComPtr<IDispatch> make(REFIID iid, bool fx) {
    PVComPtr<IDispatch> object;
    const HRESULT hr = fx ? pvCreateAutomationObject<PVFXObj>(iid, object.PutVoid())
                          : pvCreateAutomationObject<PVCheckDataObj>(iid, object.PutVoid());
    EXPECT_EQ(hr, S_OK);
    return object;
  }
  // The new object is a temporary that lives to the end of the full expression, so it is released
  // after the call has returned.
  Answer fx(const char16_t* member, std::vector<VARIANT> args = {}) {
    return call(make(IID_FX, true).Get(), member, std::move(args));
  }
  // Goes from the document root to doc and on to its p. It is looked up anew at each use because
  // the commands change the tree in between. Nothing checks for null, so the document must still
  // have both elements.
  PVNode* paragraph() { return editor.GetDocument()->GetRoot()->FirstElementChild()->FirstElementChild(); }
  // The caret after the paragraph's text.
  void caretInParagraph() { editor.SelectSpan(PVSpan(paragraph(), 1, 1)); }
  std::string body() { return written(*editor.GetDocument()); }
  // Tells that command 72 was recorded, not that it succeeded: a drop that is refused can leave
  // the number in the list as well.
  bool ranDrop() { return std::count(editor.commands.begin(), editor.commands.end(), 72) > 0; }

  EventHost eventHost;
  TextArgs str;
  // The order of these three members matters: the engine host keeps a reference to the site and
  // the engine is given the address of the host, so each is built after what it uses and destroyed
  // before it.
  LinkSite site{link};
  OneDocumentHost engineHost{site};
  PVEngineBase engine{&engineHost};
};

// Anything but a VT_BOOL holding VARIANT_TRUE counts as not true, an empty answer included. A test
// that must tell a plain false from a failed call looks at hr too.
bool truth(const Answer& answer) { return answer.value.vt == VT_BOOL && answer.value.boolVal == VARIANT_TRUE; }

TEST_F(EventObjects, FxMembersRunTheirCommandsAsOneDropStepEach) {
  caretInParagraph();
  EXPECT_TRUE(truth(fx(u"HTML", {str(u"<b>y</b>")})));
  EXPECT_EQ(body(), "<doc><p width=\"12\">x<b>y</b></p></doc>");
  // The caret goes back behind the x, inside the paragraph, so that "PARENT" has a p around the
  // selection to find.
  caretInParagraph();
  EXPECT_TRUE(truth(fx(u"setAttribute", {str(u"p"), str(u"width"), str(u"20"), str(u"PARENT")})));
  EXPECT_EQ(body(), "<doc><p width=\"20\">x<b>y</b></p></doc>");
  EXPECT_TRUE(truth(fx(u"RemoveAll", {str(u"b")})));
  EXPECT_EQ(body(), "<doc><p width=\"20\">x</p></doc>");
  // Three calls so far and three entries: each member sent the command exactly once.
  EXPECT_EQ(std::count(editor.commands.begin(), editor.commands.end(), 72), 3);
  // Each drop is one undo step.
  for (int i = 0; i < 2; ++i) {
    // Two undos take back the last two of the three drops. RemoveAll gives the b back and
    // setAttribute returns width from 20 to 12, while the b inserted by the first call stays.
    PVCommand undo(57643, nullptr);
    pvDispatchCommand(editor, undo);
  }
  EXPECT_EQ(body(), "<doc><p width=\"12\">x<b>y</b></p></doc>");

  // A dialog for an element the document type lacks, an element type it
  // lacks, markup the place does not take: false, and nothing changes.
  editor.commands.clear();
  EXPECT_FALSE(truth(fx(u"ShowDialog", {str(u"image")})));
  EXPECT_FALSE(truth(fx(u"RemoveAll", {str(u"font")})));
  // The markup is well formed, but by the DTD a p fits neither inside p nor inside b.
  EXPECT_FALSE(truth(fx(u"HTML", {str(u"<p>z</p>"), str(u""), str(u"b"), str(u""), str(u"end")})));
  EXPECT_EQ(body(), "<doc><p width=\"12\">x<b>y</b></p></doc>");
  // At least one of the refused calls did send its command, so the refusal came from running it.
  // Bad arguments, in the next test, are turned down before that point.
  EXPECT_TRUE(ranDrop());
}

TEST_F(EventObjects, FxArgumentsOutsideTheirListsRunNothing) {
  // Each row has an argument that its member does not take, such as "middle" where "end" is
  // accepted above, or a number where HTML wants its text.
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
  EXPECT_FALSE(ranDrop());
}

TEST_F(EventObjects, FxCommandsOutsideAStructureViewAnswerFalse) {
  editor.SetSourceMode(true);
  // Source mode is not an error to the caller: the call succeeds and answers false without sending
  // the command. The same call answers true once the mode is switched back.
  const Answer plainText = fx(u"SelectDropPoint");
  EXPECT_EQ(plainText.hr, S_OK);
  EXPECT_FALSE(truth(plainText));
  EXPECT_FALSE(ranDrop());
  editor.SetSourceMode(false);
  EXPECT_TRUE(truth(fx(u"SelectDropPoint")));

  gActiveEditor = nullptr;
  // Without an active editor the command member fails outright, unlike in source mode. Path still
  // works, since its answer comes from the application host.
  EXPECT_EQ(fx(u"SelectDropPoint").hr, E_FAIL);
  EXPECT_EQ(text(fx(u"Path")), u"/opt/quenta/Assets");
}

TEST_F(EventObjects, CheckDataShowsTheRunningCheckAndTakesTheMessage) {
  PVCheckData& check = eventHost.check;
  // This is the one field that the test of the state outside a check leaves alone. Setting it
  // makes the record count as a running check.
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

  // The put goes through to the host's own record, which is where the new message is read back on
  // the next line.
  EXPECT_EQ(call(data.Get(), u"ValidationMsg", {str(u"Use digits.")}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(check.errorMessage, u"Use digits.");
  // A null BSTR is the customary form of an empty string in COM, so it must clear the message
  // rather than be refused.
  VARIANT none;
  VariantInit(&none);
  none.vt = VT_BSTR;
  none.bstrVal = nullptr;
  EXPECT_EQ(call(data.Get(), u"ValidationMsg", {none}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(check.errorMessage, u"");
}

TEST_F(EventObjects, OutsideACheckEveryMemberIsEmpty) {
  PVCheckData& check = eventHost.check;
  // The record is filled as in a running check except for elementNumber, so the empty answers
  // below cannot come from empty fields.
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
  // The put reports success and is dropped. A macro running outside a check gets no error, and the
  // stored message stays "kept".
  EXPECT_EQ(call(data.Get(), u"ValidationMsg", {str(u"x")}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(check.errorMessage, u"kept");
}

TEST_F(EventObjects, TheApplicationAndTheDocumentHandTheObjectsOut) {
  const Answer fromDocument = call(Document(), u"CheckData");
  // A fatal check, because the next statement calls through the pointer.
  ASSERT_TRUE(fromDocument.get());
  PVComPtr<IDispatch> same;
  EXPECT_EQ(fromDocument->QueryInterface(IID_CheckData, same.PutVoid()), S_OK);
}

}  // namespace
