/*
 * Tests the window part that holds a document's sub-views and switches between them: structure and
 * main side by side in a splitter, plain text and browse each on their own. The fakes for
 * sub-views and panes share one log, so a test can check the exact order of hiding, showing and
 * activating. A view type selects a sub-view, and the main one serves two types. View flags and
 * settings are global, so the fixture resets the flags around each test. Free functions for
 * command routing, type tables and caret handling are checked against tables.
 */
#include "engine/settings/pvstartupsettings.h"
#include "engine/viewmodes/pvviewmodesite.h"
#include "shell/views/pvsubview.h"
#include "shell/views/pvviewcommands.h"
#include "shell/views/pvviewfocus.h"
#include "shell/views/pvviewhost.h"
#include "shell/views/pvviewmodes.h"

#include "shell/tests/rc_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A sub-view that records what the host asks of it into a shared log.
class FakeSubView : public PVSubView {
public:
  FakeSubView(int type, std::vector<std::string>& log, std::string name)
      : type_(type), log_(log), name_(std::move(name)) {}
  int GetViewType() const override { return type_; }
  // Structure is a pane beside the main view and not a mode of its own, so the host doesn't record
  // it as a previous type.
  bool IsSwitchable() const override { return type_ != kViewStructure; }
  // Ignores types it cannot show, so the main sub-view still knows normal or tags-on while plain
  // text or browse is current.
  void SetViewType(int type) override {
    if (IsWysiwygViewType(type)) type_ = type;
  }
  void ShowView(bool show) override {
    shown = show;
    log_.push_back(name_ + (show ? " shown" : " hidden"));
  }
  void OnActivate() override { log_.push_back(name_ + " active"); }
  void OnDeactivate() override { log_.push_back(name_ + " inactive"); }
  void ActivateDisplay(bool active) override { log_.push_back(name_ + (active ? " display on" : " display off")); }

  bool shown = false;

private:
  int type_;
  std::vector<std::string>& log_;
  std::string name_;
};

// Two columns without real windows: column 0 is the structure pane, column 1 the main view.
class FakePanes : public PVSplitterPanes {
public:
  explicit FakePanes(std::vector<std::string>& log) : log_(log) {}
  int GetColumnWidth(int column) const override { return widths[column]; }
  void SetColumnIdealWidth(int column, int width) override {
    // Only a positive width reflows the other column: out of a total of 800, a first column of 220
    // leaves 580 less the gap. A width of 0 leaves the neighbour as it was.
    widths[column] = width;
    // The other column takes the rest, as a splitter lays its columns out.
    if (width > 0) widths[1 - column] = std::max(0, total - width - PVViewSplitter::kGap);
  }
  void RecalcLayout() override {}
  void ShowSplitter(bool show) override { log_.push_back(show ? "splitter shown" : "splitter hidden"); }

  int total = 800;
  int widths[2] = {220, 574};

private:
  std::vector<std::string>& log_;
};

// The window around the host, reduced to switches a test can flip and a record of what was asked.
class FakeSite : public PVViewHostSite {
public:
  bool IsBrowserAvailable() const override { return browser; }
  void FocusHost() override {}
  void SendViewCommand(int id) override { sent.push_back(id); }
  bool AllowViewChange() override { return allow; }
  bool ShowBrowsePreview() override {
    ++previews;
    return browser;
  }
  bool browser = true;
  bool allow = true;
  int previews = 0;
  std::vector<int> sent;
};

class ViewHostTest : public RcTest {
protected:
  void SetUp() override {
    // The flags are global and several tests alter them, so they are put back both before and
    // after each test.
    gViewFlags = PVViewFlags();
    RcTest::SetUp();
  }
  void TearDown() override {
    RcTest::TearDown();
    gViewFlags = PVViewFlags();
  }
  // A window with every sub-view, the given first type and a document editor.
  void Create(int firstType, bool withEditor = true) {
    // Clearing the log afterwards drops the calls made while the window was set up; a test then
    // sees only what its own steps cause.
    host_.CreateViews(withEditor ? editor() : nullptr,
                      {&panes_, &structure_, &main_, &plain_, &browse_}, firstType);
    log_.clear();
  }
  // A made-up address that serves as an identity and nothing more. Code reached from these tests
  // must not read through it.
  static PVDocEditor* editor() { return reinterpret_cast<PVDocEditor*>(0x1000); }
  // Comes before the fakes that keep a reference to it, just as the site comes before the host.
  std::vector<std::string> log_;
  FakeSite site_;
  PVViewHost host_{site_};
  FakePanes panes_{log_};
  FakeSubView structure_{kViewStructure, log_, "structure"};
  FakeSubView main_{0, log_, "main"};
  FakeSubView plain_{kViewPlainText, log_, "plain"};
  FakeSubView browse_{kViewBrowse, log_, "browse"};
};

TEST_F(ViewHostTest, FirstTypeChoosesTheCurrentSubView) {
  struct Case {
    int first;
    PVSubView* current;
    int type;
  } cases[] = {{kViewTagsOn, &main_, kViewTagsOn}, {kViewNormal, &main_, kViewNormal},
               {kViewPlainText, &plain_, kViewPlainText}};
  for (const Case& c : cases) {
    // A new host for each case, while the sub-views are shared and keep their types from one case
    // to the next.
    PVViewHost host(site_);
    host.CreateViews(editor(), {&panes_, &structure_, &main_, &plain_, &browse_}, c.first);
    EXPECT_EQ(host.GetCurrentView(), c.current) << c.first;
    EXPECT_EQ(host.GetViewType(), c.type);
    // The main sub-view keeps normal under a plain-text start.
    EXPECT_EQ(main_.GetViewType(), c.first == kViewTagsOn ? kViewTagsOn : kViewNormal);
  }
  PVViewHost bare(site_);
  // Without an editor no view becomes current, yet the sub-views are still tied to their host.
  bare.CreateViews(nullptr, {&panes_, &structure_, &main_, &plain_, &browse_}, kViewNormal);
  EXPECT_EQ(bare.GetCurrentView(), nullptr);
  EXPECT_EQ(structure_.GetHost(), &bare);
}

TEST_F(ViewHostTest, TheHostIsTheEditorsViewModeSiteWhileItShowsTheEditor) {
  {
    // The block ends the host's life, and its registration for the editor has to end with it.
    // Otherwise the lookup below would return a dangling pointer.
    PVViewHost other(site_);
    other.CreateViews(editor(), {&panes_, &structure_, &main_, &plain_, &browse_}, kViewNormal);
    EXPECT_EQ(pvViewModeSiteOf(*editor()), &other);
  }
  EXPECT_EQ(pvViewModeSiteOf(*editor()), nullptr) << "a host that goes takes its place with it";
  Create(kViewNormal);
  PVViewModeSite* site = pvViewModeSiteOf(*editor());
  ASSERT_EQ(site, &host_);
  // A change asked for through the site must arrive in the host itself.
  site->ShowViewType(kViewTagsOn);
  EXPECT_EQ(host_.GetViewType(), kViewTagsOn);
  // In the structure pane the main view is the one that edits.
  host_.SetViewType(kViewStructure);
  EXPECT_EQ(site->GetEditingViewType(), kViewTagsOn);
  EXPECT_TRUE(site->IsPlainTextViewUsable());
  // This flips a global flag, which the fixture restores afterwards.
  pvDisablePlainTextView();
  EXPECT_FALSE(site->IsPlainTextViewUsable());
  // The macros' say and the preview are the window's.
  site_.allow = false;
  EXPECT_FALSE(site->AllowViewChange());
  EXPECT_TRUE(site->ShowBrowsePreview());
  EXPECT_EQ(site_.previews, 1);
  // Detaching gives up the place as well, while the host lives on.
  host_.DetachEditor();
  EXPECT_EQ(pvViewModeSiteOf(*editor()), nullptr);
}

TEST_F(ViewHostTest, SwitchesRecordThePreviousTypeOfSwitchableViewsOnly) {
  Create(kViewNormal);
  host_.SetViewType(kViewTagsOn);
  EXPECT_EQ(host_.GetCurrentView(), &main_);
  EXPECT_EQ(host_.GetPreviousViewType(), kViewNormal);
  // Same sub-view: nothing is hidden or shown, only its kept type changes.
  EXPECT_EQ(main_.GetViewType(), kViewTagsOn);
  // Normal and tags-on share the main sub-view, so the switch touches no window.
  EXPECT_EQ(log_, std::vector<std::string>{});

  // Tags-on to plain text to browse: the last step records plain text, the type just left.
  host_.SetViewType(kViewPlainText);
  host_.SetViewType(kViewBrowse);
  EXPECT_EQ(host_.GetPreviousViewType(), kViewPlainText);

  // Neither step records anything: browse is left for structure and structure for normal, and the
  // previous type stays plain text.
  host_.SetViewType(kViewStructure);
  host_.SetViewType(kViewNormal);
  // Going through the structure sub-view keeps what was recorded before it.
  EXPECT_EQ(host_.GetPreviousViewType(), kViewPlainText);
  // The same type again, or a type without a sub-view, changes nothing.
  host_.SetViewType(kViewNormal);
  // No sub-view has type 5, so the call is dropped and normal stays current.
  host_.SetViewType(5);
  EXPECT_EQ(host_.GetViewType(), kViewNormal);
  EXPECT_EQ(host_.GetPreviousViewType(), kViewPlainText);
}

TEST_F(ViewHostTest, SplitterShowsAndHidesAsAWhole) {
  Create(kViewNormal);
  // Structure and main lie in the same splitter, so the main view loses the activation but is not
  // hidden.
  host_.ActivateView(&structure_);
  EXPECT_EQ(log_, (std::vector<std::string>{"main inactive", "structure shown", "structure active"}));
  log_.clear();
  // The splitter is hidden as one piece; no separate "structure hidden" appears in the log.
  host_.SetViewType(kViewPlainText);
  EXPECT_EQ(log_, (std::vector<std::string>{"structure inactive", "splitter hidden", "plain shown", "plain active"}));
  log_.clear();
  // The old view is deactivated and hidden before the new one is shown, and activation comes last,
  // once the view is visible.
  host_.SetViewType(kViewTagsOn);
  EXPECT_EQ(log_, (std::vector<std::string>{"plain inactive", "plain hidden", "splitter shown", "main shown",
                                            "main active"}));
  log_.clear();
  // SwitchToView goes further than ActivateView and moves the display too: first off in the view
  // left, then on in the new one.
  host_.SwitchToView(&structure_);
  EXPECT_EQ(log_.back(), "structure display on");
  EXPECT_EQ(log_[log_.size() - 2], "main display off");
}

TEST_F(ViewHostTest, DraggingTheColumnBarCollapsesAPaneAndMovesTheCaretAcross) {
  Create(kViewNormal);
  PVViewSplitter& splitter = *host_.GetSplitter();
  // The state works as two bits: 1 for the structure pane and 2 for the main one, so 3 means both
  // are shown.
  EXPECT_EQ(splitter.GetPaneState(), 3);
  // Puts the caret in the pane about to collapse, so the host has to move it.
  host_.SwitchToView(&structure_);
  // One unit under the minimum is enough to collapse the column instead of leaving a sliver.
  splitter.TrackColumnSize(PVViewSplitter::kColumnMinimum - 1, 0);
  EXPECT_EQ(splitter.GetPaneState(), 2);
  EXPECT_FALSE(IsHostStructurePaneShown(&host_));
  EXPECT_EQ(host_.GetCurrentView(), &main_);

  // The result tells whether anything changed: the first call opens the pane, the second finds it
  // open.
  EXPECT_TRUE(ShowHostStructurePane(&host_));
  EXPECT_FALSE(ShowHostStructurePane(&host_));
  // The pane returns with the width it had before the drag, not with the narrow one that collapsed
  // it.
  EXPECT_EQ(panes_.widths[0], 220);
  // Leaves at most 5 of 800 for the main column, so this time that side collapses.
  splitter.TrackColumnSize(panes_.total - 5, 0);
  EXPECT_EQ(splitter.GetPaneState(), 1);
  EXPECT_TRUE(IsHostStructurePaneShown(&host_));
  // The main view was current and has just gone, so the caret moves to the structure pane.
  EXPECT_EQ(host_.GetCurrentView(), &structure_);
  // The editing view of a structure-current window is the main one.
  EXPECT_EQ(GetHostEditingView(&host_), &main_);
  EXPECT_EQ(GetHostEditingViewType(&host_), kViewNormal);
}

TEST_F(ViewHostTest, OnlyTheFirstHideInAWindowStoresTheChoiceAndShowingAlwaysDoes) {
  Create(kViewNormal);
  EXPECT_EQ(Rc(u"show_structure_view_by_default"), u"(unset)");
  // The first hide stores "false"; the second finds nothing to hide, returns false and stores
  // nothing.
  EXPECT_TRUE(HideHostStructurePane(&host_));
  EXPECT_FALSE(HideHostStructurePane(&host_));
  EXPECT_EQ(Rc(u"show_structure_view_by_default"), u"false");
  EXPECT_FALSE(pvSettings().show_structure_view_by_default);
  // The pane is hidden now, so the toggle shows it, and showing stores the choice.
  host_.ToggleStructurePane();
  EXPECT_EQ(Rc(u"show_structure_view_by_default"), u"true");
  pvSettings().show_structure_view_by_default = true;
  // If this hide stored its choice as the first one did, the value below would read "false".
  host_.ToggleStructurePane();
  // The second hide in this window leaves the stored choice alone.
  EXPECT_EQ(Rc(u"show_structure_view_by_default"), u"true");
  EXPECT_FALSE(host_.IsStructurePaneShown());
}

TEST_F(ViewHostTest, AWindowStartsWithoutTheStructurePaneWhenAutomationOrTheSettingSaySo) {
  pvSettings().show_structure_view_by_default = false;
  Create(kViewNormal);
  EXPECT_FALSE(host_.IsStructurePaneShown());
  // With the setting back at true, only the flag can keep the pane away in the second window.
  gViewFlags.structureViewAllowed = false;
  pvSettings().show_structure_view_by_default = true;
  PVViewHost other(site_);
  // The first window has already used these panes, so the width is put back before the next host
  // reads it.
  panes_.widths[0] = 220;
  other.CreateViews(editor(), {&panes_, &structure_, &main_, &plain_, &browse_}, kViewNormal);
  EXPECT_FALSE(other.IsStructurePaneShown());
  // Neither start is the author's choice: nothing is stored.
  EXPECT_EQ(Rc(u"show_structure_view_by_default"), u"(unset)");
}

TEST_F(ViewHostTest, ModeAvailabilityFollowsFlagsSubViewsAndTheBrowser) {
  Create(kViewNormal);
  for (int type : {kViewPlainText, kViewTagsOn, kViewNormal, kViewBrowse}) EXPECT_TRUE(host_.IsViewTypeAvailable(type));
  // Structure is reached by its own toggle and is not offered as a mode.
  EXPECT_FALSE(host_.IsViewTypeAvailable(kViewStructure));
  // Browse depends on the site's answer at the time of asking, so it returns as soon as the
  // browser does.
  site_.browser = false;
  EXPECT_FALSE(host_.IsViewTypeAvailable(kViewBrowse));
  site_.browser = true;
  // The value 7 takes away all four modes, while 1 below takes only tags-on. The flags are reset
  // in between because a hidden mode stays hidden.
  pvHideViewModeButton(7);
  for (int type : {kViewPlainText, kViewTagsOn, kViewNormal, kViewBrowse}) EXPECT_FALSE(host_.IsViewTypeAvailable(type));
  gViewFlags = PVViewFlags();
  pvHideViewModeButton(1);
  EXPECT_FALSE(host_.IsViewTypeAvailable(kViewTagsOn));
  EXPECT_TRUE(host_.IsViewTypeAvailable(kViewNormal));

  // A window whose plain-text sub-view could not be made takes the mode away everywhere.
  PVViewHost other(site_);
  // The plain-text sub-view is null though plain text is the wanted start: the host falls back to
  // normal and clears the global permission.
  other.CreateViews(editor(), {&panes_, &structure_, &main_, nullptr, &browse_}, kViewPlainText);
  EXPECT_EQ(other.GetViewType(), kViewNormal);
  EXPECT_FALSE(IsPlainTextViewAllowed());
  EXPECT_FALSE(other.IsViewTypeAvailable(kViewPlainText));
}

TEST_F(ViewHostTest, DisablingThePlainTextViewMovesAPlainTextOpenToNormal) {
  // In this setting 0 is plain text and 2 is normal. An open mode that can no longer be used is
  // moved both in memory and in the stored file.
  pvSettings().view_for_open = 0;
  pvDisablePlainTextView();
  EXPECT_FALSE(IsPlainTextViewAllowed());
  EXPECT_EQ(pvSettings().view_for_open, 2);
  EXPECT_EQ(Rc(u"view_for_open"), u"2");
}

// Callers may pass a null host: views come back null, types as kViewNone, and the pane functions
// report that nothing changed or is shown.
TEST_F(ViewHostTest, HostlessCallersGetNothing) {
  EXPECT_EQ(GetHostCurrentView(nullptr), nullptr);
  EXPECT_EQ(GetHostCurrentViewType(nullptr), kViewNone);
  EXPECT_EQ(GetHostEditingViewType(nullptr), kViewNone);
  EXPECT_FALSE(ShowHostStructurePane(nullptr));
  EXPECT_FALSE(HideHostStructurePane(nullptr));
  EXPECT_FALSE(IsHostStructurePaneShown(nullptr));
}

TEST(ViewModes, TypeTablesAndPredicates) {
  EXPECT_TRUE(IsDisplayViewType(kViewStructure));
  EXPECT_FALSE(IsDisplayViewType(kViewBrowse));
  EXPECT_FALSE(IsDisplayViewType(5));
  EXPECT_TRUE(IsWysiwygViewType(kViewTagsOn));
  EXPECT_FALSE(IsWysiwygViewType(kViewStructure));
  // Each row is checked in both directions, so a type added to only one side of a table would show
  // up here.
  struct Row {
    int type, command, automation;
  } rows[] = {{kViewPlainText, 20204, 2}, {kViewTagsOn, 20206, 1}, {kViewNormal, 20207, 0}, {kViewBrowse, 20202, 3}};
  for (const Row& row : rows) {
    EXPECT_EQ(pvModeCommandOf(row.type), row.command);
    EXPECT_EQ(pvViewTypeOfModeCommand(row.command), row.type);
    EXPECT_EQ(pvViewTypeToAutomation(row.type), row.automation);
    EXPECT_EQ(pvViewTypeFromAutomation(row.automation), row.type);
  }
  // Structure has no automation number. Its -1 converts back to kViewNone, so this type does not
  // survive the round trip.
  EXPECT_EQ(pvViewTypeToAutomation(kViewStructure), -1);
  EXPECT_EQ(pvViewTypeFromAutomation(-1), kViewNone);
}

TEST_F(ViewHostTest, ViewCommandsAndModeStates) {
  using A = PVViewCommandAction;
  EXPECT_EQ(pvViewCommandAction(57601, kViewNormal), A::kPassThrough);
  // A mode command is taken even in browse, or there would be no way back from it by command.
  EXPECT_EQ(pvViewCommandAction(20206, kViewBrowse), A::kModeChange);
  // The same command is refused in browse and dispatched in normal: the current view type decides,
  // not the id alone.
  EXPECT_EQ(pvViewCommandAction(20102, kViewBrowse), A::kNotTaken);
  EXPECT_EQ(pvViewCommandAction(20102, kViewNormal), A::kDispatch);
  EXPECT_EQ(pvViewCommandAction(20203, kViewPlainText), A::kNotTaken);
  EXPECT_EQ(pvViewCommandAction(20203, kViewStructure), A::kDispatch);
  // The structure toggle is recognised by its id even where plain text is current; whether it is
  // enabled is decided separately, by the command state.
  EXPECT_EQ(pvViewCommandAction(20208, kViewPlainText), A::kToggleStructure);
  EXPECT_EQ(pvViewCommandAction(12345, kViewNormal), A::kNotTaken);
  // The form command runs in the views that show the layout.
  EXPECT_EQ(pvViewCommandAction(kCmdRunForm, kViewNormal), A::kRunForm);
  EXPECT_EQ(pvViewCommandAction(kCmdRunForm, kViewTagsOn), A::kRunForm);
  EXPECT_EQ(pvViewCommandAction(kCmdRunForm, kViewPlainText), A::kNotTaken);
  EXPECT_EQ(pvViewCommandAction(kCmdRunForm, kViewBrowse), A::kNotTaken);
  // The paragraph types name their element; the view dispatches them itself.
  EXPECT_EQ(pvParagraphTypeElement(20340), nullptr);
  // The ids 20341 to 20353 name elements, and the neighbours on both sides give null. A caller
  // must test for null before building a string, as these lines do only for ids in the range.
  EXPECT_EQ(std::u16string(pvParagraphTypeElement(20341)), u"P");
  EXPECT_EQ(std::u16string(pvParagraphTypeElement(20347)), u"H6");
  EXPECT_EQ(std::u16string(pvParagraphTypeElement(20349)), u"BLOCKQUOTE");
  EXPECT_EQ(std::u16string(pvParagraphTypeElement(20353)), u"DD");
  EXPECT_EQ(pvParagraphTypeElement(20354), nullptr);
  EXPECT_FALSE(pvViewDispatchesToEditor(20345, kViewNormal));

  // Where the focus must be for the editor to get a command.
  using R = PVEditorFocusRule;
  // The rule depends on the id and the view type together: 57632 needs the focus inside the view
  // in normal and is not handed on in browse, while 57637 is handed on there too.
  const struct {
    int id, type;
    R rule;
  } routes[] = {
      {57634, kViewNormal, R::kInsideView},   {57635, kViewPlainText, R::kInsideView},
      {57637, kViewBrowse, R::kInsideView},   {20101, kViewTagsOn, R::kInsideView},
      {57643, kViewBrowse, R::kDocumentWindow}, {57644, kViewNormal, R::kDocumentWindow},
      {20345, kViewNormal, R::kDocumentWindow}, {20345, kViewBrowse, R::kNotHanded},
      {20102, kViewNormal, R::kDocumentWindow}, {20102, kViewBrowse, R::kNotHanded},
      {57601, kViewNormal, R::kNotHanded},    {20206, kViewNormal, R::kNotHanded},
      {57632, kViewNormal, R::kInsideView},   {57632, kViewPlainText, R::kInsideView},
      {57632, kViewBrowse, R::kNotHanded},
  };
  for (const auto& r : routes) EXPECT_EQ(pvEditorFocusRule(r.id, r.type), r.rule) << r.id << " in " << r.type;

  Create(kViewTagsOn);
  // Reads the host at each call, so the same lambda follows the switches made below. The results
  // may be dereferenced only for ids known to be mode commands.
  auto state = [&](int id) { return pvViewModeCommandState(id, host_); };
  EXPECT_TRUE(state(20206)->checked);
  EXPECT_FALSE(state(20207)->checked);
  EXPECT_TRUE(state(20208)->enabled);
  // Checked because the structure pane is open in a fresh window.
  EXPECT_TRUE(state(20208)->checked);
  host_.SetViewType(kViewBrowse);
  EXPECT_TRUE(state(20202)->checked);
  // Browse lies outside the splitter, so there is no structure pane to toggle.
  EXPECT_FALSE(state(20208)->enabled);
  gViewFlags.plainTextEnabled = false;
  EXPECT_FALSE(state(20204)->enabled);
  // An id that is no mode command gives an empty optional, which differs from a command that is
  // merely disabled.
  EXPECT_FALSE(state(12345).has_value());
  // CreateViews was not called on this host. Mode states are then absent, while the form state is
  // a plain value that reads as disabled.
  PVViewHost bare(site_);
  EXPECT_FALSE(pvViewModeCommandState(20206, bare).has_value());
  EXPECT_FALSE(pvFormCommandState(bare).enabled) << "no editor, no form";
}

// A selected range stays in sight while the focus is in a pane or another
// program; a caret stops blinking; a window inside the view or another
// sub-view always stops it.
TEST(ViewFocus, OnlyACollapsedCaretOrAFocusInsideTheWindowStopsTheCaret) {
  // One true flag is enough to stop the caret. With all three false, a range is selected and the
  // focus went elsewhere, and the caret is left alone.
  struct Case {
    PVFocusLoss loss;
    bool stops;
  } cases[] = {
      {{false, false, true}, true},
      {{false, false, false}, false},
      {{true, false, false}, true},
      {{false, true, false}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pvStopsCaretOnFocusLoss(c.loss), c.stops)
        << c.loss.belowViewChildren << c.loss.toOtherSubView << c.loss.selectionCollapsed;
}

}  // namespace
