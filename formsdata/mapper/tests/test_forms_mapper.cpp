// The mapper's transfers over a document's DOM objects and a fake form's
// items: the binding paths that reach a node or fail their item alone,
// text and attributes both ways, what a write keeps, the notifications,
// the mapping switch, a transfer from inside another and the lock between
// processes; the QFMapper server registered by qntool and run by its class.
#include "automation/inplace/pvelementforms.h"
#include "automation/pvautomationids.h"
#include "automation/tests/dom_test_support.h"
#include "engine/host/pvengine.h"
#include "engine/operations/pvophistory.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/editor_test_support.h"
#include "formsdata/fakes/pvfakeqftforms.h"
#include "formsdata/mapper/pvformsmapping.h"
#include "formsdata/mapper/pvnodelock.h"
#include "formsdata/mapper/server/pvqftmapper.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace qnbuild {
extern const char QFMAPPER[];  // the mapper server of the build
}  // namespace qnbuild

namespace {

using domtest::call;

// The editor's Application as the mapper reaches it: its ActiveDocument is
// the fixture's document.
class FakeApplication final : public PVComObject<IDispatch, IID__Application> {
public:
  // The document is borrowed without a reference, so it has to outlive every application made for
  // it.
  explicit FakeApplication(IDispatch* document) : document_(document) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    // A query for plain IDispatch is answered as one for IID__Application, the interface id this
    // class is declared with.
    return PVComObject::QueryInterface(riid == IID_IDispatch ? IID__Application : riid, object);
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    if (std::u16string_view(names[0]) != u"ActiveDocument") return DISP_E_UNKNOWNNAME;
    // Invoke ignores the id it is given, so this number only has to be handed back to it.
    ids[0] = 3;
    return S_OK;
  }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    VariantInit(result);
    result->vt = VT_DISPATCH;
    result->pdispVal = document_;
    // The result variant owns a reference of its own, which its receiver releases; without this
    // one the borrowed document would lose a reference on each call.
    if (document_) document_->AddRef();
    return S_OK;
  }

private:
  IDispatch* document_;
};

class ApplicationFactory final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  explicit ApplicationFactory(IDispatch* document) : document_(document) {}
  HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
    // The temporary pointer holds the new application through QueryInterface and then lets go,
    // leaving just the caller's reference.
    return PVComPtr<FakeApplication>::Share(new FakeApplication(document_))->QueryInterface(riid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

private:
  IDispatch* document_;
};

// One document for all path shapes: two b elements for positions, an id on the second, a declared
// but absent lang for a new attribute, and a mixed element with text on both sides of a comment
// and a child.
const char* const kMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (title, a, mixed)><!ATTLIST d id CDATA #IMPLIED lang CDATA #IMPLIED>"
    "<!ELEMENT title (#PCDATA)><!ELEMENT a (b*)><!ELEMENT b (#PCDATA)><!ATTLIST b id CDATA #IMPLIED>"
    "<!ELEMENT mixed (#PCDATA|b)*>]>"
    "<d id=\"top\"><title>T</title><a><b>one</b><b id=\"second\">two</b></a><mixed>x<!--c--><b/>y</mixed></d>";

class FormsMapper : public domtest::DomFixture {
protected:
  // The document is loaded first because the factory keeps its bare pointer. Registering that
  // factory under the editor's class id makes the mapper's CoCreateInstance reach the fake
  // application. The process id in the lock file's name keeps test processes running side by side
  // from waiting for each other.
  void SetUp() override {
    DomFixture::SetUp();
    Load(kMarkup);
    factory_ = PVComPtr<IUnknown>::Share(new ApplicationFactory(Document()));
    CoRegisterClassObject(CLSID_Application, factory_.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
    form_ = PVComPtr<PVFakeQFTForm>::Share(new PVFakeQFTForm);
    lockPath_ = std::string(std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "/tmp") +
                "/mapper-test-" + std::to_string(getpid()) + ".lock";
    lock_.emplace(lockPath_);
  }
  // The lock closes its descriptor before its file is removed, and the factory is revoked before
  // the base class tears down the document it points to.
  void TearDown() override {
    lock_.reset();
    std::remove(lockPath_.c_str());
    CoRevokeClassObject(cookie_);
    form_.Reset();
    DomFixture::TearDown();
  }
  domtest::Answer Root() { return call(Document(), u"documentElement"); }
  int Transfer(bool toDocument, IDispatch* node = nullptr) {
    // Held in a local so that the root's reference lasts through the transfer.
    domtest::Answer root = Root();
    return pvTransferFormData(toDocument, static_cast<IQFTForm*>(form_.Get()), node ? node : root.get(), *lock_);
  }
  std::string Now() { return domtest::written(*editor.GetDocument()); }

  PVComPtr<PVFakeQFTForm> form_;
  std::string lockPath_;
  std::optional<PVNodeLock> lock_;
  PVComPtr<IUnknown> factory_;
  DWORD cookie_ = 0;
};

TEST_F(FormsMapper, DocumentToFormReachesEachPathsNodeAndFailsOnlyBadItems) {
  struct Case {
    std::u16string path;
    std::u16string value;  // what the item holds afterwards ("untouched" when it was skipped)
  };
  // "./title/" gets one more "/" when split and so ends in an empty step that matches nothing. "."
  // names the context node itself, which has no text of its own, so its item becomes empty. A
  // missing attribute also gives an empty value, while a malformed path or an absent node leaves
  // the item untouched.
  const Case cases[] = {
      {u"./title/", u"untouched"},   {u"./title", u"T"},   {u"@id", u"top"},         {u"./@id", u"top"},
      {u"./a/b[2]", u"two"},         {u"./a/b", u"one"},   {u"./a[1]/b[1]", u"one"}, {u"./a/b[2]/@id", u"second"},
      {u"./a/@", u"untouched"},      {u"./a/b]", u"untouched"}, {u"./a/b[2", u"untouched"},
      {u"./a/b[0]", u"untouched"},   {u"./a/b[3]", u"untouched"}, {u"./mixed", u"xy"}, {u".", u""},
      {u"./a/b/@missing", u""},      {u"", u"untouched"},
  };
  for (const Case& c : cases) form_->AddItem(c.path, u"untouched");
  // An empty slot among the items: the transfer has to pass over it and still serve those behind
  // it. It is taken out again afterwards so that the items line up with the cases.
  form_->items.insert(form_->items.begin() + 3, PVComPtr<PVFakeQFTItem>());
  ASSERT_EQ(Transfer(false), 1);
  form_->items.erase(form_->items.begin() + 3);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(form_->items[i]->value, cases[i].value) << pvToUtf8(cases[i].path);
  // The notification comes once for the whole transfer, not once for each item.
  EXPECT_EQ(form_->calls, (std::vector<std::string>{"MappingEnabled", "Count", "BeforePutDocumentDataToForm"}));
}

TEST_F(FormsMapper, FormToDocumentWritesTextAndAttributesAndKeepsWhatIsNotText) {
  form_->AddItem(u"./title", u"New title");
  form_->AddItem(u"./a/b[2]/@id", u"changed");
  form_->AddItem(u"./mixed", u"fresh");
  // This malformed path stands before "@lang", so the new lang attribute in the result shows that
  // the loop went on after it.
  form_->AddItem(u"./a/b]", u"never");
  form_->AddItem(u"@lang", u"en");
  ASSERT_EQ(Transfer(true), 1);
  // In the mixed element only x, the text ahead of the first child element, is replaced. The
  // comment stays, "fresh" lands right before b, and y behind it is kept.
  EXPECT_EQ(Now(), "<d id=\"top\" lang=\"en\"><title>New title</title><a><b>one</b><b id=\"changed\">two</b></a>"
                   "<mixed><!--c-->fresh<b/>y</mixed></d>");
  EXPECT_EQ(form_->calls, (std::vector<std::string>{"MappingEnabled", "Count", "BeforePutFormDataToDocument"}));
}

TEST_F(FormsMapper, WritingTheTextThatIsThereLeavesTheHistoryUntouched) {
  form_->AddItem(u"./title", u"T");
  form_->AddItem(u"./a/b[2]", u"two");
  const std::string before = Now();
  const int done = pvHistoryOf(editor).DoneCount();
  ASSERT_EQ(Transfer(true), 1);
  EXPECT_EQ(Now(), before);
  // The same markup could also come from replacing a text by an equal one; the unchanged count of
  // done steps shows that no edit was made.
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), done);
}

TEST_F(FormsMapper, WhatATransferDoesWhenItCannotOrNeedNotMapItems) {
  // No items: processed, and neither notification is sent.
  EXPECT_EQ(Transfer(true), 1);
  EXPECT_EQ(Transfer(false), 1);
  EXPECT_EQ(form_->calls, (std::vector<std::string>{"MappingEnabled", "Count", "MappingEnabled", "Count"}));
  // A form without items to hand out is processed too.
  form_->calls.clear();
  // With no items interface the transfer ends before it asks for a count, yet still reports 1.
  form_->answersItems = false;
  EXPECT_EQ(Transfer(false), 1);
  form_->answersItems = true;
  // Mapping switched off: the form is not touched.
  form_->AddItem(u"./title", u"x");
  form_->mappingEnabled = false;
  form_->calls.clear();
  EXPECT_EQ(Transfer(true), 0);
  // The switch is the one thing asked for; neither the count nor a notification follows.
  EXPECT_EQ(form_->calls, std::vector<std::string>{"MappingEnabled"});
  form_->mappingEnabled = true;
  // No usable node.
  PVComPtr<IDispatch> notANode = PVComPtr<IDispatch>::Share(static_cast<IQFTForm*>(form_.Get()));
  // The form serves as an object that is no DOM node, so the query for the node interface fails
  // before the form is asked anything.
  EXPECT_EQ(pvTransferFormData(true, notANode.Get(), notANode.Get(), *lock_), 0);
  EXPECT_EQ(pvTransferFormData(true, notANode.Get(), nullptr, *lock_), 0);
  // The closing tag is part of the search because the mixed element holds an x from the start.
  EXPECT_EQ(Now().find("x</title>"), std::string::npos);
}

// The notification handler starts a second transfer while the first holds the flag. The initial -1
// would remain if the handler never ran, and the single "MappingEnabled" in the call list shows
// that the nested transfer returned before it asked the form.
TEST_F(FormsMapper, ATransferAskedForFromInsideAnotherReturnsAtOnce) {
  form_->AddItem(u"./title", u"outer");
  int nested = -1;
  form_->onNotified = [&](PVFakeQFTForm&, const char*) { nested = Transfer(true); };
  ASSERT_EQ(Transfer(true), 1);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(form_->calls, (std::vector<std::string>{"MappingEnabled", "Count", "BeforePutFormDataToDocument"}));
  EXPECT_NE(Now().find("<title>outer</title>"), std::string::npos);
}

// The child process opens the lock file itself, since flock belongs to an open file description
// and a descriptor inherited from the parent would share the parent's. This test lasts at least
// the full wait bound.
TEST_F(FormsMapper, AnotherProcessHoldingTheLockMakesATransferDoNothingAfterTheBound) {
  form_->AddItem(u"./title", u"late");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = open(lockPath_.c_str(), O_RDWR | O_CREAT, 0600);
    flock(fd, LOCK_EX);
    (void)!write(ready[1], "x", 1);
    // Sleeps with the lock held until the parent kills it; the _exit below keeps the child out of
    // the test framework's own shutdown.
    pause();
    _exit(0);
  }
  char got = 0;
  // The byte is written after flock returned, so from here on the lock is known to be taken.
  ASSERT_EQ(read(ready[0], &got, 1), 1);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Transfer(true), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - started, PVNodeLock::kWaitBound);
  kill(holder, SIGKILL);
  // Waiting for the child makes sure its descriptors are closed, and the lock with them, before
  // the next transfer tries.
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  // The kernel let go of the lock with its holder.
  EXPECT_EQ(Transfer(true), 1);
  EXPECT_NE(Now().find("<title>late</title>"), std::string::npos);
}

// Three items change two texts and an attribute, and the history may grow by just one step, so a
// single undo has to bring the whole document back. The mapper here uses the user's own lock file,
// not the fixture's.
TEST_F(FormsMapper, AFormCommittedToItsElementIsOneUndoStep) {
  form_->AddItem(u"./title", u"New title");
  form_->AddItem(u"./mixed", u"fresh");
  form_->AddItem(u"./a/b[2]/@id", u"changed");
  const PVComPtr<QFTMapper> made = PVComPtr<QFTMapper>::Share(new QFTMapper);
  PVComPtr<IQFTMapper> mapper;
  ASSERT_EQ(made->QueryInterface(IID_IQFTMapper, mapper.PutVoid()), S_OK);
  // The document open in the editor, as the group's step needs.
  FakeEngineHost host;
  PVEngine engine(&host);
  engine.AddDocumentTarget(&editor);
  editor.SetParent(&engine);
  const std::string before = Now();
  PVOpHistory& history = pvHistoryOf(editor);
  const int done = history.DoneCount();
  PVNode* root = editor.GetDocument()->GetRoot()->FirstElementChild();
  EXPECT_FALSE(pvCommitFormToElement(*link.object, root, *form_.Get(), *mapper.Get()));
  EXPECT_EQ(Now(), "<d id=\"top\"><title>New title</title><a><b>one</b><b id=\"changed\">two</b></a>"
                   "<mixed><!--c-->fresh<b/>y</mixed></d>");
  EXPECT_EQ(history.DoneCount(), done + 1);
  history.Undo(1);
  EXPECT_EQ(Now(), before);
  // The engine is local to this test while the editor belongs to the fixture, so the two are
  // parted before the engine is destroyed.
  engine.RemoveDocumentTarget(&editor);
  editor.SetParent(nullptr);
}

TEST_F(FormsMapper, DebiansDocBookSampleIsFilledAndWrittenBack) {
  const char* sample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
  // The sample comes from an installed package; without it the test is skipped rather than failed.
  if (!std::ifstream(sample)) GTEST_SKIP() << "the DocBook XML sample is not installed";
  Close();
  edtest::open(editor, sample);
  link.editor = &editor;
  link.object = new PVDocumentObj(&link);
  link.object->AddRef();
  // The registered factory still points to the document just closed, so it is revoked and a new
  // one is registered for the sample's document object.
  factory_.Reset();
  CoRevokeClassObject(cookie_);
  factory_ = PVComPtr<IUnknown>::Share(new ApplicationFactory(Document()));
  CoRegisterClassObject(CLSID_Application, factory_.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
  ASSERT_TRUE(Root().get()) << Root().hr;
  PVFakeQFTItem& title = form_->AddItem(u"./title");
  PVFakeQFTItem& firstChapterTitle = form_->AddItem(u"./chapter[1]/title");
  ASSERT_EQ(Transfer(false), 1);
  EXPECT_EQ(title.value, u"foo");
  EXPECT_EQ(firstChapterTitle.value, u"bar");
  firstChapterTitle.value = u"Renamed chapter";
  ASSERT_EQ(Transfer(true), 1);
  // Emptied first, so that the text found afterwards can only have come from the document.
  firstChapterTitle.value.clear();
  ASSERT_EQ(Transfer(false), 1);
  EXPECT_EQ(firstChapterTitle.value, u"Renamed chapter");
}

// The loaded server's answer to DllCanUnloadNow.
HRESULT canUnloadNow() {
  // RTLD_NOLOAD finds the module only if it is already loaded, so asking never loads the server. A
  // successful call still adds a reference, which dlclose gives back.
  void* module = dlopen(qnbuild::QFMAPPER, RTLD_NOW | RTLD_NOLOAD);
  if (!module) return E_UNEXPECTED;
  auto* entry = reinterpret_cast<HRESULT (*)()>(dlsym(module, "DllCanUnloadNow"));
  const HRESULT hr = entry ? entry() : E_UNEXPECTED;
  dlclose(module);
  return hr;
}

// Follows the server through its whole life: registered by a separate tool process, created
// through the registry, asked whether it can unload with and without a living mapper, and
// unregistered again.
TEST(QFMapperServer, RegisteredByQntoolCreatedByItsClassAndUnloadable) {
  ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " register " + qnbuild::QFMAPPER).c_str()), 0);
  PVRegistry registry(pvDefaultRegistryPath());
  // Read after the tool has finished, since the keys checked below are the ones it wrote.
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  const std::u16string classKey = pvClassKey(CLSID_QFTMapper);
  EXPECT_EQ(registry.GetString(pvProgIdKey(u"QFMapper.QFTMapper") + u"\\CurVer", u""), u"QFMapper.QFTMapper.1");
  EXPECT_EQ(registry.GetString(pvProgIdKey(u"QFMapper.QFTMapper.1"), u""), u"QFTMapper Class");
  EXPECT_EQ(registry.GetString(classKey + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
  EXPECT_TRUE(registry.HasKey(classKey + u"\\Programmable"));
  EXPECT_EQ(registry.GetString(classKey + u"\\TypeLib", u""), pvFormatGuid(LIBID_QFMapperLib));

  // Class lookups use this local registry from here on, so it has to be taken out again before the
  // test returns.
  pvSetClassRegistry(&registry);
  {
    PVComPtr<IQFTMapper> mapper;
    ASSERT_EQ(CoCreateInstance(CLSID_QFTMapper, nullptr, CLSCTX_INPROC_SERVER, IID_IQFTMapper, mapper.PutVoid()), S_OK);
    PVComPtr<IUnknown> identity;
    ASSERT_EQ(mapper->QueryInterface(IID_IUnknown, identity.PutVoid()), S_OK);
    PVComPtr<ISupportErrorInfo> errors;
    ASSERT_EQ(mapper->QueryInterface(IID_ISupportErrorInfo, errors.PutVoid()), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IQFTMapper), S_OK);
    // Error information is promised for the mapper's own interface only, not for the IDispatch it
    // derives from.
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
    // Without a node nothing is done, by the vtable and by name alike.
    INT result = -1;
    // FormData answers S_OK even though nothing was done; only the result, which goes from -1 to
    // 0, tells.
    EXPECT_EQ(mapper->FormData(1, nullptr, nullptr, &result), S_OK);
    EXPECT_EQ(result, 0);
    domtest::Answer byName = call(mapper.Get(), u"FormData", {pvVariantLong(0), domtest::arg(nullptr), domtest::arg(nullptr)});
    EXPECT_EQ(byName.hr, S_OK);
    EXPECT_EQ(mapper->PutFormDataToDocument(nullptr, nullptr), S_OK);
    EXPECT_EQ(canUnloadNow(), S_FALSE) << "a mapper is alive";
  }
  // The inner scope has released the mapper and its other interfaces, so no living object keeps
  // the server loaded.
  EXPECT_EQ(canUnloadNow(), S_OK);
  pvSetClassRegistry(nullptr);
  ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " unregister " + qnbuild::QFMAPPER).c_str()), 0);
  // The registry object still holds what it read earlier, so it is loaded again to see the keys
  // gone.
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_FALSE(registry.HasKey(classKey));
}

}  // namespace
