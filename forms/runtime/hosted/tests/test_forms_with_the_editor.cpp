// Forms the editor starts, end to end: the form control and the run view as
// the server makes them, over the editor's own automation objects (its
// Application and Global class objects, a document opened in an editor),
// with a window system that keeps the form's window in memory and the
// stand-in of the forms mapper.
#include "automation/inplace/pvelementforms.h"
#include "automation/pvautomationclassobjects.h"
#include "automation/pvautomationregistration.h"
#include "automation/pvstartupobjects.h"
#include "automation/tests/own_site.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/host/pvengine.h"
#include "engine/host/pvenginelisteners.h"
#include "engine/host/pvhelprequests.h"
#include "engine/operations/pvophistory.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "engine/tests/editor_test_support.h"
#include "engine/tests/engine_startup_fixture.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/hosted/qft/qftrunview.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/qfwindowsystem.h"
#include "forms/runtime/view/tests/larkruntestform.h"
#include "formsdata/fakes/pvfakeqftforms.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvreplacement.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvlatebound.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/text/pvutf.h"
#include "script/engine/slengineerrordlg.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FormWindows;

// The form's window: calls posted to it wait for its modal loop (or the
// test), which runs them, then what the test has the user do, then what
// that posted.
class MemoryFormWindow final : public QFFormWindow {
public:
  explicit MemoryFormWindow(FormWindows& windows) : windows_(windows) {}
  ~MemoryFormWindow() override;
  void Show() override {}
  PVInt32 RunModal() override;
  // The first result stands: after EndModal(1) a call of EndModal(2) changes nothing until
  // RunModal sets the window back to kOpen.
  void EndModal(PVInt32 result) override {
    if (result_ == kOpen) result_ = result;
  }
  void CloseView() override {}
  // Nothing runs inside Post itself, so the poster finishes its own work before the call is made.
  void Post(std::function<void()> call) override { posted_.push_back(std::move(call)); }
  void* Window() override { return this; }
  bool FindFocus(LarkRect&, std::vector<PVInt32>&) override { return false; }
  bool ControlScreenRect(PVInt32, LarkRect&) override { return false; }
  // Runs what was posted, as long as the window lasts.
  void RunPosted();

  // Means "no result yet", so a form must not end with this value: it would count as still open.
  static constexpr PVInt32 kOpen = -1;

private:
  FormWindows& windows_;
  std::deque<std::function<void()>> posted_;
  PVInt32 result_ = kOpen;
};

class FormWindows final : public QFWindowSystem {
public:
  void* WindowOfHandle(long) override { return nullptr; }
  // The address is just a non-null handle that tells the control its window exists; the int's
  // value is not used.
  void* CreateControlWindow(void*, PVInt32, PVInt32) override { return &controlWindow; }
  void DestroyControlWindow(void*) override {}
  // Fixed units keep sizes the same on every machine, with no font to measure.
  void DialogBaseUnits(PVInt32& x, PVInt32& y) override { x = 8, y = 16; }
  std::function<void()> RememberFocus() override {
    return [] {};
  }
  std::unique_ptr<QFFormWindow> CreateFormWindow(const QFFormWindowSpec&, CLarkRunView& formView,
                                                 QFFormCloseRequest) override {
    // The caller owns the form window, while this object keeps a plain pointer that the window's
    // destructor clears. The run window is owned here instead, so it outlives the form window and
    // the view's pointer to it stays good.
    auto window = std::make_unique<MemoryFormWindow>(*this);
    live = window.get();
    view = &formView;
    views.push_back(&formView);
    runWindows.push_back(std::make_unique<LarkTestRunWindow>());
    formView.SetRunWindow(runWindows.back().get());
    return window;
  }

  MemoryFormWindow* live = nullptr;  // null once the form's window has gone
  // Not cleared when the form goes, unlike live, so it may be followed only while that form lasts.
  CLarkRunView* view = nullptr;      // the last form's view
  // Filled in step with runWindows: the same index in both belongs to the same form.
  std::vector<CLarkRunView*> views;  // every form's, oldest first
  std::vector<std::unique_ptr<LarkTestRunWindow>> runWindows;
  // When empty, nobody acts, and a modal run that no posted call ends returns kOpen.
  std::function<void()> user;  // what the user does while the form runs modally
  int controlWindow = 0;
};

MemoryFormWindow::~MemoryFormWindow() {
  // Another window may have become live in the meantime; the comparison keeps an older window's
  // end from wiping out the newer one.
  if (windows_.live == this) windows_.live = nullptr;
}

PVInt32 MemoryFormWindow::RunModal() {
  // A result left from before the loop must not end this run, so it is reset first. If a posted
  // call then ends the form, as after a script error, the user step is skipped.
  result_ = kOpen;
  RunPosted();
  if (result_ == kOpen && windows_.user) windows_.user();
  RunPosted();
  return result_;
}

void MemoryFormWindow::RunPosted() {
  // A posted call may destroy this window. The reference is taken out of the object beforehand,
  // and the loop tests live before it touches posted_, so no member is read after the window has
  // gone.
  FormWindows& windows = windows_;
  while (windows.live == this && !posted_.empty()) {
    // The call is moved out and removed from the queue before it runs, because it may post further
    // calls or take the queue down with the window.
    std::function<void()> call = std::move(posted_.front());
    posted_.pop_front();
    call();
  }
}

// The form server's class object of the form control, in this process.
class FormControlClass final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  // The outer object is passed on, so whether aggregation is accepted is up to CQFTForm::Create.
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    return CQFTForm::Create(riid, object, outer);
  }
  // The class lives in the test's own process, so there is no server lifetime to count.
  HRESULT LockServer(BOOL) override { return S_OK; }
};

// The open document, which answers for the forms of its elements as the
// program does.
class FormSite final : public domtest::OwnSite {
public:
  using OwnSite::OwnSite;
  bool ShouldCreate(PVDocEditor* target, PVNode* element, PVReplacement* declaration) override {
    // Without a declaration there is no form to start, and the null check also guards the
    // dereference.
    return declaration && pvShouldCreateForElement(target, element, *declaration);
  }
  HRESULT BindForm(PVDocEditor*, PVNode* element, IQFTForm* form) override {
    // Runs after the form has started but before it is bound to its element, which lets a test
    // change the form's state between the two.
    if (onBind) onBind();
    return pvBindFormToElement(Document(), element, *form);
  }
  bool CommitFormData(PVDocEditor*, PVNode* element, IQFTForm* form, IQFTMapper* mapper) override {
    // With no form or no mapper there is nothing to write, and that counts as success; only a real
    // commit can answer false.
    return !form || !mapper || pvCommitFormToElement(Document(), element, *form, *mapper);
  }
  HRESULT FormForceUpdate(PVDocEditor*, PVNode* element, IQFTForm* form, IQFTMapper* mapper,
                          bool documentToForm) override {
    // The two gaps are reported differently: a missing form is an error, while a missing mapper
    // gives S_FALSE, which SUCCEEDED still accepts.
    if (!form) return E_NOINTERFACE;
    if (!mapper) return S_FALSE;
    return pvForceUpdateElementForm(Document(), element, *form, *mapper, documentToForm);
  }

  std::function<void()> onBind;  // what the test does once a form has started

private:
  // The unchecked cast holds only as long as the site's object is a PVDocumentObj.
  PVDocumentObj& Document() const { return *static_cast<PVDocumentObj*>(Object()); }
};

// The program with its one open document.
class OneDocumentHost final : public FakeEngineHost {
public:
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    // Any editor other than the site's gets null, as does every editor while no site is set.
    return site && editor == site->GetDocTarget() ? site : nullptr;
  }
  // Documents are counted from 1, so 0 and 2 both give null.
  PVDocSite* GetNthDocInterface(int n) override { return n == 1 ? site : nullptr; }
  int GetDocumentCount() override { return site ? 1 : 0; }
  void* GetMainWindow() override { return &mainWindow; }
  // Borrowed: the fixture sets it once the site exists and clears it before the site is destroyed.
  PVDocSite* site = nullptr;
  int mainWindow = 0;
};

// An edit control of the tests that a form file holds.
class BoundEdit final : public LarkRunTestControl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new BoundEdit; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
};
// The form file stores an object under this name, and reading it back goes through CreateObject.
// The class must therefore be registered before a form holding one is loaded.
const LarkFormClass BoundEdit::kClass = {"QftBoundEdit", 0, &CLarkCtrl::kClass, &BoundEdit::CreateObject};

// An edit whose exchange of its value changes the form's data.
class ChangingEdit final : public LarkRunTestControl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new ChangingEdit; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  // Marks the view as modified in the middle of an exchange, so a test can see whether such a mark
  // reaches the control's Dirty. It returns true so that the exchange goes on; a view of another
  // type, or none, is left alone.
  bool ValidateBoundValue(int*) override {
    if (auto* view = dynamic_cast<CLarkRunView*>(GetView())) view->SetModified(true);
    return true;
  }
};
const LarkFormClass ChangingEdit::kClass = {"QftChangingEdit", 0, &CLarkCtrl::kClass, &ChangingEdit::CreateObject};

// A form: its view object's OnInitialize code (JScript), none when empty,
// and an edit bound by each path.
void writeForm(const fs::path& file, const std::string& onInitialize = {},
               const std::vector<std::string>& boundEdits = {}) {
  LarkRegisterFrameworkClasses();
  LarkRegisterFormClass(BoundEdit::kClass);
  CLarkRunView view;
  for (const std::string& path : boundEdits) {
    auto* edit = static_cast<BoundEdit*>(BoundEdit::CreateObject());
    // The count is read before the edit is added, so the names run Edit1, Edit2, Edit3.
    edit->m_strName = "Edit" + std::to_string(view.Objects().GetCount() + 1);
    edit->m_strXPath = path;
    // Edits are 20 high and start 30 apart, at 10, 40 and 70, so they do not overlap.
    const PVInt32 top = 10 + 30 * PVInt32(view.Objects().GetCount());
    edit->SetRect({10, top, 110, top + 20});
    view.AddObject(edit);
  }
  // GetViewObject needs the view object made here, so its name and code can only be set
  // afterwards.
  view.CreateViewOb();
  view.GetViewObject()->m_strName = "TheView";
  if (!onInitialize.empty()) view.GetViewObject()->m_bindings[CLarkViewOb::kInitialize].SetCode(onInitialize.c_str());
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  frame->m_strTitle = "Note";
  frame->m_nWidth = 320;
  frame->m_nHeight = 200;
  CSLArchiveWriter archive;
  // On failure this returns from writeForm only; the calling test goes on without the file.
  ASSERT_TRUE(QftWriteForm(archive, view, *frame));
  // The frame was passed to the writer but never given to the view, so it has to be discarded
  // here.
  frame->Discard();
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(archive.Bytes().data()), std::streamsize(archive.Bytes().size()));
}

class FormsWithTheEditor : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    // The registry is a file in the test's directory and is installed before the registrations
    // below, so they go there and not into one shared with other tests.
    registry_ = std::make_unique<PVRegistry>(dir_ + "/registry.dat");
    pvSetClassRegistry(registry_.get());
    ASSERT_EQ(pvRegisterAutomationServer(u"/opt/quenta/bin/quenta4", u"Quenta"), S_OK);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    ASSERT_EQ(pvRegisterAutomationClassObjects(), S_OK);
    ASSERT_EQ(pvCreateAutomationObjects(), S_OK);
    // A script error is noted and answered End at once, so no dialog waits for a user. Tests count
    // errors_ to see how many scripts failed.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg& dialog) {
      errors_.push_back(pvToUtf8(dialog.GetMessage()));
      return CSLEngineErrorDlg::kEnd;
    });
    qfSetWindowSystem(&windows_);
    QftSetRunViewFactory(&CQftRunView::Create);
    // The real form control first: the stand-ins then serve the mapper only.
    ASSERT_EQ(CoRegisterClassObject(CLSID_QFTForm, formClass_.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &formCookie_),
              S_OK);
    fakes_ = std::make_unique<PVFakeQFTClasses>();

    // The engine gets the host before host_.site is set, so until then the host reports zero
    // documents.
    engine_ = std::make_unique<PVEngine>(&host_);
    site_ = std::make_unique<FormSite>(
        u"note.xml",
        "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (note)*><!ELEMENT note (para)*>"
        "<!ATTLIST note lang CDATA #IMPLIED role CDATA #IMPLIED><!ELEMENT para (#PCDATA)>]>"
        "<d><note><para>one</para></note></d>");
    engine_->AddDocumentTarget(Editor());
    // The form scripts' ActiveDocument is expected to be this document, so its editor is made the
    // active one.
    gActiveEditor = Editor();
    host_.site = site_.get();
    folder_ = fs::path(dir_) / "forms";
    fs::create_directories(folder_);
    // The editor's forms path and the allowed form folders name the same directory, so a
    // declaration can say just note.qft.
    pvSettings().qft_path = pvFromUtf8(folder_.string());
    pvSetFormFileFolders({folder_});
  }
  void TearDown() override {
    pvSetFormFileFolders({});
    gActiveEditor = nullptr;
    // The host and the active editor let go of the site before it is destroyed; otherwise both
    // would point at a dead object.
    host_.site = nullptr;
    // TearDown also runs when an ASSERT stopped SetUp early. Then there is neither engine nor
    // site, and Editor() would dereference null.
    if (engine_) engine_->RemoveDocumentTarget(Editor());
    site_.reset();
    engine_.reset();
    fakes_.reset();
    CoRevokeClassObject(formCookie_);
    QftSetRunViewFactory(nullptr);
    qfSetWindowSystem(nullptr);
    CSLEngineErrorDlg::SetRunner({});
    pvReleaseAutomationObjects();
    pvRevokeAutomationClassObjects();
    pvRevokeScriptEngines();
    // The process-wide pointer is cleared before the registry it points to is destroyed, and only
    // after the revocations above.
    pvSetClassRegistry(nullptr);
    registry_.reset();
    EngineStartupTest::TearDown();
  }

  PVDocEditor* Editor() const { return site_->Editor(); }
  // From the document's root the first child is d and its first child is note. This fits the
  // document loaded in SetUp; it is walked anew on each call, so no stale node is kept.
  PVNode* Note() const { return Editor()->GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0); }
  std::string Now() const { return edtest::written(*Editor()->GetDocument()); }
  PVOpHistory& History() const { return pvHistoryOf(*Editor()); }

  // The form declared for note, run modally (command 473).
  PVReplacement* DeclareNoteForm() {
    PVQftReplacementData data;
    data.formFile = u"note.qft";
    data.runMode = 1;
    Editor()->GetDocType()->AddQftReplacement(PVSelector(PVQName(u"*", u"note")), data);
    // The declaration is looked up for the node itself, so the result is what the document type
    // holds and not the local data. It is null when the selector does not match, which the callers
    // assert against.
    return Editor()->GetDocType()->FindReplacement(Note(), nullptr, 1, -1);
  }

  // What every mapper made so far was asked, in order of the mappers.
  std::vector<std::string> MapperCalls() const {
    // Calls are grouped by mapper, so the list follows the order of time only where the mappers
    // were used one after another.
    std::vector<std::string> calls;
    for (const PVComPtr<PVFakeQFTMapper>& mapper : fakes_->mappers)
      calls.insert(calls.end(), mapper->calls.begin(), mapper->calls.end());
    return calls;
  }

  // Starts the form file in the run mode; the control, or null.
  PVComPtr<IQFTForm> StartForm(const fs::path& file, LONG runMode) {
    PVComPtr<IQFTForm> form;
    EXPECT_EQ(CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_ALL, IID_IQFTForm, form.PutVoid()), S_OK);
    // A function returning a pointer cannot use ASSERT, so a failed creation is reported above and
    // null handed back. A form whose start failed is still returned, so callers check the view as
    // well.
    if (!form) return form;
    BSTR path = pvAllocBstr(pvFromUtf8(file.string()));
    EXPECT_EQ(form->StartFormNoDisp(path, runMode), S_OK);
    // An input string stays the caller's under COM rules, so it is freed here after the call.
    SysFreeString(path);
    return form;
  }

  OneDocumentHost host_;
  std::unique_ptr<PVRegistry> registry_;
  FormWindows windows_;
  PVComPtr<IUnknown> formClass_ = PVComPtr<IUnknown>::Share(new FormControlClass);
  DWORD formCookie_ = 0;
  std::unique_ptr<PVFakeQFTClasses> fakes_;
  std::unique_ptr<PVEngine> engine_;
  std::unique_ptr<FormSite> site_;
  fs::path folder_;
  std::vector<std::string> errors_;
};

TEST_F(FormsWithTheEditor, TheFormOfAnElementWritesBackAsOneUndoStepOnOkAndNothingOnCancel) {
  writeForm(folder_ / "note.qft");
  PVReplacement* declaration = DeclareNoteForm();
  ASSERT_NE(declaration, nullptr);
  // The handler is put on each mapper as it is made, because the editor creates a new one for each
  // exchange.
  fakes_->setUpMapper = [](PVFakeQFTMapper& mapper) {
    mapper.onPutFormDataToDocument = [](IQFTForm*, IDispatch* node) {
      // Two attributes mean two separate changes to the document, which is what makes the single
      // undo step below worth checking.
      for (const auto& [name, value] : {std::pair(u"lang", u"en"), std::pair(u"role", u"summary")}) {
        VARIANT arguments[2];
        arguments[0].vt = arguments[1].vt = VT_BSTR;
        // Index 0 holds the name and index 1 the value, the order in which setAttribute takes
        // them. VariantClear frees both strings after the call.
        arguments[0].bstrVal = pvAllocBstr(name);
        arguments[1].bstrVal = pvAllocBstr(value);
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(latebound::invoke(node, u"setAttribute", DISPATCH_METHOD, arguments, &result, nullptr), S_OK);
        VariantClear(&result);
        VariantClear(&arguments[0]);
        VariantClear(&arguments[1]);
      }
    };
  };
  const std::string original = Now();

  // The view is looked up when the lambda runs, inside RunModal, because the form does not exist
  // yet when the lambda is set.
  windows_.user = [&] { windows_.view->GetViewObject()->EndForm(false); };
  EXPECT_FALSE(pvDispatchFormCommand(*Editor(), Note(), declaration, true)) << "nothing to keep";
  EXPECT_EQ(Now(), original);
  EXPECT_EQ(History().GetCount(), 0);
  ASSERT_EQ(fakes_->mappers.size(), 1u);
  EXPECT_EQ(fakes_->mappers[0]->calls, (std::vector<std::string>{"PutDocumentDataToForm"}))
      << "the form was filled from its element; Cancel wrote nothing back";

  windows_.user = [&] { windows_.view->GetViewObject()->EndForm(true); };
  EXPECT_TRUE(pvDispatchFormCommand(*Editor(), Note(), declaration, true));
  EXPECT_NE(Now().find("<note lang=\"en\" role=\"summary\">"), std::string::npos) << Now();
  EXPECT_EQ(History().GetCount(), 1) << "one step for both attributes";
  // The list keeps the cancelled run's mapper at index 0. This run adds index 1 for the fill and
  // index 2 for the write, so index 2 is the one that must hold PutFormDataToDocument.
  ASSERT_EQ(fakes_->mappers.size(), 3u) << "one for the fill, one for the write";
  EXPECT_EQ(fakes_->mappers[2]->calls, (std::vector<std::string>{"PutFormDataToDocument"}));
  EXPECT_FALSE(windows_.live) << "the form's window went with the form";
  PVCommand undo(PVOperation::kUndoCommand, nullptr);
  ASSERT_TRUE(pvDispatchCommand(*Editor(), undo));
  EXPECT_EQ(Now(), original);
}

TEST_F(FormsWithTheEditor, TheFormOfAnElementStartsOnTheFieldBoundToTheSelectionsNode) {
  // Gives the edits child windows kept in memory, whose focused flag can be read; it has to exist
  // before the form starts.
  LarkMemoryWindowFactory childWindows;
  // Index 0 is bound to another path, and indexes 1 and 2 both to ./para. The expected {false,
  // true, false} therefore rules out both "the first edit" and "the last match".
  writeForm(folder_ / "note.qft", {}, {"./other", "./para", "./para"});
  PVReplacement* declaration = DeclareNoteForm();
  ASSERT_NE(declaration, nullptr);
  PVNode* para = Note()->ChildAt(0);
  Editor()->SelectSpan(PVSpan(para, 1, 1));
  // The form has started on its last edit; from here the focus is the editor's to move.
  const auto windowsOfEdits = [&] {
    std::vector<LarkMemoryChildWindow*> windows;
    for (std::size_t i = 0; i < windows_.view->Objects().GetCount(); ++i) {
      auto* edit = dynamic_cast<BoundEdit*>(windows_.view->Objects()[i]);
      // An object that is not a BoundEdit gives null instead of being skipped, so positions in the
      // list match those in the view.
      windows.push_back(edit ? edit->Window() : nullptr);
    }
    return windows;
  };
  // Every focus mark is wiped before the form is bound, so a mark found later was set by the
  // editor and not by the form's own start.
  site_->onBind = [&] {
    for (LarkMemoryChildWindow* window : windowsOfEdits())
      if (window) window->focused = false;
  };
  std::vector<bool> focused;
  windows_.user = [&] {
    // Read while the form is still running, because the edits' windows belong to the form that
    // EndForm closes.
    for (LarkMemoryChildWindow* window : windowsOfEdits()) focused.push_back(window && window->focused);
    windows_.view->GetViewObject()->EndForm(false);
  };
  pvDispatchFormCommand(*Editor(), Note(), declaration, true);
  EXPECT_EQ(focused, (std::vector<bool>{false, true, false})) << "the first edit of exactly ./para";
}

TEST_F(FormsWithTheEditor, AChangedValueMakesTheControlDirtyButTheExchangeWithTheControlsDoesNot) {
  LarkMemoryWindowFactory childWindows;
  LarkRegisterFrameworkClasses();
  LarkRegisterFormClass(ChangingEdit::kClass);
  {
    // The view that writes the file ends with this block, so the form below works from the file
    // alone.
    CLarkRunView source;
    source.AddObject(static_cast<CLarkOb*>(ChangingEdit::CreateObject()));
    source.CreateViewOb();
    auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
    CSLArchiveWriter archive;
    ASSERT_TRUE(QftWriteForm(archive, source, *frame));
    frame->Discard();
    std::ofstream(folder_ / "changing.qft", std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.Bytes().data()), std::streamsize(archive.Bytes().size()));
  }
  const PVComPtr<IQFTForm> form = StartForm(folder_ / "changing.qft", 0);
  ASSERT_TRUE(form && windows_.view);
  // Starts at a value Dirty does not return here, so a call that left it unwritten would fail the
  // comparison with 0.
  LONG dirty = -1;
  // Clears whatever the start of the form left, so the next reading shows the effect of UpdateData
  // alone.
  ASSERT_EQ(form->put_Dirty(0), S_OK);
  windows_.view->UpdateData(false);
  EXPECT_EQ(form->get_Dirty(&dirty), S_OK);
  EXPECT_EQ(dirty, 0) << "the controls took the form's data: no change of the author's";
  // The same call that ChangingEdit makes during an exchange, now made outside one: here it must
  // count as the author's change.
  windows_.view->SetModified(true);
  EXPECT_EQ(form->get_Dirty(&dirty), S_OK);
  EXPECT_EQ(dirty, 1);
  form->EndForm();
}

TEST_F(FormsWithTheEditor, AFormsScriptReadsTheEditorsActiveDocument) {
  // The expected "d 1" is the root element's name, a space, and the count of one that
  // OneDocumentHost reports.
  writeForm(folder_ / "peek.qft", "TheView.Tag = ActiveDocument.documentElement.nodeName + ' ' + Documents.Count;");
  const PVComPtr<IQFTForm> form = StartForm(folder_ / "peek.qft", 0);
  ASSERT_TRUE(form && windows_.view);
  // The message is built only when the check fails, so errors_[0] is not evaluated on an empty
  // list.
  EXPECT_TRUE(errors_.empty()) << errors_[0];
  const LarkVariant tag = windows_.view->GetViewObject()->GetTag();
  // bstrVal is one member of a union, so the type has to be confirmed before it is read.
  ASSERT_EQ(tag.Get().vt, VT_BSTR);
  EXPECT_EQ(pvBstrView(tag.Get().bstrVal), u"d 1");
  form->EndForm();
}

TEST_F(FormsWithTheEditor, EndAfterAScriptErrorClosesAPopupFormAndLeavesAChildForm) {
  writeForm(folder_ / "broken.qft", "TheView.Tag = noSuchThing.value;");
  {
    // The OnInitialize code fails during the start, so the error is already recorded before
    // DoModal is called.
    const PVComPtr<IQFTForm> popup = StartForm(folder_ / "broken.qft", 0);
    ASSERT_TRUE(popup);
    ASSERT_EQ(errors_.size(), 1u) << "the run-time error dialog, answered End";
    LONG result = 0;
    // No user action is set, so the result can come only from what the form posted after the
    // error; the modal loop runs that call and ends.
    EXPECT_EQ(popup->DoModal(&result), S_OK);
    EXPECT_EQ(result, 2) << "closed as Cancel";
    EXPECT_FALSE(windows_.live);
  }
  errors_.clear();
  const PVComPtr<IQFTForm> child = StartForm(folder_ / "broken.qft", 1);
  ASSERT_TRUE(child && windows_.live);
  ASSERT_EQ(errors_.size(), 1u);
  // A child form has no modal loop, so the test runs the posted calls itself; a close among them
  // would make live null.
  windows_.live->RunPosted();
  EXPECT_TRUE(windows_.live) << "a child form's window stays";
  child->EndForm();
}

TEST_F(FormsWithTheEditor, TabHelpAndForceUpdateOfAnInDocumentFormReachTheEditor) {
  writeForm(folder_ / "note.qft");
  // Format info built for the old document is dropped before its nodes are replaced by the new
  // ones.
  Editor()->ClearAllFormatInfo();
  edtest::load(*Editor(), "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (note)*><!ELEMENT note (#PCDATA)>]>"
                          "<d><note>one</note><note>two</note></d>");
  pvInstallFormsHost();
  PVQftReplacementData data;
  data.formFile = u"note.qft";
  // Run mode 0 with a rebuild of the format info places a form in the document for each matching
  // element, unlike the modal form of DeclareNoteForm. Two notes therefore give two views.
  data.runMode = 0;
  data.displayStyle = 0;
  data.overrideRule = 0;
  Editor()->GetDocType()->AddQftReplacement(PVSelector(PVQName(u"*", u"note")), data);
  Editor()->RebuildAllFormatInfo();
  PVNode* first = edtest::find(*Editor()->GetDocument(), u"note");
  PVNode* second = edtest::find(*Editor()->GetDocument(), u"note", 1);
  Editor()->SelectSpan(PVSpan(first, 1, 1));
  // The selection set just above lies in the first note, so it is that note's form that becomes
  // active.
  ASSERT_EQ(pvActivateDocFormHost(*Editor()), first);
  ASSERT_EQ(windows_.views.size(), 2u) << "a form for each note";
  // Views are listed oldest first, so index 0 is the first note's form, the one just activated.
  auto* view = dynamic_cast<CQftRunView*>(windows_.views[0]);
  ASSERT_NE(view, nullptr);
  windows_.runWindows[0]->focusId = 1;

  // The form has no tab stop of its own: Tab leaves it.
  EXPECT_TRUE(view->PreTranslateKey({LarkKeyMessage::kKeyDown, CQftRunView::kVkTab}));
  EXPECT_EQ(pvActiveFormNode(*Editor()), second);

  // F1 in the form is the editor's help.
  class CountingHelp final : public PVHelpHandler {
  public:
    bool ShowHelp(void*, std::u16string_view, unsigned command, unsigned long) override {
      commands.push_back(command);
      // Reports the request as handled.
      return true;
    }
    std::vector<unsigned> commands;
  } help;
  engine_->AddHelpHandler(&help);
  EXPECT_TRUE(view->PreTranslateKey({LarkKeyMessage::kKeyDown, CQftRunView::kVkF1}));
  // The engine was given the address of a local object, so it is taken off the list before the
  // test ends.
  engine_->RemoveHelpHandler(&help);
  EXPECT_EQ(help.commands, (std::vector<unsigned>{kHelpContext}));

  // A form's script asks for the document's data: the editor's sink maps them through the mapper.
  const std::vector<std::string> before = MapperCalls();
  view->ReadFromXMLDoc();
  std::vector<std::string> expected = before;
  expected.push_back("PutDocumentDataToForm");
  EXPECT_EQ(MapperCalls(), expected);
  EXPECT_TRUE(ui_.shown().empty());
  // The forms go with the format info before their host is shut down, and both happen before the
  // fixture removes the window system.
  Editor()->ClearAllFormatInfo();
  pvShutdownFormsHost();
}

}  // namespace
