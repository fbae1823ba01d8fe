/*
 * Checks the dialog that lists, edits, deletes and runs macros, and the one that creates a new
 * macro in a chosen file. The tests write macros files to a temporary folder, load them into an
 * application set and a document set, and hand the dialogs a context with both sets and callbacks
 * for built-in shortcuts and questions. Edits go from the dialog's fields to the macro when they
 * are validated, and reach the file on OK or Run; Cancel reads the changed files again. Many
 * checks therefore look at the set and the file as well as the dialog.
 */
#include "cmdbars/pvmacrosdialog.h"

#include "base/core/pvmessages.h"
#include "base/tests/temp_folder.h"
#include "engine/macros/pvmacro.h"
#include "engine/macros/pvmacroset.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace {

std::u16string messageOf(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

// Leaves the key attribute out altogether when no key is given.
std::string macroElement(const std::string& name, const std::string& key = "") {
  return "<Macro name=\"" + name + "\"" + (key.empty() ? "" : " key=\"" + key + "\"") +
         " lang=\"JScript\">true;</Macro>";
}

// The application's set with a shared and a user's file, the document's
// set with a shared file; Ctrl+S is a built-in shortcut; questions are
// answered as told and kept.
class MacrosDialogTest : public ::testing::Test {
protected:
  // The click counts are global and outlive a dialog, so they are cleared on both sides of a test;
  // otherwise an earlier sort would decide the direction of the next one.
  void SetUp() override { gMacroListSortClicks = {}; }
  void TearDown() override { gMacroListSortClicks = {}; }

  // The files must exist before they are added, since a set reads them then. The shared file goes
  // in ahead of the user's, and the tests rely on that order for their row numbers.
  void Files(const std::string& shared, const std::string& user = "", const std::string& document = "") {
    folder.Write("shared.mcr", "<Macros>" + shared + "</Macros>");
    folder.Write("user.mcr", "<Macros>" + user + "</Macros>");
    folder.Write("article.mcr", "<Macros>" + document + "</Macros>");
    application.AddFileNamed(folder.Wide("shared.mcr"), true);
    application.AddFile(folder.Wide("user.mcr"), u"tester", true);
    documentSet.AddFileNamed(folder.Wide("article.mcr"), true);
  }
  // The context points at the fixture's sets and its callbacks hold the fixture, so it must not
  // outlive the test. Changing answerYes later still takes effect, because the callback reads it
  // at each question.
  PVMacroDialogContext Context(bool withDocument = true) {
    PVMacroDialogContext context;
    context.application = &application;
    if (withDocument) {
      context.document = &documentSet;
      context.documentType = u"Article";
    }
    // Alt comes before ctrl in this callback, unlike in the key fields, where ctrl is first.
    context.builtInCode = [](bool alt, bool ctrl, bool shift, std::u16string_view key) {
      return ctrl && !alt && !shift && key == u"S" ? 1 : 0;
    };
    context.askYesNo = [this](const std::u16string& question) {
      asked.push_back(question);
      return answerYes;
    };
    return context;
  }
  static std::vector<std::u16string> Names(const PVMacroList& list) {
    std::vector<std::u16string> names;
    for (const PVMacroListRow& row : list.Rows()) names.push_back(row.name);
    return names;
  }

  TempFolder folder;
  PVMacroSet application{u"Application Macros", u"", 2};
  PVMacroSet documentSet{u"Article Macros", u"article.rls", 2};
  std::vector<std::u16string> asked;
  bool answerYes = false;
};

// Before any sort the rows follow the document's file, the shared file and the user's file, each
// in its own order. The column holding the file shows a fixed message for a shared file and the
// user's name otherwise.
TEST_F(MacrosDialogTest, TheListHoldsTheDocumentsMacrosFirstAndSortsByTheClickedColumn) {
  Files(macroElement("beta", "Ctrl+B") + macroElement("Alpha"), macroElement("gamma"), macroElement("Delta"));
  PVMacrosDialog dialog(Context());
  EXPECT_EQ(Names(dialog.List()), (std::vector<std::u16string>{u"Delta", u"beta", u"Alpha", u"gamma"}));
  const PVMacroListRow& first = dialog.List().Rows()[1];
  EXPECT_EQ(first.key, u"Ctrl+B");
  EXPECT_EQ(first.set, u"Application Macros");
  EXPECT_EQ(first.file, messageOf(7095));
  EXPECT_EQ(dialog.List().Rows()[3].file, u"tester");
  EXPECT_EQ(first.imageId, 1);

  // Sorting works on a copy. The call takes the column and a row to follow, and returns where that
  // row ended up: beta is row 1 at first, stays at 1 when sorted upwards, and moves to 2 when the
  // second click reverses the order.
  PVMacroList list = dialog.List();
  EXPECT_EQ(list.SortByColumn(0, 1, pvCompareTextsNoCase), 1);  // beta stays second
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"Alpha", u"beta", u"Delta", u"gamma"}));
  EXPECT_EQ(list.SortByColumn(0, 1, pvCompareTextsNoCase), 2);
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"gamma", u"Delta", u"beta", u"Alpha"}));
  EXPECT_EQ(gMacroListSortClicks[0], 2);
}

// The cases share one set of files. Save is row 0 and owns Ctrl+S, Tidy is row 1, and each case
// moves the chosen macro to Ctrl+S under a new name. The Cancel at the end of the loop undoes what
// a case applied, so the next one starts from the same macros.
TEST_F(MacrosDialogTest, AShortcutClashAsksAndYesKeepsTheEditsUnapplied) {
  Files(macroElement("Save", "Ctrl+S") + macroElement("Tidy"));
  struct Case {
    const char* name;
    int macro;  // the one edited
    bool answerYes;
    std::vector<int> messages;  // in the question, in order
  } cases[] = {
      // Another macro on Ctrl+S: the macro clash first, then the built-in one.
      {"another macro", 1, true, {7061, 7066, 7073}},
      {"another macro, No", 1, false, {7061, 7066, 7073}},
      // The macro that has the key already takes another name: only the built-in shortcut clashes.
      {"its own key", 0, false, {7067, 7073}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    answerYes = c.answerYes;
    PVMacrosDialog dialog(Context(false));
    ASSERT_TRUE(dialog.Select(c.macro));
    ASSERT_TRUE(dialog.AreFieldsEnabled());
    PVMacro* macro = dialog.List().Rows()[static_cast<std::size_t>(c.macro)].macro;
    const std::u16string name = macro->GetName();
    PVMacroKeyFields fields = dialog.Fields();
    fields.name = name + u"2";
    fields.ctrl = true;
    fields.keyName = u"S";
    dialog.Edit(fields);
    // The list shows the edited key at once, before anything is checked or written to the macro.
    EXPECT_EQ(dialog.List().Rows()[static_cast<std::size_t>(c.macro)].key, u"Ctrl+S");

    // Yes means going back to the edits, so Validate fails on Yes and succeeds on No.
    EXPECT_EQ(dialog.Validate(), !c.answerYes);
    ASSERT_EQ(asked.size(), 1u);
    std::size_t at = 0;
    for (int number : c.messages) {
      const std::size_t found = asked[0].find(messageOf(number), at);
      EXPECT_NE(found, std::u16string::npos) << number;
      // Keeps the old position when a message is missing, so that the remaining ones are still
      // looked for from a valid place.
      at = found == std::u16string::npos ? at : found;
    }
    if (c.answerYes) {
      EXPECT_EQ(macro->GetName(), name);  // unapplied
      EXPECT_FALSE(dialog.Select(1 - c.macro));
      EXPECT_TRUE(dialog.IsMarked());
      EXPECT_FALSE(dialog.Select(1 - c.macro));  // still marked: refused without asking again
    } else {
      EXPECT_EQ(macro->GetName(), name + u"2");
      EXPECT_EQ(macro->GetKey(), u"Ctrl+S");
      // With the edits applied there is nothing left to hold the selection back.
      EXPECT_TRUE(dialog.Select(1 - c.macro));
    }
    dialog.Cancel();
  }
}

// Deleting row 2 of three selects row 1, and its fields are loaded. Two more deletions empty the
// list: the selection becomes -1, the fields are blank and disabled, and a further Delete returns
// false.
TEST_F(MacrosDialogTest, DeletingSelectsTheOneBeforeAndTheLastMacroLeavesTheFieldsOff) {
  Files(macroElement("One") + macroElement("Two") + macroElement("Three"));
  answerYes = true;
  PVMacrosDialog dialog(Context(false));
  ASSERT_TRUE(dialog.Select(2));
  ASSERT_TRUE(dialog.Delete());
  EXPECT_EQ(asked, std::vector<std::u16string>{messageOf(7074)});
  EXPECT_EQ(Names(dialog.List()), (std::vector<std::u16string>{u"One", u"Two"}));
  EXPECT_EQ(dialog.GetSelection(), 1);
  EXPECT_EQ(dialog.Fields().name, u"Two");

  answerYes = false;
  // A No must leave both the list and the selection as they were, so the next Delete still takes
  // Two.
  EXPECT_FALSE(dialog.Delete());
  EXPECT_EQ(dialog.List().Count(), 2);
  answerYes = true;
  ASSERT_TRUE(dialog.Delete());
  ASSERT_TRUE(dialog.Delete());
  EXPECT_EQ(dialog.GetSelection(), -1);
  EXPECT_FALSE(dialog.AreFieldsEnabled());
  EXPECT_EQ(dialog.Fields(), PVMacroKeyFields());
  EXPECT_FALSE(dialog.Delete());

  // OK writes the file; the macros are gone for good.
  EXPECT_TRUE(dialog.Accept());
  EXPECT_EQ(folder.Read("shared.mcr").find("One"), std::string::npos);
}

TEST_F(MacrosDialogTest, CancelReadsTheChangedFilesAgainAndRunGivesTheMacroAfterSaving) {
  Files(macroElement("Tidy", "Ctrl+T"));
  {
    PVMacrosDialog dialog(Context(false));
    // A new dialog starts with its first macro selected, so the fields are filled without a call
    // to Select.
    EXPECT_EQ(dialog.Fields(), (PVMacroKeyFields{u"Tidy", true, false, false, u"T"}));
    dialog.Edit({u"Neat", true, false, false, u"T"});
    ASSERT_TRUE(dialog.Validate());
    // Validate has already renamed the macro in the set, though not in the file. That is why
    // Cancel has to read the file again to bring Tidy back.
    EXPECT_TRUE(application.HasMacro(u"Neat"));
    dialog.SetImage(0x57600);
    dialog.Cancel();
    EXPECT_TRUE(application.HasMacro(u"Tidy"));
    EXPECT_FALSE(application.HasModifiedFile());
  }
  PVMacrosDialog dialog(Context(false));
  // No Validate is called here: Run applies the pending edit itself, saves the file and then
  // returns the macro's new name.
  dialog.Edit({u"Neat", false, true, false, u"N"});
  EXPECT_EQ(dialog.Run(), std::optional<std::u16string>(u"Neat"));
  EXPECT_FALSE(application.HasModifiedFile());
  EXPECT_NE(folder.Read("shared.mcr").find("key=\"Alt+N\""), std::string::npos);
}

// Macro1 and Macro2 are taken, so Macro3 is proposed. In the second set all 999 names are taken
// and the search stops at Macro999, which is offered although a macro already has it.
TEST_F(MacrosDialogTest, ANewMacroIsOfferedTheFirstFreeNameUpToTheNineHundredNinetyNinth) {
  std::string many;
  for (int i = 1; i <= 999; ++i) many += macroElement("Macro" + std::to_string(i));
  Files(macroElement("Macro1") + macroElement("Macro2"));
  PVNewMacroDialog fresh(Context(), u"tester");
  EXPECT_EQ(fresh.ProposedName(), u"Macro3");
  TempFolder full;
  full.Write("full.mcr", "<Macros>" + many + "</Macros>");
  PVMacroSet crowded(u"Application Macros", u"", 1);
  crowded.AddFileNamed(full.Wide("full.mcr"), true);
  PVMacroDialogContext context = Context(false);
  context.application = &crowded;
  EXPECT_EQ(PVNewMacroDialog(context, u"tester").ProposedName(), u"Macro999");
}

// Each target pairs a text with a number. The shared files come first, as 0 for the application
// and 1 for the document, and the user's file follows as 2. Number 1 is preselected although it is
// not first in the list.
TEST_F(MacrosDialogTest, TheTargetsPreferTheDocumentsSharedFileAndANewMacroGoesIntoItsFile) {
  Files("", "", "");
  PVNewMacroDialog dialog(Context(), u"tester");
  std::vector<std::pair<std::u16string, int>> targets;
  for (const PVNewMacroTarget& target : dialog.Targets()) targets.emplace_back(target.text, target.data);
  const std::u16string shared = u" (" + messageOf(7095) + u")";
  EXPECT_EQ(targets, (std::vector<std::pair<std::u16string, int>>{{u"Application Macros" + shared, 0},
                                                                   {u"Article Macros" + shared, 1},
                                                                   {u"Application Macros (tester)", 2}}));
  EXPECT_EQ(dialog.FirstTarget(), 1);

  EXPECT_TRUE(dialog.Create(2, {u"Mine", true, false, false, u"M"}, u"Selection.Text = 1;", 0x57600));
  const PVMacro* mine = application.FindMacroByName(u"Mine");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->GetFile().GetName(), u"tester");
  EXPECT_EQ(mine->GetKey(), u"Ctrl+M");
  // The image number 0x57600 is stored by its hexadecimal digits, the form in which the attribute
  // is read.
  EXPECT_EQ(mine->GetId(), u"57600");  // the face's own text form
  // A name taken, answered Yes: the dialog stays and nothing is made.
  answerYes = true;
  // Mine exists in the application's set, not in the document's, so the name check has to cover
  // both sets to raise the question here.
  EXPECT_FALSE(dialog.Create(1, {u"Mine", false, false, false, u""}, u"x", PVNewMacroDialog::kNoImage));
  EXPECT_EQ(documentSet.FindMacroByName(u"Mine"), nullptr);
  answerYes = false;
  EXPECT_TRUE(dialog.Create(1, {u"Other", false, false, false, u""}, u"x", PVNewMacroDialog::kNoImage));
  // kNoImage leaves the macro's image attribute empty instead of storing a number.
  EXPECT_EQ(documentSet.FindMacroByName(u"Other")->GetId(), u"");
}

TEST_F(MacrosDialogTest, WithEveryMacrosFileReadOnlyThereIsNoTarget) {
  Files("", "", "");
  for (const char* name : {"shared.mcr", "user.mcr", "article.mcr"})
    std::filesystem::permissions(folder.Native(name), std::filesystem::perms::owner_read);
  // Some users, such as root, may write in spite of the permissions; the files would then still be
  // targets, so the test is skipped.
  if (pvMacroFileIsEditable(folder.Wide("shared.mcr"))) GTEST_SKIP() << "this user may write read-only files";
  EXPECT_TRUE(PVNewMacroDialog(Context(), u"tester").Targets().empty());
}

// The shared file is always in the set; where it is not there yet it is a
// target only when it can be made.
TEST_F(MacrosDialogTest, AMissingSharedFileIsATargetOnlyWhereItCanBeMade) {
  // A plain file takes the folder's name, so no folder can be made there and no file below it, at
  // whatever depth.
  folder.Write("system", "a file where the shared folder should be");
  struct Case {
    const char* shared;
    bool editable;
  };
  // The first path lacks two folders and still counts as editable, since both can be made; the
  // other two are stopped by the plain file named system.
  for (const Case& c : {Case{"Macros/more/Quenta.mcr", true}, Case{"system/Quenta.mcr", false},
                        Case{"system/deeper/Quenta.mcr", false}}) {
    EXPECT_EQ(pvMacroFileIsEditable(folder.Wide(c.shared)), c.editable) << c.shared;
    PVMacroSet set{u"Application Macros", u"", 2};
    set.AddFileNamed(folder.Wide(c.shared), true);
    set.AddFile(folder.Wide("user/Quenta.mcr"), u"tester", true);
    PVMacroDialogContext context = Context(false);
    context.application = &set;
    PVNewMacroDialog dialog(context, u"tester");
    std::vector<std::u16string> targets;
    for (const PVNewMacroTarget& target : dialog.Targets()) targets.push_back(target.text);
    // With the shared file ruled out a single target is left, and its text is the set's name with
    // no file in brackets.
    const std::vector<std::u16string> expected =
        c.editable ? std::vector<std::u16string>{u"Application Macros (" + messageOf(7095) + u")",
                                                 u"Application Macros (tester)"}
                   : std::vector<std::u16string>{u"Application Macros"};
    EXPECT_EQ(targets, expected) << c.shared;
  }
}

// A fresh profile: the application's set holds only the user's file, which
// is not there yet, nor its folder. The one target names that file; OK makes
// the folder and the file. Where the file cannot be written, the box says
// so, the dialog stays and the macro is not kept half-stored.
TEST_F(MacrosDialogTest, OnAFreshProfileTheUsersFileIsTheTargetAndIsMadeWithItsFolder) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  // Takes the user interface out again when the test ends, even if an ASSERT returns early. It is
  // declared after ui so that it runs while ui still exists.
  const std::unique_ptr<void, void (*)(void*)> restore(&ui, [](void*) { pvSetUserInterface(nullptr); });
  PVMacroSet fresh{u"Application Macros", u"", 2};
  fresh.AddFile(folder.Wide("config/quenta/Quenta.mcr"), u"tester", true);
  folder.Write("blocked", "a file where a folder should be");
  fresh.AddFile(folder.Wide("blocked/Quenta.mcr"), u"other", true);
  PVMacroDialogContext context = Context(false);
  context.application = &fresh;
  PVNewMacroDialog dialog(context, u"tester");
  // The set has two files, but the one below the plain file cannot be made, so the tester's is the
  // one target.
  ASSERT_EQ(dialog.Targets().size(), 1u);
  EXPECT_EQ(dialog.Targets()[0].text, u"Application Macros (tester)");
  EXPECT_EQ(dialog.FirstTarget(), 0);
  EXPECT_TRUE(dialog.Create(0, {u"Macro1", true, true, false, u"M"}, u"Selection.Text = 1;", PVNewMacroDialog::kNoImage));
  // Create has written the file and both missing folders at once, without waiting for a later
  // save, and has shown no message.
  EXPECT_NE(folder.Read("config/quenta/Quenta.mcr").find("name=\"Macro1\""), std::string::npos);
  EXPECT_TRUE(ui.shown().empty());

  // No target, no name: each says why and keeps the dialog.
  EXPECT_FALSE(dialog.Create(-1, {u"Macro2", false, false, false, u""}, u"x", PVNewMacroDialog::kNoImage));
  EXPECT_FALSE(dialog.Create(0, {u"", false, false, false, u""}, u"x", PVNewMacroDialog::kNoImage));
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_EQ(ui.shown()[0].text, messageOf(63200));
  EXPECT_EQ(ui.shown()[1].text, messageOf(63201));

  // Clears the two messages from above so that the count below covers the failed additions alone.
  ui.clear();
  PVMacroFile* blocked = fresh.FindFileByName(u"other");
  ASSERT_NE(blocked, nullptr);
  EXPECT_FALSE(blocked->AddMacro(u"Lost", u"", u"x", u""));
  // The second try repeats the first exactly. Had the failed macro stayed in memory, the lookup
  // would find it; had the failure been remembered silently, there would be one message instead of
  // two.
  EXPECT_FALSE(blocked->AddMacro(u"Lost", u"", u"x", u""));
  EXPECT_EQ(blocked->FindMacroByName(u"Lost"), nullptr);
  EXPECT_FALSE(blocked->IsModified());
  ASSERT_EQ(ui.shown().size(), 2u) << "each failed try says so";
  EXPECT_NE(ui.shown()[0].text.find(u"blocked/Quenta.mcr"), std::u16string::npos);
}

}  // namespace
