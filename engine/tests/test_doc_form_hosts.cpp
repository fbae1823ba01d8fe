// Forms of the forms toolkit inside a document: made for the elements whose
// "Embedded" declaration the document accepts, moved in and out of with the
// mouse, and ended when their elements are deleted or their document closes.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/tests/temp_folder.h"
#include "editor_doc_site.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/formats/pvdocformhost.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/formats/pvdocforminput.h"
#include "engine/formats/pvdocformplacement.h"
#include "engine/formats/pvdocformwindow.h"
#include "engine/formats/pvimageloader.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginelisteners.h"
#include "engine/host/pvhelprequests.h"
#include "engine/host/pvengineservices.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/qftforms/pvformsmapper.h"
#include "formsdata/fakes/pvfakeqftforms.h"
#include "forms/runtime/pviqftformevents.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvreplacement.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr char kDoc[] =
    "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (rec*)><!ELEMENT rec (#PCDATA)>]>"
    "<doc><rec>one</rec><rec>two</rec></doc>";

// The document's side of the forms: it accepts every declaration, binds a
// form by noting it, and commits through the mapper.
class FormSite final : public EditorDocSite {
public:
  bool SaveIfModified() override { return false; }
  bool ShouldCreate(PVDocEditor*, PVNode*, PVReplacement*) override {
    log.push_back("ShouldCreate");
    return true;
  }
  HRESULT BindForm(PVDocEditor*, PVNode*, IQFTForm*) override {
    log.push_back("BindForm");
    return S_OK;
  }
  bool CommitFormData(PVDocEditor*, PVNode*, IQFTForm* form, IQFTMapper* mapper) override {
    log.push_back("CommitFormData");
    return !mapper || mapper->PutFormDataToDocument(form, nullptr) < 0;
  }
  HRESULT FormForceUpdate(PVDocEditor*, PVNode*, IQFTForm* form, IQFTMapper* mapper, bool documentToForm) override {
    log.push_back(documentToForm ? "FormForceUpdate 1" : "FormForceUpdate 0");
    if (!mapper) return S_FALSE;
    return documentToForm ? mapper->PutDocumentDataToForm(form, nullptr) : mapper->PutFormDataToDocument(form, nullptr);
  }

  std::vector<std::string> log;
};

class Application final : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    return editor && editor == site.editor ? &site : nullptr;
  }
  FormSite site;
};

int countOf(const std::vector<std::string>& calls, const std::string& call) {
  return int(std::count(calls.begin(), calls.end(), call));
}

class DocFormHosts : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    folder.Write("rec.qft", "form");
    application.site.editor = &editor;
    edtest::load(editor, kDoc);
    pvInstallFormsHost();
  }
  void TearDown() override {
    editor.ClearAllFormatInfo();
    pvShutdownFormsHost();
    pvSetUserInterface(nullptr);
  }

  // Declares the form for every rec, shown in place of its content.
  void Declare(const std::string& formFile) {
    PVQftReplacementData data;
    data.formFile = pvFromUtf8(formFile);
    data.runMode = 0;
    data.displayStyle = 0;
    editor.GetDocument()->GetDocType()->AddQftReplacement(PVSelector(PVQName(u"*", u"rec")), data);
  }
  PVNode* Rec(int skip) { return edtest::find(*editor.GetDocument(), u"rec", skip); }
  static PVFormatInfo* RecordOf(const PVNode* node) {
    return static_cast<PVFormatInfo*>(node->GetPropertyData(kFormatInfoName));
  }
  PVDocFormHost& HostOf(int skip) {
    PVDocFormHost* host = pvGetDocFormHost(Rec(skip), true);
    EXPECT_NE(host, nullptr);
    return *host;
  }
  std::vector<std::string>& FormCalls(int index) { return classes->forms.at(std::size_t(index))->calls; }
  // Both recs with their forms, the first one active.
  void FirstFormActive() {
    classes.emplace();
    Declare(folder.Native("rec.qft"));
    editor.RebuildAllFormatInfo();
    editor.SelectSpan(PVSpan(Rec(0), 1, 1));
    ASSERT_EQ(pvActivateDocFormHost(editor), Rec(0));
  }

  PVHeadlessUserInterface ui{false};
  TempFolder folder;
  Application application;
  PVEngineServices engine{&application};
  PVDocEditor editor;
  std::optional<PVFakeQFTClasses> classes;
};

class DocFormHostsOfCommands : public DocFormHosts {
protected:
  static constexpr PVInt32 kSetSelection = 372;
  static constexpr PVInt32 kClear = 57632;
  bool Send(PVInt32 id, PVSpan* span = nullptr) {
    PVCommand command(id, nullptr);
    if (span) command.SetPointer(span);
    return pvDispatchCommand(editor, command);
  }
};

TEST_F(DocFormHosts, EachAcceptedDeclarationGetsAStartedFormOfItsSize) {
  classes.emplace();
  Declare(folder.Native("rec.qft"));
  editor.RebuildAllFormatInfo();
  ASSERT_EQ(classes->forms.size(), 2u);
  EXPECT_EQ(FormCalls(0).front(), "StartFormNoDisp " + folder.Native("rec.qft") + " 1");
  EXPECT_EQ(application.site.log, (std::vector<std::string>{"ShouldCreate", "BindForm", "ShouldCreate", "BindForm"}));
  PVDocFormHost& host = HostOf(0);
  EXPECT_EQ(host.GetRecordKind(), PVFormatRecord::kControl);
  EXPECT_EQ(host.GetWidth(), 200);
  EXPECT_EQ(host.GetHeight(), 100);
  EXPECT_NE(pvFormsMapper(), nullptr);
  // Rebuilt, a host keeps its form.
  editor.RebuildNodeFormat(Rec(0));
  EXPECT_EQ(pvGetDocFormHost(Rec(0), false), &host);
  EXPECT_EQ(classes->forms.size(), 2u);
}

// Without the runtime the element keeps the place of a control that cannot
// run; nobody is asked and nothing is said.
TEST_F(DocFormHosts, WithoutTheRuntimeNoHostAndNothingAsked) {
  Declare(folder.Native("rec.qft"));
  editor.RebuildAllFormatInfo();
  EXPECT_EQ(pvGetDocFormHost(Rec(0), true), nullptr);
  ASSERT_NE(RecordOf(Rec(0)), nullptr);
  EXPECT_EQ(RecordOf(Rec(0))->GetRecordKind(), PVFormatRecord::kControl);
  EXPECT_TRUE(application.site.log.empty());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(DocFormHosts, ADeclarationWhoseFileIsMissingShowsNoFormAndNoMessage) {
  classes.emplace();
  Declare(folder.Native("missing.qft"));
  editor.RebuildAllFormatInfo();
  EXPECT_EQ(pvGetDocFormHost(Rec(0), true), nullptr);
  EXPECT_TRUE(classes->forms.empty());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(DocFormHosts, ClickingIntoAnotherFormCommitsTheFirstAndActivatesTheSecondOnRelease) {
  FirstFormActive();
  EXPECT_EQ(countOf(FormCalls(0), "Activate"), 1);
  PVDocFormHost& second = HostOf(1);

  pvFormMouseActivate(second);
  EXPECT_EQ(classes->mappers.at(0)->calls, std::vector<std::string>{"PutFormDataToDocument"});
  EXPECT_EQ(countOf(FormCalls(0), "Deactivate"), 1);
  EXPECT_EQ(pvActiveFormNode(editor), nullptr);
  pvFormButtonDown(second);
  EXPECT_EQ(countOf(FormCalls(1), "Activate"), 0) << "not before the button is released";
  EXPECT_TRUE(pvFormClickInProgress());
  pvFormButtonUp(second);
  EXPECT_EQ(countOf(FormCalls(1), "Activate"), 1);
  EXPECT_EQ(pvActiveFormNode(editor), Rec(1));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Rec(1));

  // Clicking into the active form changes nothing and leaves no click behind.
  const std::vector<std::string> before = FormCalls(1);
  pvFormMouseActivate(second);
  pvFormButtonDown(second);
  pvFormButtonUp(second);
  EXPECT_EQ(FormCalls(1), before);
  EXPECT_EQ(classes->mappers.at(0)->calls.size(), 1u);
  EXPECT_FALSE(pvFormClickInProgress());
  EXPECT_EQ(pvActiveFormNode(editor), Rec(1));
}

// Inside the active form the page keys go to the document's view; the
// form's fields keep the other keys, and no key leaves an inactive form.
TEST_F(DocFormHosts, OnlyThePageKeysOfTheActiveFormGoToTheView) {
  FirstFormActive();
  const struct {
    unsigned key;
    bool toView;
  } keys[] = {{0x21, true}, {0x22, true}, {0x23, false}, {0x24, false}, {0x25, false}, {0x28, false}, {0x41, false}};
  for (const auto& k : keys) EXPECT_EQ(pvFormKeyGoesToView(HostOf(0), k.key), k.toView) << k.key;
  pvCloseDocFormHost(editor);
  EXPECT_FALSE(pvFormKeyGoesToView(HostOf(0), 0x22));
}

// Before the browse view shows the document, the active form's data go in
// and the form lets go of the focus (here no window shows the preview).
TEST_F(DocFormHosts, TheBrowseViewTakesTheActiveFormsDataAndClosesIt) {
  FirstFormActive();
  PVCommand browse(20202, nullptr);
  pvDispatchCommand(editor, browse);
  EXPECT_EQ(classes->mappers.at(0)->calls, std::vector<std::string>{"PutFormDataToDocument"});
  EXPECT_EQ(countOf(FormCalls(0), "Deactivate"), 1);
  EXPECT_EQ(pvActiveFormNode(editor), nullptr);
}

TEST_F(DocFormHosts, TheFocusedFormOfADeletedElementEndsAtTheNextIdle) {
  FirstFormActive();
  // In the middle of a click nothing is deleted; the click makes the
  // second form the active one.
  pvFormButtonDown(HostOf(1));
  pvRemoveDocFormHosts(editor, Rec(1));
  EXPECT_NE(pvGetDocFormHost(Rec(1), true), nullptr);
  pvFormButtonUp(HostOf(1));
  ASSERT_EQ(pvActiveFormNode(editor), Rec(1));

  pvRemoveDocFormHosts(editor, Rec(1));
  EXPECT_EQ(pvGetDocFormHost(Rec(1), true), nullptr);
  EXPECT_EQ(pvActiveFormNode(editor), nullptr);
  EXPECT_EQ(FormCalls(1).back(), "Deactivate");
  EXPECT_EQ(countOf(FormCalls(1), "EndForm"), 0);
  pvDeletePendingItems();
  EXPECT_EQ(countOf(FormCalls(1), "EndForm"), 1);
  // A host without the focus ends with its record.
  pvRemoveDocFormHosts(editor, Rec(0));
  EXPECT_EQ(countOf(FormCalls(0), "EndForm"), 1);
  pvDeletePendingItems();
  EXPECT_EQ(countOf(FormCalls(0), "EndForm") + countOf(FormCalls(1), "EndForm"), 2);
}

// A macro deletes the focused form's element, then closes the document: the
// kept form ends with its document, not at the idle after it.
TEST_F(DocFormHosts, ClosingTheDocumentEndsItsKeptForms) {
  FirstFormActive();
  pvRemoveDocFormHosts(editor, Rec(0));
  ASSERT_EQ(countOf(FormCalls(0), "EndForm"), 0);
  pvForgetDocFormHosts(editor);
  EXPECT_EQ(countOf(FormCalls(0), "EndForm"), 1);
  pvDeletePendingItems();
  EXPECT_EQ(countOf(FormCalls(0), "EndForm"), 1);
}

// The editor's own commands move the active form: the selection put into
// a form's element activates that form; put outside it, the form's data go
// into the document and the form is closed.
TEST_F(DocFormHostsOfCommands, ASelectionMovedInAndOutOfAFormActivatesAndClosesIt) {
  classes.emplace();
  Declare(folder.Native("rec.qft"));
  editor.RebuildAllFormatInfo();
  PVSpan inFirst(Rec(0), 1, 1);
  ASSERT_TRUE(Send(kSetSelection, &inFirst));
  EXPECT_EQ(pvActiveFormNode(editor), Rec(0));
  EXPECT_EQ(countOf(FormCalls(0), "Activate"), 1);

  PVSpan inRoot(editor.GetDocument()->GetRoot(), 0, 0);
  ASSERT_TRUE(Send(kSetSelection, &inRoot));
  EXPECT_EQ(pvActiveFormNode(editor), nullptr);
  EXPECT_EQ(countOf(FormCalls(0), "Deactivate"), 1);
  EXPECT_EQ(classes->mappers.at(0)->calls, std::vector<std::string>{"PutFormDataToDocument"});
}

// Deleting the element of the focused form: the form is let go of at once
// (deactivated, no longer the active one) and ends at the next idle.
TEST_F(DocFormHostsOfCommands, DeletingTheFocusedFormsElementEndsItsFormAtTheNextIdle) {
  FirstFormActive();
  PVDocFormHost& second = HostOf(1);
  pvFormButtonDown(second);
  pvFormButtonUp(second);
  ASSERT_EQ(pvActiveFormNode(editor), Rec(1));
  PVNode* deleted = Rec(1);
  editor.SelectSpan(PVSpan(deleted->GetParent(), deleted->GetAnchor(), deleted->GetAnchor() + 1));

  ASSERT_TRUE(Send(kClear));
  EXPECT_EQ(edtest::find(*editor.GetDocument(), u"rec", 1), nullptr);
  EXPECT_EQ(pvGetDocFormHost(deleted, true), nullptr);
  EXPECT_EQ(pvActiveFormNode(editor), nullptr);
  EXPECT_EQ(FormCalls(1).back(), "Deactivate");
  EXPECT_EQ(countOf(FormCalls(1), "EndForm"), 0);
  pvDeletePendingItems();
  EXPECT_EQ(countOf(FormCalls(1), "EndForm"), 1);
  // The form of the element left standing is untouched.
  EXPECT_EQ(countOf(FormCalls(0), "EndForm"), 0);
}

// After undo and redo every form shows the document's data again.
TEST_F(DocFormHostsOfCommands, UndoAndRedoPutTheDocumentsDataIntoEveryForm) {
  classes.emplace();
  Declare(folder.Native("rec.qft"));
  editor.RebuildAllFormatInfo();
  editor.SelectSpan(PVSpan(Rec(0), 1, 1));
  PVCommand type(PVCommand::kTypedCharacter, nullptr);
  type.SetChar(u'x');
  ASSERT_TRUE(pvDispatchCommand(editor, type));
  editor.EndTypingRun();
  for (const PVInt32 id : {PVOperation::kUndoCommand, PVOperation::kRedoCommand}) {
    application.site.log.clear();
    ASSERT_TRUE(Send(id));
    EXPECT_EQ(countOf(application.site.log, "BindForm"), 2) << id;
  }
}

// The form windows as a window layer keeps them, each move logged.
struct WindowLog {
  std::vector<std::string> lines;
  int alive = 0;
};

class FakeWindow final : public PVDocFormWindow {
public:
  FakeWindow(WindowLog& log, const void* surface, std::string name)
      : log_(log), surface_(surface), name_(std::move(name)) {
    ++log_.alive;
  }
  ~FakeWindow() override { --log_.alive; }
  const void* GetSurface() const override { return surface_; }
  void MoveTo(PVInt32 x, PVInt32 y) override {
    log_.lines.push_back(name_ + " at " + std::to_string(x) + "," + std::to_string(y));
  }
  void Show(bool show) override { shown_ = show; }
  bool IsShown() const override { return shown_; }
  void Focus() override { log_.lines.push_back(name_ + " focused"); }
  void ReleaseFocus() override { log_.lines.push_back(name_ + " lets go of the focus"); }
  void ShowScreenRect(PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom) override {
    log_.lines.push_back(name_ + " shows " + std::to_string(left) + "," + std::to_string(top) + " to " +
                         std::to_string(right) + "," + std::to_string(bottom));
  }
  std::shared_ptr<const PVImage> TakeSnapshot() override {
    log_.lines.push_back(name_ + " snapshot");
    return std::make_shared<PVImage>(200, 100);
  }

private:
  WindowLog& log_;
  const void* surface_;
  std::string name_;
  bool shown_ = false;
};

class FakeMaker final : public PVDocFormWindowMaker {
public:
  std::unique_ptr<PVDocFormWindow> Make(PVDocFormHost&, void* formWindow) override {
    return std::make_unique<FakeWindow>(log, &surface, static_cast<const char*>(formWindow));
  }
  WindowLog log;
  int surface = 0;  // stands for the display's drawing surface
};

class DocFormWindows : public DocFormHostsOfCommands {
protected:
  void SetUp() override {
    DocFormHostsOfCommands::SetUp();
    pvSetDocFormWindowMaker(&maker);
    classes.emplace();
    // The forms show themselves in windows named "form 0", "form 1".
    classes->setUpForm = [this](PVFakeQFTForm& form) { form.window = names[classes->forms.size()]; };
    Declare(folder.Native("rec.qft"));
    editor.RebuildAllFormatInfo();
  }
  void TearDown() override {
    DocFormHostsOfCommands::TearDown();
    pvSetDocFormWindowMaker(nullptr);
  }
  const void* Surface() const { return &maker.surface; }
  PVDocFormWindow& WindowOf(int skip) { return *HostOf(skip).GetWindow(); }

  char names[2][7] = {"form 0", "form 1"};
  FakeMaker maker;
};

TEST(DocFormWindowScroll, TheDistanceBringsTheRowsIntoTheClientArea) {
  struct Case {
    PVInt32 top, bottom, height, distance;
  };
  const Case cases[] = {
      {10, 30, 100, 0},      // inside
      {-15, 5, 100, -15},    // above: up to its top
      {90, 120, 100, 20},    // below: down to its bottom
      {40, 300, 100, 40},    // taller than the area: its top comes first
      {0, 100, 100, 0},      // exactly the area
  };
  for (const Case& c : cases)
    EXPECT_EQ(pvScrollDistanceToShow(c.top, c.bottom, c.height), c.distance) << c.top << " " << c.bottom;
}

TEST_F(DocFormWindows, TabOutOfAFormShowsTheFieldItLandsOnAndATabInsideShowsTheCurrentOne) {
  editor.SelectSpan(PVSpan(Rec(0), 1, 1));
  ASSERT_EQ(pvActivateDocFormHost(editor), Rec(0));
  classes->forms.at(1)->height = 40;
  const auto tab = [&](int form, LONG flags) {
    LONG handled = 0;
    VARIANT arguments[2];
    arguments[0].vt = VT_I4;
    arguments[0].lVal = flags;
    arguments[1].vt = VT_I4 | VT_BYREF;
    arguments[1].plVal = &handled;
    classes->forms.at(std::size_t(form))->FireEvent(kQFTEventOnTab, {arguments[0], arguments[1]});
  };
  tab(0, PVOleClientItem::kTabFromLast);
  EXPECT_EQ(pvActiveFormNode(editor), Rec(1));
  EXPECT_EQ(maker.log.lines.back(), "form 1 shows 0,0 to 200,40") << "the next form's first field";
  tab(1, 0);
  EXPECT_EQ(maker.log.lines.back(), "form 1 shows 0,0 to 200,40") << "within the form: its current field";
  EXPECT_EQ(std::count_if(maker.log.lines.begin(), maker.log.lines.end(),
                          [](const std::string& line) { return line.starts_with("form 0 shows"); }),
            0);
}

TEST_F(DocFormWindows, AFormsWindowIsPlacedOnlyByItsOwnDisplayAndHidesWhenNoLongerPainted) {
  ASSERT_NE(HostOf(0).GetWindow(), nullptr);
  int otherSurface = 0;
  EXPECT_FALSE(HostOf(0).PlaceWindow(&otherSurface, 5, 5)) << "another view draws its frame";
  EXPECT_FALSE(WindowOf(0).IsShown());

  pvClipDocFormHosts(Surface(), 0, 0, 400, 300);
  EXPECT_TRUE(HostOf(0).PlaceWindow(Surface(), 10, 20));
  EXPECT_TRUE(HostOf(1).PlaceWindow(Surface(), 10, 150));
  pvPlaceDocFormHosts(Surface());
  EXPECT_TRUE(WindowOf(0).IsShown());
  EXPECT_EQ(maker.log.lines.back(), "form 1 at 10,150");

  // A paint of the lower half that draws only the first form's box: the
  // second form's box is gone from there; the first, outside it, stays.
  pvClipDocFormHosts(Surface(), 0, 120, 400, 300);
  EXPECT_TRUE(HostOf(0).PlaceWindow(Surface(), 10, 20));
  pvPlaceDocFormHosts(Surface());
  EXPECT_TRUE(WindowOf(0).IsShown());
  EXPECT_FALSE(WindowOf(1).IsShown());
}

TEST_F(DocFormWindows, ScrollingMovesTheShownWindowsFarthestFirst) {
  pvClipDocFormHosts(Surface(), 0, 0, 400, 300);
  HostOf(0).PlaceWindow(Surface(), 10, 20);
  HostOf(1).PlaceWindow(Surface(), 10, 150);
  pvPlaceDocFormHosts(Surface());
  maker.log.lines.clear();
  pvScrollDocFormHosts(Surface(), 0, -40);
  EXPECT_EQ(maker.log.lines, (std::vector<std::string>{"form 0 at 10,-20", "form 1 at 10,110"}));
  maker.log.lines.clear();
  pvScrollDocFormHosts(Surface(), 0, 40);
  EXPECT_EQ(maker.log.lines, (std::vector<std::string>{"form 1 at 10,150", "form 0 at 10,20"}));

  const struct {
    std::vector<PVInt32> coordinates;
    PVInt32 move;
    std::vector<std::size_t> order;
  } cases[] = {{{5, 30, 10}, 7, {1, 2, 0}}, {{5, 30, 10}, -7, {0, 2, 1}}, {{4, 4}, 1, {0, 1}}, {{}, 3, {}}};
  for (const auto& c : cases) EXPECT_EQ(pvFarthestFirst(c.coordinates, c.move), c.order);
}

// Printing draws what the window showed when printing began; the picture is
// let go of when the window is on the screen again.
TEST_F(DocFormWindows, PrintingDrawsOneSnapshotOfTheWindow) {
  const PVImage* picture = HostOf(0).GetPrintPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(HostOf(0).GetPrintPicture(), picture);
  EXPECT_EQ(std::count(maker.log.lines.begin(), maker.log.lines.end(), "form 0 snapshot"), 1);
  HostOf(0).PlaceWindow(Surface(), 0, 0);
  HostOf(0).GetPrintPicture();
  EXPECT_EQ(std::count(maker.log.lines.begin(), maker.log.lines.end(), "form 0 snapshot"), 2);
}

TEST_F(DocFormWindows, TheFocusedFormsWindowHidesWithItsElementAndGoesAtTheNextIdle) {
  editor.SelectSpan(PVSpan(Rec(0), 1, 1));
  ASSERT_EQ(pvActivateDocFormHost(editor), Rec(0));
  EXPECT_EQ(maker.log.lines.back(), "form 0 focused");
  HostOf(0).PlaceWindow(Surface(), 0, 0);
  ASSERT_TRUE(WindowOf(0).IsShown());
  PVDocFormWindow* window = &WindowOf(0);
  editor.SelectSpan(PVSpan(Rec(0)->GetParent(), Rec(0)->GetAnchor(), Rec(0)->GetAnchor() + 1));
  ASSERT_TRUE(Send(kClear));
  EXPECT_EQ(maker.log.lines.back(), "form 0 lets go of the focus");
  EXPECT_EQ(maker.log.alive, 2) << "kept until the idle";
  EXPECT_FALSE(window->IsShown());
  pvDeletePendingItems();
  EXPECT_EQ(maker.log.alive, 1);
}

// The events a form of the runtime sends its container, as it sends them.
class DocFormEvents : public DocFormHosts {
protected:
  static VARIANT Long(LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
  }
  static VARIANT Handled(LONG& handled) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4 | VT_BYREF;
    v.plVal = &handled;
    return v;
  }
  PVFakeQFTForm& Form(int index) { return *classes->forms.at(std::size_t(index)).Get(); }
  LONG Tab(int form, LONG tabFlags) {
    LONG handled = 0;
    Form(form).FireEvent(kQFTEventOnTab, {Long(tabFlags), Handled(handled)});
    return handled;
  }
};

class CountingHelp final : public PVHelpHandler {
public:
  bool ShowHelp(void*, std::u16string_view, unsigned command, unsigned long data) override {
    requests.emplace_back(command, data);
    return true;
  }
  std::vector<std::pair<unsigned, unsigned long>> requests;
};

TEST_F(DocFormEvents, TabOutOfTheLastFieldMovesToTheNextFormWrappingRoundTheDocument) {
  FirstFormActive();
  EXPECT_EQ(Tab(0, PVOleClientItem::kTabFromLast), PVOleClientItem::kHandled);
  EXPECT_EQ(pvActiveFormNode(editor), Rec(1));
  EXPECT_EQ(Tab(1, PVOleClientItem::kTabFromLast), PVOleClientItem::kHandled) << "past the last form: the first";
  EXPECT_EQ(pvActiveFormNode(editor), Rec(0));
}

TEST_F(DocFormEvents, ATabThatStaysInTheFormIsLeftToIt) {
  FirstFormActive();
  // Within the form, and backwards out of the first field without Shift.
  for (LONG flags : {LONG(0), PVOleClientItem::kTabFromFirst}) {
    EXPECT_EQ(Tab(0, flags), 0) << flags;
    EXPECT_EQ(pvActiveFormNode(editor), Rec(0)) << flags;
  }
}

TEST_F(DocFormEvents, ForceUpdateGoesToTheSiteWithTheMapperInEachDirection) {
  FirstFormActive();
  application.site.log.clear();
  Form(0).FireEvent(kQFTEventForceUpdate, {Long(1)});
  Form(0).FireEvent(kQFTEventForceUpdate, {Long(0)});
  EXPECT_EQ(application.site.log, (std::vector<std::string>{"FormForceUpdate 1", "FormForceUpdate 0"}));
  ASSERT_EQ(classes->mappers.size(), 1u);
  EXPECT_EQ(classes->mappers[0]->calls, (std::vector<std::string>{"PutDocumentDataToForm", "PutFormDataToDocument"}));
}

TEST_F(DocFormEvents, HelpInAFormShowsTheEditorsHelpForItsTopic) {
  FirstFormActive();
  CountingHelp help;
  engine.AddHelpHandler(&help);
  LONG handled = 0;
  Form(0).FireEvent(kQFTEventOnHelp, {Long(0), Handled(handled)});
  engine.RemoveHelpHandler(&help);
  EXPECT_EQ(handled, PVOleClientItem::kHandled);
  ASSERT_EQ(help.requests.size(), 1u);
  EXPECT_EQ(help.requests[0], std::make_pair(kHelpContext, 0ul));
}

TEST_F(DocFormEvents, AFormWhoseHostWentOrHandedItOverHasNoSinkLeft) {
  FirstFormActive();
  ASSERT_EQ(Form(0).events.SinkCount(), 1u);
  const PVComPtr<IQFTForm> kept = HostOf(1).TakeForm();
  EXPECT_EQ(Form(1).events.SinkCount(), 0u);
  editor.ClearAllFormatInfo();
  EXPECT_EQ(Form(0).events.SinkCount(), 0u);
  LONG handled = 0;
  EXPECT_EQ(Form(0).FireEvent(kQFTEventOnEnter, {Handled(handled)}), S_OK);
  EXPECT_EQ(handled, 0);
}

}  // namespace
