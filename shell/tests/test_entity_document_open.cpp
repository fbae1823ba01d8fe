// An external text entity opened as a document of its own: parsed with the
// referring document's rules, saved back into its own file, and seen by the
// referring document when that is read again.
#include "base/streams/pvfilestream.h"
#include "engine/host/pvengine.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pventitydocument.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "shell/docroad/pventityfiles.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

// Opens files as the program's host does: the request goes with the open,
// and the reference on its rules ends with it.
class OpeningHost : public PVEngineHost {
public:
  OpeningHost(FakeServices& services, std::function<PVDocManager&()> manager)
      : services_(services), manager_(std::move(manager)) {}
  std::u16string GetProductText(int) const override { return u""; }
  PVDocSite* OpenDocumentFile(std::u16string_view path, PVOpenRequest* request) override {
    services_.request = *request;
    request->rules = nullptr;
    const int index = manager_().Open(path);
    if (services_.request.rules) pvRulesRegistry().Release(std::exchange(services_.request.rules, nullptr));
    request->result = index >= 0 ? manager_().GetSite(index) : nullptr;
    return request->result;
  }

private:
  FakeServices& services_;
  std::function<PVDocManager&()> manager_;
};

class EntityDocumentOpen : public DocRoadTest {
protected:
  void SetUp() override {
    DocRoadTest::SetUp();
    if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no system catalog";
    for (const char* name : {"book.xml", "part.xml"})
      std::filesystem::copy_file(std::string(QN_TESTDATA) + "/entities/" + name, Path(name));
    pvInstallEntityFileResolver();
  }
  void TearDown() override {
    pvSetEntityFileResolver(nullptr);
    manager.reset();
    engine_.reset();
    DocRoadTest::TearDown();
  }
  PVNode* Reference(PVDocument& document, const PVWChar* name) {
    const PVUInt16 id = document.GetEntityTable().Lookup(name);
    PVNode* root = document.GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
      if (n->GetKind() == kKindEntityRef && static_cast<PVEntityRefNode*>(n)->GetEntityId() == id) return n;
    return nullptr;
  }

  OpeningHost host_{services, [this]() -> PVDocManager& { return Manager(); }};
  std::unique_ptr<PVEngine> engine_ = std::make_unique<PVEngine>(&host_);
};

TEST_F(EntityDocumentOpen, TheEntitySavesBackIntoItsOwnFileAndTheReferringDocumentSeesIt) {
  PVDoc* book = Open("book.xml");
  ASSERT_NE(book, nullptr);
  PVDocument& bookDocument = *book->GetEditor()->GetDocument();
  PVRules* rules = bookDocument.GetRules();
  ASSERT_NE(rules, nullptr);
  const PVInt32 uses = pvRulesRegistry().GetUseCount(rules);
  PVNode* reference = Reference(bookDocument, u"part");
  ASSERT_NE(reference, nullptr);

  ASSERT_TRUE(pvOpenEntityReference(*book->GetEditor(), reference));
  ASSERT_EQ(Manager().GetCount(), 2);
  PVDoc* part = Manager().GetDocument(1);
  EXPECT_EQ(part->GetPathName(), Path16("part.xml"));
  // Parsed with the book's own rules: no question, no DTD made beside it.
  EXPECT_EQ(part->GetEditor()->GetDocument()->GetRules(), rules);
  EXPECT_FALSE(part->GetEditor()->GetDocument()->IsWellFormedMode());
  EXPECT_EQ(questions.rulesAsked, 0);
  EXPECT_FALSE(std::filesystem::exists(Path("part.dtd")));
  // The request's reference ended with the open: only the new document's own use is added.
  EXPECT_EQ(pvRulesRegistry().GetUseCount(rules), uses + 1);

  TypeAt(*part, u"A part", u'X');
  ASSERT_TRUE(part->OnCommand(PVDoc::kCmdSave));
  const std::string saved = readFile(Path("part.xml"));
  EXPECT_NE(saved.find("XA part kept in a file of its own."), std::string::npos) << saved;
  EXPECT_EQ(saved.find("<!DOCTYPE"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("<?xml"), std::string::npos) << saved;  // an entity file stays a fragment

  // Read again, the book takes the entity's new text.
  PVDocument again;
  PVDocBuilder builder;
  const std::u16string bookPath = Path16("book.xml");
  PVFileStream stream(bookPath.c_str(), PVStream::kReadBinary);
  ASSERT_TRUE(builder.ParseStream(&again, stream, bookPath.c_str()));
  EXPECT_NE(findText(again.GetRoot(), u"XA part kept"), nullptr);

  Manager().Close(1);
  EXPECT_EQ(pvRulesRegistry().GetUseCount(rules), uses);
}

}  // namespace
}  // namespace docroad
