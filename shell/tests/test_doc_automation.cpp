// The shell document's Document object: made with the document, the sinks
// advised on it hear New, Open and Close, and what a script still holds
// when the document goes answers its errors.
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationids.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pverrorinfo.h"
#include "shell/tests/doc_road_fakes.h"

#include <vector>

namespace docroad {
namespace {

const std::string kArticleTemplates = std::string(QN_TESTDATA) + "/../data/Template";

// An event sink that keeps the ids of the events it hears.
class EventsSink final : public IDispatch {
public:
  // Answers only the three interfaces it stands for. The out pointer is set to null for any other
  // id, and a reference is counted only on success.
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_DocumentEvents ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  // Never deletes, because the sink lives on the test's stack. The count starts at zero, so zero
  // at the end means that each reference taken was given back.
  ULONG Release() override { return --count; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    heard.push_back(id);
    return S_OK;
  }

  ULONG count = 0;
  std::vector<DISPID> heard;
};

class DocAutomationTest : public DocRoadTest {
protected:
  void SetUp() override {
    DocRoadTest::SetUp();
    // A skip in SetUp also leaves out the test body, so the tests may rely on the copied article
    // being there.
    if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no system catalog";
    std::filesystem::copy_file(kArticleTemplates + "/general/Article.xml", Path("Article.xml"));
  }
  // The container and the connection point are released before returning, so afterwards only the
  // connection itself holds a reference to the sink.
  static DWORD Advise(PVDocumentObj& object, IDispatch& sink) {
    IConnectionPointContainer* container = nullptr;
    EXPECT_EQ(object.QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(IID_DocumentEvents, &point), S_OK);
    DWORD cookie = 0;
    EXPECT_EQ(point->Advise(&sink, &cookie), S_OK);
    point->Release();
    container->Release();
    return cookie;
  }
};

TEST_F(DocAutomationTest, TheAdvisedSinksHearOpenAndCloseAndLetGoWithTheDocument) {
  EventsSink sink;
  FakeWindow window;
  {
    PVDoc doc(services);
    doc.SetWindow(&window);
    ASSERT_NE(doc.GetDocumentObject(), nullptr);
    Advise(*doc.GetDocumentObject(), sink);
    ASSERT_TRUE(doc.OnOpenDocument(Path16("Article.xml")));
    doc.OnCloseDocument();
  }
  // Opening gives 2 and closing gives 3; the event for a new document is not heard, since the file
  // was opened.
  EXPECT_EQ(sink.heard, (std::vector<DISPID>{2, 3}));
  // The test never calls Unadvise, so the reference must have been dropped as the document went
  // away.
  EXPECT_EQ(sink.count, 0u);
}

TEST_F(DocAutomationTest, ANodeHeldPastTheDocumentAnswersItsError) {
  IDispatch* element = nullptr;
  IDispatch* document = nullptr;
  {
    PVDoc doc(services);
    ASSERT_TRUE(doc.OnOpenDocument(Path16("Article.xml")));
    PVDocumentObj* object = doc.GetDocumentObject();
    ASSERT_EQ(object->GetFirstChild(&element), S_OK);
    ASSERT_NE(element, nullptr);
    IDispatch* parent = nullptr;
    ASSERT_EQ(PVAutomationBase::OwnObject(element)->GetParentNode(&parent), S_OK);
    // The parent of the top element is the very object that the document handed out, not a second
    // wrapper for it.
    EXPECT_EQ(parent, static_cast<IDispatch*>(object));
    parent->Release();
    document = static_cast<IDispatch*>(object);
    // GetDocumentObject is used here as a borrowed pointer, so a reference of the test's own is
    // needed to keep the object past the block.
    document->AddRef();
  }
  IDispatch* child = nullptr;
  // Both objects still exist because the test holds references, but the document behind them is
  // gone. They must answer E_FAIL and not reach into it.
  EXPECT_EQ(PVAutomationBase::OwnObject(element)->GetFirstChild(&child), E_FAIL);
  EXPECT_EQ(PVAutomationBase::OwnObject(document)->GetFirstChild(&child), E_FAIL);
  EXPECT_EQ(PVAutomationBase::OwnObject(element)->GetOwnerDocument(&child), E_FAIL);
  element->Release();
  document->Release();
}

}  // namespace
}  // namespace docroad
