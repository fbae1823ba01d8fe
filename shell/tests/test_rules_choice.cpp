/*
 * Checks the questions asked when a document's DTD or schema is needed, from the prompt to the
 * file chosen. Flags for the kind of rules and for a known declaration choose the prompt's texts,
 * its template, the filter set and the kind of browse dialog; the answer then decides whether a
 * browse opens at all. The dialogs are driven by calling their handlers in the order a window
 * would: initialise, select or tick, then OK or Cancel. Where a function opens a dialog itself, a
 * hook in the fixture's fakes plays the user. The ini settings carry state between dialogs, such
 * as the folder a browse starts in.
 */
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/text/pvutf.h"
#include "shell/docroad/pvfilterlist.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/docroad/pvrulesfiledlg.h"
#include "shell/tests/shell_dialog_fakes.h"

#include <fstream>
#include <memory>

namespace shelldialogs {
namespace {

using namespace pvrules;
using RulesChoiceTest = DialogTest;

std::u16string ini(const char16_t* name) {
  // The returned buffer belongs to the caller and is released by the deleter; a null one becomes
  // an empty string.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, u""));
  return value ? std::u16string(value.get()) : std::u16string();
}

TEST_F(RulesChoiceTest, TheHeaderNamesTheDocumentAsSpeltOrAQuestionMark) {
  const std::u16string named = pvBuildPromptHeader(PVRulesPromptClass::kDocType, kDtd | kDeclKnown, u"memo.xml");
  EXPECT_EQ(named, u"memo.xml needs a DTD, and the one its declaration names cannot be found.\r\n"
                   u"What would you like to do?");
  // An empty name is shown as a question mark, and the text changes with the kind and with whether
  // the declaration is known.
  const std::u16string unnamed = pvBuildPromptHeader(PVRulesPromptClass::kDocTypeNoWf, kSchema, u"");
  EXPECT_TRUE(unnamed.starts_with(u"? needs a schema, and it names none")) << pvToUtf8(unnamed);
  // The view switch's format takes the kind first.
  const std::u16string switching = pvBuildPromptHeader(PVRulesPromptClass::kViewSwitch, 24, u"a.xml");
  EXPECT_TRUE(switching.starts_with(u"To leave the plain-text view, the DTD or schema of a.xml")) << pvToUtf8(switching);
}

TEST_F(RulesChoiceTest, TheFlagsChooseTheKindsTexts) {
  // Bits 8 and 16 choose a pair of captions and bit 1 the second of the pair: 8 gives 3062 and 9
  // gives 3063, 24 gives 3064 and 25 gives 3065. With neither kind set, 0 shares 3060 with 16.
  struct Case {
    int flags;
    PVUInt16 caption;
  } cases[] = {{0, 3060}, {16, 3060}, {17, 3061}, {8, 3062}, {9, 3063}, {24, 3064}, {25, 3065}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    int answer = kNotShown;
    PVRulesPromptDlg dialog(PVRulesPromptClass::kDocType, c.flags, u"d.xml", u"", &answer);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetCaption(), pvLoadMessage(c.caption));
    // Initialising replaces kNotShown at once, so a prompt that opened without being answered can
    // be told from one that did not open.
    EXPECT_EQ(answer, kNoOption);
  }
}

TEST_F(RulesChoiceTest, APromptOpensOnBrowseAndOnlyTheSelectedOptionsCheckboxCounts) {
  int answer = kNotShown;
  PVRulesPromptDlg dialog(PVRulesPromptClass::kDocType, kDtd, u"d.xml", u"d.dtd", &answer);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.GetTemplateId(), 1090);
  EXPECT_EQ(dialog.GetSelected(), 1092);
  // Each checkbox belongs to one option, 1094 to 1093 and 1096 to 1095, and is enabled while that
  // option is selected. Browse, selected at the start, has none.
  EXPECT_FALSE(dialog.IsCheckboxEnabled(1094));
  EXPECT_FALSE(dialog.IsCheckboxEnabled(1096));
  dialog.Select(1093);
  EXPECT_TRUE(dialog.IsCheckboxEnabled(1094));
  EXPECT_FALSE(dialog.IsCheckboxEnabled(1096));
  // A disabled checkbox cannot be ticked.
  dialog.SetChecked(1096, true);
  // Selecting 1095 enables its checkbox, but the earlier tick was refused and not kept for later,
  // so the answer is kStop and not kStopChecked.
  dialog.Select(1095);
  dialog.OnOK();
  EXPECT_EQ(answer, kStop);

  struct Case {
    int option;
    int checkbox;  // 0: none ticked
    int answer;
  } cases[] = {{1092, 0, kBrowse},      {1093, 0, kWellFormed},     {1093, 1094, kWellFormedChecked},
               {1095, 0, kStop},        {1095, 1096, kStopChecked}};
  for (const Case& c : cases) {
    // Puts both numbers into one trace value: option 1093 with checkbox 1094 reads 10931094.
    SCOPED_TRACE(c.option * 10000 + c.checkbox);
    PVRulesPromptDlg one(PVRulesPromptClass::kDocType, kDtd, u"d.xml", u"", &answer);
    one.OnInitDialog();
    one.Select(c.option);
    if (c.checkbox) one.SetChecked(c.checkbox, true);
    one.OnOK();
    EXPECT_EQ(answer, c.answer);
  }
  // The first dialog writes to the same variable, so the cancel replaces the answer left by the
  // last case.
  dialog.OnCancel();
  EXPECT_EQ(answer, kCancel);
}

TEST_F(RulesChoiceTest, TheOpenPromptOffersWellFormedEditingOnlyWhenAllowedAndNotForASchema) {
  std::vector<int> templates;
  dialogs.onPrompt = [&](PVRulesPromptDlg& dialog) {
    templates.push_back(dialog.GetTemplateId());
    // The hook stands in for the window, so it initialises the dialog itself before selecting. It
    // takes the last option offered, which is stop in both templates, and so the answers agree
    // while the template numbers differ.
    dialog.OnInitDialog();
    dialog.Select(dialog.GetOptions().back().control);
    dialog.OnOK();
    return true;
  };
  EXPECT_EQ(pvAskForDocType(kDtd, u"d.xml", u""), kStop);
  EXPECT_EQ(pvAskForDocType(kSchema | kDeclKnown, u"d.xml", u""), kStop);
  EXPECT_EQ(pvAskForDocType(kSchema | kDtd, u"d.xml", u""), kStop);
  setrc(u"enable_edit_as_wellformed", u"0");
  EXPECT_EQ(pvAskForDocType(kDtd, u"d.xml", u""), kStop);
  // 1090 includes well-formed editing and 1100 does not. A DTD gets 1090, a schema alone 1100,
  // both together 1090 again, and a DTD with the setting turned off 1100.
  EXPECT_EQ(templates, (std::vector<int>{1090, 1100, 1090, 1100}));
  // Faces that cannot show the prompt leave the answer at -1.
  dialogs.onPrompt = nullptr;
  EXPECT_EQ(pvAskForDocType(kDtd, u"d.xml", u""), kNotShown);
}

TEST_F(RulesChoiceTest, FilterEntriesAreShownWithoutStarsAndLeftOutWhenTheListWouldBeFull) {
  std::u16string list;
  // Commas between patterns become semicolons in the pattern part, and the description shows them
  // without stars; the entry added with true keeps its star.
  ASSERT_TRUE(pvAddFilterEntry(list, u"DTDs", u"*.dtd,*.mod", false));
  ASSERT_TRUE(pvAddFilterEntry(list, u"All files", u"*", true));
  EXPECT_EQ(list, u"DTDs (.dtd,.mod)|*.dtd;*.mod|All files (*)|*|");
  // "d (.a)|*.a" is 10 characters: with 10 more it must stay below 1024.
  std::u16string nearlyFull(1003, u'x');
  EXPECT_TRUE(pvAddFilterEntry(nearlyFull, u"d", u"*.a", false));
  std::u16string full(1004, u'x');
  EXPECT_FALSE(pvAddFilterEntry(full, u"d", u"*.a", false));
  // A refused entry leaves the list as it was, with no half-written part.
  EXPECT_EQ(full.size(), 1004u);
  pvTerminateFilterList(list);
  EXPECT_EQ(pvSplitFilterList(list),
            (std::vector<PVFilterEntry>{{u"DTDs (.dtd,.mod)", u"*.dtd;*.mod"}, {u"All files (*)", u"*"}}));
}

TEST_F(RulesChoiceTest, TheFlagsChooseTheFilterSetWithItsTitleAndExtension) {
  // 24 is both kind bits together, 8 and 16, and picks the set that accepts either kind. Bit 1 has
  // no influence on the set: 17 gives the DTD set and 9 the schema set.
  const PVRulesFilterSet& either = PVRulesFilterSet::Get(PVRulesFilterSet::ForFlags(24));
  EXPECT_EQ(either.GetDefaultExtension(), u"rld");
  EXPECT_EQ(either.GetTitle(), 3090);
  EXPECT_EQ(PVRulesFilterSet::ForFlags(0), PVRulesFilterSet::kPlain);
  EXPECT_EQ(PVRulesFilterSet::ForFlags(17), PVRulesFilterSet::kDtd);
  EXPECT_EQ(PVRulesFilterSet::ForFlags(9), PVRulesFilterSet::kSchema);
  const std::vector<PVFilterEntry> entries = pvSplitFilterList(either.GetList());
  ASSERT_EQ(entries.size(), 4u);
  // The combined pattern comes first, so the list opens on every kind of rules file this set
  // accepts, and the entry for all files comes last.
  EXPECT_EQ(entries[0].pattern, u"*.dtd;*.xsd;*.rls;*.rld");
  EXPECT_EQ(entries[3].description, u"All files (*)");
}

TEST_F(RulesChoiceTest, TheBrowseDialogProposesLocalNamesAndChecksTheNameTyped) {
  const std::u16string existing = pvFromUtf8(Path("rules/memo.dtd"));
  std::filesystem::create_directories(Path("rules"));
  // The file has to exist, since a typed local name is accepted just when it can be found.
  std::ofstream(Path("rules/memo.dtd")) << "<!ELEMENT memo ANY>\n";

  // A document opened from a URL gives no name to propose, whereas a local path is proposed whole.
  PVRulesFileDlg remote(PVRulesFileDlg::kNamed, PVRulesFilterSet::kDtd, u"http://example.org/a.xml", {});
  EXPECT_EQ(remote.GetInitialFileName(), u"");
  PVRulesFileDlg dialog(PVRulesFileDlg::kDtdDecl, PVRulesFilterSet::kDtd, u"/docs/a.xml",
                        {u"memo", u"-//X//DTD Memo//EN", u"memo.dtd"});
  EXPECT_EQ(dialog.GetInitialFileName(), u"/docs/a.xml");
  EXPECT_EQ(dialog.GetTemplateName(), u"GetRulesTemplateDTVersion");
  const auto fields = dialog.GetTemplateFields();
  ASSERT_EQ(fields.size(), 7u);
  EXPECT_EQ(fields[2].control, 409);
  // The template fields carry the declaration's parts; control 409 shows its root element name.
  EXPECT_EQ(fields[2].text, u"memo");

  EXPECT_FALSE(dialog.OnFileNameOK(u"*.dtd", u"/x/*.dtd"));
  EXPECT_FALSE(dialog.OnFileNameOK(u"m?.dtd", u"/x/m?.dtd"));
  EXPECT_TRUE(ui.shown().empty()) << "a wildcard filters, it is not reported";
  // A missing file is refused too, but with one message that names the full path.
  EXPECT_FALSE(dialog.OnFileNameOK(u"none.dtd", pvFromUtf8(Path("none.dtd"))));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown()[0].text.find(pvFromUtf8(Path("none.dtd"))), std::u16string::npos);

  // A typed URL comes back as it is, and the start folder stays.
  setrc(u"new_dlg_rules_path", u"/start");
  // The second argument is the typed text joined to the current folder. The URL inside it is
  // recognised whatever the case of its scheme and comes back without the /cwd/ in front.
  ASSERT_TRUE(dialog.OnFileNameOK(u"memo.dtd", u"/cwd/HTTP://example.org/memo.dtd"));
  dialog.OnOK();
  EXPECT_EQ(dialog.GetResult(), u"HTTP://example.org/memo.dtd");
  EXPECT_EQ(ini(u"new_dlg_rules_path"), u"/start");
  // A chosen file moves the start folder to its own.
  ASSERT_TRUE(dialog.OnFileNameOK(u"memo.dtd", existing));
  dialog.OnOK();
  EXPECT_EQ(dialog.GetResult(), existing);
  EXPECT_EQ(ini(u"new_dlg_rules_path"), pvFromUtf8(Path("rules")));
  // A new dialog takes its start folder from the setting the last OK wrote.
  EXPECT_EQ(PVRulesFileDlg(PVRulesFileDlg::kPlain, PVRulesFilterSet::kPlain, u"", {}).GetInitialFolder(),
            pvFromUtf8(Path("rules")));
}

TEST_F(RulesChoiceTest, TheAnswerAndFlagsChooseTheBrowse) {
  std::vector<std::pair<int, PVRulesFilterSet::Set>> shown;
  dialogs.onRulesFile = [&](PVRulesFileDlg& dialog) {
    PVRulesFilterSet::Set set = PVRulesFilterSet::kPlain;
    // Filter sets are told apart by address, as Get hands out a reference to the same object for a
    // set each time.
    for (auto s : {PVRulesFilterSet::kPlain, PVRulesFilterSet::kDtd, PVRulesFilterSet::kSchema, PVRulesFilterSet::kEither})
      if (&PVRulesFilterSet::Get(s) == &dialog.GetFilterSet()) set = s;
    shown.emplace_back(dialog.GetKind(), set);
    // A URL is accepted without a file on disk, so the browse succeeds and returns it.
    return dialog.OnFileNameOK(u"", u"http://example.org/x.dtd");
  };
  const PVDocTypeDecl decl{u"memo", u"", u"memo.dtd"};
  EXPECT_EQ(pvBrowseForAnswer(u"a.xml", decl, kBrowse, kDtd), u"http://example.org/x.dtd");
  EXPECT_TRUE(pvBrowseForAnswer(u"a.xml", decl, kBrowse, kDtd | kDeclKnown));
  EXPECT_TRUE(pvBrowseForAnswer(u"a.xml", decl, kBrowse, kSchema | kDeclKnown));
  EXPECT_TRUE(pvBrowseForAnswer(u"a.xml", decl, kBrowse, kSchema | kDtd | kDeclKnown));
  EXPECT_TRUE(pvBrowseForAnswer(u"a.xml", decl, kWellFormedChecked, kDtd | kDeclKnown));
  // Plain well-formed editing needs no rules file, and kDeclKnown alone names no kind of rules, so
  // neither call opens a dialog. That is why seven calls leave five entries.
  EXPECT_FALSE(pvBrowseForAnswer(u"a.xml", decl, kWellFormed, kDtd));
  EXPECT_FALSE(pvBrowseForAnswer(u"a.xml", decl, kBrowse, kDeclKnown));
  using S = PVRulesFilterSet;
  // A known declaration turns the DTD browse from kNamed into kDtdDecl. With a schema it is
  // kSchemaDecl, with the wider filter when a DTD would do as well. The ticked well-formed answer
  // browses as kPlain.
  EXPECT_EQ(shown, (std::vector<std::pair<int, S::Set>>{{PVRulesFileDlg::kNamed, S::kDtd},
                                                        {PVRulesFileDlg::kDtdDecl, S::kDtd},
                                                        {PVRulesFileDlg::kSchemaDecl, S::kSchema},
                                                        {PVRulesFileDlg::kSchemaDecl, S::kEither},
                                                        {PVRulesFileDlg::kPlain, S::kDtd}}));
  dialogs.onRulesFile = nullptr;
  EXPECT_FALSE(pvBrowseForAnswer(u"a.xml", decl, kBrowse, kDtd)) << "a cancelled browse gives nothing";
}

}  // namespace
}  // namespace shelldialogs
