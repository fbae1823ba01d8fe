// Form objects driven from VBScript macros of the form's script.
#include "forms/framework/larkob.h"
#include "forms/framework/tests/larkscriptfixture.h"

#include <gtest/gtest.h>

namespace {

// Start places a Text object, gives it an Initialize handler and starts the script; Run then calls
// one procedure of it and expects S_OK. Starting does not run the handler: the tests that compare
// the whole log find no "init" in it until the object is made visible again.
class ScriptInterface : public LarkScriptTest {
protected:
  CLarkOb* Start(std::u16string_view text) {
    const LarkRect rect{10, 20, 110, 70};
    CLarkOb* object = view_.Add("Text", &rect);
    // The handler is set before StartScript, while the object already has the name Text1 that the
    // handler and the scripts use.
    object->m_bindInitialize.SetCode("Sub Text1_OnInitialize()\n  Host.Log \"init\"\nEnd Sub");
    // An EXPECT, because gtest's ASSERT macros return without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(view_.StartScript(u"VBScript", text));
    return object;
  }
  void Run(std::string_view procedure) { EXPECT_EQ(view_.Call(procedure), S_OK) << procedure; }
};

TEST_F(ScriptInterface, EdgesMoveTheRectangleAndUpdate) {
  // Setting an edge leaves the opposite one in place, so Left = 30 narrows the object from 100 to
  // 80 and Right stays 110. Move shifts all four edges: 30,40,110,70 by 5,-5 gives 35,35,115,65.
  CLarkOb* object = Start(u"Sub Main()\n  Text1.Left = 30\n  Text1.Top = 40\n  Host.Log Text1.Left & \",\" & "
                          u"Text1.Top & \",\" & Text1.Right & \",\" & Text1.Bottom\n  Text1.Move 5, -5\nEnd Sub");
  // Cleared after Start, so that the count covers the script's own changes.
  view_.changes.clear();
  Run("Main");
  EXPECT_EQ(log_, (std::vector<std::string>{"30,40,110,70"}));
  EXPECT_EQ(object->GetGeometry()->m_rect, (LarkRect{35, 35, 115, 65}));
  EXPECT_EQ(view_.changes[object], 3) << "each set and the move update the object";
}

TEST_F(ScriptInterface, EnableSetToItsValueChangesNothing) {
  CLarkOb* object = Start(u"Sub Same()\n  Text1.Enable = 1\nEnd Sub\nSub Off()\n  Text1.Enable = 0\n  Host.Log "
                          u"Text1.Enable\nEnd Sub");
  // A copy of the whole binding, to show that setting the value it already has leaves every
  // compared part of it alone.
  const CLarkBinding before = object->m_bindEnable;
  view_.changes.clear();
  Run("Same");
  EXPECT_TRUE(object->m_bindEnable.IsEqual(before));
  EXPECT_EQ(view_.changes[object], 0);
  Run("Off");
  // The number from the script is kept as the text of the binding.
  EXPECT_EQ(object->m_bindEnable.m_strText, "0");
  EXPECT_EQ(view_.changes[object], 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"0"}));
}

TEST_F(ScriptInterface, MakingAnObjectVisibleRunsItsInitializeHandlerAgain) {
  // Both procedures name Text1, and Show still reaches it after Hide has taken it out of the
  // view's name table. The script's own names therefore don't depend on FindObject.
  CLarkOb* object = Start(u"Sub Hide()\n  Text1.Visible = 0\nEnd Sub\nSub Show()\n  Text1.Visible = 1\nEnd Sub");
  Run("Hide");
  EXPECT_FALSE(object->IsVisible());
  EXPECT_EQ(view_.FindObject("Text1"), nullptr) << "an invisible object leaves the name table";
  EXPECT_TRUE(log_.empty());
  Run("Show");
  EXPECT_TRUE(object->IsVisible());
  // Found in capitals although the object is called Text1: the lookup ignores case.
  EXPECT_EQ(view_.FindObject("TEXT1"), object);
  EXPECT_EQ(log_, (std::vector<std::string>{"init"}));
  EXPECT_FALSE(view_.IsUpdateLocked()) << "the update state is restored";
  // The handler runs on the change from hidden to visible, so a second Show adds nothing to the
  // log.
  Run("Show");
  EXPECT_EQ(log_.size(), 1u) << "already visible";
}

TEST_F(ScriptInterface, ATagSetToANumberReadsBackAsTheNumber) {
  // Until a script sets the tag, it reads as the stored text. 42 then comes back as a VBScript
  // Integer and not as the text "42", while a string goes into m_strTag.
  CLarkOb* object = Start(u"Sub Main()\n  Host.Log Text1.Tag\n  Text1.Tag = 42\n  Host.Log TypeName(Text1.Tag) & "
                          u"\" \" & Text1.Tag\n  Text1.Tag = \"word\"\n  Host.Log Text1.Tag\nEnd Sub");
  object->m_strTag = "stored";
  Run("Main");
  EXPECT_EQ(log_, (std::vector<std::string>{"stored", "Integer 42", "word"}));
  EXPECT_EQ(object->m_strTag, "word");
}

TEST_F(ScriptInterface, TheNumberLeavesTheStoredTagText) {
  CLarkOb* object = Start(u"Sub Main()\n  Text1.Tag = 7.5\nEnd Sub");
  object->m_strTag = "stored";
  Run("Main");
  EXPECT_EQ(object->m_strTag, "stored");
  // 7.5 is a Double in VBScript, so GetTag holds a VT_R8. Code that reads m_strTag after a number
  // was set sees the older text.
  EXPECT_EQ(object->GetTag().Get().vt, VT_R8);
}

// Main's read starts the get handler. The handler's own read finds the get already running and
// takes the stored "old" without starting it again. Its assignment runs the put handler with
// "fresh", and then the outer read returns the value that the handler left.
TEST_F(ScriptInterface, XmlValueGetRunsItsHandlerOnceWhenTheHandlerReadsItToo) {
  const LarkRect rect{0, 0, 10, 10};
  CLarkOb* object = view_.Add("Text", &rect);
  object->m_bindQftGetXmlValue.SetCode(
      "Sub Text1_OnQftGetXmlValue()\n  Host.Log \"get \" & Text1.XmlValue\n  Text1.XmlValue = \"fresh\"\nEnd Sub");
  object->m_bindQftPutXmlValue.SetCode("Sub Text1_OnQftPutXmlValue(v)\n  Host.Log \"put \" & v\nEnd Sub");
  ASSERT_TRUE(view_.StartScript(u"VBScript", u"Sub Main()\n  Host.Log Text1.XmlValue\nEnd Sub"));
  // Written straight to the member, which runs no put handler, so the log has no "put old".
  object->m_strXmlValue = "old";
  Run("Main");
  EXPECT_EQ(log_, (std::vector<std::string>{"get old", "put fresh", "fresh"}));
  // Both marks of a running handler must be down again when the outermost read has finished.
  EXPECT_FALSE(object->m_bInGetXmlValue);
  EXPECT_FALSE(object->m_bInPutXmlValue);
}

TEST_F(ScriptInterface, MembersAndTheirDispatchIds) {
  CLarkOb* object = Start(u"Sub Main()\n  Text1.ToolTipText = \"tip\"\n  Text1.BackColor = 255\n"
                          u"  Text1.XPath = \"/a/b\"\n  Text1.RotateAngle = 12.5\n  Host.Log Text1.Code & \" \" & "
                          u"Text1.XPath & \" \" & Text1.RotateAngle\n  Text1.Font = \"-12,0,0,0,700,1,0,0,0,0,0,0,0,"
                          u"Arial\"\nEnd Sub");
  // The fifth field of the font text is the weight, 700, and the last is the face name.
  Run("Main");
  EXPECT_EQ(log_, (std::vector<std::string>{"Text1 /a/b 12.5"}));
  EXPECT_EQ(object->m_strToolTipText, "tip");
  EXPECT_EQ(object->m_clrBack, 255);
  EXPECT_EQ(object->m_font.m_logFont.lfWeight, 700);
  EXPECT_EQ(object->m_font.m_logFont.lfFaceName, "Arial");

  struct Member {
    const char16_t* name;
    DISPID id;
  };
  // The ids are part of the interface that scripts and other callers use: one who kept an id would
  // reach a different member if it moved. They don't follow the order of this table, so a new
  // member needs an id of its own and not the next free place.
  const Member members[] = {{u"OnUpdateResize", 1281}, {u"OnUpdate", 1282}, {u"Move", 1283}, {u"Left", 1284},
                            {u"Top", 1285}, {u"Right", 1286}, {u"Bottom", 1287}, {u"Enable", -514},
                            {u"Visible", 1288}, {u"CursorPointer", 1289}, {u"ToolTipText", 1291},
                            {u"BackColor", -501}, {u"ForeColor", -513}, {u"Font", -512}, {u"LayerName", 1292},
                            {u"RunInitialize", 1293}, {u"Tag", 1295}, {u"RotateAngle", 1296}, {u"GroupID", 1309},
                            {u"LayerID", 1310}, {u"XPath", 1551}, {u"XmlValue", 1056}, {u"XmlNodeRules", 1057},
                            {u"Code", -100}};
  for (const Member& member : members) {
    // GetIDsOfNames takes pointers to writable text, hence the copy of the constant name.
    std::u16string name = member.name;
    LPOLESTR names[] = {name.data()};
    // Zero is none of the expected ids, so a call that leaves id untouched fails the comparison.
    DISPID id = 0;
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << pvToUtf8(name);
    EXPECT_EQ(id, member.id) << pvToUtf8(name);
  }
}

// The view deletes an object that a script still holds: the next call
// through that reference is an error, never freed memory.
TEST_F(ScriptInterface, AKeptReferenceToADeletedObjectAnswersAnError) {
  // In Use the assignment fails and its description is logged. The next Host.Log fails while its
  // argument kept.Code is read, so that call is never made. Two descriptions are logged and no
  // third entry.
  CLarkOb* object = Start(u"Dim kept\nSub Keep()\n  Set kept = Text1\nEnd Sub\nSub Use()\n  On Error Resume Next\n"
                          u"  kept.Left = 5\n  Host.Log Err.Description\n  Err.Clear\n  Host.Log kept.Code\n"
                          u"  Host.Log Err.Description\nEnd Sub\nSub Drop()\n  Set kept = Nothing\nEnd Sub");
  Run("Keep");
  // From here on the pointer in object is stale, so the test asks the view and the script instead.
  view_.Delete(object);
  EXPECT_EQ(view_.GetObjectCount(), 0u);
  EXPECT_EQ(view_.FindObject("Text1"), nullptr);
  Run("Use");
  const std::string gone = "Error: this form object has been deleted from its form.";
  EXPECT_EQ(log_, (std::vector<std::string>{gone, gone})) << "the failed statement is skipped";
  // Letting go of the last reference must also work after the object is gone.
  Run("Drop");
}

}  // namespace

namespace {

// The point arrives relative to the object's corner: 15,30 less 10,20 gives 5,10. The flags 0x0004
// and 0x0008 together reach the handler as Shift 3, and the button passes through as 1.
TEST_F(ScriptInterface, MouseEventsPassButtonShiftAndThePointWithinTheObject) {
  const LarkRect rect{10, 20, 110, 70};
  CLarkOb* object = view_.Add("Text", &rect);
  object->m_bindMouseDown.SetCode(
      "Sub Text1_OnMouseDown(Button, Shift, X, Y)\n  Host.Log Button & \" \" & Shift & \" \" & X & \" \" & Y\nEnd Sub");
  object->m_bindClick.SetCode("Sub Text1_OnClick()\n  Host.Log \"click\"\nEnd Sub");
  // An empty script is enough, since the handlers' code comes from the object's bindings.
  ASSERT_TRUE(view_.StartScript(u"VBScript", u""));
  object->FireMouseDown(1, 0x0004 | 0x0008, 15, 30);
  object->FireClick();
  object->FireDblClick();  // no handler: nothing runs
  EXPECT_EQ(log_, (std::vector<std::string>{"1 3 5 10", "click"}));
  EXPECT_EQ(view_.handlersRun, (std::vector<std::string>{"Text1_OnMouseDown", "Text1_OnClick"}));
}

}  // namespace

namespace {

// The nested read inside the handler gives the stored path, still empty, and does not start the
// handler again. The outer read waits for the handler and so returns "/doc/title".
TEST_F(ScriptInterface, XPathGetRunsItsHandlerFirstAndOnce) {
  CLarkOb* object = view_.Add("Text");
  object->m_bindQftGetXPath.SetCode(
      "Sub Text1_OnQftGetXPath()\n  Host.Log \"was \" & Text1.XPath\n  Text1.XPath = \"/doc/title\"\nEnd Sub");
  ASSERT_TRUE(view_.StartScript(u"VBScript", u"Sub Main()\n  Host.Log Text1.XPath\nEnd Sub"));
  Run("Main");
  EXPECT_EQ(log_, (std::vector<std::string>{"was ", "/doc/title"}));
  EXPECT_FALSE(object->m_bInGetXPath);
}

}  // namespace
