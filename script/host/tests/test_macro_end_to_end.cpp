// A JScript macro of a macros file runs from the engine's macro command
// through the script host, with the automation objects made at start-up as
// its global objects, and changes the active document as one undo step.
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationclassobjects.h"
#include "automation/pvstartupobjects.h"
#include "automation/pvautomationregistration.h"
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/operations/pvophistory.h"
#include "engine/tests/editor_test_support.h"
#include "engine/tests/engine_startup_fixture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "script/engine/slengineerrordlg.h"
#include "script/host/pvscripthost.h"
#include "script/host/pvscripthoststartup.h"

namespace {

// The command that the fixture's RunMacro dispatches, with the macro's name as its string.
constexpr PVInt32 kRunMacro = 341;

// The written markup with its character references read back, so that the
// cases below can be written as the author reads them.
std::string withCharacters(const std::string& markup) {
  std::string out;
  std::size_t last = 0;
  // Only references of exactly four hexadecimal digits are read back. In "&#x0061;b" the digits
  // start at 3, the semicolon is at 7, and copying goes on from 8 with the "b".
  for (std::size_t at = markup.find("&#x"); at != std::string::npos; at = markup.find("&#x", at + 1)) {
    const std::string digits = markup.substr(at + 3, 4);
    // The length is tested first because substr gives fewer than four characters near the end of
    // the text. A sequence that fails a test leaves last where it was, so it is copied unchanged
    // with the text that follows.
    if (digits.size() < 4 || !std::all_of(digits.begin(), digits.end(), ::isxdigit) ||
        markup.compare(at + 7, 1, ";") != 0 || at < last)
      continue;
    out.append(markup, last, at - last);
    out += pvToUtf8(std::u16string(1, static_cast<char16_t>(std::stoi(digits, nullptr, 16))));
    last = at + 8;
  }
  // Copies what follows the last reference; without any reference last is still 0 and the whole
  // text comes back.
  return out.append(markup, last);
}

// The document as the application's one open document, for ActiveDocument.
class OpenLink final : public PVDocLink {
public:
  // The link only refers to the editor, so the fixture has to keep the editor alive for as long as
  // the link is in use.
  explicit OpenLink(PVDocEditor& editor) : editor_(editor) {}
  PVDocEditor* GetDocEditor() const override { return &editor_; }
  PVDocumentObj* GetDocumentObject() const override { return object; }
  // Set after construction, because the document object is itself made from the link.
  PVDocumentObj* object = nullptr;

private:
  PVDocEditor& editor_;
};

// The least a site needs for one open document: it leads to the editor and the link, and refuses
// to open, save or close. SaveIfModified alone answers true, so a caller that asks first can carry
// on.
class OpenSite final : public PVDocSite {
public:
  explicit OpenSite(OpenLink& link) : link_(link) {}
  PVDocEditor* GetDocTarget() const override { return link_.GetDocEditor(); }
  void SetDocTarget(PVDocEditor*) override {}
  bool Open(std::u16string_view) override { return false; }
  bool New() override { return false; }
  bool Save() override { return false; }
  bool SaveAs(std::u16string_view, bool, bool) override { return false; }
  bool SaveIfModified() override { return true; }
  bool Close() override { return false; }
  std::u16string GetPath() const override { return u""; }
  void SetPath(std::u16string_view) override {}
  std::u16string GetTitle() const override { return u"Untitled"; }
  void SetTitle(std::u16string_view) override {}
  void Activate() override {}
  PVDocLink* GetDocLink() override { return &link_; }

private:
  OpenLink& link_;
};

// Presents at most one open document. A null site means that none is open, and the fixture sets
// and clears the pointer as it attaches and tears down.
class OneDocumentHost final : public FakeEngineHost {
public:
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    return site && editor == site->GetDocTarget() ? site : nullptr;
  }
  // Documents are counted from 1, so 0 finds nothing.
  PVDocSite* GetNthDocInterface(int n) override { return n == 1 ? site : nullptr; }
  int GetDocumentCount() override { return site ? 1 : 0; }
  PVDocSite* site = nullptr;
};

// Builds the whole road from the macro command to the document: registry, automation objects,
// engine, script host, macros file and editor. Attach makes the current editor the active
// document, Reopen exchanges it for another, and TearDown takes everything apart in an order that
// leaves no pointer to a destroyed object in use.
class MacroEndToEndTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    registry_ = std::make_unique<PVRegistry>(dir_ + "/registry.dat");
    pvSetClassRegistry(registry_.get());
    ASSERT_EQ(pvRegisterAutomationServer(u"/opt/quenta/bin/quenta4", u"Quenta"), S_OK);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    ASSERT_EQ(pvRegisterAutomationClassObjects(), S_OK);
    // These objects have to exist before pvSetUpScriptHost reads them below, since the host skips
    // the missing ones and its scripts would then not know the names.
    ASSERT_EQ(pvCreateAutomationObjects(), S_OK);
    // Script errors end here instead of in a dialog: the message is kept for the test to check,
    // and the answer kEnd is given at once.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg& dialog) {
      errors_.push_back(pvToUtf8(dialog.GetMessage()));
      return CSLEngineErrorDlg::kEnd;
    });

    engine_ = std::make_unique<PVEngine>(&host_);
    scripts_ = std::make_unique<PVScriptHost>();
    pvSetUpScriptHost(*scripts_);
    engine_->GetMacros().SetScriptHost(scripts_.get());

    const std::string file = dir_ + "/macros.mcr";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before LoadAppMacros reads it. "Broken" starts with a valid edit and has its
    // syntax error after it, so a macro that ran in part would leave a trace in the document.
    std::ofstream(file) << "<?xml version=\"1.0\"?>\r\n<MACROS>\n"
                           "<MACRO name=\"Greet\" lang=\"JScript\"><![CDATA[\r\n"
                           "var p = ActiveDocument.documentElement.firstChild;\r\n"
                           "p.appendChild(ActiveDocument.createComment(\"checked\"));\r\n"
                           "p.appendChild(ActiveDocument.createElement(\"b\"));\r\n"
                           "]]></MACRO>\n"
                           "<MACRO name=\"Broken\" lang=\"JScript\"><![CDATA[ActiveDocument.documentElement.appendChild(ActiveDocument.createComment(\"x\")); var = ;]]></MACRO>\n"
                           "</MACROS>";
    engine_->GetMacros().LoadAppMacros({{pvFromUtf8(file), false}});

    editor_ = std::make_unique<PVDocEditor>();
    edtest::load(*editor_, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|b)*><!ELEMENT b (#PCDATA)>]>"
                           "<d><p>ab</p></d>");
    Attach();
  }
  // The editor as the open, active document.
  void Attach() {
    // The engine is told of each new editor here, and Reopen takes the old one out again before
    // destroying it.
    engine_->AddDocumentTarget(editor_.get());
    link_ = std::make_unique<OpenLink>(*editor_);
    link_->object = new PVDocumentObj(link_.get());
    // This reference is the fixture's own. Reopen and TearDown give it back with Release, after
    // detaching and disconnecting the object.
    link_->object->AddRef();
    site_ = std::make_unique<OpenSite>(*link_);
    host_.site = site_.get();
    // A global, so TearDown has to clear it before the editor goes.
    gActiveEditor = editor_.get();
    // A document whose top element has no children has no place for the caret. It then keeps no
    // selection, and before_ is not set here.
    if (editor_->GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0) == nullptr) return;
    PVNode* paragraph = editor_->GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0);
    // In the small document the caret goes to offset 1 of "ab", between the two letters.
    editor_->SetSelection(PVCaretPos(PVSpan(paragraph->ChildAt(0), 1, 1), editor_.get(), false));
    before_ = edtest::written(*editor_->GetDocument());
  }
  // The DocBook XML 4.5 fixture in place of the small document, as the
  // open, active document; with a document-type macros file when named.
  void OpenDocBook(const std::string& macroFile = {}) {
    Reopen([](PVDocEditor& editor) { edtest::open(editor, edtest::testData("valid/docbook.xml")); });
    // Only the file's name is noted here; the test that wants its macros loads them with
    // LoadDocMacroSet.
    if (!macroFile.empty()) editor_->GetDocument()->GetCustomizationRecord().macroFile = pvFromUtf8(macroFile);
  }
  // Another document, loaded by `load`, as the open, active document.
  template <typename Load> void Reopen(Load load) {
    // The old document object is cut loose while its editor still exists, because a script engine
    // may hold further references to it.
    link_->object->SetDetached(true);
    link_->object->Disconnect();
    link_->object->Release();
    engine_->RemoveDocumentTarget(editor_.get());
    // The assignment destroys the previous editor, which is why the engine's target was removed
    // first.
    editor_ = std::make_unique<PVDocEditor>();
    load(*editor_);
    Attach();
    // Attach may return before it takes the text, so it is taken again for every reopened
    // document.
    before_ = edtest::written(*editor_->GetDocument());
  }
  // A JScript macro of the application's macros, named "Edit".
  void LoadEditMacro(const std::string& body) {
    const std::string file = dir_ + "/edit.mcr";
    // Each call overwrites the same file and loads it again, so the next run of "Edit" uses the
    // newest body.
    std::ofstream(file) << "<?xml version=\"1.0\"?>\r\n<MACROS>\n<MACRO name=\"Edit\" lang=\"JScript\"><![CDATA[\r\n"
                        << body << "\r\n]]></MACRO>\n</MACROS>";
    engine_->GetMacros().LoadAppMacros({{pvFromUtf8(file), false}});
  }
  void TearDown() override {
    // The pointers to the editor and the site are cleared first. Then the document object, site,
    // link and editor go, each before the thing it refers to.
    gActiveEditor = nullptr;
    host_.site = nullptr;
    link_->object->SetDetached(true);
    link_->object->Disconnect();
    link_->object->Release();
    site_.reset();
    link_.reset();
    editor_.reset();
    engine_.reset();
    // The host goes before the objects its modules see.
    scripts_.reset();
    // The runner captured this fixture, so it must not stay installed after the test.
    CSLEngineErrorDlg::SetRunner({});
    pvReleaseAutomationObjects();
    pvRevokeAutomationClassObjects();
    pvRevokeScriptEngines();
    // The global pointer is cleared before the registry behind it is destroyed.
    pvSetClassRegistry(nullptr);
    registry_.reset();
    EngineStartupTest::TearDown();
  }

  // Takes the engine's command road and not the host's RunMacro, so finding the macro by name is
  // tested as well.
  bool RunMacro(const PVWChar* name) {
    PVCommand command(kRunMacro, nullptr);
    command.SetString(name);
    return pvDispatchCommand(*engine_, command);
  }

  OneDocumentHost host_;
  std::unique_ptr<PVRegistry> registry_;
  std::unique_ptr<PVScriptHost> scripts_;
  std::unique_ptr<PVEngine> engine_;
  std::unique_ptr<PVDocEditor> editor_;
  std::unique_ptr<OpenLink> link_;
  std::unique_ptr<OpenSite> site_;
  std::string before_;
  std::vector<std::string> errors_;
};

TEST_F(MacroEndToEndTest, AJScriptMacroRunsFromTheMacroCommandAsOneUndoStep) {
  EXPECT_TRUE(RunMacro(u"Greet"));
  // Each script error becomes a failure of its own, so the engine's message appears in the test's
  // output.
  for (const std::string& e : errors_) ADD_FAILURE() << e;
  // The written form gives text as character references, so "ab" reads "&#x0061;&#x0062;". The
  // macro made two edits, a comment and an element, yet the history below must count one step.
  EXPECT_EQ(edtest::written(*editor_->GetDocument()), "<d><p>&#x0061;&#x0062;<!--checked--><b></b></p></d>");
  EXPECT_TRUE(scripts_->IsIdle());
  ASSERT_EQ(pvHistoryOf(*editor_).DoneCount(), 1);
  pvHistoryOf(*editor_).Undo(1);
  EXPECT_EQ(edtest::written(*editor_->GetDocument()), before_) << "one undo step";
}

// A DocBook XML 4.5 document opened through the system catalogs, with its
// document type's macros file: the type's VBScript event macros run in the
// order of an opening, the second as one undo step of the document.
TEST_F(MacroEndToEndTest, DocumentTypeEventMacrosRunInVBScript) {
  // The DocBook document type is found through the system's catalogs, so without them the test is
  // skipped and does not fail.
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  OpenDocBook(edtest::testData("macros/docbook/docbook.mcr"));

  PVEngineMacros& macros = engine_->GetMacros();
  ASSERT_TRUE(macros.LoadDocMacroSet(editor_.get()));
  EXPECT_TRUE(macros.RunMacroFileLoad(editor_.get()));
  // The second event macro is run by its name like any other, after the one for the loading of the
  // file.
  EXPECT_TRUE(RunMacro(u"On_Document_Open_Complete"));
  for (const std::string& e : errors_) ADD_FAILURE() << e;
  const std::string after = edtest::written(*editor_->GetDocument());
  EXPECT_NE(after.find("<!--macro file loaded--><!--document opened--></article>"), std::string::npos) << after;
  // One undo takes back the second macro's comment only; the first macro's must remain.
  pvHistoryOf(*editor_).Undo(1);
  const std::string undone = edtest::written(*editor_->GetDocument());
  EXPECT_NE(undone.find("<!--macro file loaded--></article>"), std::string::npos) << undone;
}

// A VBScript macro over ActiveDocument and Selection of a DocBook XML 4.5
// document (read through the system catalogs) inserts an element and sets
// its attribute; one undo removes both.
TEST_F(MacroEndToEndTest, AVBScriptMacroOverTheDocumentAndTheSelectionIsOneUndoStep) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  OpenDocBook();
  const std::string file = dir_ + "/docbook.mcr";
  // The attribute is set after the element is already in the document, so a single undo has to
  // cover two separate changes.
  std::ofstream(file) << "<?xml version=\"1.0\"?>\r\n<MACROS>\n"
                         "<MACRO name=\"Stress\" lang=\"VBScript\"><![CDATA[\r\n"
                         "Selection.SelectNodeContents ActiveDocument.getElementsByTagName(\"para\").item(0)\r\n"
                         "Set stress = ActiveDocument.createElement(\"emphasis\")\r\n"
                         "Selection.ContainerNode.appendChild stress\r\n"
                         "stress.setAttribute \"role\", \"strong\"\r\n"
                         "]]></MACRO>\n</MACROS>";
  engine_->GetMacros().LoadAppMacros({{pvFromUtf8(file), false}});

  EXPECT_TRUE(RunMacro(u"Stress"));
  for (const std::string& e : errors_) ADD_FAILURE() << e;
  const std::string after = edtest::written(*editor_->GetDocument());
  EXPECT_NE(after.find("</ulink>.<emphasis role=\"strong\"></emphasis></para>"), std::string::npos) << after;
  ASSERT_EQ(pvHistoryOf(*editor_).DoneCount(), 1);
  pvHistoryOf(*editor_).Undo(1);
  EXPECT_EQ(edtest::written(*editor_->GetDocument()), before_) << "one undo step";
}

// Makes a source that is given straight to the script host, without a macros file or the engine.
PVMacroSource macroIn(std::u16string language, std::u16string script) {
  PVMacroSource macro;
  macro.language = std::move(language);
  macro.script = std::move(script);
  return macro;
}

// Nothing of the automation model has asked for the type library before:
// the host's set-up makes it loadable for both languages' engines.
TEST_F(MacroEndToEndTest, TheEditorsConstantsReachBothLanguagesThroughTheHost) {
  // Option Explicit turns a constant unknown to VBScript into an error instead of an empty value.
  // JScript raises an error by itself when it reads an undefined name.
  const PVMacroSource macros[] = {
      macroIn(u"VBScript",
       u"Option Explicit\r\nActiveDocument.documentElement.appendChild ActiveDocument.createComment("
       u"pvExtend & \" \" & pvCollapseStart & \" \" & pvCollapseEnd & \" \" & pvAlertsNone)\r\n"),
      macroIn(u"JScript",
       u"ActiveDocument.documentElement.appendChild(ActiveDocument.createComment("
       u"pvExtend + ' ' + pvCollapseStart + ' ' + pvCollapseEnd + ' ' + pvAlertsNone));\r\n"),
  };
  // Both macros work on the same document, so the result holds two equal comments, VBScript's
  // first.
  for (const PVMacroSource& macro : macros) EXPECT_TRUE(scripts_->RunMacro(macro)) << pvToUtf8(macro.language);
  for (const std::string& e : errors_) ADD_FAILURE() << e;
  EXPECT_EQ(edtest::written(*editor_->GetDocument()), "<d><p>&#x0061;&#x0062;</p><!--1 1 0 0--><!--1 1 0 0--></d>");
}

// The paragraph's text selected whole, collapsed by the named constants and
// numbers as macros (and recorded ones) write them, then typed over.
TEST_F(MacroEndToEndTest, CollapseFollowsTheNamedConstants) {
  struct Case {
    const char16_t* moves;
    const char* paragraph;  // as written: every character a reference ("X" &#x0058;)
  };
  // The typed X shows where the selection collapsed: "Xab" is the start and "abX" the end.
  // Collapse without an argument must act as pvCollapseStart. In the case with 0 the apostrophe
  // opens a VBScript comment, so only the number is passed. The Range cases need Select, because
  // collapsing a range does not move the selection.
  const Case cases[] = {
      {u"Selection.Collapse", "&#x0058;&#x0061;&#x0062;"},
      {u"Selection.Collapse pvCollapseStart", "&#x0058;&#x0061;&#x0062;"},
      {u"Selection.Collapse pvCollapseEnd", "&#x0061;&#x0062;&#x0058;"},
      {u"Selection.Collapse 1", "&#x0058;&#x0061;&#x0062;"},
      {u"Selection.Collapse 0 'pvCollapseEnd", "&#x0061;&#x0062;&#x0058;"},
      {u"Set r = ActiveDocument.Range\r\nr.Collapse\r\nr.Select", "&#x0058;&#x0061;&#x0062;"},
      {u"Set r = ActiveDocument.Range\r\nr.Collapse pvCollapseStart\r\nr.Select", "&#x0058;&#x0061;&#x0062;"},
      {u"Set r = ActiveDocument.Range\r\nr.Collapse pvCollapseEnd\r\nr.Select", "&#x0061;&#x0062;&#x0058;"},
  };
  for (const Case& c : cases) {
    // The variable r is declared for every case, since Option Explicit refuses the Range cases
    // without it.
    const std::u16string script = u"Option Explicit\r\nDim r\r\n"
                                  u"Selection.SelectNodeContents ActiveDocument.documentElement.firstChild\r\n" +
                                  std::u16string(c.moves) + u"\r\nSelection.TypeText \"X\"\r\n";
    EXPECT_TRUE(scripts_->RunMacro(macroIn(u"VBScript", script))) << pvToUtf8(c.moves);
    EXPECT_EQ(edtest::written(*editor_->GetDocument()), "<d><p>" + std::string(c.paragraph) + "</p></d>")
        << pvToUtf8(c.moves);
    // Undoes as many steps as there are, so that each case starts from the same text. The
    // assertion ends the loop if that text has not come back.
    pvHistoryOf(*editor_).Undo(pvHistoryOf(*editor_).DoneCount());
    ASSERT_EQ(edtest::written(*editor_->GetDocument()), before_);
  }
  for (const std::string& e : errors_) ADD_FAILURE() << e;
}

TEST_F(MacroEndToEndTest, TypeNameAnswersTheInterfaceNamesOfTheEditorsObjects) {
  // Err belongs to the script engine and the other names to the editor, so both kinds of object
  // are asked in one macro.
  const PVMacroSource macro = macroIn(u"VBScript",
                            u"ActiveDocument.documentElement.appendChild ActiveDocument.createComment("
                            u"TypeName(ActiveDocument) & \" \" & TypeName(Selection) & \" \" & "
                            u"TypeName(ActiveDocument.documentElement) & \" \" & TypeName(Err) & \" \" & "
                            u"TypeName(Application) & \" \" & TypeName(Documents))\r\n");
  EXPECT_TRUE(scripts_->RunMacro(macro));
  for (const std::string& e : errors_) ADD_FAILURE() << e;
  EXPECT_NE(edtest::written(*editor_->GetDocument()).find("<!--Document Selection DOMElement ErrObject Application "
                                                          "Documents-->"),
            std::string::npos)
      << edtest::written(*editor_->GetDocument());
}

TEST_F(MacroEndToEndTest, AMacroWithASyntaxErrorChangesNothing) {
  // The result is not looked at. One reported error, an unchanged document and an empty history
  // show that the macro's valid first statement did not run either.
  RunMacro(u"Broken");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(edtest::written(*editor_->GetDocument()), before_);
  EXPECT_EQ(pvHistoryOf(*editor_).DoneCount(), 0);
}

// Every way a macro changes the document through the DOM or the Selection
// is one undo step of the run: undo gives the document back byte for byte
// and redo gives the macro's result again. A macro that fails halfway
// leaves one step that undoes what it did before the failure.
TEST_F(MacroEndToEndTest, EveryDomAndSelectionEditOfAMacroIsOneUndoStep) {
  struct Case {
    const char* what;
    const char* body;
    const char* after;
    bool fails = false;
  };
  // The expected markup is written with plain characters and compared through withCharacters. In
  // the removeAttribute case the text ends as it began, yet the run must still leave one step in
  // the history. Only the last case throws, and its two edits before the throw must stay.
  const Case cases[] = {
      {"setAttribute", "p.setAttribute('role', 'checked'); p.setAttribute('condition', 'web');",
       "<d><p role=\"checked\" condition=\"web\">ab</p><p>cd</p></d>"},
      {"removeAttribute", "p.setAttribute('role', 'x'); p.removeAttribute('role');", "<d><p>ab</p><p>cd</p></d>"},
      {"appendChild", "p.appendChild(ActiveDocument.createElement('b'));", "<d><p>ab<b></b></p><p>cd</p></d>"},
      {"insertBefore", "p.insertBefore(ActiveDocument.createElement('b'), p.firstChild);",
       "<d><p><b></b>ab</p><p>cd</p></d>"},
      {"removeChild", "d.removeChild(d.lastChild);", "<d><p>ab</p></d>"},
      {"nodeValue", "p.firstChild.nodeValue = 'xy';", "<d><p>xy</p><p>cd</p></d>"},
      {"data", "d.lastChild.firstChild.data = 'zz';", "<d><p>ab</p><p>zz</p></d>"},
      {"Selection", "Selection.SelectNodeContents(d.lastChild); Selection.TypeText('new');",
       "<d><p>ab</p><p>new</p></d>"},
      {"fails halfway", "p.setAttribute('role', 'half'); p.appendChild(ActiveDocument.createComment('c')); "
       "throw new Error('stop');",
       "<d><p role=\"half\">ab<!--c--></p><p>cd</p></d>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new editor for each case starts with an empty history, so the count below belongs to this
    // macro alone. The document type declares both attributes that the cases set.
    Reopen([](PVDocEditor& editor) {
      edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|b)*><!ELEMENT b (#PCDATA)>"
                           "<!ATTLIST p role CDATA #IMPLIED condition CDATA #IMPLIED>]><d><p>ab</p><p>cd</p></d>");
    });
    const std::string before = edtest::written(*editor_->GetDocument());
    // Every body can use d for the top element and p for its first paragraph.
    LoadEditMacro(std::string("var d = ActiveDocument.documentElement; var p = d.firstChild; ") + c.body);
    // Errors of an earlier case must not count towards this one's.
    errors_.clear();
    RunMacro(u"Edit");
    EXPECT_EQ(errors_.size(), c.fails ? 1u : 0u);
    const std::string after = edtest::written(*editor_->GetDocument());
    EXPECT_NE(withCharacters(after).find(c.after), std::string::npos) << after;
    ASSERT_EQ(pvHistoryOf(*editor_).DoneCount(), 1);
    pvHistoryOf(*editor_).Undo(1);
    EXPECT_EQ(edtest::written(*editor_->GetDocument()), before) << "one undo step";
    // Undo and redo are compared in the raw written form, so a difference in a single character
    // would show.
    pvHistoryOf(*editor_).Redo(1);
    EXPECT_EQ(edtest::written(*editor_->GetDocument()), after) << "redo";
  }
}

}  // namespace
