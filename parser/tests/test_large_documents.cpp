// Documents of extreme shape: very many children of one element and very
// deep nesting open, validate, write back the same and close without
// exhausting the stack. A large document's tree is built on a thread of its
// own while the parse goes on: it comes out as the parse would build it in
// step, with its messages in their places and a failure of the tree
// reported as one.
#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "base/streams/pvbytestream.h"
#include "base/streams/pvmemstream.h"
#include "base/encoding/pvtextencoder.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/builders/pvdocbuilder.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvvalidationrun.h"
#include "parser/builders/pvwellformedbuilder.h"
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

// Well above the size from which the tree is fed.
constexpr int kLargeRecords = 2000;

const char kRecordsProlog[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE doc [\n"
    "<!ELEMENT doc (rec)*>\n"
    "<!ATTLIST doc xmlns:q CDATA #IMPLIED>\n"
    "<!ELEMENT rec (#PCDATA | em | code)*>\n"
    "<!ATTLIST rec id ID #REQUIRED kind (a | b) \"a\" title CDATA #IMPLIED>\n"
    "<!ELEMENT em (#PCDATA)>\n"
    "<!ELEMENT code (#PCDATA)>\n"
    "<!ENTITY org \"The <em>Quenta</em> project\">\n"
    "<!ENTITY plain \"plain text\">\n"
    "]>\n";

// One record of every construct the tree is fed: elements with and without
// values, text, a character reference beyond the basic plane,
// predefined and declared entities (one holding markup), a comment, a CDATA
// section, and a processing instruction, which waits for the tree.
std::string record(int i) {
  return "<rec id=\"r" + std::to_string(i) + "\" kind=\"b\">Zoë &amp; &#x1F600; &org; &plain; " +
         "<em>x</em> &lt;<!-- note " + std::to_string(i) + " --><code><![CDATA[a < b && c]]></code>" +
         "<?pi data?></rec>\n";
}

std::string document(int records) {
  std::string text = std::string(kRecordsProlog) + "<doc xmlns:q=\"urn:q\">\n";
  for (int i = 0; i < records; ++i) text += record(i);
  return text + "</doc>\n";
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

// The parser keeps its open elements on a stack of its own, and the writer
// the ranges it walks: ten thousand levels parse and write back on a stack
// far smaller than one call frame a level needs.
TEST_F(LargeDocuments, DeepNestingParsesAndWritesBackWithoutGrowingTheCallStack) {
  const std::string deep = deepDocument();
  for (bool validatingRoad : {false, true}) {
    SCOPED_TRACE(validatingRoad ? "validating" : "well-formed");
    doc = std::make_unique<PVDocument>();
    bool parsed = false;
    std::string written;
    OnSmallStack(1024 * 1024, [&] {
      PVWellFormedDocBuilder wellFormed;
      PVDocBuilder validating;
      parsed = Parse(validatingRoad ? validating : static_cast<PVDocBuilder&>(wellFormed), deep);
      if (parsed) written = WriteBack();
    });
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Depth(doc->GetRoot()), kDeepLevels);
    EXPECT_TRUE(written == deep);
  }
}

TEST_F(LargeDocuments, EveryConstructWritesBackAsItCameOnBothRoads) {
  const std::string small = document(1), large = document(kLargeRecords);
  ASSERT_GT(large.size(), 256u * 1024);
  for (const bool validating : {false, true}) {
    SCOPED_TRACE(validating ? "validating" : "well-formed");
    for (const std::string* text : {&small, &large}) {
      PVWellFormedDocBuilder wellFormed;
      PVDocTypeBuilder checking(true);
      doc = std::make_unique<PVDocument>();
      ASSERT_TRUE(Parse(validating ? static_cast<PVDocBuilder&>(checking) : wellFormed, *text));
      const std::string written = WriteBack();
      EXPECT_TRUE(written == *text) << "differs from byte "
                                    << std::mismatch(written.begin(), written.end(), text->begin(), text->end()).first - written.begin();
      EXPECT_EQ(doc->GetRoot()->GetFirstChild()->ChildCount(), std::size_t(text == &small ? 1 : kLargeRecords));
    }
  }
}

// An SGML document whose last section leaves an end tag to be implied: the
// parse reports it with its place in the tree built so far.
std::string impliedEndDocument(int sections) {
  std::string text =
      "<!DOCTYPE r [<!ELEMENT r - - (#PCDATA|s)*><!ELEMENT s - - (#PCDATA|e|t)*>"
      "<!ELEMENT t - O (#PCDATA|e)*><!ELEMENT e - O EMPTY>]>\n<r>";
  for (int i = 1; i < sections; ++i) text += "<s>b<e>c</s>\n";
  return text + "<s>b<e>c<t>d<e>f</s></r>\n";
}

TEST_F(LargeDocuments, AMessageFindsTheTreeBuiltUpToItsPlace) {
  for (const int sections : {1, 40000}) {
    SCOPED_TRACE(sections);
    PVWellFormedDocBuilder builder;
    builder.SetLenient();
    doc = std::make_unique<PVDocument>();
    ASSERT_TRUE(Parse(builder, impliedEndDocument(sections)));
    const PVValidationErrors* messages = doc->GetValidationErrors();
    ASSERT_NE(messages, nullptr);
    ASSERT_EQ(messages->Count(), 1);
    const PVSpan* place = messages->Item(0)->place;
    ASSERT_NE(place, nullptr);
    const PVNode* r = doc->GetRoot()->GetFirstChild();
    ASSERT_EQ(r->ChildCount(), std::size_t(sections));
    const PVNode* t = r->LastChild()->GetFirstChild()->GetNext();
    EXPECT_EQ(place->GetContainerNode(), t);
    EXPECT_EQ(place->GetStart(), 3u);
  }
}

TEST_F(LargeDocuments, ValuesTooLongForTheTreeFailTheParseOnBothRoads) {
  const std::string tooLong = "<rec id=\"long\" title=\"" + std::string(70000, 'v') + "\"/>";
  for (const int records : {1, kLargeRecords}) {
    SCOPED_TRACE(records);
    PVWellFormedDocBuilder wellFormed;
    std::string text = document(records);
    text.insert(text.rfind("</doc>"), tooLong);
    doc = std::make_unique<PVDocument>();
    EXPECT_FALSE(Parse(wellFormed, text));
    EXPECT_FALSE(wellFormed.TreeComplete());
  }
}

}  // namespace
