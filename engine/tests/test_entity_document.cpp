// External entity references opened as documents of their own, with the
// referring document's type, and the explanation when one cannot be.
#include <gtest/gtest.h>

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pventitydocument.h"
#include "engine/host/pvhostrequests.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/rules/pvrulesregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>
#include <vector>

namespace {

// The system identifier read against the folder of the base URL.
std::optional<std::u16string> ResolveBySystemId(PVDocument&, const PVEntityDefinition& entity, bool) {
  // An entity without a system identifier names no file, so the answer is empty rather than the
  // bare folder.
  if (entity.systemId.empty()) return std::nullopt;
  const std::u16string_view scheme = u"file://";
  // Only a leading scheme is cut off; a base URL without it is used as it stands.
  const std::u16string base =
      entity.baseUrl.rfind(scheme, 0) == 0 ? entity.baseUrl.substr(scheme.size()) : entity.baseUrl;
  return base.substr(0, base.rfind(u'/') + 1) + entity.systemId;
}

// Notes each path and the rules that came with it, and makes no document. An open that reaches
// this host therefore still ends in false, and a test must look at `opened` to tell it from one
// that stopped earlier.
class OpeningHost : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  PVDocSite* OpenDocumentFile(std::u16string_view path, PVOpenRequest* request) override {
    opened.emplace_back(path);
    rules = request->rules;
    // No document takes the rules over here, so they go back to the registry at once. The pointer
    // kept in `rules` serves for comparing identity only and must not be followed.
    if (rules) pvRulesRegistry().Release(rules);
    return nullptr;
  }
  std::vector<std::u16string> opened;
  PVRules* rules = nullptr;
};

// Refuses every question, so that the details are asked for.
class RefusingUi : public PVHeadlessUserInterface {
public:
  RefusingUi() : PVHeadlessUserInterface(false) {}
  // The base class still handles the question first; its answer is dropped and replaced by false.
  bool Confirm(std::u16string_view question, std::u16string_view caption, std::u16string_view detail) override {
    PVHeadlessUserInterface::Confirm(question, caption, detail);
    return false;
  }
};

class EntityDocument : public testing::Test {
protected:
  // The user interface and the resolver are set for the whole program, not for one editor, so both
  // are in place before the document is opened.
  void SetUp() override {
    pvSetUserInterface(&ui);
    pvSetEntityFileResolver(ResolveBySystemId);
    edtest::open(*editor, edtest::testData("entities/book.xml"));
  }
  // The editor goes first, while the interface it may use is still installed. The interface is a
  // member of the fixture, so the global pointer to it has to be cleared before the fixture dies.
  void TearDown() override {
    editor.reset();
    pvSetEntityFileResolver(nullptr);
    pvSetUserInterface(nullptr);
  }
  // Gives the first reference to the entity in document order, matched by its id in the entity
  // table. When the text has none, one is inserted at the start of the first para, so a test can
  // name entities the sample never uses.
  PVNode* Reference(const PVWChar* name) {
    PVDocument& document = *editor->GetDocument();
    // The id 0xFFFF is taken as "not in the table"; the name is then added, which is how
    // "undeclared" gets a reference to open.
    const PVUInt16 id = document.GetEntityTable().Lookup(name);
    PVNode* root = document.GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      if (n->GetKind() == kKindEntityRef && static_cast<PVEntityRefNode*>(n)->GetEntityId() == id) return n;
    }
    // Not referenced in the text: a reference made for the test.
    auto* made = new PVEntityRefNode(id == 0xFFFF ? document.GetEntityTable().AddEntity(name) : id);
    PVSpan at(edtest::find(document, u"para"), 0, 0);
    document.InsertNodeAt(at, made);
    return made;
  }
  // True when the message's text occurs anywhere in something shown, alone or within a longer
  // text. A message with an argument has to be formatted before it is searched for, as is done for
  // 3579 below.
  bool Shown(PVUInt16 message) {
    const std::u16string text = pvLoadMessage(message);
    for (const auto& shown : ui.shown()) {
      if (shown.text.find(text) != std::u16string::npos) return true;
    }
    return false;
  }

  RefusingUi ui;
  OpeningHost host;
  // The engine keeps to the host declared above it: members are destroyed in reverse order, so the
  // host outlives the engine.
  PVEngineBase engine{&host};
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

TEST_F(EntityDocument, AnExternalTextEntityOpensWithTheSameRules) {
  PVNode* part = Reference(u"part");
  ASSERT_EQ(u"book.xml", editor->GetDocumentPath().substr(editor->GetDocumentPath().rfind(u'/') + 1));
  EXPECT_FALSE(pvOpenEntityReference(*editor, part)) << "the host made no document";
  // An assertion that ends the test, since the next line reads the first entry.
  ASSERT_EQ(1u, host.opened.size());
  EXPECT_EQ(pvFromUtf8(edtest::testData("entities/part.xml")), host.opened[0]);
  EXPECT_EQ(editor->GetDocument()->GetRules(), host.rules);
  // Resolving alone gives the same path as opening did. An empty result turns into an empty string
  // and fails the comparison.
  EXPECT_EQ(pvFromUtf8(edtest::testData("entities/part.xml")),
            pvResolveEntityFile(*editor, *static_cast<PVEntityRefNode*>(part)).value_or(u""));
}

TEST_F(EntityDocument, InternalEntitiesAndCharacterReferencesDoNothing) {
  EXPECT_FALSE(pvOpenEntityReference(*editor, Reference(u"text")));
  PVNode* para = edtest::find(*editor->GetDocument(), u"para");
  PVNode* root = editor->GetDocument()->GetRoot();
  // The walk begins at the first para but is bounded by the root, so it goes on past that para to
  // the end of the document.
  for (PVNode* n = para; n; n = n->NextInSubtree(root)) {
    if (n->GetKind() == kKindCharRef) {
      EXPECT_FALSE(pvOpenEntityReference(*editor, n));
    }
  }
  // Such references are passed over silently: the host is not asked and the user is told nothing.
  EXPECT_TRUE(host.opened.empty());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(EntityDocument, AMissingFileIsExplainedWithItsIdentifiers) {
  EXPECT_FALSE(pvOpenEntityReference(*editor, Reference(u"gone")));
  // The missing file is noticed before the host is asked to open it.
  EXPECT_TRUE(host.opened.empty());
  EXPECT_TRUE(Shown(3572));
  std::u16string systemId;
  pvFormatMessageString(systemId, 3579, u"gone.xml");
  bool detailed = false;
  for (const auto& shown : ui.shown()) detailed = detailed || shown.text.find(systemId) != std::u16string::npos;
  EXPECT_TRUE(detailed);
  EXPECT_TRUE(Shown(3578));

  // Message 3578 is expected in both halves, so the first half's messages must go or they would
  // satisfy the second half's check.
  ui.clear();
  EXPECT_FALSE(pvOpenEntityReference(*editor, Reference(u"undeclared")));
  EXPECT_TRUE(Shown(3573));
  EXPECT_TRUE(Shown(3578));
  EXPECT_TRUE(Shown(3580));
}

}  // namespace
