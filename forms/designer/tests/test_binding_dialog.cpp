// The binding edit dialog's logic over controls in memory: the kinds it
// offers, the modes bindings open in, the script text between its header
// and footer, and OK with the form's own VBScript check.
#include "forms/designer/binding/larkbindingdlg.h"
#include "forms/designer/binding/larkbindingscripts.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/tests/larkproptestcontrols.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/variables/larkserver.h"
#include "platform/script/tests/pvscripttestobjects.h"

namespace {

// Holds what the dialog shows and what the user would have entered. The visibility flags start
// false and goneTo starts at -100, a line no test asks for, so a call the dialog never made can be
// told from one it did.
class FakeBindingControls : public ILarkBindingControls {
public:
  ILarkComboBox& KindCombo() override { return kinds; }
  ILarkComboBox& ValueCombo() override { return values; }
  void EnableKindCombo(bool enabled) override { kindEnabled = enabled; }
  void ShowConstant(bool shown) override { constantShown = shown; }
  void ShowValueCombo(bool shown) override { valueShown = shown; }
  void ShowScript(bool shown) override { scriptShown = shown; }
  std::string GetConstantText() const override { return constant; }
  void SetConstantText(const std::string& text) override { constant = text; }
  std::string GetScriptText() const override { return script; }
  // The text is the whole control content, header and footer included; the two lengths are what
  // TypeIntoBody needs to find the body again.
  void SetScriptText(const std::string& text, std::size_t header, std::size_t footer) override {
    script = text, headerLength = header, footerLength = footer;
  }
  std::vector<LarkBindingItem> GetLineMarks() const override { return marks; }
  void SetLineMarks(const std::vector<LarkBindingItem>& value) override { marks = value; }
  void ClearMarks(PVInt32 kind) override { cleared.push_back(kind); }
  void EnableMarkFeature(int feature, bool enabled) override { features[feature] = enabled; }
  // The count comes first because at() throws for a feature the dialog has not set yet; such a
  // feature reads as disabled.
  bool IsMarkFeatureEnabled(int feature) const override { return features.count(feature) && features.at(feature); }
  void GoToLine(int line, bool whole) override { goneTo = line, wholeLine = whole; }
  void FocusConstant() override { focus = "constant"; }
  void FocusValueCombo() override { focus = "value"; }
  void ShowScriptReport(const std::string& text) override { report = text; }
  void ShowTooLong(std::size_t maximum) override { tooLong = maximum; }

  // The text typed into the body: after the header, before the footer's line break.
  void TypeIntoBody(const std::string& text) {
    // The 2 is the line break that ends the body. With "Sub Button1_Event()", "MsgBox 1" and "End
    // Sub", each followed by a line break, the script has 40 characters and the footer 9, so the
    // text goes in at 29, right behind the 21 of the header and the 8 of the body. InitDialog must
    // have filled the script first, or the unsigned subtraction wraps.
    script.insert(script.size() - footerLength - 2, text);
  }
  std::vector<int> Modes() const {
    std::vector<int> modes;
    for (const auto& entry : kinds.entries) modes.push_back(entry.second);
    return modes;
  }
  int SelectedMode() const { return kinds.selected < 0 ? -1 : kinds.entries[std::size_t(kinds.selected)].second; }
  // Moves only the combo's selection; the dialog hears of it when the test calls OnKindChange. A
  // mode that is not on offer leaves the selection as it was.
  void ChooseKind(int mode) {
    for (std::size_t i = 0; i < kinds.entries.size(); ++i)
      if (kinds.entries[i].second == mode) kinds.selected = int(i);
  }

  FakeCombo kinds, values;
  bool kindEnabled = false, constantShown = false, valueShown = false, scriptShown = false;
  std::string constant, script, report, focus;
  std::size_t headerLength = 0, footerLength = 0, tooLong = 0;
  std::vector<LarkBindingItem> marks;
  std::vector<PVInt32> cleared;
  std::map<int, bool> features;
  int goneTo = -100;
  bool wholeLine = false;
};

// Headers and footers of a plain formatter; the check fails on a body with "!".
class FakeBindingScripts : public ILarkBindingScripts {
public:
  bool FormatHandler(const CLarkBaseOb& owner, const CLarkBinding&, PVInt32, PVUInt32, std::string& header,
                     std::string& footer) override {
    // Without an engine header and footer stay untouched, and the false result is all the dialog
    // gets.
    if (!engine) return false;
    // No line break is written here: the lengths the round-trip test expects include one that the
    // dialog adds to the header and to the footer.
    header = "Sub " + owner.m_strName + "_Event()";
    footer = "End Sub";
    return true;
  }
  bool CheckScript(const CLarkBaseOb&, CLarkBinding&, const std::string& body, std::string& report) override {
    // Recorded before the verdict, so refused bodies are in the list as well.
    checked.push_back(body);
    if (body.find('!') == std::string::npos) return true;
    report = "Syntax error";
    return false;
  }
  bool engine = true;
  std::vector<std::string> checked;
};

constexpr PVUInt32 kOnClick = 27257;

class BindingDialogTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    button_ = Add("Button1");
  }
  void TearDown() override {
    // The view lets go of the server before it is discarded, so it is not left with a pointer to
    // it while the base class tears the view down. Tests that never call AddServer have no server
    // to discard.
    view_.SetServer(nullptr);
    if (server_) server_->Discard();
    DesignViewTest::TearDown();
  }
  // A data server with one command entry for the view.
  void AddServer() {
    // Discard in TearDown gives this object up, and only the last one is remembered, so call this
    // at most once in a test.
    server_ = new CLarkServer;
    view_.SetServer(server_);
  }
  // The dialog writes its result into the binding passed here, so the binding has to outlive it.
  // Passing false for script asks for a dialog without the script kind.
  CLarkBindingDlg Dialog(CLarkBinding& binding, PVInt32 type, bool script = true) {
    return CLarkBindingDlg(binding, 0, type, kOnClick, button_, script, &scripts_);
  }

  LarkTestBox* button_ = nullptr;
  CLarkServer* server_ = nullptr;
  FakeBindingScripts scripts_;
  FakeBindingControls controls_;
};

TEST_F(BindingDialogTest, TheKindsOfferedByTypeAndDataServer) {
  CLarkBinding event;
  event.SetCode("");
  {
    CLarkBindingDlg dialog = Dialog(event, kLarkBindingTypeEvent);
    dialog.InitDialog(controls_);
    EXPECT_EQ(controls_.Modes(), std::vector<int>{kLarkModeScript});
    // With a single kind there is nothing to choose, so the combo is disabled.
    EXPECT_FALSE(controls_.kindEnabled);
  }
  CLarkBinding declarations;
  declarations.SetCode("Dim x");
  {
    FakeBindingControls controls;
    CLarkBindingDlg dialog = Dialog(declarations, kLarkBindingTypeDeclarations);
    dialog.InitDialog(controls);
    EXPECT_EQ(controls.Modes(), std::vector<int>{kLarkModeScript});
    // The declarations take their wrapper from the string resources and not from FormatHandler,
    // which would have answered "Sub Button1_Event()".
    EXPECT_EQ(dialog.Header(), LarkString(kLarkStrDeclarationsHeader) + "\r\n");
    EXPECT_EQ(dialog.Footer(), LarkString(kLarkStrDeclarationsFooter) + "\r\n");
  }
  CLarkBinding value;
  {
    FakeBindingControls controls;
    // A value offers a constant or a script here; the two variable kinds appear only once the view
    // has a data server, as the next test shows.
    CLarkBindingDlg dialog = Dialog(value, VT_BOOL);
    dialog.InitDialog(controls);
    EXPECT_EQ(controls.Modes(), (std::vector<int>{kLarkModeConstant, kLarkModeScript}));
  }
}

TEST_F(BindingDialogTest, WithADataServerAnEventOffersCodeAndEntryAndAValueTheVariables) {
  AddServer();
  CLarkBinding event;
  event.SetCode("");
  CLarkBindingDlg dialog = Dialog(event, kLarkBindingTypeEvent);
  dialog.InitDialog(controls_);
  EXPECT_EQ(controls_.Modes(), (std::vector<int>{kLarkModeScript, kLarkModeEntry}));
  EXPECT_TRUE(controls_.kindEnabled);
  // The second dialog gets controls of its own because the first one is used again below with
  // controls_.
  FakeBindingControls valueControls;
  CLarkBinding value;
  CLarkBindingDlg valueDialog = Dialog(value, VT_BOOL);
  valueDialog.InitDialog(valueControls);
  EXPECT_EQ(valueControls.Modes(), (std::vector<int>{kLarkModeConstant, kLarkModeNegatedVariable, kLarkModeVariable,
                                                     kLarkModeScript}));
  // The entries: "(None)" and the server's own commands.
  controls_.ChooseKind(kLarkModeEntry);
  dialog.OnKindChange();
  ASSERT_GE(controls_.values.GetCount(), 2);
  // For entries "(None)" carries the data 0; in the list of variables it carries the id of its
  // string instead.
  EXPECT_EQ(controls_.values.GetData(0), 0);
  EXPECT_TRUE(controls_.valueShown);
  EXPECT_FALSE(controls_.scriptShown);
}

TEST_F(BindingDialogTest, WithoutScriptAnEmptyCodeIsStoredAsEntryNone) {
  CLarkBinding event;
  // Blanks, line breaks and comments count as no code, so dropping the script loses no statement.
  event.SetCode("  \r\n' only a comment\r\n");
  CLarkBindingDlg dialog = Dialog(event, kLarkBindingTypeEvent, false);
  EXPECT_TRUE(dialog.InitDialog(controls_));
  // Script is refused and there is no server to offer entries, which leaves the kind list empty;
  // OK must still work with nothing selected.
  EXPECT_TRUE(controls_.Modes().empty());
  EXPECT_FALSE(controls_.kindEnabled);
  ASSERT_TRUE(dialog.OnOK());
  // The base with nothing added is the entry "(None)", whose data is 0. The kind is stored signed,
  // hence the cast.
  EXPECT_EQ(PVUInt32(event.m_nKind), CLarkBinding::kCommandBase);
  // Code that is not empty keeps the script after all.
  CLarkBinding code;
  code.SetCode("MsgBox 1");
  CLarkBindingDlg withCode = Dialog(code, kLarkBindingTypeEvent, false);
  EXPECT_TRUE(withCode.IsScriptAllowed());
}

TEST_F(BindingDialogTest, TheModeABindingOpensIn) {
  struct Case {
    PVInt32 kind;
    const char* text;
    PVInt32 type;
    int mode;
  };
  // The kind decides first: -1 is a script, a positive id is a variable and 0xFFFE0003, negative
  // when signed but not -1, is an entry. For a variable the text tells the two modes apart, "-$"
  // being negated and "$" plain. Kind 0 depends on the type: a constant for a value, an entry for
  // an event.
  for (const Case& c : {Case{0, "1", VT_BOOL, kLarkModeConstant}, Case{-1, "x", VT_BOOL, kLarkModeScript},
                        Case{7, "-$", VT_BOOL, kLarkModeNegatedVariable}, Case{7, "$", VT_BOOL, kLarkModeVariable},
                        Case{PVInt32(0xFFFE0003), "", VT_BOOL, kLarkModeEntry},
                        Case{0, "", kLarkBindingTypeEvent, kLarkModeEntry}}) {
    CLarkBinding binding;
    binding.m_nKind = c.kind;
    binding.m_strText = c.text;
    EXPECT_EQ(CLarkBindingDlg::ModeOf(binding, c.type), c.mode) << c.kind << " " << c.text;
  }
}

TEST_F(BindingDialogTest, AConstantTurnedVariableSelectsNoneAndStoresIt) {
  // Needed before InitDialog, since the variable kind is not in the list without a server and
  // ChooseKind would then change nothing.
  AddServer();
  CLarkBinding value;
  value.SetConstant(0, "1");
  CLarkBindingDlg dialog = Dialog(value, VT_BOOL);
  dialog.InitDialog(controls_);
  EXPECT_EQ(controls_.constant, "1");
  EXPECT_EQ(controls_.focus, "constant");
  controls_.ChooseKind(kLarkModeVariable);
  dialog.OnKindChange();
  ASSERT_GE(controls_.values.selected, 0);
  // A constant has no variable to carry over, so "(None)" is preselected and OK has a valid choice
  // to store even if the user picks nothing.
  EXPECT_EQ(controls_.values.GetData(controls_.values.selected), PVInt32(kLarkStrNone));
  EXPECT_EQ(controls_.values.GetString(controls_.values.selected), LarkString(kLarkStrNone));
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(value.m_nKind, PVInt32(kLarkStrNone));
  // The text records only the sign of the variable: "$" here, "-$" had the negated kind been
  // chosen.
  EXPECT_EQ(value.m_strText, "$");
}

TEST_F(BindingDialogTest, AConstantBeyondTwentyCharactersKeepsTheDialogOpen) {
  CLarkBinding value;
  value.SetConstant(0, "1");
  CLarkBindingDlg dialog = Dialog(value, VT_BOOL);
  dialog.InitDialog(controls_);
  // One character more than the longest constant allowed.
  controls_.constant = std::string(21, '9');
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_EQ(controls_.tooLong, kLarkBindingConstantMax);
  // A refused OK leaves the binding as it was, and the same dialog takes a second OK once the text
  // is short enough.
  EXPECT_EQ(value.m_strText, "1");
  controls_.constant = "2.5";
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(value.m_strText, "2.5");
}

TEST_F(BindingDialogTest, TheBodyBetweenHeaderAndFooterRoundTrips) {
  CLarkBinding event;
  event.SetCode("MsgBox 1\r\nMsgBox 2");
  event.m_items = {{3, 0, 2}};
  CLarkBindingDlg dialog = Dialog(event, kLarkBindingTypeEvent);
  // Has to come before InitDialog, which is where the jump to the line happens.
  dialog.SetStartLine(2);
  // False tells the caller that the focus is already placed, so the default focus must not be set
  // over it.
  EXPECT_FALSE(dialog.InitDialog(controls_));  // the focus went to line 2
  EXPECT_EQ(controls_.goneTo, 2);
  EXPECT_TRUE(controls_.wholeLine);
  EXPECT_EQ(controls_.script, "Sub Button1_Event()\r\nMsgBox 1\r\nMsgBox 2\r\nEnd Sub\r\n");
  // Both lengths count the line break after the text: 21 for the header and 9 for the footer.
  EXPECT_EQ(controls_.headerLength, std::string("Sub Button1_Event()\r\n").size());
  EXPECT_EQ(controls_.footerLength, std::string("End Sub\r\n").size());
  EXPECT_EQ(controls_.marks, event.m_items);
  // A copy, because OK writes into event itself and there would be nothing left to compare with.
  const CLarkBinding before = event;
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(event.m_strText, before.m_strText);
  EXPECT_EQ(event.m_items, before.m_items);
  // The check sees the bare body, without the wrapper and without the line break that separates it
  // from the footer.
  EXPECT_EQ(scripts_.checked, std::vector<std::string>{"MsgBox 1\r\nMsgBox 2"});
}

TEST_F(BindingDialogTest, ABodyThatDoesNotParseKeepsTheDialogOpenAndTheBinding) {
  CLarkBinding event;
  event.SetCode("MsgBox 1");
  CLarkBindingDlg dialog = Dialog(event, kLarkBindingTypeEvent);
  dialog.InitDialog(controls_);
  // The body becomes "MsgBox 1" and "If !" on two lines; the exclamation mark is what the fake
  // check refuses.
  controls_.TypeIntoBody("\r\nIf !");
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_EQ(controls_.report, "Syntax error");
  EXPECT_EQ(event.m_strText, "MsgBox 1");
}

// FormatHandler fails here, so there is no header or footer to put round the code and the script
// control stays empty, while the kind list is still filled.
TEST_F(BindingDialogTest, WithoutAScriptEngineOnlyTheKindListIsFilled) {
  scripts_.engine = false;
  CLarkBinding event;
  event.SetCode("MsgBox 1");
  CLarkBindingDlg dialog = Dialog(event, kLarkBindingTypeEvent);
  EXPECT_FALSE(dialog.InitDialog(controls_));
  EXPECT_FALSE(dialog.HasScriptEngine());
  EXPECT_EQ(controls_.Modes(), std::vector<int>{kLarkModeScript});
  EXPECT_TRUE(controls_.script.empty());
}

// With the script engines registered, as the program registers them.
class BindingDialogEngineTest : public BindingDialogTest {
protected:
  void SetUp() override {
    // The order matters: the engines are registered in the class registry set here, and both must
    // stand before the base class builds the view.
    pvSetClassRegistry(&registry_);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    BindingDialogTest::SetUp();
  }
  void TearDown() override {
    // The reverse of SetUp. The view goes while the engines are still registered, they are revoked
    // while the registry is still set, and the global pointer is cleared before registry_ dies
    // with the fixture. Its file goes last.
    BindingDialogTest::TearDown();
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
    std::remove(registry_.GetPath().c_str());
  }
  // The process id in the name keeps test programs running at the same time from sharing one file.
  PVRegistry registry_{::testing::TempDir() + "qn-binding-registry-" + std::to_string(::getpid()) + ".dat"};
};

// The form's own check: the whole module written with the body in place and parsed by VBScript.
TEST_F(BindingDialogEngineTest, TheFormsVBScriptCheckRefusesASyntaxError) {
  view_.SetScriptLanguage("VBScript");
  button_->m_bindClick.SetCode("MsgBox 1");
  // The dialog edits this copy, so the form's binding can be compared with it after each OK.
  CLarkBinding edited = button_->m_bindClick;
  CLarkBindingViewScripts scripts;
  CLarkBindingDlg dialog(edited, 0, kLarkBindingTypeEvent, kOnClick, button_, true, &scripts);
  // Tells the check which binding of the form the edited copy stands for, so the module is written
  // with the new body in that place.
  dialog.SetFormBinding(&button_->m_bindClick);
  ASSERT_TRUE(dialog.InitDialog(controls_));
  EXPECT_EQ(controls_.script.substr(0, controls_.headerLength), dialog.Header());
  EXPECT_NE(dialog.Header().find("Button1"), std::string::npos) << dialog.Header();
  // An If without a condition, which VBScript cannot parse.
  controls_.TypeIntoBody("\r\nIf Then Else");
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_FALSE(controls_.report.empty());
  EXPECT_EQ(edited.m_strText, "MsgBox 1");
  EXPECT_EQ(button_->m_bindClick.m_strText, "MsgBox 1");
  // A body that parses is taken.
  controls_.script = dialog.Header() + "MsgBox 2\r\n" + dialog.Footer();
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(edited.m_strText, "MsgBox 2");
  EXPECT_EQ(button_->m_bindClick.m_strText, "MsgBox 1");  // the form's binding is the caller's to apply
}

}  // namespace

namespace {

// The declarations are checked in place of the form's own.
TEST_F(BindingDialogEngineTest, TheDeclarationsAreCheckedInPlaceOfTheFormsOwn) {
  view_.SetScriptLanguage("VBScript");
  CLarkViewOb* viewObject = view_.GetViewObject();
  ASSERT_NE(viewObject, nullptr);
  CLarkBinding& formDeclarations = viewObject->m_bindings[CLarkViewOb::kDeclarations];
  formDeclarations.SetCode("Dim counter");
  CLarkBinding edited = formDeclarations;
  CLarkBindingViewScripts scripts;
  // The owner is the view's own object and not a control, since declarations belong to the form as
  // a whole.
  CLarkBindingDlg dialog(edited, 0, kLarkBindingTypeDeclarations, 0, viewObject, true, &scripts);
  dialog.SetFormBinding(&formDeclarations);
  ASSERT_TRUE(dialog.InitDialog(controls_));
  // A Dim without a name is a syntax error.
  controls_.TypeIntoBody("\r\nDim");
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_FALSE(controls_.report.empty());
  EXPECT_EQ(formDeclarations.m_strText, "Dim counter");
  controls_.report.clear();
  // Both texts declare counter. The edited one takes the place of the form's in the checked
  // module, so the name is declared there once.
  controls_.script = dialog.Header() + "Dim counter, total\r\n" + dialog.Footer();
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(edited.m_strText, "Dim counter, total");
  EXPECT_EQ(formDeclarations.m_strText, "Dim counter");
}

}  // namespace
