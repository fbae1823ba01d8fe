// Starting a form in the control over a window system that records what
// the control asks of it.
#include "forms/framework/larkview.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/qfwindowsystem.h"
#include "forms/runtime/server/tests/qftestsupport.h"
#include "forms/runtime/server/tests/qftformfixture.h"
#include "formsdata/fakes/pvfakeqftforms.h"
#include "platform/com/pvbstr.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the control did to the form's window.
struct WindowLog {
  QFFormWindowSpec spec;
  // Borrowed from the control and null until a start has reached the window system. A test that
  // drives the form through it must start one first.
  ILarkView* view = nullptr;
  QFFormCloseRequest onClose;
  // In the order they came. Comparing the whole list also proves that no further call was made.
  std::vector<std::string> calls;
  // Runs inside the modal loop, as the user's click on OK or Cancel would.
  std::function<void()> duringModal;
  // Set by the window's destructor. It can be read afterwards because the log belongs to the
  // window system and not to the window.
  bool gone = false;
  // The control ids from the focus window up to the view's child that holds it; empty: the focus is elsewhere.
  std::vector<PVInt32> focusChain;
};

// A form control with a window of its own.
class WindowedControl final : public CLarkOb {
public:
  // The enabled flag is fixed here, so a test decides up front which controls a count over the
  // form has to skip.
  WindowedControl(PVInt32 id, bool enabled) : m_nId(id), m_bEnabled(enabled) {}
  bool IsWindowedControl() const override { return true; }
  PVInt32 GetWindowControlId() const override { return m_nId; }
  bool IsEnabled() override { return m_bEnabled; }

private:
  PVInt32 m_nId;
  bool m_bEnabled;
};

class RecordedWindow final : public QFFormWindow {
public:
  // Keeps a reference, so the log must outlive the window. Resetting the log by assignment keeps
  // that reference valid.
  explicit RecordedWindow(WindowLog& log) : m_log(log) {}
  ~RecordedWindow() override { m_log.gone = true; }
  void Show() override { m_log.calls.push_back("show"); }
  // There is no loop here: the callback runs once and the call returns. A run in which nothing
  // calls EndModal answers -1.
  PVInt32 RunModal() override {
    m_log.calls.push_back("modal");
    // Cleared before the callback, since EndModal takes a result only while this is -1. A result
    // left from an earlier run would block the new one.
    m_nResult = -1;
    if (m_log.duringModal) m_log.duringModal();
    return m_nResult;
  }
  void EndModal(PVInt32 result) override {
    m_log.calls.push_back("end " + std::to_string(result));
    // The first result wins while every call is logged: EndModal(2) followed by EndModal(1) logs
    // both and makes RunModal return 2.
    if (m_nResult == -1) m_nResult = result;
  }
  void CloseView() override { m_log.calls.push_back("close view"); }
  // Runs the call before returning instead of queuing it, so a test can check the effect of a
  // posted message on its very next line.
  void Post(std::function<void()> call) override { call(); }
  void* Window() override { return this; }
  bool FindFocus(LarkRect& screen, std::vector<PVInt32>& controlIds) override {
    if (m_log.focusChain.empty()) return false;
    controlIds = m_log.focusChain;
    // The left edge carries the id of the focus window: a chain of {7, 103} gives left 7, top 0,
    // right 8, bottom 1.
    screen = {controlIds.front(), 0, controlIds.front() + 1, 1};
    return true;
  }
  bool ControlScreenRect(PVInt32 controlId, LarkRect& screen) override {
    // The left edge again carries the id, but the top is 10 where FindFocus gives 0. The two
    // answers can thus be told apart by their top alone.
    screen = {controlId, 10, controlId + 1, 11};
    return true;
  }

private:
  WindowLog& m_log;
  PVInt32 m_nResult = -1;
};

class RecordingWindows final : public QFWindowSystem {
public:
  // 4242 is the handle the fixture gives its FakeApplication. Any other handle yields no window,
  // so a popup parented to mainWindow proves that the handle was passed through.
  void* WindowOfHandle(long handle) override { return handle == 4242 ? &mainWindow : nullptr; }
  void* CreateControlWindow(void*, PVInt32, PVInt32) override { return &controlWindow; }
  void DestroyControlWindow(void*) override {}
  void DialogBaseUnits(PVInt32& x, PVInt32& y) override { x = 8, y = 16; }
  std::function<void()> RememberFocus() override {
    // Counts when the returned function is called, not when the focus is remembered. A start that
    // remembers the focus and then keeps it leaves the count at 0.
    return [this] { ++focusReturns; };
  }
  std::unique_ptr<QFFormWindow> CreateFormWindow(const QFFormWindowSpec& spec, CLarkRunView& view,
                                                 QFFormCloseRequest onClose) override {
    // The request is logged before the refusal below, so spec, view and onClose are filled in even
    // when no window is made.
    log.spec = spec;
    log.view = &view;
    log.onClose = std::move(onClose);
    // A null window is how the toolkit's failure reaches the control.
    if (refuseWindows) return nullptr;
    return std::make_unique<RecordedWindow>(log);
  }

  // The toolkit cannot make the form's window.
  bool refuseWindows = false;
  // How often the focus was given back to where it was before a start.
  int focusReturns = 0;
  int mainWindow = 0;
  int controlWindow = 0;
  WindowLog log;
};

class FormStartTest : public ::testing::Test {
protected:
  // The window system, the user interface and the form folders are process-wide settings. They are
  // in place before the control is created, so whatever it asks for meets the recorders.
  void SetUp() override {
    qfSetWindowSystem(&windows_);
    pvSetUserInterface(&ui_);
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("qft-start-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    // The two files differ in the frame's style bits: 0x70000 sets three of them and 0 sets none.
    // The tests read them back as the resizable border, the minimize box and the maximize box.
    qfWriteTestForm(dir_ / "order.qft", 0x70000);
    qfWriteTestForm(dir_ / "fixed.qft", 0);
    pvSetFormFileFolders({dir_});
    EXPECT_EQ(CQFTForm::Create(IID_IQFTForm, form_.PutVoid()), S_OK);
  }
  void TearDown() override {
    // Released first, while the window system and the user interface it may still call are
    // installed. The pointers are cleared afterwards because they refer to members of this
    // fixture.
    form_.Reset();
    qfSetWindowSystem(nullptr);
    pvSetUserInterface(nullptr);
    pvSetFormFileFolders({});
    fs::remove_all(dir_);
    // Catches a leaked reference: any control still held at this point, including one a test used
    // as a document node, fails the test.
    EXPECT_EQ(CQFTForm::LiveObjects(), 0);
  }

  // Owns the BSTR for the length of the call. S_FALSE is a success code in COM, so tests compare
  // with the exact code and also look at the returned view.
  HRESULT Start(const fs::path& path, LONG runMode, PVComPtr<IDispatch>& view) {
    BSTR name = pvAllocBstr(pvFromUtf8(path.string()));
    const HRESULT hr = form_->StartForm(name, runMode, view.Put());
    SysFreeString(name);
    return hr;
  }
  // The view's end of the form, as its OK and Cancel buttons post it.
  void EndOfForm(PVUInt32 result, PVInt32 close) {
    // Goes through the view of the latest start, so it needs a started form; before that the
    // logged view is null.
    windows_.log.view->PostFormMessage({kLarkMsgEndForm, result, close, {}});
  }

  // Declared ahead of form_. Members are destroyed in reverse order, so the application outlives
  // the control that was created under it.
  FakeApplication application_{4242};
  RecordingWindows windows_;
  PVHeadlessUserInterface ui_{false};
  fs::path dir_;
  PVComPtr<IQFTForm> form_;
};

// Run mode 0 starts a popup of its own. The parent comes from the application's window handle, and
// the caption and client size come from the file.
TEST_F(FormStartTest, APopupFormShowsItsFrameOverTheEditorsWindow) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  EXPECT_TRUE(view);
  const QFFormWindowSpec& spec = windows_.log.spec;
  EXPECT_TRUE(spec.popup);
  // The control turned handle 4242 into this window through WindowOfHandle.
  EXPECT_EQ(spec.parent, &windows_.mainWindow);
  EXPECT_EQ(spec.caption, u"Order");
  EXPECT_EQ(spec.clientWidth, 320);
  EXPECT_EQ(spec.clientHeight, 200);
  EXPECT_TRUE(spec.resizable && spec.minimizeBox && spec.maximizeBox);
  EXPECT_EQ(windows_.log.calls, (std::vector<std::string>{"show"}));
  BSTR title = nullptr;
  form_->get_Title(&title);
  EXPECT_EQ(pvBstrView(title), u"Order");
  SysFreeString(title);
  LONG width = 0;
  form_->get_Width(&width);
  EXPECT_EQ(width, 320);
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(FormStartTest, TheTransparentColourOfALoadedFormIsSetOnce) {
  EXPECT_EQ(form_->TransparentColor(0x00FF00), S_OK) << "no form: nothing to set";
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  // The log holds the view by its interface. The cast reaches the concrete run view, whose view
  // object keeps the colour.
  const auto* runView = dynamic_cast<CLarkRunView*>(windows_.log.view);
  ASSERT_TRUE(runView && runView->GetViewObject());
  EXPECT_EQ(runView->GetViewObject()->m_clrTransparent, CLarkViewOb::kNoTransparentColor);
  EXPECT_EQ(form_->TransparentColor(0x0000FF), S_OK);
  // The second call answers S_OK as well, so the code does not tell a caller that the colour was
  // ignored; the check below does.
  EXPECT_EQ(form_->TransparentColor(0xFF0000), S_OK);
  EXPECT_EQ(runView->GetViewObject()->m_clrTransparent, 0x0000FF) << "the first colour stays";
}

TEST_F(FormStartTest, TheFocusRectIsThatOfTheFocusedControlOrOneCountedFromIt) {
  struct Rect {
    LONG top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const Rect&) const = default;
  };
  const auto focusRect = [&](LONG position) {
    // The out parameters go in the order top, left, bottom, right, which is also the member order
    // of Rect. LarkRect starts with the left edge, so the expected values look swapped against
    // those of RecordedWindow.
    Rect r;
    EXPECT_EQ(form_->GetFocusRect(&r.top, &r.left, &r.bottom, &r.right, position), S_OK);
    return r;
  };
  // Four times -1 means that there is no such rectangle. The call still answers S_OK, so a caller
  // has to look at the values.
  const Rect none{-1, -1, -1, -1};
  EXPECT_EQ(focusRect(0), none) << "no form";
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  auto& runView = dynamic_cast<CLarkRunView&>(*windows_.log.view);
  // In list order: ids 101, 102 (disabled), 103, 104; a control's rectangle tells its id by its left edge.
  for (auto [id, enabled] : {std::pair{101, true}, {102, false}, {103, true}, {104, true}})
    runView.AddObject(new WindowedControl(id, enabled));
  EXPECT_EQ(focusRect(0), none) << "the focus is not in the form";
  // The chain starts at the focus window itself and climbs to the control that holds it. Window 7
  // is no control of the form, so counting has to start from 103.
  windows_.log.focusChain = {7, 103};  // inside control 103, in a part of its own
  EXPECT_EQ(focusRect(0), (Rect{0, 7, 1, 8})) << "the focus window itself";
  // Negative positions count forwards and positive ones backwards, round the ends of the list.
  // With 102 skipped, -1 from 103 is 104 and -2 wraps to 101, while 1 is 101 and 2 wraps to 104.
  // The third step either way would be 103 itself, so 3, -3 and beyond give none.
  const struct {
    LONG position;
    LONG left;
  } cases[] = {{-1, 104}, {-2, 101}, {-3, none.left}, {1, 101}, {2, 104}, {3, none.left}, {-4, none.left}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    const Rect r = focusRect(c.position);
    EXPECT_EQ(r.left, c.left) << "the disabled control is not counted; the count never passes the start";
    // Top 10 shows that the rectangle came from ControlScreenRect and not from the focus window,
    // whose top is 0. A missing rectangle has -1 there, so it is left out.
    if (c.left != -1) {
      EXPECT_EQ(r.top, 10);
    }
  }
}

// Stepping back from 101 skips the disabled 102 and arrives at 101 again. A count that comes back
// to its start gives none, not the focused control.
TEST_F(FormStartTest, WithOneEnabledControlTheFocusRectOfPositionOneIsNone) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  auto& runView = dynamic_cast<CLarkRunView&>(*windows_.log.view);
  runView.AddObject(new WindowedControl(101, true));
  runView.AddObject(new WindowedControl(102, false));
  windows_.log.focusChain = {101};
  LONG top = 0, left = 0, bottom = 0, right = 0;
  EXPECT_EQ(form_->GetFocusRect(&top, &left, &bottom, &right, 1), S_OK);
  // The parentheses matter: this is four elements of -1, whereas braces would make a list of the
  // two values 4 and -1.
  EXPECT_EQ(std::vector<LONG>({top, left, bottom, right}), std::vector<LONG>(4, -1));
}

TEST_F(FormStartTest, ActivateAndDeactivateAnswerOkWithOrWithoutAForm) {
  EXPECT_EQ(form_->Activate(), S_OK);
  EXPECT_EQ(form_->Deactivate(), S_OK);
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  EXPECT_EQ(form_->Deactivate(), S_OK);
  EXPECT_EQ(form_->Activate(), S_OK);
}

// The counterpart of the popup test: the same start with a file whose frame style is 0 turns off
// all three window features.
TEST_F(FormStartTest, AFrameWithoutItsThreeBitsHasNoResizeBorderNorBoxes) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "fixed.qft", 0, view), S_OK);
  EXPECT_FALSE(windows_.log.spec.resizable);
  EXPECT_FALSE(windows_.log.spec.minimizeBox);
  EXPECT_FALSE(windows_.log.spec.maximizeBox);
}

// Both run modes answer S_FALSE and no view. Run mode 1 shows no message, so there the return code
// is the caller's only sign.
TEST_F(FormStartTest, AMissingFileIsReportedForAPopupOnly) {
  for (LONG runMode : {0, 1}) {
    SCOPED_TRACE(runMode);
    // Messages add up over the rounds; without this the silent round would still see the popup's
    // message.
    ui_.clear();
    PVComPtr<IDispatch> view;
    EXPECT_EQ(Start(dir_ / "none.qft", runMode, view), S_FALSE);
    EXPECT_FALSE(view);
    if (runMode == 0) {
      ASSERT_EQ(ui_.shown().size(), 1u);
      EXPECT_EQ(ui_.shown()[0].text, u"Can not open file \"" + pvFromUtf8((dir_ / "none.qft").string()) + u"\".");
    } else {
      EXPECT_TRUE(ui_.shown().empty());
    }
  }
  // Neither round got as far as showing a window.
  EXPECT_TRUE(windows_.log.calls.empty());
}

TEST_F(FormStartTest, AFormStartedInItsPlaceGivesTheKeyboardFocusBackAndAPopupKeepsIt) {
  // A start in place gives the focus back even when its file is missing, but not when the window
  // is refused. A popup keeps the focus whether or not it starts.
  const struct {
    const char* file;
    LONG runMode;
    bool refuseWindows;
    int focusReturns;
  } cases[] = {
      {"order.qft", 1, false, 1}, {"order.qft", 0, false, 0}, {"none.qft", 1, false, 1},
      {"none.qft", 0, false, 0},  {"order.qft", 1, true, 0},  // a form whose window cannot be made is broken
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.runMode) + (c.refuseWindows ? " refused" : ""));
    windows_.focusReturns = 0;
    windows_.refuseWindows = c.refuseWindows;
    PVComPtr<IDispatch> view;
    Start(dir_ / c.file, c.runMode, view);
    // Read before EndForm, so that nothing the end of a form does with the focus can slip into the
    // count.
    EXPECT_EQ(windows_.focusReturns, c.focusReturns);
    form_->EndForm();
  }
  // Drops the message that the popup start of the missing file left behind; its text is checked
  // elsewhere.
  ui_.clear();
}

TEST_F(FormStartTest, AFormOutsideTheFormFoldersIsNotOpened) {
  // Lies beside the allowed folder, not in it. The file is really written, so the refusal cannot
  // come from a missing file.
  const fs::path outside = dir_.parent_path() / ("qft-outside-" + std::to_string(getpid()) + ".qft");
  qfWriteTestForm(outside, 0x70000);
  // The same file spelled through the allowed folder. The text of this path begins with dir_, so
  // comparing beginnings would let it pass; the path has to be resolved first.
  const fs::path throughParent = dir_ / ".." / outside.filename();
  for (LONG runMode : {0, 1}) {
    for (const fs::path& path : {outside, throughParent}) {
      SCOPED_TRACE(path.string() + " " + std::to_string(runMode));
      ui_.clear();
      PVComPtr<IDispatch> view;
      EXPECT_EQ(Start(path, runMode, view), S_FALSE);
      EXPECT_FALSE(view);
      if (runMode == 0) {
        ASSERT_EQ(ui_.shown().size(), 1u);
        // The message repeats the path as the caller gave it, with ".." still in it for the second
        // spelling.
        EXPECT_EQ(ui_.shown()[0].text, u"The form file " + pvFromUtf8(path.string()) +
                                           u" is not in a customization folder or the forms folder, and is not opened.");
      } else {
        EXPECT_TRUE(ui_.shown().empty());
      }
    }
  }
  EXPECT_TRUE(windows_.log.calls.empty());
  // The file is outside dir_, so the clean-up in TearDown does not reach it.
  fs::remove(outside);
}

// The file itself is good. The failed window alone makes the start answer S_FALSE, and the popup
// gets a different message from the one for a missing file.
TEST_F(FormStartTest, AFormWhoseWindowCannotBeMadeIsBrokenAndDoesNotStart) {
  windows_.refuseWindows = true;
  for (LONG runMode : {0, 1}) {
    SCOPED_TRACE(runMode);
    ui_.clear();
    PVComPtr<IDispatch> view;
    EXPECT_EQ(Start(dir_ / "order.qft", runMode, view), S_FALSE);
    EXPECT_FALSE(view);
    if (runMode == 0) {
      ASSERT_EQ(ui_.shown().size(), 1u);
      // The two spaces after "Broken" are part of the expected text.
      EXPECT_EQ(ui_.shown()[0].text, u"Broken  file \"" + pvFromUtf8((dir_ / "order.qft").string()) + u"\".");
    } else {
      EXPECT_TRUE(ui_.shown().empty());
    }
    BSTR title = nullptr;
    form_->get_Title(&title);
    EXPECT_EQ(pvBstrView(title), u"") << "no form is left started";
    SysFreeString(title);
    // A value that no form ends with. Finding it unchanged shows that DoModal wrote nothing, which
    // a start value of 0 could not show.
    LONG result = -7;
    form_->DoModal(&result);
    EXPECT_EQ(result, -7);
  }
}

// Reading stops at the damaged object, and the form starts with the objects before it. S_OK
// together with one message sets this apart from a refused start.
TEST_F(FormStartTest, ADamagedFormStartsWithWhatWasReadAfterItsWarning) {
  qfWriteTestForm(dir_ / "damaged.qft", 0x70000, 2, true);
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "damaged.qft", 0, view), S_OK);
  EXPECT_TRUE(view);
  ASSERT_EQ(ui_.shown().size(), 1u);
  // Searches for a part of the text, because the message holds more than this sentence; the whole
  // of it is printed on failure.
  EXPECT_NE(ui_.shown()[0].text.find(u"cannot be read past object number 1 (class CLarkOc)"), std::u16string::npos)
      << pvToUtf8(ui_.shown()[0].text);
  EXPECT_EQ(windows_.log.calls, (std::vector<std::string>{"show"}));
}

// The first start is a child form that is then marked dirty. Run mode 2 answers S_FALSE like a
// failed start, yet it has an effect: the dirty flag falls from 1 to 0.
TEST_F(FormStartTest, RunModeTwoStartsNothingButClearsTheControlsState) {
  PVComPtr<IDispatch> first;
  ASSERT_EQ(Start(dir_ / "order.qft", 1, first), S_OK);
  form_->put_Dirty(1);
  PVComPtr<IDispatch> view;
  EXPECT_EQ(Start(dir_ / "order.qft", 2, view), S_FALSE);
  EXPECT_FALSE(view);
  // Starts at -1, so that the 0 below is known to have been written by the getter.
  LONG dirty = -1;
  form_->get_Dirty(&dirty);
  EXPECT_EQ(dirty, 0);
  EXPECT_EQ(windows_.log.calls, (std::vector<std::string>{"show"})) << "no second window";
}

TEST_F(FormStartTest, DoModalEndsWithTheFormsResultAndTellsTheSinksWhetherItWasCancelled) {
  // DoModal returns the form's result whatever the close flag says. The last number of the event
  // is the cancel flag: 0 for result 1, and 1 for result 2.
  const struct {
    PVUInt32 result;
    PVInt32 close;
    LONG expected;
    const char* closingEvent;
  } cases[] = {{1, 1, 1, "sink 5 locale 1024 0"}, {2, 0, 2, "sink 5 locale 1024 1"}, {2, 1, 2, "sink 5 locale 1024 1"}};
  PVComPtr<IConnectionPoint> point;
  PVComPtr<IConnectionPointContainer> container;
  form_->QueryInterface(IID_IConnectionPointContainer, container.PutVoid());
  ASSERT_EQ(container->FindConnectionPoint(DIID__IQFTFormEvents, point.Put()), S_OK);
  std::vector<std::string> events;
  RecordingSink sink("sink");
  sink.log = &events;
  DWORD cookie = 0;
  ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
  for (const auto& c : cases) {
    // Folds both fields into one number for the failure text: result 2 with close 1 reads as 21.
    SCOPED_TRACE(c.result * 10 + PVUInt32(c.close));
    events.clear();
    // Has to come before the start, which fills the log. It also sets gone back to false, so that
    // each round proves the end of its own window.
    windows_.log = {};
    PVComPtr<IDispatch> view;
    ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
    // Set after the start because the reset above would wipe it. It refers to c, which lives as
    // long as the DoModal call that runs it.
    windows_.log.duringModal = [&] { EndOfForm(c.result, c.close); };
    LONG result = -7;
    EXPECT_EQ(form_->DoModal(&result), S_OK);
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(windows_.log.gone) << "the form's window goes after its run";
    EXPECT_EQ(events, (std::vector<std::string>{c.closingEvent}));
  }
  // The sink is a local object, so the connection must be cut before it goes out of scope.
  point->Unadvise(cookie);
  LONG untouched = -7;
  EXPECT_EQ(form_->DoModal(&untouched), S_OK);
  EXPECT_EQ(untouched, -7) << "no form started";
}

TEST_F(FormStartTest, TheCloseBoxCancelsAModalRun) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  // Calls the close request from inside the modal run, as the close box would. The run ends with
  // 2, the same result that Cancel gives.
  windows_.log.duringModal = [&] { windows_.log.onClose(); };
  LONG result = 0;
  form_->DoModal(&result);
  EXPECT_EQ(result, 2);
}

TEST_F(FormStartTest, EndFormOnAChildFormKeepsItsWindowAndClosesTheView) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 1, view), S_OK);
  EXPECT_FALSE(windows_.log.spec.popup);
  EXPECT_EQ(windows_.log.spec.parent, &windows_.controlWindow) << "inside the control's own window";
  // The form's own OK does not end a child form: there is no modal run to leave, and the window
  // belongs inside the control.
  EndOfForm(1, 1);
  EXPECT_FALSE(windows_.log.gone) << "a child form does not end";
  EXPECT_EQ(form_->EndForm(), S_OK);
  EXPECT_FALSE(windows_.log.gone);
  // The single "close view" comes from EndForm. The OK before it left no trace in the log.
  EXPECT_EQ(windows_.log.calls, (std::vector<std::string>{"show", "close view"}));
}

TEST_F(FormStartTest, AModelessPopupEndsByItsCloseBoxOrTheEndOfTheForm) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  // Called with no modal run going on, so the window has to go at once and not when DoModal
  // returns.
  windows_.log.onClose();
  EXPECT_TRUE(windows_.log.gone);
  LONG result = -7;
  form_->DoModal(&result);
  EXPECT_EQ(result, -7) << "an ended form runs no more";

  // The second start needs a fresh log, since gone is still true from the first window.
  windows_.log = {};
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  EndOfForm(1, 1);
  EXPECT_TRUE(windows_.log.gone);
}

// The mapping of a started form with its document node, through the fake mapper.
class FormMappingTest : public FormStartTest {
protected:
  // A node: any dispatch the mapper is handed back.
  PVComPtr<IDispatch> Node() {
    // A second control serves as the node, because the test only needs an object with IDispatch.
    // It counts as a live control, so each test keeps its node local and has let go of it before
    // TearDown counts.
    PVComPtr<IDispatch> node;
    PVComPtr<IQFTForm> other;
    EXPECT_EQ(CQFTForm::Create(IID_IQFTForm, other.PutVoid()), S_OK);
    other->QueryInterface(IID_IDispatch, node.PutVoid());
    return node;
  }
  std::vector<std::string> MapperCalls() const {
    std::vector<std::string> calls;
    // Joins the calls of all mappers in the order the mappers were made, so a test need not know
    // how many the control created.
    for (const auto& mapper : classes_->mappers) calls.insert(calls.end(), mapper->calls.begin(), mapper->calls.end());
    return calls;
  }
  // Optional so that a test can take the fake classes away again by resetting it.
  std::optional<PVFakeQFTClasses> classes_{std::in_place};
};

TEST_F(FormMappingTest, SetAutoMapFillsAPopupFormAndLeavesDirtyAsItWas) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  auto* runView = dynamic_cast<CLarkRunView*>(windows_.log.view);
  // Must be set before SetAutoMap, which creates the mapper. The hook marks both the control and
  // its view as changed, as filling in fields would.
  classes_->setUpMapper = [&](PVFakeQFTMapper& mapper) {
    mapper.onPutDocumentDataToForm = [&](IQFTForm* form, IDispatch*) {
      form->put_Dirty(1);
      runView->SetModified(true);
    };
  };
  PVComPtr<IDispatch> node = Node();
  EXPECT_EQ(form_->SetAutoMap(node.Get()), S_OK);
  EXPECT_EQ(MapperCalls(), (std::vector<std::string>{"PutDocumentDataToForm"}));
  LONG dirty = -1;
  form_->get_Dirty(&dirty);
  // Both marks were made during the fill and are gone after it: loading data from the document
  // does not count as a user's edit.
  EXPECT_EQ(dirty, 0);
  EXPECT_FALSE(runView->IsModified());
}

TEST_F(FormMappingTest, SetAutoMapOnAChildFormKeepsTheNodeAndMovesNothing) {
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 1, view), S_OK);
  PVComPtr<IDispatch> node = Node();
  EXPECT_EQ(form_->SetAutoMap(node.Get()), S_OK);
  EXPECT_TRUE(MapperCalls().empty());
  // Nothing started: the node is not kept, and nothing moves.
  PVComPtr<IQFTForm> idle;
  // A control with no form of its own, as against the child form above; both answer S_OK and call
  // no mapper.
  ASSERT_EQ(CQFTForm::Create(IID_IQFTForm, idle.PutVoid()), S_OK);
  EXPECT_EQ(idle->SetAutoMap(node.Get()), S_OK);
  EXPECT_TRUE(MapperCalls().empty());
}

TEST_F(FormMappingTest, OkWritesTheFormToTheDocumentOnceAndCancelWritesNothing) {
  // The close flag makes no difference: result 1 writes once with either value, and result 2 does
  // not write at all.
  const struct {
    PVUInt32 result;
    PVInt32 close;
    std::vector<std::string> writes;
  } cases[] = {{1, 1, {"PutFormDataToDocument"}}, {1, 0, {"PutFormDataToDocument"}}, {2, 0, {}}, {2, 1, {}}};
  PVComPtr<IDispatch> node = Node();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result * 10 + PVUInt32(c.close));
    windows_.log = {};
    PVComPtr<IDispatch> view;
    ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
    ASSERT_EQ(form_->SetAutoMap(node.Get()), S_OK);
    // Drops the record of the fill that SetAutoMap has just made, so that MapperCalls shows what
    // the end of the form does.
    classes_->mappers.clear();
    windows_.log.duringModal = [&] { EndOfForm(c.result, c.close); };
    LONG result = 0;
    form_->DoModal(&result);
    EXPECT_EQ(MapperCalls(), c.writes);
  }
}

TEST_F(FormMappingTest, WithoutARegisteredMapperNothingMovesAndNothingShows) {
  // Takes the fake classes away before the start. A missing mapper must neither fail the calls nor
  // change the modal result, which is still 1 for OK.
  classes_.reset();
  PVComPtr<IDispatch> view;
  ASSERT_EQ(Start(dir_ / "order.qft", 0, view), S_OK);
  PVComPtr<IDispatch> node = Node();
  EXPECT_EQ(form_->SetAutoMap(node.Get()), S_OK);
  windows_.log.duringModal = [&] { EndOfForm(1, 1); };
  LONG result = 0;
  form_->DoModal(&result);
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(ui_.shown().empty());
}

}  // namespace
