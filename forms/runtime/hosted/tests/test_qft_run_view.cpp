// The run view of a form the editor starts, linked to its control.
#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/hosted/qft/qftrunscripts.h"
#include "forms/runtime/hosted/qft/qftrunview.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/tests/qftestsupport.h"
#include "forms/runtime/view/tests/larkruntestform.h"
#include "platform/com/pvbstr.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/text/pvutf.h"
#include "script/slarchive.h"

#include <set>

namespace {

// The editor's Global object: the five names, each an object of its own.
class FakeGlobal final : public IDispatch, public IClassFactory {
public:
  FakeGlobal() {
    EXPECT_EQ(CoRegisterClassObject(CLSID_Global, static_cast<IClassFactory*>(this), CLSCTX_LOCAL_SERVER,
                                    REGCLS_MULTIPLEUSE, &cookie_),
              S_OK);
  }
  ~FakeGlobal() { CoRevokeClassObject(cookie_); }
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid == IID_IUnknown || riid == IID_IDispatch) *object = static_cast<IDispatch*>(this);
    else if (riid == IID_IClassFactory) *object = static_cast<IClassFactory*>(this);
    else return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override { return QueryInterface(riid, object); }
  HRESULT LockServer(BOOL) override { return S_OK; }
  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return *info = nullptr, E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID locale, DISPID* ids) override {
    locales.insert(locale);
    const std::u16string name = names[0];
    for (DISPID i = 0; i < DISPID(kNames.size()); ++i)
      if (name == kNames[std::size_t(i)] && name != missing) return *ids = i + 1, S_OK;
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (!(flags & DISPATCH_PROPERTYGET) || !result) return DISP_E_MEMBERNOTFOUND;
    result->vt = VT_DISPATCH;
    result->pdispVal = this;
    AddRef();
    return S_OK;
  }

  static inline const std::vector<std::u16string> kNames = {u"Application", u"Selection", u"ActiveDocument",
                                                            u"Documents", u"ResourceManager"};
  std::u16string missing;
  std::set<LCID> locales;
  ULONG references = 0;

private:
  DWORD cookie_ = 0;
};

class QftRunViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    LarkSetKeyStateReader([this](PVUInt32 key) { return held_.contains(key); });
    ASSERT_EQ(CQFTForm::Create(IID_IQFTForm, form_.PutVoid()), S_OK);
    PVComPtr<IConnectionPointContainer> container;
    form_->QueryInterface(IID_IConnectionPointContainer, container.PutVoid());
    ASSERT_EQ(container->FindConnectionPoint(DIID__IQFTFormEvents, point_.Put()), S_OK);
    sink_.log = &events_;
    ASSERT_EQ(point_->Advise(&sink_, &cookie_), S_OK);

    view_->CreateViewOb();
    view_->SetRunWindow(&window_);
    auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::kClass.create());
    frame->m_nWidth = 200, frame->m_nHeight = 100;
    view_->SetFrameOb(frame);
    view_->SetOwner(static_cast<CQFTForm*>(form_.Get()), 0);
    for (const char* name : {"First", "Middle", "Last"}) {
      auto* control = static_cast<LarkRunTestControl*>(LarkRunTestControl::CreateObject());
      control->m_strName = name;
      control->SetRect({0, 0, 50, 20});
      view_->AddObject(control);
      controls_.push_back(control);
    }
    view_->ComputeTabStops();
  }
  void TearDown() override {
    IQftRunView::SetPendingTab(IQftRunView::kTabNone);
    point_->Unadvise(cookie_);
    view_->Shutdown();
    view_->FormEnded();
    form_.Reset();
    LarkSetKeyStateReader(nullptr);
    pvSetUserInterface(nullptr);
  }
  void Focus(std::size_t index) { window_.focusId = controls_[index]->GetDlgCtrlID(); }
  bool Press(PVUInt32 key, std::set<PVUInt32> modifiers = {}) {
    held_ = std::move(modifiers);
    events_.clear();
    const bool consumed = view_->PreTranslateKey({LarkKeyMessage::kKeyDown, key});
    held_.clear();
    return consumed;
  }
  LarkMemoryEdit& EditOf(std::size_t index) {
    return *static_cast<LarkMemoryEdit*>(controls_[index]->GetChildWindow()->GetEdit());
  }

  FakeApplication application_{4242};
  PVHeadlessUserInterface ui_{false};
  std::set<PVUInt32> held_;
  PVComPtr<IQFTForm> form_;
  PVComPtr<IConnectionPoint> point_;
  RecordingSink sink_{"sink"};
  DWORD cookie_ = 0;
  std::vector<std::string> events_;
  LarkMemoryWindowFactory windows_;
  LarkTestRunWindow window_;
  CQftRunView* view_ = new CQftRunView;
  std::vector<LarkRunTestControl*> controls_;
};

TEST_F(QftRunViewTest, TabOutOfTheFormsEdgesIsTheControlsEventAndLeavesADirection) {
  const struct {
    std::size_t focus;
    bool shift;
    const char* event;
    IQftRunView::PendingTab pending;
  } cases[] = {
      {2, true, "sink 2 locale 1024 1 &0", IQftRunView::kTabBackward},
      {0, false, "sink 2 locale 1024 2 &0", IQftRunView::kTabForward},
      {1, true, "sink 2 locale 1024 0 &0", IQftRunView::kTabNone},
      {1, false, "sink 2 locale 1024 0 &0", IQftRunView::kTabNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.focus) + (c.shift ? " shift" : ""));
    Focus(c.focus);
    EXPECT_TRUE(Press(CQftRunView::kVkTab, c.shift ? std::set<PVUInt32>{kLarkVkShift} : std::set<PVUInt32>{}));
    EXPECT_EQ(events_, (std::vector<std::string>{c.event}));
    EXPECT_EQ(IQftRunView::GetPendingTab(), c.pending);
  }
}

TEST_F(QftRunViewTest, AfterShiftTabOnTheLastTabStopActivationFocusesTheFirst) {
  Focus(2);
  Press(CQftRunView::kVkTab, {kLarkVkShift});
  for (LarkRunTestControl* control : controls_) control->Window()->focused = false;
  view_->Activate();
  EXPECT_TRUE(controls_[0]->Window()->focused);
  EXPECT_EQ(IQftRunView::GetPendingTab(), IQftRunView::kTabNone);
}

TEST_F(QftRunViewTest, CtrlTabIsNoEventAndIsLeftToTheView) {
  Focus(1);
  EXPECT_FALSE(Press(CQftRunView::kVkTab, {kLarkVkControl}));
  EXPECT_TRUE(events_.empty());
}

TEST_F(QftRunViewTest, TabSkipsAControlPartlyOutsideTheFormWhichStaysEnabled) {
  controls_[1]->SetRect({180, 0, 260, 20});  // past the form's right edge
  Focus(0);
  EXPECT_TRUE(Press(CQftRunView::kVkTab));  // an event with nobody handling it: the view moves on
  EXPECT_TRUE(controls_[2]->Window()->focused);
  EXPECT_FALSE(controls_[1]->Window()->focused);
  EXPECT_TRUE(controls_[1]->GetChildWindow()->IsEnabled());
}

TEST_F(QftRunViewTest, HelpAndEnterAreTheControlsEvents) {
  Focus(1);
  EXPECT_TRUE(Press(0x70));
  EXPECT_EQ(events_, (std::vector<std::string>{"sink 4 locale 1024 0 &0"}));
  EXPECT_FALSE(Press(kLarkVkReturn)) << "no sink took it: the view's own Enter rule runs";
  EXPECT_EQ(events_, (std::vector<std::string>{"sink 6 locale 1024 &0"}));
  sink_.onCall = [](DISPPARAMS& params) { *params.rgvarg[0].plVal = -1; };
  EXPECT_TRUE(Press(kLarkVkReturn)) << "a sink that takes Enter keeps it";
  sink_.onCall = nullptr;
}

TEST_F(QftRunViewTest, TheEditingKeysGoToTheFocusedEdit) {
  Focus(1);
  LarkMemoryEdit& edit = EditOf(1);
  EXPECT_FALSE(Press('V', {kLarkVkControl, kLarkVkShift})) << "Ctrl+Shift+V is no paste";
  EXPECT_EQ(edit.pastes, 0);
  EXPECT_TRUE(Press(CQftRunView::kVkInsert, {kLarkVkShift}));
  EXPECT_EQ(edit.pastes, 1);
  EXPECT_TRUE(Press('V', {kLarkVkControl}));
  EXPECT_TRUE(Press('v', {kLarkVkControl}));
  EXPECT_EQ(edit.pastes, 3);
  EXPECT_TRUE(Press(CQftRunView::kVkInsert, {kLarkVkControl}));
  EXPECT_TRUE(Press('C', {kLarkVkControl}));
  EXPECT_EQ(edit.copies, 2);
  EXPECT_TRUE(Press('X', {kLarkVkControl}));
  EXPECT_TRUE(Press('Z', {kLarkVkControl}));
  EXPECT_EQ(std::pair(edit.cuts, edit.undos), std::pair(1, 1));
  edit.SetSel(2, 2);
  EXPECT_TRUE(Press('A', {kLarkVkControl}));
  EXPECT_EQ(std::pair(edit.selStart, edit.selEnd), std::pair(0, -1));
  EXPECT_TRUE(events_.empty());
}

TEST_F(QftRunViewTest, ExchangesTellTheSinksTheirDirection) {
  events_.clear();
  view_->ReadFromXMLDoc();
  view_->SaveToXMLDoc();
  EXPECT_EQ(events_, (std::vector<std::string>{"sink 1 locale 1024 1", "sink 1 locale 1024 0"}));
  EXPECT_TRUE(ui_.shown().empty());
  // Once the control has gone the view asks nothing of it.
  view_->SetOwner(nullptr, 0);
  events_.clear();
  view_->ReadFromXMLDoc();
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(Press(CQftRunView::kVkTab));
}

TEST_F(QftRunViewTest, AMacroTheEditorLacksShowsItsError) {
  view_->RunQuentaMacro(u"X");
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].text, u"Quenta Run Macro \"X\" - error!");
}

TEST_F(QftRunViewTest, TheScriptsGetTheEditorsObjectsFromItsGlobalObject) {
  std::vector<LarkExternalObject> table;
  {
    CQftRunScripts without(*view_);
    EXPECT_TRUE(without.CollectExternalObjects(table)) << "the form runs without them";
    EXPECT_TRUE(table.empty());
  }
  FakeGlobal global;
  global.missing = u"Selection";
  const ULONG before = global.references;
  {
    CQftRunScripts scripts(*view_);
    ASSERT_TRUE(scripts.CollectExternalObjects(table));
    std::vector<std::string> names;
    for (const LarkExternalObject& external : table) {
      names.push_back(external.name);
      EXPECT_EQ(external.majorVersion, 1);
      EXPECT_TRUE(external.dispatch);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Application", "ActiveDocument", "Documents", "ResourceManager"}));
    EXPECT_EQ(global.locales, (std::set<LCID>{2048}));
  }
  EXPECT_EQ(global.references, before) << "every host object is released with the scripts";
}

}  // namespace

namespace {

TEST_F(QftRunViewTest, TheScriptsReachTheViewsMembersByName) {
  std::u16string name = u"SetAlert";
  LPOLESTR names[] = {name.data()};
  DISPID id = 0;
  ASSERT_EQ(view_->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  EXPECT_EQ(id, 1553);
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = pvAllocBstr(u"Saved.");
  DISPPARAMS params{&text, nullptr, 1, 0};
  EXPECT_EQ(view_->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
  VariantClear(&text);
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].text, u"Saved.");

  name = u"CheckAllNodesExist";
  names[0] = name.data();
  ASSERT_EQ(view_->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  view_->SetOwner(nullptr, 0);
  VARIANT result;
  VariantInit(&result);
  DISPPARAMS none{};
  EXPECT_EQ(view_->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_I2);
  EXPECT_EQ(result.iVal, 0) << "no control: 0";
}

}  // namespace

namespace {

// A kind bound to a data source's column, as the bound control kinds are.
class BoundText : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new BoundText; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

protected:
  BoundText() { m_bDataBindable = true; }
};
const LarkFormClass BoundText::kClass = {"QftBoundText", 0, &QFDataBoundOb::kClass, &BoundText::CreateObject};

TEST(QftRunViewRecord, ALoadedFormsBoundObjectsJoinTheirDataSources) {
  LarkRegisterFrameworkClasses();
  LarkRegisterFormClass(BoundText::kClass);
  CSLArchiveWriter written;
  {
    CLarkRunView source;
    auto* orders = static_cast<QFDataSourceOb*>(QFDataSourceOb::CreateObject());
    orders->m_strName = "Orders";
    source.AddObject(orders);
    auto* bound = static_cast<BoundText*>(BoundText::CreateObject());
    bound->m_strName = "Customer";
    bound->m_strDataSource = "Orders";
    bound->m_strDataColumn = "Name";
    source.AddObject(bound);
    auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
    ASSERT_TRUE(QftWriteForm(written, source, *frame));
    frame->Discard();
  }
  auto* view = new CQftRunView;
  CSLArchiveReader reader(written.Bytes());
  CLarkFrameOb* frame = QftReadForm(reader, *view);
  ASSERT_TRUE(frame);
  ASSERT_EQ(view->Objects().GetCount(), 2u);
  auto* orders = dynamic_cast<QFDataSourceOb*>(view->Objects()[0]);
  auto* bound = dynamic_cast<BoundText*>(view->Objects()[1]);
  ASSERT_TRUE(orders && bound);
  EXPECT_EQ(orders->GetClients(), (std::vector<QFDataSourceClient*>{&bound->GetClient()}));
  view->Shutdown();
  view->FormEnded();
}

}  // namespace
