/*
 * Runs the element list without a user interface, between a host that plays the program and a face
 * that plays the window, both of which record what they are told. The list asks the host for the
 * editor and the view, fills itself with the elements the document's checker allows, shows them on
 * the face and hands a command back to the host when applied. Tests mostly set the selection or
 * the view first, then refresh, then read the face, because a change of either alone refills
 * nothing. The selected name, the name to select and the items are globals, so they outlive a
 * single list.
 */
#include "panes_fixture.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvmacrorecorder.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/host/pvenginebase.h"
#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"
#include "panes/elementlist/pvelementlist.h"
#include "panes/elementlist/pvnewelementname.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace elementlisttest {

// The program around the list: what it ran and dispatched.
class ListHost : public PVElementListHost {
public:
  PVDocEditor* ActiveEditor() override { return editor; }
  int ActiveViewType() override { return viewType; }
  void RunEventMacro(std::u16string_view name) override {
    events.emplace_back(name);
    // Runs inside the event macro, which lets a test act in the middle of a refresh.
    if (onUpdate) onUpdate();
  }
  bool RunNamedMacro(std::u16string_view name) override {
    namedMacros.emplace_back(name);
    // Read at this moment because Apply leaves the global empty; afterwards it would be too late.
    selectedWhileRunning = gElementListSelectedName.GetQualifiedName();
    // True only for names the test has put in the set; the list then takes the macro as having
    // done the work.
    return defined.count(std::u16string(name)) > 0;
  }
  // Records the command without running it, so applying leaves the document as it was.
  void Dispatch(PVDocEditor&, PVCommand& command) override {
    commands.push_back(command.GetCommandId());
    // An empty string stands for a command without a name, which keeps this vector in step with
    // the commands.
    names.push_back(command.GetQName() ? command.GetQName()->GetQualifiedName() : u"");
  }
  void FocusDocument() override { ++focused; }
  bool IncludeRequiredElements() override { return includeRequired; }
  bool AskNewElement(NewElement& element, bool (*accept)(const NewElement&)) override {
    // Without a prepared answer the dialog counts as cancelled. An answer must still pass the
    // list's own check.
    if (!answer) return false;
    element = *answer;
    return accept(element);
  }

  PVDocEditor* editor = nullptr;
  int viewType = kStyledView;
  bool includeRequired = true;
  std::set<std::u16string> defined;
  std::function<void()> onUpdate;
  std::optional<NewElement> answer;
  std::vector<std::u16string> events, namedMacros, names;
  std::u16string selectedWhileRunning;
  std::vector<PVInt32> commands;
  int focused = 0;
};

class ListFace : public PVElementListFace {
public:
  void ShowItems(const std::vector<std::u16string>& l, int extra, int sel) override {
    // Counted so that a test can tell a refill with the same labels from no refill at all.
    ++fills;
    labels = l;
    extraCount = extra;
    selected = sel;
  }
  void ShowDescription(const std::u16string& text) override { description = text; }
  void ShowModes(bool insert, bool changeEnabled) override {
    insertChecked = insert;
    changeOn = changeEnabled;
  }
  void EnableApply(bool enable) override { applyEnabled = enable; }
  void ShowTabs(const std::vector<std::u16string>& t, int sel) override {
    tabs = t;
    selectedTab = sel;
  }
  bool IsShown() const override { return true; }

  std::vector<std::u16string> labels, tabs;
  std::u16string description;
  // -1 means that nothing has been selected, as 0 is a real row and a real tab.
  int extraCount = 0, selected = -1, selectedTab = -1;
  bool insertChecked = false, changeOn = false, applyEnabled = false;
  int fills = 0;
};

// The label serves as the qualified name too, so the two agree in these entries.
PVElementListEntry entry(const char16_t* label, PVUInt16 count) {
  PVElementListEntry e;
  e.label = label;
  e.name = PVQName::FromQualified(label);
  e.usageCount = count;
  return e;
}

std::vector<std::u16string> labelsOf(const std::vector<PVElementListEntry>& entries) {
  std::vector<std::u16string> out;
  for (const auto& e : entries) out.push_back(e.label);
  return out;
}

TEST(ElementListEntries, TheUsageTabKeepsTheTenMostUsedThatWereUsedAtAllInLabelOrder) {
  std::vector<PVElementListEntry> twelve;
  const char16_t* names[] = {u"l", u"K", u"j", u"i", u"H", u"g", u"f", u"e", u"d", u"c", u"b", u"a"};
  // Counts run from 1 for l to 8 for e, and d, c, b and a get 0. Eight are used, fewer than ten,
  // and the unused ones must not fill the two free places.
  for (int i = 0; i < 12; ++i) twelve.push_back(entry(names[i], i < 8 ? PVUInt16(i + 1) : 0));
  auto used = twelve;
  pvSortElementListEntries(used, true);
  // Label order ignores case: H stands between g and i, where an order by character code would put
  // H and K first.
  EXPECT_EQ(labelsOf(used), (std::vector<std::u16string>{u"e", u"f", u"g", u"H", u"i", u"j", u"K", u"l"}));

  std::vector<PVElementListEntry> fourteen;
  for (int i = 0; i < 14; ++i) {
    const std::u16string label(1, char16_t(u'n' - i));  // n m l ... a
    // Counts run from 1 for n to 14 for a, so the limit of ten drops n, m, l and k, with counts 1
    // to 4.
    fourteen.push_back(entry(label.c_str(), PVUInt16(i + 1)));
  }
  pvSortElementListEntries(fourteen, true);  // counts 5..14 are a..j
  EXPECT_EQ(labelsOf(fourteen),
            (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j"}));

  std::vector<PVElementListEntry> unused = {entry(u"x", 0), entry(u"y", 0)};
  pvSortElementListEntries(unused, true);
  EXPECT_TRUE(unused.empty());

  auto all = twelve;
  // Outside the usage tab there is neither a limit nor a check of the counts: all twelve stay,
  // including the four at 0.
  pvSortElementListEntries(all, false);
  EXPECT_EQ(all.size(), 12u);
  EXPECT_EQ(all.front().label, u"a");
  EXPECT_EQ(all.back().label, u"l");
}

TEST(ElementListEntries, WhiteSpaceRunsBecomeOneSpace) {
  // The tab, line feed and space form one run, the carriage return and no-break space another. The
  // run at the end shrinks to one space but is not trimmed away.
  EXPECT_EQ(pvNormalizeSpaces(u"a\t\n b\r\u00A0c "), u"a b c ");
  EXPECT_EQ(pvNormalizeSpaces(u""), u"");
}

TEST(ElementListNames, ANewElementNeedsAnXmlName) {
  // One colon may part a prefix from the name, and letters outside ASCII are allowed.
  for (const char16_t* good : {u"para", u"x:y", u"_a-b.c", u"\u00E9t\u00E9"}) EXPECT_TRUE(pvIsValidNewElementName(good)) << "good";
  // Refused are an empty name, blanks, markup characters, a digit or hyphen at the start, a colon
  // at the start and a second colon.
  for (const char16_t* bad : {u"", u"a b", u"<a", u"a>", u"a/b", u"a=b", u"1st", u"-a", u"a:b:c", u":a", u"a;b", u"a&b"})
    EXPECT_FALSE(pvIsValidNewElementName(bad));
}

class ElementListTest : public testing::Test {
protected:
  void SetUp() override {
    panestest::open(editor, "inspect.xml");
    host.editor = &editor;
    // Setting the face must already show the tabs and modes, since the first test reads them
    // without any refresh.
    list.SetFace(&face);
  }
  void TearDown() override {
    gActiveEditor = nullptr;
    pvSetSourceViewService(nullptr);
    // The items are global and would otherwise still be there for the next test.
    gElementListItems.clear();
  }
  // Equal offsets give a caret, different ones a selection.
  void CaretIn(PVNode* node, PVUInt32 start = 0, PVUInt32 end = 0) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*editor.GetDocument(), name, skip); }
  // Asks the checker directly for one kind of list at the current selection. The result is a set,
  // so comparing with it ignores order and repeated names.
  std::set<std::u16string> Expected(PVInt32 kind) {
    PVValidator& validator = editor.GetDocument()->GetValidator();
    // The position has to be set before listing, as the answer depends on it.
    validator.SetPosition(*editor.GetSelection());
    PVAllowedList allowed;
    validator.ListElementsByKind(kind, allowed, nullptr);
    std::set<std::u16string> names;
    for (const auto& a : allowed) names.insert(editor.GetDocType()->ElementName(a.id));
    return names;
  }

  PVDocEditor editor;
  ListHost host;
  ListFace face;
  // Declared after the host it is given, so the host is constructed before the list and destroyed
  // after it.
  PVElementList list{host};
};

TEST_F(ElementListTest, StartsInInsertModeOnTheFullTabWithApplyDisabled) {
  EXPECT_TRUE(face.insertChecked);
  EXPECT_TRUE(face.changeOn);
  EXPECT_FALSE(face.applyEnabled);
  ASSERT_EQ(face.tabs.size(), 2u);
  EXPECT_EQ(face.selectedTab, 1);
}

TEST_F(ElementListTest, ListsWhatTheCheckerAllowsForEachModeAndSelection) {
  CaretIn(Find(u"chapter"));
  list.RefreshForView(nullptr);
  // Insert mode with a caret asks for kind 1. Below, insert mode with a selection asks for kind 3
  // and change mode for kind 4.
  EXPECT_EQ(std::set<std::u16string>(face.labels.begin(), face.labels.end()), Expected(1));
  EXPECT_FALSE(face.labels.empty());
  EXPECT_TRUE(face.applyEnabled);
  EXPECT_GE(face.selected, 0);

  PVNode* chapter = Find(u"chapter");
  CaretIn(chapter, 0, 1);
  list.RefreshList(nullptr);
  EXPECT_EQ(std::set<std::u16string>(face.labels.begin(), face.labels.end()), Expected(3));

  CaretIn(Find(u"para"));
  // No refresh follows, so the click itself must refill the list.
  list.ClickChange();
  EXPECT_FALSE(list.IsInsertMode());
  EXPECT_EQ(std::set<std::u16string>(face.labels.begin(), face.labels.end()), Expected(4));
}

TEST_F(ElementListTest, TheIdleUpdateRefillsOnlyWhenWhatTheListShowsMayHaveChanged) {
  PVNode* para = Find(u"para");
  CaretIn(para, 0, 0);
  list.RefreshForView(nullptr);
  const int fills = face.fills;
  list.RefreshIfStale();
  // Another offset in the same element allows the same elements, so this must not cost a refill.
  CaretIn(para, 2, 2);  // within the same text
  list.RefreshIfStale();
  EXPECT_EQ(face.fills, fills);

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps run in order, each from the state the one before left. The second keeps the start at
  // 0 in the same element and only moves the end to 1, so comparing starts alone would miss it.
  const Step steps[] = {
      {"the caret in another element", [&] { CaretIn(Find(u"chapter")); }},
      {"a selection where the caret was", [&] { CaretIn(Find(u"chapter"), 0, 1); }},
      {"the document changed", [&] {
         CaretIn(para, 1, 1);
         list.RefreshIfStale();
         PVCommand typed(421, nullptr);
         typed.SetString(u"x");
         pvDispatchCommand(editor, typed);
       }},
      {"another view", [&] { host.viewType = PVElementListHost::kPlainTextView; }},
  };
  for (const Step& step : steps) {
    const int before = face.fills;
    step.change();
    list.RefreshIfStale();
    EXPECT_GT(face.fills, before) << step.what;
  }
}

TEST_F(ElementListTest, TheUpdateMacroRunsOnceWithRecordingSuspendedAndItsNameToSelectWins) {
  struct Recorder : PVMacroRecorder {
    void RecordOperation(PVOperation&) override {}
    void RecordUndoRedo(PVInt32) override {}
    const PVWChar* GetCommandName(PVInt32) const override { return u""; }
    const PVWChar* GetMacroLanguage() const override { return u"VBScript"; }
    // Counts suspensions less resumptions: 1 inside the macro and 0 at the end show that the calls
    // are paired.
    void SuspendRecording() override { ++suspended; }
    void ResumeRecording() override { --suspended; }
    int suspended = 0;
  } recorder;
  PVMacroRecorder* before = pvSetMacroRecorder(&recorder);
  CaretIn(Find(u"chapter"));
  // Stays at -1 if the macro never runs, which differs from running without a suspension.
  int suspendedInside = -1;
  host.onUpdate = [&] {
    suspendedInside = recorder.suspended;
    list.RefreshList(nullptr);  // a refresh from inside the macro runs no macro
    // Set after the inner refresh, so it is left to the outer one, still in progress, to select
    // this name.
    gElementListNameToSelect = PVQName::FromQualified(u"para");
  };
  list.RefreshForView(nullptr);
  // The recorder is a local, so the former one is put back before the test ends.
  pvSetMacroRecorder(before);
  EXPECT_EQ(host.events, std::vector<std::u16string>{u"On_Update_ElementList"});
  EXPECT_EQ(suspendedInside, 1);
  EXPECT_EQ(recorder.suspended, 0);
  ASSERT_NE(list.GetSelectedEntry(), nullptr);
  EXPECT_EQ(list.GetSelectedEntry()->label, u"para");
}

TEST_F(ElementListTest, ApplyDispatchesTheModeCommandUnlessAMacroTakesItOver) {
  struct Case {
    const char* what;
    const char* file;
    const char16_t* element;
    bool change, selection, includeRequired;
    std::u16string macro;
    PVInt32 command;
  };
  // The bare insert and the surround send the same command, 20304, so only the macro's name tells
  // them apart. The required elements decide between 80 and 20304 for an insert.
  const Case cases[] = {
      {"insert with template", "inspect.xml", u"chapter", false, false, true, u"On_ElementList_Insert", 80},
      {"insert bare", "inspect.xml", u"chapter", false, false, false, u"On_ElementList_Insert_NoRequired", 20304},
      {"surround", "notes.xml", u"note", false, true, true, u"On_ElementList_Surround", 20304},
      {"change", "elements.xml", u"p", true, false, true, u"On_ElementList_Change", 20100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first pass has no macro and expects the command; the second defines the macro and
    // expects no command.
    for (bool macroDefined : {false, true}) {
      // Assigning clears the old records but keeps the same object, so the list's host is still
      // valid. The editor pointer is cleared as well and has to be set again.
      host = ListHost{};
      host.editor = &editor;
      host.includeRequired = c.includeRequired;
      if (macroDefined) host.defined.insert(c.macro);
      panestest::open(editor, c.file);
      PVNode* target = Find(c.element);
      if (c.selection) CaretIn(target, 0, 3);  // the note's text
      else CaretIn(target);
      if (c.change) list.SelectChangeMode();
      else list.SelectInsertMode();
      list.RefreshList(nullptr);
      // The entry is read again after Apply, so this counts on Apply leaving the entries in place.
      const PVElementListEntry* chosen = list.GetSelectedEntry();
      ASSERT_NE(chosen, nullptr);
      list.Apply();
      // The macro is tried in both passes; whether it exists is known only from the result.
      EXPECT_EQ(host.namedMacros, std::vector<std::u16string>{c.macro});
      EXPECT_EQ(host.selectedWhileRunning, chosen->name.GetQualifiedName());
      // The name is there for the macro alone and must not linger after Apply.
      EXPECT_TRUE(gElementListSelectedName.GetQualifiedName().empty());
      EXPECT_EQ(host.focused, 1);
      if (macroDefined) {
        EXPECT_TRUE(host.commands.empty());
      } else {
        EXPECT_EQ(host.commands, std::vector<PVInt32>{c.command});
        EXPECT_EQ(host.names, std::vector<std::u16string>{chosen->name.GetQualifiedName()});
      }
    }
  }
}

TEST_F(ElementListTest, ThePlainTextViewListsEveryTypeOnceInInsertModeWithoutMacros) {
  // Begins in change mode, so that the insert mode found below is the work of the view and not the
  // default.
  list.SelectChangeMode();
  host.viewType = PVElementListHost::kPlainTextView;
  CaretIn(Find(u"para"));
  list.RefreshForView(nullptr);
  EXPECT_TRUE(list.IsInsertMode());
  EXPECT_FALSE(face.changeOn);
  // The full set of declared types in label order, whatever is allowed at the caret in para.
  EXPECT_EQ(face.labels, (std::vector<std::u16string>{u"book", u"chapter", u"para"}));
  list.Apply();
  // This view skips the macro and sends the insert command straight away.
  EXPECT_TRUE(host.namedMacros.empty());
  EXPECT_EQ(host.commands, std::vector<PVInt32>{20304});

  host.viewType = PVElementListHost::kStyledView;
  list.RefreshForView(nullptr);
  EXPECT_TRUE(face.changeOn);
}

TEST_F(ElementListTest, TheDocumentTopOffersNoSecondRootElement) {
  PVNode* root = editor.GetDocument()->GetRoot();
  // The caret goes after the last child of the top node. The document element is there already,
  // and a second one is not allowed.
  CaretIn(root, root->GetLength(), root->GetLength());
  list.RefreshForView(nullptr);
  EXPECT_TRUE(face.labels.empty());
  EXPECT_FALSE(face.applyEnabled);
}

TEST_F(ElementListTest, NoDocumentOrTheBrowseViewEmptiesTheList) {
  CaretIn(Find(u"chapter"));
  list.RefreshForView(nullptr);
  // Makes sure that Apply was enabled, so that the view is what disables it.
  ASSERT_TRUE(face.applyEnabled);
  host.viewType = PVElementListHost::kBrowseView;
  list.RefreshForView(nullptr);
  EXPECT_TRUE(face.labels.empty());
  EXPECT_FALSE(face.applyEnabled);
  // With no entry to apply the call must do nothing, not even send an empty command.
  list.Apply();
  EXPECT_TRUE(host.commands.empty());
  // The usable view is restored first, leaving the missing editor as the only cause of an empty
  // list.
  host.viewType = PVElementListHost::kStyledView;
  host.editor = nullptr;
  list.RefreshForView(nullptr);
  EXPECT_TRUE(face.labels.empty());
}

TEST_F(ElementListTest, TheUsageTabWithNothingUsedIsEmptyAndApplyDisabled) {
  CaretIn(Find(u"chapter"));
  list.ChooseTab(PVElementList::kUsageTab);
  PVDocType* doctype = editor.GetDocType();
  // Any counts already present are cleared, so the outcome does not depend on what the document
  // uses.
  for (PVInt16 id = doctype->FirstElementId(); doctype->IsValidElementId(id); id = doctype->NextElementId(id))
    doctype->SetElementCounter(id, 0);
  // Choosing the tab that is already selected fills it again, which brings in the cleared
  // counters.
  list.ChooseTab(PVElementList::kUsageTab);
  EXPECT_TRUE(face.labels.empty());
  EXPECT_FALSE(face.applyEnabled);
  doctype->SetElementCounter(doctype->ElementIdByName(u"para"), 3);
  list.RefreshList(nullptr);
  EXPECT_EQ(face.labels, std::vector<std::u16string>{u"para"});
  EXPECT_TRUE(face.applyEnabled);
}

TEST_F(ElementListTest, AddedTabsGoBeforeTheFullTabAndBuiltInTabsStay) {
  const std::u16string usage = face.tabs[0], full = face.tabs[1];
  list.AddTab(u"Mine");
  list.AddTab(u"Yours");
  // A name that is already a tab is not added twice.
  list.AddTab(u"Mine");
  EXPECT_EQ(face.tabs, (std::vector<std::u16string>{usage, u"Mine", u"Yours", full}));
  // The full tab has moved from index 1 to 3, and the selection has moved along with it.
  EXPECT_EQ(list.GetTabName(), full);
  // Both calls are without effect, as the built-in tabs cannot be removed.
  list.RemoveTab(usage);
  list.RemoveTab(full);
  EXPECT_EQ(face.tabs.size(), 4u);
  list.RemoveTab(u"Mine");
  EXPECT_EQ(face.tabs, (std::vector<std::u16string>{usage, u"Yours", full}));
  list.SelectTab(u"Yours");
  EXPECT_EQ(list.GetSelectedTab(), 1);
  // An unknown name leaves the selection where it was.
  list.SelectTab(u"nowhere");
  EXPECT_EQ(list.GetSelectedTab(), 1);
  // With three tabs the selection goes from 1 to 2, then round to 0; one step back from there
  // gives 2.
  list.NextTab();
  list.NextTab();
  EXPECT_EQ(list.GetSelectedTab(), 0);  // wrapped
  list.PrevTab();
  EXPECT_EQ(list.GetSelectedTab(), 2);
  // Renames the selected tab, here the full one: it can be renamed though not removed.
  list.SetTabName(u"Everything");
  EXPECT_EQ(list.GetTabName(), u"Everything");
}

TEST_F(ElementListTest, NewElementNamesAreCheckedBeforeTheDialogCloses) {
  PVElementListHost::NewElement element;
  // The name of a new element is still empty, and that is refused too.
  EXPECT_FALSE(PVElementList::AcceptNewElement(element));
  element.name = u"a b";
  EXPECT_FALSE(PVElementList::AcceptNewElement(element));
  element.name = u"<x";
  EXPECT_FALSE(PVElementList::AcceptNewElement(element));
  element.name = u"sidebar";
  EXPECT_TRUE(PVElementList::AcceptNewElement(element));
}

TEST_F(ElementListTest, TheContextMenuOffersANewTypeOnlyWhereRulesAllowWellFormedEditing) {
  EXPECT_FALSE(list.OffersNewElementMenu());
  PVRules* rules = editor.GetDocument()->GetRules();
  ASSERT_NE(rules, nullptr);
  // Remembered and put back at the end, since the rules belong to the document and not to this
  // test.
  const bool wellFormedOnly = rules->IsWellFormedOnly();
  rules->SetWellFormedOnly(true);
  EXPECT_TRUE(list.OffersNewElementMenu());
  host.viewType = PVElementListHost::kPlainTextView;
  EXPECT_FALSE(list.OffersNewElementMenu());
  host.viewType = PVElementListHost::kStyledView;
  // Only the host loses its editor; the fixture's own editor keeps the document, so the rules can
  // still be restored below.
  host.editor = nullptr;
  EXPECT_FALSE(list.OffersNewElementMenu());
  rules->SetWellFormedOnly(wellFormedOnly);
}

}  // namespace elementlisttest
