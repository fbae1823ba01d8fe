// Forms of the forms toolkit run modally for an element (command 473): the
// form-file search, the attribute of the last validation message and the
// field it focuses, the three messages, one undo step for a form's edits and
// none for a form that failed or changed nothing; run over the stand-ins of
// the form object and the mapper.
#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvoperation.h"
#include "base/encoding/pvqname.h"
#include "editor_doc_site.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvengine.h"
#include "engine/operations/pvophistory.h"
#include "engine/qftforms/pvformfile.h"
#include "engine/qftforms/pvformfocus.h"
#include "engine/qftforms/pvformmessage.h"
#include "engine/qftforms/pvformrefresh.h"
#include "engine/qftforms/pvformsmapper.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "engine/tests/engine_startup_fixture.h"
#include "formsdata/fakes/pvfakeqftforms.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvreplacement.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/rules/pvrules.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// The three texts are compared whole with the boxes shown, and each belongs to one stage of a run:
// making the form object, finding its file, starting it. Which text appears therefore tells how
// far a run got.
constexpr char16_t kCreateFailed[] = u"Failed to create QFT form.";
constexpr char16_t kFindFailed[] = u"Failed to find QFT form.  Check Tools-Customization dialog settings.";
constexpr char16_t kStartFailed[] = u"Failed to start QFT form.";

// The document's side of the forms: accepts the declarations it is told to
// and binds a form as the shell does, with a stand-in DOM node.
class FormsDocSite : public EditorDocSite {
public:
  bool ShouldCreate(PVDocEditor*, PVNode* element, PVReplacement* declaration) override {
    // Noted before the answer is given, so a refused element is in the list as well.
    asked.push_back(element);
    return !refused.contains(declaration);
  }
  HRESULT BindForm(PVDocEditor*, PVNode* element, IQFTForm* form) override {
    bound = element;
    // The result of SetAutoMap becomes the result of the binding, and the fake form records the
    // call, which places the binding in the order of calls.
    return form->SetAutoMap(nullptr);
  }

  std::set<PVReplacement*> refused;
  std::vector<PVNode*> asked;
  PVNode* bound = nullptr;
};

class FormsHost : public FakeEngineHost {
public:
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    // Answers for one editor alone, so SetUp has to set site.editor before a form can be run or
    // bound.
    return editor == site.editor ? &site : nullptr;
  }
  // The address of a plain int serves as the window handle; a test compares it with the parent the
  // form was given.
  void* GetMainWindow() override { return &window; }

  FormsDocSite site;
  int window = 0;
};

PVSelector selector(const char16_t* name) { return PVSelector(PVQName(u"*", name)); }

// Sets up an engine over the fake host with one small document, and gives the tests helpers that
// work through dispatched commands, so that history and undo behave as they do for a user. The
// forms folder is a fresh directory that qft_path points to.
class QftFormsTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    editor_ = std::make_unique<PVDocEditor>();
    // The declarations matter to the focus cases: note has lang and role, para has lang alone.
    edtest::load(*editor_,
                 "<!DOCTYPE d [<!ELEMENT d (note)*><!ELEMENT note (para)*><!ATTLIST note lang CDATA #IMPLIED"
                 " role CDATA #IMPLIED><!ELEMENT para (#PCDATA)><!ATTLIST para lang CDATA #IMPLIED>"
                 "<!ELEMENT title (#PCDATA)>]><d><note><para>one</para></note></d>");
    engine_->AddDocumentTarget(editor_.get());
    gActiveEditor = editor_.get();
    host_.site.editor = editor_.get();
    folder_ = dir_ + "/forms";
    fs::create_directories(folder_);
    pvSettings().qft_path = pvFromUtf8(folder_);
    original_ = Now();
  }
  void TearDown() override {
    // The last message and the active editor are globals, so both are cleared before the editor
    // goes, and the next test starts without them.
    pvSetLastMessage(nullptr);
    gActiveEditor = nullptr;
    editor_.reset();
    engine_.reset();
    EngineStartupTest::TearDown();
  }

  PVDocType& DocType() { return *editor_->GetDocType(); }
  // The document's root node stands above the d element, so note is two steps down.
  PVNode* Note() { return editor_->GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0); }
  PVNode* Para() { return Note()->ChildAt(0); }
  void SelectIn(PVNode* node) { editor_->SetSelection(PVCaretPos(PVSpan(node, 0, 0), editor_.get(), false)); }
  std::string Now() { return edtest::written(*editor_->GetDocument()); }
  PVOpHistory& History() { return pvHistoryOf(*editor_); }

  // A form declaration for note (file "note.qft" unless told), the last of the list.
  PVReplacement* DeclareForm(PVInt32 runMode, const char16_t* file = u"note.qft", const char16_t* on = u"note") {
    PVQftReplacementData data;
    data.formFile = file;
    data.runMode = runMode;
    DocType().AddQftReplacement(selector(on), data);
    PVReplacement* found = nullptr;
    // FindReplacement continues after the match it is given, so the walk ends on the newest match.
    // It asks about note: for a declaration on another element the returned pointer is not the one
    // just added.
    for (PVReplacement* r = DocType().FindReplacement(Note(), nullptr, runMode, -1); r;
         r = DocType().FindReplacement(Note(), r, runMode, -1))
      found = r;
    return found;
  }
  std::string WriteFile(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    // The content does not matter, since the fake form never reads it; the file only has to exist.
    std::ofstream(path) << "form";
    return path;
  }
  std::vector<std::u16string> Shown() {
    std::vector<std::u16string> texts;
    for (const auto& box : ui_.shown()) texts.push_back(box.text);
    return texts;
  }
  // Command 473 for the element and declaration, modally.
  bool Run(PVNode* element, PVReplacement* declaration) {
    PVCommand command(PVRunFormOperation::kCommandId, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    // The arguments are told apart by position: element, declaration, then the modal flag.
    args->Append(PVCommandArg::MakeObject(element));
    args->Append(PVCommandArg::MakeObject(declaration));
    args->Append(PVCommandArg::MakeBool(true));
    command.SetArgs(std::move(args));
    return pvDispatchCommand(*editor_, command);
  }
  void SetAttribute(PVNode* element, const char16_t* name, const char16_t* value) {
    // Goes through the dispatcher, so outside a group each attribute set is an undo step of its
    // own.
    PVCommand command(463, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    args->Append(PVCommandArg::MakeObject(element));
    args->Append(PVCommandArg::MakeQName(PVQName::FromQualified(name)));
    args->Append(PVCommandArg::MakeString(value));
    command.SetArgs(std::move(args));
    ASSERT_TRUE(pvDispatchCommand(*editor_, command));
  }
  bool Undo() {
    PVCommand command(PVOperation::kUndoCommand, nullptr);
    return pvDispatchCommand(*editor_, command);
  }

  // Declared before the engine, which keeps a pointer to it, and so destroyed after it.
  FormsHost host_;
  std::unique_ptr<PVEngine> engine_;
  std::unique_ptr<PVDocEditor> editor_;
  std::string folder_;
  std::string original_;
};

TEST(QftFormFile, CandidatesComeBesideTheCustomizationThenFromTheFormsFolderThenAsGiven) {
  struct Case {
    const char* what;
    std::u16string name, customization, folder;
    std::vector<std::u16string> expected;
  };
  // The second case turns backslashes into slashes in the form's name and in the customization
  // path alike. In the third there is no folder to stand beside, so the first candidate is the
  // bare name, and it appears again at the end: duplicates are kept.
  const Case cases[] = {
      {"all three", u"note.qft", u"/types/book/book.ctm", u"/opt/forms",
       {u"/types/book/note.qft", u"/opt/forms/note.qft", u"note.qft"}},
      {"a backslash in the name separates folders", u"sub\\note.qft", u"C:\\types\\book.ctm", u"/opt/forms",
       {u"C:/types/sub/note.qft", u"/opt/forms/sub/note.qft", u"sub/note.qft"}},
      {"no document type: the bare name first", u"note.qft", u"", u"/opt/forms",
       {u"note.qft", u"/opt/forms/note.qft", u"note.qft"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pvFormFileCandidates(c.name, c.customization, c.folder), c.expected);
  }
}

TEST_F(QftFormsTest, TheFormBesideTheCustomizationWinsAndTheCurrentFolderIsNeverSearched) {
  PVReplacement* declaration = DeclareForm(1);
  ASSERT_NE(declaration, nullptr);
  // Only in the qft_path folder.
  const std::string inFolder = WriteFile(folder_ + "/note.qft");
  EXPECT_EQ(pvFindFormFile(*declaration), pvFromUtf8(inFolder));
  // Beside the document type's customization file as well: that one wins.
  PVRules* rules = editor_->GetRules();
  ASSERT_NE(rules, nullptr);
  const std::string type = dir_ + "/types/book";
  // Only the folder of the customization path counts here; neither book.rls nor book.ctm is ever
  // written.
  rules->SetPaths(pvFromUtf8(type + "/book.rls").c_str(), pvFromUtf8(type + "/book.ctm").c_str());
  const std::string beside = WriteFile(type + "/note.qft");
  EXPECT_EQ(pvFindFormFile(*declaration), pvFromUtf8(beside));

  // A relative name is not looked for in the current folder, an absolute one is taken as given.
  const PVReplacement* relative = DeclareForm(1, u"cwd.qft");
  WriteFile(dir_ + "/cwd/cwd.qft");
  const fs::path before = fs::current_path();
  // The file does exist in this folder, so the empty result shows that a relative candidate is
  // turned down and not merely missing.
  fs::current_path(dir_ + "/cwd");
  EXPECT_EQ(pvFindFormFile(*relative), u"");
  // The current folder belongs to the whole process. The check above is an EXPECT, so this line is
  // reached even when it fails.
  fs::current_path(before);
  const std::string absolute = WriteFile(dir_ + "/elsewhere/abs.qft");
  EXPECT_EQ(pvFindFormFile(*DeclareForm(1, pvFromUtf8(absolute).c_str())), pvFromUtf8(absolute));
  rules->SetPaths(nullptr, nullptr);
}

TEST(QftFormMessage, TheAttributeNameFollowsTheWordAttributeUpToADelimiter) {
  const std::u16string longName(600, u'n');
  struct Case {
    std::u16string text;
    std::optional<std::u16string> expected;
  };
  // A space, comma, full stop, exclamation mark or question mark ends the name; a colon does not,
  // so xml:lang stays whole. In "attribute ." the name would be empty, which counts as none.
  const Case cases[] = {
      {u"Value of attribute lang is not valid.", u"lang"},
      {u"Missing attribute role, required here", u"role"},
      {u"Bad attribute id! See above", u"id"},
      {u"What attribute xml:lang? none", u"xml:lang"},
      {u"Element note lacks attribute lang", u"lang"},          // at the very end
      {u"Attribute lang is capitalised", std::nullopt},         // case-sensitive
      {u"no such word here", std::nullopt},
      {u"attribute .", std::nullopt},
      {u"the attribute " + longName, longName},  // taken whole, however long
  };
  for (const Case& c : cases) {
    // Cut to 60 characters so that the case with the 600-letter name does not flood the trace.
    SCOPED_TRACE(pvToUtf8(c.text.substr(0, 60)));
    EXPECT_EQ(pvAttributeFromMessage(c.text), c.expected);
  }
  pvSetLastMessage(u"text");
  EXPECT_EQ(pvLastMessage(), std::u16string(u"text"));
  // An empty text is kept as no message at all, just like null.
  pvSetLastMessage(u"");
  EXPECT_FALSE(pvLastMessage());
}

TEST_F(QftFormsTest, FormPathsRunFromTheFormElementAndStopAtEntityReferencesAndPIs) {
  const std::u16string lang = u"lang";
  EXPECT_EQ(pvBuildFormXPath(*editor_, Note(), Note(), &lang), u"./@lang");
  // The form element itself has no path without an attribute; callers get no value and leave the
  // focus alone.
  EXPECT_EQ(pvBuildFormXPath(*editor_, Note(), Note(), nullptr), std::nullopt);
  EXPECT_EQ(pvBuildFormXPath(*editor_, Note(), Para(), nullptr), u"./para");
  EXPECT_EQ(pvBuildFormXPath(*editor_, Note(), Para(), &lang), u"./para/@lang");

  // This time para comes from the entity's text, so in the tree an entity reference node stands
  // between note and para.
  edtest::load(*editor_,
               "<!DOCTYPE d [<!ENTITY e '<para>x</para>'><!ELEMENT d (note)*><!ELEMENT note (para)*>"
               "<!ELEMENT para (#PCDATA)>]><d><note>&e;</note></d>");
  PVNode* note = Note();
  PVNode* reference = note->ChildAt(0);
  ASSERT_EQ(reference->GetKind(), kKindEntityRef);
  // No path is given, since the way up from para meets the entity reference before it reaches the
  // form element.
  EXPECT_EQ(pvBuildFormXPath(*editor_, note, reference->ChildAt(0), nullptr), std::nullopt);
}

TEST_F(QftFormsTest, WithoutTheFormClassesTheRunShowsItsMessageAndLeavesNoHistory) {
  PVReplacement* declaration = DeclareForm(1);
  // The file is in place, so a missing file cannot be the cause of the failure.
  WriteFile(folder_ + "/note.qft");
  SelectIn(Para());
  EXPECT_FALSE(Run(Note(), declaration));
  EXPECT_EQ(Shown(), std::vector<std::u16string>{kCreateFailed});
  EXPECT_EQ(History().GetCount(), 0);
  EXPECT_EQ(Now(), original_);
}

TEST_F(QftFormsTest, AFormThatIsNotFoundOrDoesNotStartShowsItsMessage) {
  // The form classes can be created while this object lives; it also keeps the forms and mappers
  // made, for the checks.
  PVFakeQFTClasses classes;
  PVReplacement* declaration = DeclareForm(1);
  SelectIn(Para());
  EXPECT_FALSE(Run(Note(), declaration));
  EXPECT_EQ(Shown(), std::vector<std::u16string>{kFindFailed});
  ASSERT_EQ(classes.forms.size(), 1u);
  // The form is made and given its parent window before its file is looked for, and without a file
  // it is never started.
  EXPECT_EQ(classes.forms[0]->calls, std::vector<std::string>{"ParentWindow"});
  EXPECT_EQ(classes.forms[0]->parentWindow, &host_.window);

  ui_.clear();
  WriteFile(folder_ + "/note.qft");
  // The runtime refuses the file, or starts it without a run view.
  for (const bool starts : {false, true}) {
    SCOPED_TRACE(starts);
    // Runs for each form as it is made. The second pass reports success but gives no run view,
    // which must count as a failed start too.
    classes.setUpForm = [starts](PVFakeQFTForm& form) {
      form.startSucceeds = starts;
      form.startGivesRunView = false;
    };
    EXPECT_FALSE(Run(Note(), declaration));
    EXPECT_EQ(Shown(), std::vector<std::u16string>{kStartFailed});
    // rfind at position 0 tests for a prefix. StartForm being the last call shows that the form
    // was neither bound nor shown.
    EXPECT_EQ(classes.forms.back()->calls.back().rfind("StartForm ", 0), 0u);
    ui_.clear();
  }
  // Refresh must be on again after the failures too, or later edits would no longer update forms.
  EXPECT_TRUE(pvIsFormRefreshOn());
  EXPECT_EQ(History().GetCount(), 0);
  EXPECT_EQ(host_.site.bound, nullptr);
}

TEST_F(QftFormsTest, AFormThatChangedTwoAttributesIsUndoneInOneStep) {
  PVFakeQFTClasses classes;
  const std::string path = WriteFile(folder_ + "/note.qft");
  PVReplacement* declaration = DeclareForm(1);
  // Starts as true, so finding it false afterwards also proves that the form's callback ran.
  bool refreshDuringForm = true;
  classes.setUpForm = [&](PVFakeQFTForm& form) {
    // Called within DoModal, at the point where a user would be editing; the two commands would
    // leave two undo steps if the run did not group them.
    form.onDoModal = [&](PVFakeQFTForm&) {
      refreshDuringForm = pvIsFormRefreshOn();
      SetAttribute(Note(), u"lang", u"en");
      SetAttribute(Note(), u"role", u"tip");
    };
  };
  SelectIn(Para());
  ASSERT_TRUE(Run(Note(), declaration));
  ASSERT_EQ(classes.forms.size(), 1u);
  const PVFakeQFTForm& form = *classes.forms[0].Get();
  // The order is part of the contract: parent first, then start, bind and focus, and the modal
  // loop last, so that the form is complete when it appears.
  EXPECT_EQ(form.calls, (std::vector<std::string>{"ParentWindow", "StartForm " + path + " 0", "SetAutoMap null",
                                                  "SetFocusByXPath ./para", "DoModal"}));
  EXPECT_EQ(host_.site.bound, Note());
  EXPECT_FALSE(refreshDuringForm);
  EXPECT_TRUE(pvIsFormRefreshOn());
  const std::string changed = Now();
  EXPECT_NE(changed.find("<note lang="), std::string::npos) << changed;
  EXPECT_NE(changed.find(" role="), std::string::npos) << changed;
  EXPECT_EQ(History().GetCount(), 1) << "one step for both attributes";
  EXPECT_TRUE(Shown().empty());

  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), original_);
  // Undo brings back the caret of before the run as well as the text.
  EXPECT_EQ(editor_->GetSelection()->GetContainer(), Para());
}

TEST_F(QftFormsTest, CancellingAFormThatChangedNothingLeavesTheHistoryAndSelectionAlone) {
  PVFakeQFTClasses classes;
  WriteFile(folder_ + "/note.qft");
  PVReplacement* declaration = DeclareForm(1);
  // A step made before the form, to show that the run neither adds to the history nor takes from
  // it.
  SetAttribute(Note(), u"role", u"x");
  const std::string before = Now();
  const PVInt32 steps = History().GetCount();
  // A range and not a caret, so that a shift of either end would be noticed.
  editor_->SetSelection(PVCaretPos(PVSpan(Para(), 1, 2), editor_.get(), false));
  // A run without changes returns false like a failed one; the difference is that no message is
  // shown.
  EXPECT_FALSE(Run(Note(), declaration));
  EXPECT_EQ(History().GetCount(), steps);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor_->GetSelection()->GetContainer(), Para());
  EXPECT_EQ(editor_->GetSelection()->GetStart(), 1u);
  EXPECT_EQ(editor_->GetSelection()->GetEnd(), 2u);
  EXPECT_TRUE(Shown().empty());
  // An empty step left behind by the form would be undone here in place of the role edit, and the
  // document would not return to its original text.
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), original_) << "the edit before the form is still the newest step";
}

TEST_F(QftFormsTest, TheLastMessageFocusesTheFieldOfADeclaredAttribute) {
  PVFakeQFTClasses classes;
  WriteFile(folder_ + "/note.qft");
  PVReplacement* declaration = DeclareForm(1);
  struct Case {
    const char* what;
    const char16_t* message;  // null: none
    bool inNote;              // the selection in the form element itself, else in its para
    std::vector<std::u16string> focused;
  };
  // The attribute is used only if the selected element declares it. With role and the caret in
  // para it is dropped and ./para is focused; on note it gives ./@role. The last case is left with
  // the form element and no attribute, so no focus call is made.
  const Case cases[] = {
      {"declared on para", u"Invalid value of attribute lang.", false, {u"./para/@lang"}},
      {"not declared on para", u"Invalid value of attribute role.", false, {u"./para"}},
      {"no message", nullptr, false, {u"./para"}},
      {"on the form element", u"Invalid value of attribute role", true, {u"./@role"}},
      {"the form element without an attribute", u"Invalid value of attribute nosuch", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pvSetLastMessage(c.message);
    SelectIn(c.inNote ? Note() : Para());
    EXPECT_FALSE(Run(Note(), declaration));
    EXPECT_EQ(classes.forms.back()->focusPaths, c.focused);
    // The message is spent by the run even when its attribute led to no field, so it cannot steer
    // a later form.
    EXPECT_FALSE(pvLastMessage()) << "used once";
  }
}

TEST_F(QftFormsTest, TheFormCommandRunsTheFirstAcceptedDeclarationFromTheSelectionUp) {
  PVFakeQFTClasses classes;
  WriteFile(folder_ + "/note.qft");
  WriteFile(folder_ + "/double.qft");
  PVReplacement* modal = DeclareForm(1);
  // Stands before double.qft in the list, so a search for that form has to step over a refused
  // declaration first.
  PVReplacement* refused = DeclareForm(3, u"refused.qft");
  DeclareForm(3, u"double.qft");
  DeclareForm(2, u"modeless.qft", u"para");
  host_.site.refused.insert(refused);
  SelectIn(Para());

  // Whether a form is declared on the way up asks the document nothing.
  EXPECT_TRUE(pvHasFormForElement(editor_.get(), 1));
  EXPECT_TRUE(pvHasFormForElement(editor_.get(), 2));
  EXPECT_FALSE(pvHasFormForElement(nullptr, 1));
  EXPECT_TRUE(host_.site.asked.empty());
  // The search goes upward, and from the root the forms on note lie below.
  SelectIn(editor_->GetDocument()->GetRoot());
  EXPECT_FALSE(pvHasFormForElement(editor_.get(), 1));
  SelectIn(Para());

  // The number is not the declared run mode: 1 runs the form of mode 1 and 2 the form of mode 3,
  // while para's form of mode 2 answers to neither. True means that a form was run, even though
  // this one changed nothing.
  EXPECT_TRUE(pvRunFormForElement(editor_.get(), 1));
  ASSERT_EQ(classes.forms.size(), 1u);
  EXPECT_EQ(classes.forms[0]->startedPath, pvFromUtf8(folder_ + "/note.qft"));
  EXPECT_EQ(host_.site.asked, std::vector<PVNode*>{Note()}) << "para's modeless form is not asked";

  EXPECT_TRUE(pvRunFormForElement(editor_.get(), 2));
  ASSERT_EQ(classes.forms.size(), 2u);
  EXPECT_EQ(classes.forms[1]->startedPath, pvFromUtf8(folder_ + "/double.qft"));

  host_.site.refused.insert(modal);
  // With the modal declaration refused nothing is left for 1; the form of mode 3 does not step in,
  // and the count below shows that no form object was made.
  EXPECT_FALSE(pvRunFormForElement(editor_.get(), 1));
  EXPECT_FALSE(pvRunFormForElement(nullptr, 1));
  EXPECT_EQ(classes.forms.size(), 2u);
}

TEST_F(QftFormsTest, GoingToAValidationMessageKeepsItsTextForTheNextForm) {
  PVSpan place(Para(), 0, 1);
  PVValidationError message;
  message.text = u"Value of attribute lang is not valid.";
  // The message only points to the place, so the span has to outlive the call.
  message.place = &place;
  ASSERT_TRUE(editor_->GoToMessage(message));
  EXPECT_EQ(pvLastMessage(), message.text);
}

TEST_F(QftFormsTest, AControlsClassComesFromItsProgIdElseFromItsClassIdText) {
  constexpr CLSID kChart = pvGuid("7A000021-2222-4C2A-9E55-0A1B2C3D4E01");
  constexpr CLSID kOther = pvGuid("7A000022-2222-4C2A-9E55-0A1B2C3D4E01");
  PVRegistry registry(dir_ + "/registry.dat");
  pvSetClassRegistry(&registry);
  registry.SetString(pvProgIdKey(u"Test.Chart") + u"\\CLSID", u"", pvFormatGuid(kChart));
  const std::u16string otherText = pvFormatGuid(kOther);
  // A registered ProgId wins even though the text names another class. The text is used when the
  // ProgId is unknown or empty, and without a readable one there is no class.
  EXPECT_EQ(pvResolveClassId(u"Test.Chart", otherText), kChart);
  EXPECT_EQ(pvResolveClassId(u"Test.Missing", otherText), kOther);
  EXPECT_EQ(pvResolveClassId(u"", otherText), kOther);
  EXPECT_EQ(pvResolveClassId(u"Test.Missing", u""), std::nullopt);
  EXPECT_EQ(pvResolveClassId(u"", u"not a class"), std::nullopt);
  // The registry is a local, so the global pointer to it is dropped before it goes out of scope.
  pvSetClassRegistry(nullptr);
}

TEST_F(QftFormsTest, TheMapperIsMadeOnceAndTriedAgainWhileItCannotBe) {
  // No class can be created yet. The failure is not remembered, since the call in the block below
  // succeeds.
  EXPECT_EQ(pvFormsMapper(), nullptr);
  {
    PVFakeQFTClasses classes;
    IQFTMapper* made = pvFormsMapper();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pvFormsMapper(), made);
    EXPECT_EQ(classes.mappers.size(), 1u);
    // The mapper is cached globally, so it is let go while its fake classes still exist. Without
    // this the last call would return the old pointer instead of null.
    pvReleaseFormsMapper();
  }
  EXPECT_EQ(pvFormsMapper(), nullptr);
}

}  // namespace
