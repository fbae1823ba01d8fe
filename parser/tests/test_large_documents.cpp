// Documents of extreme shape: very many children of one element and very
// deep nesting open, validate, write back the same and close without
// exhausting the stack.
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <memory>
#include <string>

#include "base/pvbytestream.h"
#include "base/pvmemstream.h"
#include "base/pvtextencoder.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "model/pvdocwriter.h"
#include "model/pvnode.h"
#include "parser/pvdocbuilder.h"
#include "parser/pvvalidationrun.h"
#include "parser/pvwellformedbuilder.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr int kWideChildren = 200000;
constexpr int kDeepLevels = 10000;

const char kProlog[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE a [\n<!ELEMENT a (#PCDATA | a)*>\n<!ATTLIST a n CDATA #IMPLIED>\n]>\n";

std::string wideDocument() {
  std::string text = kProlog;
  text += "<a>";
  for (int i = 0; i < kWideChildren; ++i) text += "<a n=\"v\">t</a>";
  text += "</a>";
  return text;
}

std::string deepDocument() {
  std::string text = kProlog;
  for (int i = 0; i < kDeepLevels; ++i) text += "<a>x";
  for (int i = 0; i < kDeepLevels; ++i) text += "</a>";
  return text;
}

class LargeDocuments : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    pvInstallValidationRun();
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  bool Parse(PVDocBuilder& builder, const std::string& bytes) {
    PVByteStream stream;
    stream.WriteArray(bytes.data(), bytes.size());
    return builder.ParseStream(doc.get(), stream, u"test.xml");
  }

  std::string WriteBack() {
    PVMemStream text;
    PVDocWriter(*doc).WriteDocument(text, false, false);
    PVByteStream bytes;
    PVTextEncoder(PVTextEncoder::kUtf8, bytes).WriteChars(text.GetText(), text.GetLength());
    return std::string(bytes.GetData(), bytes.GetLength());
  }

  static int Depth(const PVNode* node) {
    int depth = 0;
    for (; node && node->GetFirstChild(); node = node->GetFirstChild())
      if (node->GetFirstChild()->IsElement()) ++depth;
    return depth;
  }

  // Runs `work` on a thread whose stack is `bytes` long.
  static void OnSmallStack(std::size_t bytes, std::function<void()> work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    auto run = [](void* w) -> void* {
      (*static_cast<std::function<void()>*>(w))();
      return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
  }

  PVHeadlessUserInterface ui{false};
  std::unique_ptr<PVDocument> doc = std::make_unique<PVDocument>();
};

TEST_F(LargeDocuments, WideAndDeepOpenOnBothRoadsAndWriteBackTheSame) {
  struct Case {
    const char* name;
    bool wide;
    bool validating;
  };
  const std::string wide = wideDocument(), deep = deepDocument();
  const Case cases[] = {{"wide", true, false},
                        {"wide, validating", true, true},
                        {"deep", false, false},
                        {"deep, validating", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc = std::make_unique<PVDocument>();
    PVWellFormedDocBuilder wellFormed;
    PVDocBuilder validating;
    const std::string& text = c.wide ? wide : deep;
    ASSERT_TRUE(Parse(c.validating ? validating : wellFormed, text));
    const PVNode* top = doc->GetRoot()->GetFirstChild();
    ASSERT_NE(top, nullptr);
    if (c.wide) {
      EXPECT_EQ(top->ChildCount(), std::size_t(kWideChildren));
    } else {
      EXPECT_EQ(Depth(doc->GetRoot()), kDeepLevels);
    }
    EXPECT_EQ(WriteBack(), text);
    // Checking the open tree again reads the markup the tree gives piece by
    // piece: each piece must find its place without searching the siblings.
    EXPECT_TRUE(doc->Validate(u"test.xml", false, nullptr, nullptr, true));
  }
  doc.reset();  // closing a deep tree must not recurse either
}

// The parser keeps its open elements on a stack of its own: ten thousand
// levels parse on a stack far smaller than one call frame a level needs.
TEST_F(LargeDocuments, DeepNestingParsesWithoutGrowingTheCallStack) {
  const std::string deep = deepDocument();
  for (bool validatingRoad : {false, true}) {
    SCOPED_TRACE(validatingRoad ? "validating" : "well-formed");
    doc = std::make_unique<PVDocument>();
    bool parsed = false;
    OnSmallStack(1024 * 1024, [&] {
      PVWellFormedDocBuilder wellFormed;
      PVDocBuilder validating;
      parsed = Parse(validatingRoad ? validating : static_cast<PVDocBuilder&>(wellFormed), deep);
    });
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Depth(doc->GetRoot()), kDeepLevels);
  }
}

}  // namespace
