/*
 * Implements the fake form, its items, the fake mapper and the class objects that create them. A
 * creation request reaches a Factory, which calls makeFake to build a fake, run the test's set-up
 * on it and keep it in the forms or mappers list. Many calls then add a line to the fake's log,
 * run a test callback if one is set and answer from public fields. The form's run view is its
 * started state: Start creates it, EndForm drops it, and the size getters and DoModal depend on
 * it.
 */
#include "formsdata/fakes/pvfakeqftforms.h"

#include "forms/runtime/pviqftformevents.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvvariant.h"
#include "platform/text/pvutf.h"

namespace {

// A run view: an object without members of its own.
class RunView final : public PVFakeQFTDispatch<IDispatch, IID_IDispatch> {};

}  // namespace

// ---- The items ----

HRESULT PVFakeQFTItem::get_XPath(BSTR* text) {
  *text = pvAllocBstr(path);
  return S_OK;
}
HRESULT PVFakeQFTItem::get_NodeRules(LONG* rules) {
  *rules = 0;
  return S_OK;
}
HRESULT PVFakeQFTItem::get_Value(BSTR* text) {
  *text = pvAllocBstr(value);
  return S_OK;
}
HRESULT PVFakeQFTItem::put_Value(BSTR text) {
  value = std::u16string(pvBstrView(text));
  // Each put is recorded, including one that repeats the current value.
  puts.push_back(value);
  return S_OK;
}

// ---- The form ----

PVFakeQFTForm::PVFakeQFTForm() : events(*this, DIID__IQFTFormEvents) {}

HRESULT PVFakeQFTForm::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (riid != DIID__IQFTFormEvents) return CONNECT_E_NOCONNECTION;
  *point = &events;
  // The caller receives a counted reference and must release it.
  events.AddRef();
  return S_OK;
}

HRESULT PVFakeQFTForm::FireEvent(DISPID event, std::vector<VARIANT> args) {
  // DISPPARAMS holds arguments last first, so {a, b, c} is passed as {c, b, a}. The VARIANTs are
  // shallow copies: what they point to stays the caller's and is not freed here.
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  HRESULT last = S_OK;
  // Each sink's answer replaces the one before, so an earlier failure is lost when a later sink
  // succeeds. Without sinks the result is S_OK.
  for (const PVComPtr<IDispatch>& sink : events.Sinks())
    last = sink->Invoke(event, IID_NULL, 1024, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
  return last;
}

// The items and window interfaces are answered only while answersItems and window are set, so a
// test can switch them off. The base call returns directly because it does its own counting; only
// the three casts above it need the AddRef below.
HRESULT PVFakeQFTForm::QueryInterface(REFIID riid, void** object) {
  if (riid == IID_IConnectionPointContainer) {
    *object = static_cast<IConnectionPointContainer*>(this);
  } else if (riid == IID_IQFTItems && answersItems) {
    *object = static_cast<IQFTItems*>(this);
  } else if (riid == IID_IOleWindow && window) {
    *object = static_cast<IOleWindow*>(this);
  } else {
    return PVFakeQFTDispatch::QueryInterface(riid, object);
  }
  AddRef();
  return S_OK;
}

PVFakeQFTItem& PVFakeQFTForm::AddItem(std::u16string path, std::u16string value) {
  items.push_back(PVComPtr<PVFakeQFTItem>::Share(new PVFakeQFTItem(std::move(path), std::move(value))));
  // The reference is to the item itself, not to the vector's slot, so it stays valid when more
  // items are added.
  return *items.back().Get();
}

HRESULT PVFakeQFTForm::get_Count(LONG* count) {
  calls.push_back("Count");
  *count = LONG(items.size());
  return S_OK;
}

HRESULT PVFakeQFTForm::Item(LONG index, IQFTItem** item) {
  *item = nullptr;
  // The index starts at 0. An index out of range and a null entry both give S_OK with a null item,
  // so callers have to test the pointer and not just the result.
  if (index < 0 || std::size_t(index) >= items.size() || !items[std::size_t(index)]) return S_OK;
  *item = PVComPtr<IQFTItem>::Share(items[std::size_t(index)].Get()).Detach();
  return S_OK;
}

HRESULT PVFakeQFTForm::GetWindow(void** handle) {
  *handle = window;
  return window ? S_OK : E_FAIL;
}

HRESULT PVFakeQFTForm::get_Width(LONG* pixels) {
  *pixels = HasRunView() ? width : 0;
  return S_OK;
}
HRESULT PVFakeQFTForm::put_Width(LONG pixels) {
  // Stored even before a start, though get_Width answers 0 until there is a run view.
  width = pixels;
  return S_OK;
}
HRESULT PVFakeQFTForm::get_Height(LONG* pixels) {
  *pixels = HasRunView() ? height : 0;
  return S_OK;
}
HRESULT PVFakeQFTForm::put_Height(LONG pixels) {
  height = pixels;
  return S_OK;
}

HRESULT PVFakeQFTForm::DoModal(LONG* result) {
  calls.push_back("DoModal");
  // Without a run view the call is logged and succeeds, but the callback does not run and the
  // result is not written.
  if (!HasRunView()) return S_OK;
  // Runs before modalResult is read, so the callback can still choose the answer.
  if (onDoModal) onDoModal(*this);
  *result = modalResult;
  return S_OK;
}

// Shared by both start methods; call is the method name put in the log, giving a line such as
// "StartForm a.form 2". Path and log line are recorded for a failing start too.
bool PVFakeQFTForm::Start(BSTR path, LONG runMode, const char* call) {
  startedPath = std::u16string(pvBstrView(path));
  calls.push_back(std::string(call) + " " + pvToUtf8(startedPath) + " " + std::to_string(runMode));
  // Dropped before the outcome is decided, so a failed restart leaves the form without a run view.
  runView_.Reset();
  if (!startSucceeds) return false;
  runView_ = PVComPtr<IDispatch>::Share(new RunView);
  return true;
}

HRESULT PVFakeQFTForm::StartForm(BSTR path, LONG runMode, IDispatch** runView) {
  *runView = nullptr;
  // S_FALSE counts as success for SUCCEEDED, so a caller has to compare with S_OK or check the run
  // view to notice the refusal.
  if (!Start(path, runMode, "StartForm")) return S_FALSE;
  // With startGivesRunView off, the form has started and HasRunView is true, yet the caller gets
  // S_OK and a null pointer.
  if (startGivesRunView) *runView = PVComPtr<IDispatch>::Share(runView_.Get()).Detach();
  return S_OK;
}

HRESULT PVFakeQFTForm::StartFormNoDisp(BSTR path, LONG runMode) {
  return Start(path, runMode, "StartFormNoDisp") ? S_OK : S_FALSE;
}

HRESULT PVFakeQFTForm::Activate() {
  calls.push_back("Activate");
  return S_OK;
}
HRESULT PVFakeQFTForm::Deactivate() {
  calls.push_back("Deactivate");
  return S_OK;
}
HRESULT PVFakeQFTForm::EndForm() {
  calls.push_back("EndForm");
  runView_.Reset();
  return S_OK;
}
HRESULT PVFakeQFTForm::Controls(IQFTItems** items) {
  *items = nullptr;
  // Going through QueryInterface also takes the reference the caller has to release.
  return answersItems ? QueryInterface(IID_IQFTItems, reinterpret_cast<void**>(items)) : E_NOINTERFACE;
}
HRESULT PVFakeQFTForm::TransparentColor(LONG colour) {
  // Keeps the first colour only; -1 marks that none has been given, and later calls succeed
  // without effect.
  if (transparentColor == -1) transparentColor = colour;
  return S_OK;
}
HRESULT PVFakeQFTForm::ParentWindow(void* window) {
  calls.push_back("ParentWindow");
  parentWindow = window;
  return S_OK;
}
HRESULT PVFakeQFTForm::get_Title(BSTR* title) {
  *title = pvAllocBstr(u"Fake form");
  return S_OK;
}
// The whole form counts as the focus rectangle. Unlike get_Width and get_Height, this ignores
// whether the form has been started.
HRESULT PVFakeQFTForm::GetFocusRect(LONG* top, LONG* left, LONG* bottom, LONG* right, LONG) {
  *left = *top = 0;
  *right = width;
  *bottom = height;
  return S_OK;
}
HRESULT PVFakeQFTForm::SetFocusByXPath(BSTR path) {
  focusPaths.emplace_back(pvBstrView(path));
  calls.push_back("SetFocusByXPath " + pvToUtf8(focusPaths.back()));
  return S_OK;
}
HRESULT PVFakeQFTForm::BeforePutDocumentDataToForm(IDispatch*) {
  calls.push_back("BeforePutDocumentDataToForm");
  // Called after the log line is written, so whatever the callback makes the form log comes after
  // the notification.
  if (onNotified) onNotified(*this, "BeforePutDocumentDataToForm");
  return S_OK;
}
HRESULT PVFakeQFTForm::BeforePutFormDataToDocument(IDispatch*) {
  calls.push_back("BeforePutFormDataToDocument");
  if (onNotified) onNotified(*this, "BeforePutFormDataToDocument");
  return S_OK;
}
HRESULT PVFakeQFTForm::CheckAllNodesExist(IDispatch*, LONG* allExist) {
  *allExist = 1;
  return S_OK;
}
HRESULT PVFakeQFTForm::GetNodeByXPath(BSTR, IDispatch*, IDispatch** node) {
  *node = nullptr;
  return S_OK;
}
HRESULT PVFakeQFTForm::get_Dirty(LONG* value) {
  *value = dirty ? 1 : 0;
  return S_OK;
}
HRESULT PVFakeQFTForm::put_Dirty(LONG value) {
  dirty = value != 0;
  return S_OK;
}
HRESULT PVFakeQFTForm::SetAutoMap(IDispatch* node) {
  calls.push_back(node ? "SetAutoMap" : "SetAutoMap null");
  // Holds a reference to the node until another call replaces it; passing null lets it go.
  autoMapNode = PVComPtr<IDispatch>::Share(node);
  return S_OK;
}
HRESULT PVFakeQFTForm::get_MappingEnabled(LONG* enabled) {
  calls.push_back("MappingEnabled");
  *enabled = mappingEnabled ? 1 : 0;
  return S_OK;
}
HRESULT PVFakeQFTForm::put_MappingEnabled(LONG enabled) {
  mappingEnabled = enabled != 0;
  return S_OK;
}

namespace {

// GetIDsOfNames hands this id out and Invoke accepts no other, so both must use the same constant.
constexpr DISPID kStartFormMember = 1;

}  // namespace

HRESULT PVFakeQFTForm::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  // Exactly one name is accepted, and its case must match.
  if (count != 1 || std::u16string_view(names[0]) != u"StartForm") return DISP_E_UNKNOWNNAME;
  ids[0] = kStartFormMember;
  return S_OK;
}

HRESULT PVFakeQFTForm::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                              EXCEPINFO*, UINT*) {
  // The flag is tested as a bit, so a call that combines method with property get is accepted as
  // well.
  if (member != kStartFormMember || !(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
  if (!params || params->cArgs != 2) return DISP_E_BADPARAMCOUNT;
  // The arguments come last first.
  const VARIANT& path = params->rgvarg[1];
  const VARIANT& mode = params->rgvarg[0];
  // The types must match exactly, as nothing is converted: a mode sent as VT_I2 or by reference is
  // refused.
  if (path.vt != VT_BSTR || mode.vt != VT_I4) return DISP_E_TYPEMISMATCH;
  PVComPtr<IDispatch> runView;
  const HRESULT hr = StartForm(path.bstrVal, mode.lVal, runView.Put());
  // Filled in after a refused start too, then as VT_DISPATCH with a null pointer. If the caller
  // wants no result, runView releases its reference on return.
  if (result) {
    VariantInit(result);
    result->vt = VT_DISPATCH;
    result->pdispVal = runView.Detach();
  }
  return hr;
}

// ---- The mapper ----

HRESULT PVFakeQFTMapper::FormData(LONG, IDispatch*, IDispatch*, INT* result) {
  calls.push_back("FormData");
  *result = 0;
  return answer;
}
HRESULT PVFakeQFTMapper::PutDocumentDataToForm(IQFTForm* form, IDispatch* node) {
  calls.push_back("PutDocumentDataToForm");
  // The callback runs before answer is read, so it can set what this same call returns.
  if (onPutDocumentDataToForm) onPutDocumentDataToForm(form, node);
  return answer;
}
HRESULT PVFakeQFTMapper::PutFormDataToDocument(IQFTForm* form, IDispatch* node) {
  calls.push_back("PutFormDataToDocument");
  if (onPutFormDataToDocument) onPutFormDataToDocument(form, node);
  return answer;
}

// ---- The class objects ----

class PVFakeQFTClasses::Factory final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  using Make = std::function<HRESULT(REFIID, void**)>;
  // make is run for every CreateInstance, so each creation yields a new object.
  explicit Factory(Make make) : make_(std::move(make)) {}

  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    *object = nullptr;
    // The fakes cannot be part of an aggregate, so an outer object is refused before anything is
    // made.
    if (outer) return CLASS_E_NOAGGREGATION;
    return make_(riid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

private:
  Make make_;
};

namespace {

// The kept reference lets a test read a fake's log after the code under test has released it. A
// fake that lacks the requested interface is not recorded.
template <class Fake>
HRESULT makeFake(std::vector<PVComPtr<Fake>>& made, const std::function<void(Fake&)>& setUp, REFIID riid,
                 void** object) {
  auto fake = PVComPtr<Fake>::Share(new Fake);
  // Runs before the interface is requested, so settings that QueryInterface looks at, such as
  // answersItems, already apply.
  if (setUp) setUp(*fake.Get());
  const HRESULT hr = fake->QueryInterface(riid, object);
  if (hr >= 0) made.push_back(fake);
  return hr;
}

}  // namespace

// The factories capture this and read the set-up functions at each creation, so a test may assign
// them after construction. The object must stay where it is while registered.
PVFakeQFTClasses::PVFakeQFTClasses()
    : formFactory_(PVComPtr<IUnknown>::Share(
          new Factory([this](REFIID riid, void** object) { return makeFake(forms, setUpForm, riid, object); }))),
      mapperFactory_(PVComPtr<IUnknown>::Share(
          new Factory([this](REFIID riid, void** object) { return makeFake(mappers, setUpMapper, riid, object); }))) {
  CoRegisterClassObject(CLSID_QFTForm, formFactory_.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &formCookie_);
  CoRegisterClassObject(CLSID_QFTMapper, mapperFactory_.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                        &mapperCookie_);
}

PVFakeQFTClasses::~PVFakeQFTClasses() {
  // Both registrations end before the members are destroyed, because a creation would still use
  // the set-up functions and the lists.
  CoRevokeClassObject(formCookie_);
  CoRevokeClassObject(mapperCookie_);
}
