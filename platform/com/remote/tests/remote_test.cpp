/*
 * Exercises automation calls end to end: a client makes objects, calls them through proxies, and
 * the tests compare what comes back with what a direct call would give. RemoteTest joins a client
 * and a server in one process over a socket pair, with CallThread standing in for the thread on
 * which the editor's objects run. TestObject is the callee, and gLiveObjects counts its instances,
 * so TearDown fails any test that leaves a reference behind. ActivationTest uses none of this; it
 * writes a registry file naming a program and lets CoCreateInstance try to start it.
 */
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pverrorinfo.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvrunningobjects.h"
#include "platform/com/pvsafearray.h"
#include "platform/com/remote/pvautomationclient.h"
#include "platform/com/remote/pvautomationserver.h"
#include "platform/com/remote/pvremoteproxy.h"
#include "platform/com/remote/pvremotetypename.h"
#include "platform/com/remote/pvremotewire.h"
#include "platform/instance/pvframing.h"
#include "platform/instance/pvlocalsocket.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// RemoteTest registers a class object for the first two: kOneClass hands out one shared object,
// kManyClass a fresh one per call. kStartedClass has no class object here, so it is either refused
// or looked up as a program in the registry.
constexpr CLSID kOneClass = pvGuid("0B6F8A61-3C2D-4E7F-9A10-5B4C3D2E1F01");
constexpr CLSID kManyClass = pvGuid("0B6F8A61-3C2D-4E7F-9A10-5B4C3D2E1F02");
constexpr CLSID kStartedClass = pvGuid("0B6F8A61-3C2D-4E7F-9A10-5B4C3D2E1F03");
constexpr IID kTestInterface = pvGuid("0B6F8A61-3C2D-4E7F-9A10-5B4C3D2E1F04");

// Atomic because objects come and go on the call thread while the tests read the count from their
// own.
std::atomic<int> gLiveObjects{0};

// The objects' thread of an editor: runs the posted calls in order, and
// holds them while a "modal loop" runs.
class CallThread final : public PVAutomationCallQueue {
public:
  CallThread() : thread_([this] { Run(); }) {}
  ~CallThread() {
    {
      // The lock covers both flags, so Run cannot test its condition between them and then miss
      // the wake-up.
      std::lock_guard lock(mutex_);
      stopping_ = true;
      // A held queue must be let go here: with stopping_ set, work waiting and held_ still true,
      // Run would loop without ever taking the work, and join would not return.
      held_ = false;
    }
    ready_.notify_all();
    thread_.join();
  }
  void Post(std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
    ready_.notify_all();
  }
  void Hold(bool held) {
    std::lock_guard lock(mutex_);
    held_ = held;
    ready_.notify_all();
  }
  // Runs `work` on the thread and waits for it.
  void RunAndWait(std::function<void()> work) {
    // The lambda captures locals by reference, which works because this method does not return
    // before the lambda has run. Called from the thread itself, or while Hold(true) is in force
    // with nobody to lift it, it would wait forever.
    std::promise<void> done;
    Post([&] {
      work();
      done.set_value();
    });
    done.get_future().wait();
  }

private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ready_.wait(lock, [this] { return stopping_ || (!held_ && !work_.empty()); });
      // Stopping alone does not end the loop. Work still queued runs first, so a caller waiting in
      // RunAndWait is not abandoned.
      if (work_.empty() && stopping_) return;
      if (held_) continue;
      std::function<void()> work = std::move(work_.front());
      work_.pop_front();
      // The mutex is free while the work runs; otherwise work that posts more, or another thread
      // calling Post or Hold, would block on it.
      lock.unlock();
      work();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> work_;
  bool held_ = false;
  bool stopping_ = false;
  // Declared last so that the mutex, the condition variable, the queue and the flags are all
  // constructed before Run starts using them.
  std::thread thread_;
};

// Leaves the text as the current error info and returns E_FAIL, so a member can fail with a
// description in one statement. errorText() reads it back on the caller's side.
HRESULT reportError(const char16_t* text) {
  PVComPtr<ICreateErrorInfo> created;
  CreateErrorInfo(created.Put());
  created->SetDescription(const_cast<LPOLESTR>(text));
  PVComPtr<IErrorInfo> info;
  created->QueryInterface(IID_IErrorInfo, info.PutVoid());
  SetErrorInfo(0, info.Get());
  return E_FAIL;
}

// A small automation object: Echo(value), Fail(), Child(), Self(), IsSelf(object), CallEcho(object, value),
// Twice(references...): doubles the numbers and repeats the strings its references point to.
class TestObject final : public IDispatch, public ISupportErrorInfo {
public:
  TestObject() { ++gLiveObjects; }
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // IUnknown and IDispatch give the same pointer. The identity check in IsSelf depends on that,
    // since two base classes each bring an IUnknown of their own.
    if (riid == IID_IUnknown || riid == IID_IDispatch)
      *object = static_cast<IDispatch*>(this);
    else if (riid == IID_ISupportErrorInfo)
      *object = static_cast<ISupportErrorInfo*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    // The decremented value is kept in a local because the object may be gone after the delete,
    // and count_ with it.
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override { return riid == IID_IDispatch ? S_OK : S_FALSE; }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  // The index is ignored and information is given for any of them, although GetTypeInfoCount
  // reports none. A refusal of index 1 seen by a client therefore does not come from this object.
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    *info = new PVRemoteTypeName(u"_TestObject", kTestInterface);
    return S_OK;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    static const std::u16string_view known[] = {u"Echo",   u"Fail",     u"Child", u"Self",
                                                u"IsSelf", u"CallEcho", u"Twice"};
    HRESULT hr = S_OK;
    // Ids are positions in the table plus one: Echo is 1 and Twice is 7, matching the cases of
    // Invoke. Names must match exactly, case included. An unknown name gets DISPID_UNKNOWN and
    // fails the call, but the names after it are still looked up.
    for (UINT i = 0; i < count; ++i) {
      ids[i] = DISPID_UNKNOWN;
      for (DISPID id = 0; id < 7; ++id)
        if (known[id] == names[i]) ids[i] = id + 1;
      if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    VARIANT made;
    VariantInit(&made);
    // Only members 1, 5, 6 and 7 read params, so an unknown id can be refused even when params is
    // null.
    switch (member) {
      case 1:
        if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
        if (result) VariantCopy(result, &params->rgvarg[0]);
        return S_OK;
      case 2:
        return reportError(u"Error: Invalid document object");
      case 3:
      case 4:
        made.vt = VT_DISPATCH;
        made.pdispVal = this;
        // Either way the variant ends up owning one reference: a new TestObject starts with a
        // count of one, while returning this object needs an AddRef.
        if (member == 3)
          made.pdispVal = new TestObject;
        else
          AddRef();
        // The reference moves into the result without a copy. If no result is wanted it is dropped
        // here, which destroys a fresh child at once.
        if (result) *result = made;
        else VariantClear(&made);
        return S_OK;
      case 5: {
        PVComPtr<IUnknown> other;
        // COM compares identity by IUnknown pointers. A proxy in place of the real object would
        // give a different pointer, so this shows whether the argument arrived as the object
        // itself.
        params->rgvarg[0].punkVal->QueryInterface(IID_IUnknown, other.PutVoid());
        if (result) *result = pvVariantBool(other.Get() == static_cast<IUnknown*>(static_cast<IDispatch*>(this)));
        return S_OK;
      }
      case 6: {  // CallEcho(object, value): rgvarg holds them last first
        // Passes rgvarg[0], the value, on as the only argument without copying it, and calls
        // member 1 (Echo) of the object in rgvarg[1]. The answer goes straight into the caller's
        // result.
        DISPPARAMS inner{&params->rgvarg[0], nullptr, 1, 0};
        return params->rgvarg[1].pdispVal->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &inner, result, nullptr, nullptr);
      }
      case 7:
        for (UINT i = 0; i < params->cArgs; ++i) {
          VARIANT& reference = params->rgvarg[i];
          if (reference.vt == (VT_BYREF | VT_I4)) {
            *reference.plVal *= 2;
          } else if (reference.vt == (VT_BYREF | VT_BSTR)) {
            // The text is copied before the string is freed, because the new string is built from
            // it: "ab" becomes "abab".
            const std::u16string text(pvBstrView(*reference.pbstrVal));
            SysFreeString(*reference.pbstrVal);
            *reference.pbstrVal = pvAllocBstr(text + text);
          } else if (reference.vt == (VT_BYREF | VT_VARIANT)) {
            VariantClear(reference.pvarVal);
            *reference.pvarVal = pvVariantLong(7);
          } else if (!(reference.vt & VT_BYREF)) {
            reference.lVal = 0;  // a value is the object's own copy
          }
        }
        return S_OK;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

private:
  ~TestObject() { --gLiveObjects; }
  // Starts at one: whoever creates the object owns that reference and must release it or hand it
  // on. The private destructor leaves Release as the way to destroy it.
  std::atomic<ULONG> count_{1};
};

class TestClassObject final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  explicit TestClassObject(IDispatch* one) : one_(one) {}
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    // With a shared object each caller gets another reference to it; a null one_ means a new
    // object for each call.
    if (one_) return one_->QueryInterface(riid, object);
    auto* made = new TestObject;
    const HRESULT hr = made->QueryInterface(riid, object);
    // Drops the creator's reference. After a successful QueryInterface the count goes from two to
    // one, the caller's; after a failed one it reaches zero and the object is destroyed.
    made->Release();
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

private:
  // Borrowed, not counted. The fixture keeps its own reference until both class objects are
  // revoked.
  IDispatch* one_;
};

// Calls a member by name, as a script would. Once the member has been invoked the arguments are
// cleared, so a test that passes an object adds a reference first, and one that needs its value
// afterwards passes a copy.
HRESULT call(IDispatch* object, const char16_t* name, std::vector<VARIANT> arguments, VARIANT* result) {
  DISPID id = DISPID_UNKNOWN;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
  if (FAILED(hr)) return hr;
  // DISPPARAMS holds arguments last first. CallEcho(target, "back") becomes rgvarg[0] = "back" and
  // rgvarg[1] = target.
  std::reverse(arguments.begin(), arguments.end());
  DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  hr = object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, result, nullptr, nullptr);
  for (VARIANT& argument : arguments) VariantClear(&argument);
  return hr;
}

// Gives the description of the current error info, or an empty string if there is none. The BSTR
// belongs to the caller, so it is freed once copied.
std::u16string errorText() {
  PVComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.Put()) != S_OK) return u"";
  BSTR text = nullptr;
  info->GetDescription(&text);
  std::u16string copy(pvBstrView(text));
  SysFreeString(text);
  return copy;
}

VARIANT bstr(std::u16string_view text) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(text);
  return v;
}

// Declared ahead because arrays of variants make sameValue and sameArray call each other, down
// through nested arrays.
bool sameValue(const VARIANT& a, const VARIANT& b);

bool sameArray(const SAFEARRAY* a, const SAFEARRAY* b, VARTYPE type) {
  // Equal element sizes and dimension counts come first, since the loops below step through both
  // arrays with the same bounds and strides.
  if (a->cDims != b->cDims || a->cbElements != b->cbElements) return false;
  std::size_t count = 1;
  for (USHORT i = 0; i < a->cDims; ++i) {
    if (a->rgsabound[i].cElements != b->rgsabound[i].cElements || a->rgsabound[i].lLbound != b->rgsabound[i].lLbound)
      return false;
    // The data is one flat block, so the loop needs the product of the dimensions: bounds of 3 and
    // 2 give 6 elements. A dimension of zero makes the product zero, and the arrays then count as
    // equal.
    count *= a->rgsabound[i].cElements;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const auto* x = static_cast<const std::uint8_t*>(a->pvData) + i * a->cbElements;
    const auto* y = static_cast<const std::uint8_t*>(b->pvData) + i * b->cbElements;
    // Variants and strings hold pointers, which differ between the original and its copy, so they
    // are compared by content. Other element types are compared byte by byte.
    if (type == VT_VARIANT) {
      if (!sameValue(*reinterpret_cast<const VARIANT*>(x), *reinterpret_cast<const VARIANT*>(y))) return false;
    } else if (type == VT_BSTR) {
      if (pvBstrView(*reinterpret_cast<BSTR const*>(x)) != pvBstrView(*reinterpret_cast<BSTR const*>(y))) return false;
    } else if (std::memcmp(x, y, a->cbElements) != 0) {
      return false;
    }
  }
  return true;
}

bool sameValue(const VARIANT& a, const VARIANT& b) {
  if (a.vt != b.vt) return false;
  // Tested before the switch because the type also carries the element type: VT_ARRAY | VT_I4
  // matches none of the cases. The mask passes on just VT_I4.
  if (a.vt & VT_ARRAY) return sameArray(a.parray, b.parray, a.vt & VT_TYPEMASK);
  switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR:
      return pvBstrView(a.bstrVal) == pvBstrView(b.bstrVal);
    case VT_DECIMAL:
      // A DECIMAL fills the whole variant and shares its first bytes with vt, so the whole
      // structure is compared and not just the value union.
      return std::memcmp(&a, &b, sizeof(DECIMAL)) == 0;
    default:
      // Eight bytes are compared whatever the type, so for a narrow type such as VT_I2 the unused
      // bytes of the union have to match as well.
      return std::memcmp(&a.llVal, &b.llVal, 8) == 0;
  }
}

class RemoteTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Taken before one_ is made, so TearDown expects the count back at this value only after the
    // shared object has gone too.
    live_ = gLiveObjects;
    one_ = new TestObject;
    ASSERT_EQ(CoRegisterClassObject(kOneClass, new TestClassObject(one_), CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                    &oneCookie_),
              S_OK);
    ASSERT_EQ(CoRegisterClassObject(kManyClass, new TestClassObject(nullptr), CLSCTX_LOCAL_SERVER,
                                    REGCLS_MULTIPLEUSE, &manyCookie_),
              S_OK);
    ASSERT_EQ(RegisterActiveObject(one_, kOneClass, ACTIVEOBJECT_STRONG, &activeCookie_), S_OK);
    registry_.SetString(pvProgIdKey(u"Test.One") + u"\\CLSID", u"", pvFormatGuid(kOneClass));
    pvSetClassRegistry(&registry_);
    // ACallWaitsForAModalLoopUpToTheBusyTimeout measures the 200ms. The 4096 is far below
    // kFrameLimit, so a frame of about 8 KB is enough to be oversized.
    server_ = std::make_unique<PVAutomationServer>(calls_, PVAutomationServer::Options{200ms, 4096});
    client_ = Connect();
  }
  void TearDown() override {
    client_.reset();
    // The server is stopped on the thread that runs its calls, so no posted call can be halfway
    // through at that moment.
    calls_.RunAndWait([this] { server_->Stop(); });
    server_.reset();
    // Cleared before the fixture is destroyed, since the class lookup would otherwise keep a
    // pointer to registry_.
    pvSetClassRegistry(nullptr);
    RevokeActiveObject(activeCookie_, nullptr);
    CoRevokeClassObject(oneCookie_);
    CoRevokeClassObject(manyCookie_);
    one_->Release();
    // References can be given back on other threads, so the count may lag behind the calls above.
    WaitFor([this] { return gLiveObjects == live_; });
    EXPECT_EQ(gLiveObjects, live_);
  }

  // Gives one end of a socket pair to the server and the other to a new client. EXPECT is used
  // because ASSERT cannot return from a function that gives back a value.
  std::shared_ptr<PVAutomationConnection> Connect() {
    int fds[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    server_->Serve(fds[0]);
    return PVAutomationConnection::Adopt(fds[1]);
  }

  std::size_t Lent() {
    std::size_t count = 0;
    // The count is read on the call thread, so calls posted before this have already finished. It
    // would block while the queue is held.
    calls_.RunAndWait([&] { count = server_->LentCount(); });
    return count;
  }

  // With a limit only a hang reaches.
  static void WaitFor(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(10ms);
  }

  int live_ = 0;
  IDispatch* one_ = nullptr;
  DWORD oneCookie_ = 0, manyCookie_ = 0, activeCookie_ = 0;
  PVRegistry registry_{"/nonexistent/registry.dat"};
  // Declared before server_, which is built on it, so that it is destroyed after the server.
  CallThread calls_;
  std::unique_ptr<PVAutomationServer> server_;
  std::shared_ptr<PVAutomationConnection> client_;
};

TEST_F(RemoteTest, ValuesRoundTripThroughACall) {
  PVComPtr<IDispatch> object;
  ASSERT_EQ(client_->Create(u"Test.One", object.Put()), S_OK);

  std::vector<VARIANT> values;
  values.push_back(pvVariantLong(-123456));
  values.push_back(pvVariantDouble(2.5e-300));
  values.push_back(pvVariantBool(true));
  values.push_back(pvVariantMissing());
  // The five units are a, null, b, a space and the first half of a surrogate pair. The string must
  // travel by length and unit by unit to come back equal.
  values.push_back(bstr(std::u16string(u"a\0b \U0001F600", 5)));
  values.push_back(bstr(u""));
  VARIANT v;
  VariantInit(&v);
  values.push_back(v);
  v.vt = VT_NULL;
  values.push_back(v);
  v.vt = VT_I2;
  v.iVal = -7;
  values.push_back(v);
  v.vt = VT_DATE;
  // Days since 30 December 1899: this is 1 January 2000 at 18:00.
  v.date = 36526.75;
  values.push_back(v);
  v.vt = VT_CY;
  // A currency is an integer in ten-thousandths, here -1234567890.1234.
  v.cyVal.int64 = -12345678901234LL;
  values.push_back(v);
  v.vt = VT_I8;
  v.llVal = 1LL << 60;
  values.push_back(v);
  VARIANT decimal;
  VariantInit(&decimal);
  DECIMAL d{0, 4, DECIMAL_NEG, 7, 123456789};
  std::memcpy(&decimal, &d, sizeof(d));
  // Set after the memcpy, which has just overwritten vt with the reserved field of the DECIMAL.
  // The high part of 7 makes the number wider than 64 bits.
  decimal.vt = VT_DECIMAL;
  values.push_back(decimal);
  // An array of variants holding a two-dimensional array of numbers.
  SAFEARRAYBOUND grid[2] = {{3, 0}, {2, 1}};
  // Dimensions of 3 and 2 with lower bounds 0 and 1, so a lost or swapped bound shows up in
  // sameArray.
  SAFEARRAY* numbers = SafeArrayCreate(VT_I4, 2, grid);
  for (int i = 0; i < 6; ++i) static_cast<LONG*>(numbers->pvData)[i] = i * 11;
  SAFEARRAY* outer = SafeArrayCreateVector(VT_VARIANT, 0, 3);
  auto* slots = static_cast<VARIANT*>(outer->pvData);
  slots[0] = bstr(u"first");
  slots[1].vt = VT_ARRAY | VT_I4;
  // The outer array owns the inner one from here on; clearing the outer variant frees both.
  slots[1].parray = numbers;
  slots[2] = pvVariantLong(3);
  v.vt = VT_ARRAY | VT_VARIANT;
  v.parray = outer;
  values.push_back(v);

  for (std::size_t i = 0; i < values.size(); ++i) {
    VARIANT sent;
    VariantInit(&sent);
    // A copy is sent because call() clears its arguments, and the original is still needed for the
    // comparison.
    VariantCopy(&sent, &values[i]);
    VARIANT back;
    VariantInit(&back);
    EXPECT_EQ(call(object.Get(), u"Echo", {sent}, &back), S_OK) << i;
    EXPECT_TRUE(sameValue(values[i], back)) << "value " << i << " of type " << values[i].vt;
    VariantClear(&back);
    VariantClear(&values[i]);
  }
}

TEST_F(RemoteTest, WhatTheObjectWritesThroughReferencesReachesTheCaller) {
  PVComPtr<IDispatch> object;
  ASSERT_EQ(client_->Create(u"Test.One", object.Put()), S_OK);
  LONG number = 21;
  BSTR text = pvAllocBstr(u"ab");
  VARIANT inner = bstr(u"replaced");
  VARIANT arguments[4];
  for (VARIANT& argument : arguments) VariantInit(&argument);
  arguments[0].vt = VT_BYREF | VT_I4;
  arguments[0].plVal = &number;
  arguments[1].vt = VT_BYREF | VT_BSTR;
  arguments[1].pbstrVal = &text;
  arguments[2].vt = VT_BYREF | VT_VARIANT;
  arguments[2].pvarVal = &inner;
  arguments[3] = pvVariantLong(5);
  // Built by hand instead of through call(), which would clear the arguments and hide what was
  // written through them.
  DISPPARAMS params{arguments, nullptr, 4, 0};
  // Without a result, then with one.
  ASSERT_EQ(object->Invoke(7, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(pvBstrView(text), u"abab");
  EXPECT_EQ(inner.vt, VT_I4);
  EXPECT_EQ(inner.lVal, 7);
  // Twice sets a plain argument to 0 on its side; the caller's 5 must stay as it was.
  EXPECT_EQ(arguments[3].lVal, 5);
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(object->Invoke(7, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
  // The second call starts from what the first wrote: 21, 42, 84 for the number, and two, four,
  // eight characters for the text.
  EXPECT_EQ(number, 84);
  EXPECT_EQ(pvBstrView(text), u"abababab");
  SysFreeString(text);
  VariantClear(&inner);
}

TEST_F(RemoteTest, TheObjectsTypeIsKnownByNameAndGuid) {
  PVComPtr<IDispatch> object;
  ASSERT_EQ(client_->Create(u"Test.One", object.Put()), S_OK);
  PVComPtr<ITypeInfo> info;
  ASSERT_EQ(object->GetTypeInfo(0, 0, info.Put()), S_OK);
  BSTR name = nullptr;
  ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(pvBstrView(name), u"_TestObject");
  SysFreeString(name);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_TRUE(attributes->guid == kTestInterface);
  EXPECT_EQ(attributes->cFuncs, 0);
  info->ReleaseTypeAttr(attributes);
  // Members are called by name: no caller is sent to walk them.
  UINT count = 1;
  EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(object->GetTypeInfo(1, 0, info.Put()), DISP_E_BADINDEX);
}

TEST_F(RemoteTest, OneObjectOneProxyAndFreshObjectsApart) {
  PVComPtr<IDispatch> created, again, active, many1, many2;
  ASSERT_EQ(client_->Create(pvFormatGuid(kOneClass), created.Put()), S_OK);
  ASSERT_EQ(client_->Create(u"Test.One", again.Put()), S_OK);
  ASSERT_EQ(client_->GetActive(pvFormatGuid(kOneClass), active.Put()), S_OK);
  // Both creations and the active object lead to the same one_ on the server, so the client must
  // find its existing proxy and not make another. Equal pointers are how callers recognise one
  // object.
  EXPECT_EQ(created.Get(), again.Get());
  EXPECT_EQ(created.Get(), active.Get());
  ASSERT_EQ(client_->Create(pvFormatGuid(kManyClass), many1.Put()), S_OK);
  ASSERT_EQ(client_->Create(pvFormatGuid(kManyClass), many2.Put()), S_OK);
  EXPECT_NE(many1.Get(), many2.Get());

  // An object handed back arrives as the server's own object.
  VARIANT answer;
  VariantInit(&answer);
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_DISPATCH;
  self.pdispVal = created.Get();
  // call() clears its arguments and would otherwise use up the reference that created holds.
  created->AddRef();
  ASSERT_EQ(call(created.Get(), u"IsSelf", {self}, &answer), S_OK);
  EXPECT_EQ(answer.vt, VT_BOOL);
  EXPECT_EQ(answer.boolVal, VARIANT_TRUE);
  ASSERT_EQ(call(created.Get(), u"Self", {}, &answer), S_OK);
  EXPECT_EQ(answer.pdispVal, created.Get());
  VariantClear(&answer);

  PVComPtr<ISupportErrorInfo> support;
  ASSERT_EQ(created->QueryInterface(IID_ISupportErrorInfo, support.PutVoid()), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_OK);
  PVComPtr<IUnknown> other;
  EXPECT_EQ(created->QueryInterface(IID_IClassFactory, other.PutVoid()), E_NOINTERFACE);
}

TEST_F(RemoteTest, FailuresArriveWithTheirTexts) {
  PVComPtr<IDispatch> object;
  ASSERT_EQ(client_->Create(u"Test.One", object.Put()), S_OK);
  EXPECT_EQ(call(object.Get(), u"Fail", {}, nullptr), E_FAIL);
  EXPECT_EQ(errorText(), u"Error: Invalid document object");
  // Fails in the name lookup, so nothing is invoked. The next call skips the lookup to reach the
  // object's own refusal of an unknown id.
  EXPECT_EQ(call(object.Get(), u"NoSuchMember", {}, nullptr), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(object->Invoke(99, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);

  PVComPtr<IDispatch> none;
  // Three failures with codes of their own: a ProgID the registry does not know, a CLSID with no
  // class object, and a class that can be created but has no active object registered.
  EXPECT_EQ(client_->Create(u"No.Such.Class", none.Put()), CO_E_CLASSSTRING);
  EXPECT_EQ(client_->Create(pvFormatGuid(kStartedClass), none.Put()), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(client_->GetActive(pvFormatGuid(kManyClass), none.Put()), MK_E_UNAVAILABLE);
}

TEST_F(RemoteTest, AnotherConnectionsHandlesAreRefused) {
  PVComPtr<IDispatch> mine;
  ASSERT_EQ(client_->Create(pvFormatGuid(kManyClass), mine.Put()), S_OK);
  // Handles are plain numbers, so a second connection can name this one. The server has to check
  // that it lent the handle to the connection using it.
  const std::uint32_t handle = static_cast<PVRemoteProxy*>(mine.Get())->Handle();

  std::shared_ptr<PVAutomationConnection> stranger = Connect();
  PVComPtr<IDispatch> forged(new PVRemoteProxy(stranger, handle));
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(call(forged.Get(), u"Echo", {pvVariantLong(1)}, &result), RPC_E_INVALID_OBJECT);
  // Named as an argument of a call on an object of its own, too.
  PVComPtr<IDispatch> own;
  ASSERT_EQ(stranger->Create(pvFormatGuid(kManyClass), own.Put()), S_OK);
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_DISPATCH;
  argument.pdispVal = forged.Get();
  forged->AddRef();
  EXPECT_EQ(call(own.Get(), u"IsSelf", {argument}, &result), RPC_E_INVALID_OBJECT);
  // The first connection's object still answers.
  EXPECT_EQ(call(mine.Get(), u"Echo", {pvVariantLong(5)}, &result), S_OK);
  EXPECT_EQ(result.lVal, 5);
}

TEST_F(RemoteTest, ReleasesAndADisconnectGiveEveryReferenceBack) {
  const int before = gLiveObjects;
  PVComPtr<IDispatch> root;
  ASSERT_EQ(client_->Create(pvFormatGuid(kManyClass), root.Put()), S_OK);
  std::vector<PVComPtr<IDispatch>> children;
  for (int i = 0; i < 3; ++i) {
    VARIANT child;
    VariantInit(&child);
    ASSERT_EQ(call(root.Get(), u"Child", {}, &child), S_OK);
    // The pointer takes over the variant's reference, so the variant is not cleared.
    children.emplace_back(child.pdispVal);
  }
  // The same object twice is one handle with two references.
  for (int i = 0; i < 2; ++i) {
    VARIANT self;
    VariantInit(&self);
    ASSERT_EQ(call(root.Get(), u"Self", {}, &self), S_OK);
    VariantClear(&self);
  }
  // One handle for root and one for each of three children. The two Self results add references to
  // the root's handle, not handles.
  EXPECT_EQ(Lent(), 4u);
  children.pop_back();
  VARIANT echo;
  VariantInit(&echo);
  // A release gets no reply, so there is nothing to wait for. Frames are handled in order, and an
  // answered call therefore shows that the release before it has been dealt with.
  ASSERT_EQ(call(root.Get(), u"Echo", {pvVariantLong(0)}, &echo), S_OK);  // the release went before it
  EXPECT_EQ(Lent(), 3u);
  EXPECT_EQ(gLiveObjects, before + 3);

  // The client goes away holding the rest: the server lets go of them.
  children.clear();
  root.Reset();
  // TearDown resets it again, which does nothing to an empty pointer.
  client_.reset();
  WaitFor([&] { return gLiveObjects == before; });
  EXPECT_EQ(gLiveObjects, before);
  EXPECT_EQ(Lent(), 0u);
}

TEST_F(RemoteTest, AKilledClientLeavesNothingLent) {
  const int before = gLiveObjects;
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
  server_->Serve(fds[0]);
  auto client = PVAutomationConnection::Adopt(fds[1]);
  // A raw pointer, so that the proxy outlives its connection and is released by hand at the end.
  IDispatch* kept = nullptr;
  ASSERT_EQ(client->Create(pvFormatGuid(kManyClass), &kept), S_OK);
  EXPECT_EQ(gLiveObjects, before + 1);
  // Its socket closes under it, as when the process dies holding the object.
  ::shutdown(fds[1], SHUT_RDWR);
  WaitFor([&] { return gLiveObjects == before; });
  EXPECT_EQ(gLiveObjects, before);
  kept->Release();  // nothing travels: the connection is gone
}

TEST_F(RemoteTest, FramesAboveTheLimitAndMalformedRequestsClose) {
  for (const bool oversized : {true, false}) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    server_->Serve(fds[0]);
    PVFrameWriter body;
    // The frames are written by hand on a bare socket, since a PVAutomationConnection offers no
    // way here to send a malformed one. The long one carries 8193 bytes: the kind and 8192 zeros.
    body.PutByte(pvremote::kRequest);
    if (oversized)
      body.PutBytes(std::vector<std::uint8_t>(8192, 0).data(), 8192);
    else
      body.PutByte(0x77);  // no such operation
    const std::vector<std::uint8_t> frame = body.Frame(pvremote::kMagic);
    ASSERT_EQ(write(fds[1], frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    std::uint8_t byte = 0;
    timeval wait{2, 0};
    // Without a time limit a server that kept the connection open would hang the test. With it
    // read fails with -1, while a closed connection gives the expected 0.
    setsockopt(fds[1], SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    EXPECT_EQ(read(fds[1], &byte, 1), 0) << (oversized ? "oversized" : "malformed");
    close(fds[1]);
  }
  // Other connections go on.
  PVComPtr<IDispatch> object;
  EXPECT_EQ(client_->Create(u"Test.One", object.Put()), S_OK);
}

TEST_F(RemoteTest, ACallWaitsForAModalLoopUpToTheBusyTimeout) {
  PVComPtr<IDispatch> object;
  ASSERT_EQ(client_->Create(u"Test.One", object.Put()), S_OK);
  // The call thread stops taking work, as an editor does while a dialog is up. The Echo below is
  // sent but cannot run until the server gives up on it.
  calls_.Hold(true);
  const auto start = std::chrono::steady_clock::now();
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(call(object.Get(), u"Echo", {pvVariantLong(1)}, &result), RPC_E_SERVERCALL_RETRYLATER);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 200ms);
  // A loose upper bound: it tells a timed-out call from a stuck one without depending on the
  // machine's speed.
  EXPECT_LT(waited, 2s);
  calls_.Hold(false);
  // The dropped call never runs; the next one answers.
  EXPECT_EQ(call(object.Get(), u"Echo", {pvVariantLong(2)}, &result), S_OK);
  EXPECT_EQ(result.lVal, 2);
}

TEST_F(RemoteTest, TheServerCallsTheClientsObjectsBack) {
  PVComPtr<IDispatch> object;
  ASSERT_EQ(client_->Create(u"Test.One", object.Put()), S_OK);
  PVComPtr<IDispatch> sink(new TestObject);
  VARIANT target;
  VariantInit(&target);
  target.vt = VT_DISPATCH;
  target.pdispVal = sink.Get();
  sink->AddRef();
  VARIANT result;
  VariantInit(&result);
  // The call crosses the connection twice. The server's object invokes Echo on its proxy for sink,
  // this side answers while still waiting for its own result, and "back" returns through both
  // calls.
  ASSERT_EQ(call(object.Get(), u"CallEcho", {target, bstr(u"back")}, &result), S_OK);
  EXPECT_EQ(pvBstrView(result.bstrVal), u"back");
  VariantClear(&result);
}

TEST_F(RemoteTest, AnotherUsersProgramIsRefusedAtConnect) {
  if (geteuid() != 0) GTEST_SKIP() << "changing to another user needs the superuser";
  char folder[] = "/tmp/qnremote.XXXXXX";
  ASSERT_TRUE(mkdtemp(folder));
  // mkdtemp makes the folder for its owner alone. Other users must be able to pass through it, or
  // the child would fail on the path and never reach the uid check.
  chmod(folder, 0755);
  const std::string socketPath = std::string(folder) + "/automation";
  ASSERT_TRUE(server_->Start(socketPath));
  // Only the uid check stands between the stranger and the server here.
  chmod(socketPath.c_str(), 0666);
  PVFrameWriter request;
  request.PutByte(pvremote::kRequest);
  request.PutByte(pvremote::kCreate);
  request.PutString(u"Test.One");
  // Made before the fork: the child has only the forking thread, and a lock another thread held at
  // that moment would stay locked in it.
  const std::vector<std::uint8_t> frame = request.Frame(pvremote::kMagic);
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. _exit leaves
    // without running the parent's exit handlers or test teardown in the child.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const int fd = pvConnectLocalSocket(socketPath, 2000ms);
    if (fd < 0) _exit(3);
    (void)!send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
    std::uint8_t byte = 0;
    const ssize_t got = read(fd, &byte, 1);
    // Closing a socket with unread data can reach the peer as a reset instead of an end of stream,
    // so both count as refused. The other exit codes tell the steps apart: 2 for the change of
    // user, 3 for the connection, 4 for an answer or another read error.
    _exit(got == 0 || (got < 0 && errno == ECONNRESET) ? 0 : 4);  // closed unanswered
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(Lent(), 0u);
  // Stopped before rmdir, which removes only an empty folder. TearDown stops the server a second
  // time, so Stop has to allow that.
  calls_.RunAndWait([this] { server_->Stop(); });
  rmdir(folder);
}

// The registry file that names a local server must be the user's own.
class ActivationTest : public ::testing::Test {
protected:
  void SetUp() override {
    char folder[] = "/tmp/qnremote.XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    folder_ = folder;
    registry_ = std::make_unique<PVRegistry>(folder_ + "/registry.dat");
    pvSetClassRegistry(registry_.get());
  }
  void TearDown() override {
    // Both settings are global and would reach later tests; the registry one would also point at
    // an object about to be destroyed.
    pvSetClassRegistry(nullptr);
    pvSetLocalServerActivator(nullptr);
    // The file goes first, since rmdir fails on a folder that still holds something.
    std::remove((folder_ + "/registry.dat").c_str());
    rmdir(folder_.c_str());
  }
  void RegisterProgram(const std::u16string& program) {
    registry_->SetString(pvClassKey(kStartedClass) + u"\\LocalServer32", u"", program);
    ASSERT_TRUE(registry_->Save());
    // Comes after Save, which writes the file. The mode leaves it readable and writable by its
    // owner alone.
    chmod((folder_ + "/registry.dat").c_str(), 0600);
  }

  std::string folder_;
  std::unique_ptr<PVRegistry> registry_;
};

TEST_F(ActivationTest, AServerThatEndsBeforeItListensFailsClearly) {
  RegisterProgram(u"/bin/false");
  PVComPtr<IDispatch> object;
  // Without the client side no other process is reached.
  EXPECT_EQ(CoCreateInstance(kStartedClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, object.PutVoid()),
            CO_E_SERVER_EXEC_FAILURE);
  // From here on a program may be started, with up to three seconds allowed for it. /bin/false
  // exits at once, so finishing in under two seconds shows that its end was noticed and the full
  // wait was not used.
  pvUseAutomationServers(3s);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CoCreateInstance(kStartedClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, object.PutVoid()),
            CO_E_SERVER_EXEC_FAILURE);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  PVComPtr<IUnknown> active;
  EXPECT_EQ(GetActiveObject(kStartedClass, nullptr, active.Put()), MK_E_UNAVAILABLE);
}

TEST_F(ActivationTest, OnlyAProgramNamedByItsFullPathIsStarted) {
  pvUseAutomationServers(3s);
  // A shell would find this name through PATH. Here it must be refused, so that the registry entry
  // alone decides which program runs.
  RegisterProgram(u"false");
  PVComPtr<IDispatch> object;
  EXPECT_EQ(CoCreateInstance(kStartedClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, object.PutVoid()),
            CO_E_SERVER_EXEC_FAILURE);
}

}  // namespace
