// Declaring attributes from the inspector: the names that may be declared,
// the dialog that asks for one, a name the element type has already, and
// the new-attribute row of well-formed documents.
#include "../dialogkit/tests/dyn_fakes.h"
#include "panes_fixture.h"
#include "engine/host/pvenginebase.h"
#include "panes/dialogkit/pvdynedit.h"
#include "panes/inspector/pvaddattrdialog.h"
#include "panes/inspector/pvattrinspector.h"
#include "panes/inspector/pvattrname.h"
#include "panes/inspector/pvattrpanelface.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

namespace {

// One colon between two name parts passes, as in xml:lang, while a colon at either end or a second
// colon fails. Digits, dots and dashes pass inside a name, but a digit or a dash at its start does
// not.
TEST(AttrNames, OnlyNamesThatReadBackMayBeDeclared) {
  struct Case {
    std::u16string name;
    bool declarable;
  } cases[] = {
      {u"role", true},     {u"xml:lang", true},  {u"_x.y-z9", true}, {u"\u00e9t\u00e9", true},
      {u"", false},        {u"two words", false}, {u"a=b", false},   {u"say\"", false},
      {u"a&b", false},     {u"9lives", false},    {u":lead", false}, {u"trail:", false},
      {u"a:b:c", false},   {u"<x>", false},       {u"-dash", false}, {u"a/b", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pvIsDeclarableAttrName(c.name), c.declarable) << std::string(c.name.begin(), c.name.end());
}

// Keeps the text of each message box and answers 1 at once, so a test can read what was said
// without a window.
struct RecordingUI : PVHeadlessUserInterface {
  RecordingUI() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view, unsigned) override {
    texts.emplace_back(text);
    return 1;
  }
  std::vector<std::u16string> texts;
};

TEST(AddAttrDialog, OkStaysOpenForAnEmptyOrBadNameAndAcceptsAGoodOne) {
  RecordingUI ui;
  pvSetUserInterface(&ui);
  dyntest::FakeSystem system;
  PVAddAttrDialog dialog(nullptr);
  // Runs while Ask has the dialog open. Control 1 is OK and control 2 is Cancel.
  system.whileModal = [&](PVDynDialog& d, dyntest::FakeWindow& window) {
    d.OnControlCommand(1, 0);
    EXPECT_FALSE(system.ended);
    EXPECT_EQ(ui.texts.back(), u"Attribute Name can't be empty.");
    window.control(PVAddAttrDialog::kNameId).text = u"bad name";
    d.OnControlCommand(1, 0);
    EXPECT_FALSE(system.ended);
    // Two texts in all: the refused name gave exactly one message of its own, and the dialog
    // stayed open for another try.
    EXPECT_EQ(ui.texts.size(), 2u);
    window.control(PVAddAttrDialog::kNameId).text = u"audience";
    window.control(PVAddAttrDialog::kDescriptionId).text = u"Who reads it";
    d.OnControlCommand(1, 0);
    EXPECT_TRUE(system.ended);
  };
  EXPECT_TRUE(dialog.Ask());
  EXPECT_EQ(dialog.GetName(), u"audience");
  EXPECT_EQ(dialog.GetDescription(), u"Who reads it");

  // The same dialog is asked a second time; cancelling must give false although the first round
  // was accepted.
  system.whileModal = [](PVDynDialog& d, dyntest::FakeWindow&) { d.OnControlCommand(2, 0); };
  EXPECT_FALSE(dialog.Ask());
  // ui is a local variable, so the global pointer must be cleared before it goes out of scope.
  pvSetUserInterface(nullptr);
}

// A window that only remembers which row it was last told to focus and reports itself visible from
// the start.
struct FocusFace : PVAttrPanelFace {
  void SetAncestors(const std::vector<std::u16string>&, int) override {}
  void RowsChanged() override {}
  void SetHelp(const std::u16string&) override {}
  void CommitActive() override {}
  void ShowView(bool) override {}
  bool IsViewVisible() const override { return true; }
  void FocusRowNamed(const std::u16string& name) override { focused = name; }
  std::u16string focused;
};

// The globals point at members of the fixture, so TearDown clears them before those members are
// destroyed.
class DeclareTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override {
    gActiveEditor = nullptr;
    pvSetUserInterface(nullptr);
  }
  // The active editor, the face and the caret are set before Show, so that the first listing is
  // already the one for the wanted element.
  void Inspect(const char16_t* element) {
    gActiveEditor = &editor;
    inspector.SetFace(&face);
    editor.SetSelection(PVCaretPos(PVSpan(edtest::find(*editor.GetDocument(), element), 0, 0), &editor, false));
    inspector.Show(true);
  }
  std::vector<std::u16string> Names() {
    std::vector<std::u16string> names;
    for (int i = 0; i < inspector.GetGrid().VisibleCount(); ++i) names.push_back(inspector.GetGrid().Row(i).name);
    return names;
  }

  RecordingUI ui;
  PVDocEditor editor;
  FocusFace face;
  // Declared last and so destroyed first, while the face it points to still exists.
  PVAttrInspector inspector;
};

TEST_F(DeclareTest, ANewCdataImpliedAttributeAppearsFocusedAndADeclaredNameIsRefused) {
  panestest::open(editor, "inspect.xml");
  Inspect(u"chapter");
  // chapter declares status already, so the call returns false and the reason goes to a message
  // box.
  EXPECT_FALSE(inspector.DeclareAttribute(u"status", u" ", 63714));
  EXPECT_EQ(ui.texts.back(), u"Attribute 'status' already exists.");
  ASSERT_TRUE(inspector.DeclareAttribute(u"audience", u"Who reads it", 63714));
  // The new name follows the two declared ones, which makes it row 2 below.
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"id", u"status", u"audience"}));
  EXPECT_EQ(face.focused, u"audience");
  const PVAttrRow& added = inspector.GetGrid().Row(2);
  // Neither required nor limited to choices: that is how a row shows a CDATA #IMPLIED attribute.
  EXPECT_FALSE(added.required);
  EXPECT_TRUE(added.choices.empty());
}

TEST_F(DeclareTest, AWellFormedDocumentOffersTheNewAttributeRow) {
  edtest::load(editor,
               "<!DOCTYPE doc [<!ELEMENT doc (part)*><!ELEMENT part (#PCDATA)>"
               "<!ATTLIST part kind CDATA #IMPLIED>]><doc><part kind=\"a\">text</part></doc>");
  // Switched on before Inspect, because the rows built there must include the one for a new
  // attribute.
  editor.GetDocument()->SetWellFormedMode(true);
  Inspect(u"part");
  ASSERT_GE(inspector.GetGrid().VisibleCount(), 1);
  const PVAttrRow& first = inspector.GetGrid().Row(0);
  EXPECT_TRUE(first.custom);
  EXPECT_EQ(first.name, u"New attribute");
  ASSERT_TRUE(inspector.GetGrid().Activate(0));
  // What is committed in this row is a name, not a value: level becomes a row of its own and takes
  // the focus.
  EXPECT_EQ(inspector.CommitRow(0, u"level"), PVAttrGrid::kApplied);
  const std::vector<std::u16string> names = Names();
  EXPECT_NE(std::find(names.begin(), names.end(), u"level"), names.end());
  EXPECT_EQ(face.focused, u"level");
  // A name the element has already is refused with its own message.
  ASSERT_TRUE(inspector.GetGrid().Activate(0));
  // The result is kApplied even for a refused name, so the refusal can be told only from the
  // message.
  EXPECT_EQ(inspector.CommitRow(0, u"kind"), PVAttrGrid::kApplied);
  EXPECT_EQ(ui.texts.back(), u"The element already has an attribute named kind.");
  editor.GetDocument()->SetWellFormedMode(false);
}

}  // namespace
