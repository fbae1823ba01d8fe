#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/memory/pvheap.h"
#include "base/streams/pvbytestream.h"
#include "base/streams/pvfilestream.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "parser/builders/pvdocbuilder.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvfragmentreader.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/text/pvutf.h"

namespace {

const char kDocument[] =
    "<!DOCTYPE a [\n"
    "<!ELEMENT a (#PCDATA|b)*>\n"
    "<!ELEMENT b (#PCDATA)>\n"
    "<!ENTITY inner \"<b>x</b> y\">\n"
    "<!ENTITY pic SYSTEM \"pic.png\" NDATA png>\n"
    "<!NOTATION png SYSTEM \"png\">\n"
    "<!ATTLIST b img ENTITY #IMPLIED>\n"
    "]>\n"
    "<a>&inner;<b img=\"pic\">z</b></a>";

std::string describeContent(const PVDocument& document, const PVNode* node);

// A node as markup that shows what the writer hides: an entity reference is
// "&name;" with the content it holds in braces, and a character is itself,
// also one the writer would give as a reference.
std::string describeNode(const PVDocument& document, const PVNode* node) {
  if (node->GetKind() == kKindEntityRef) {
    const PVWChar* name = document.GetEntityTable().NameOf(static_cast<const PVEntityRefNode*>(node)->GetEntityId());
    const std::string content = describeContent(document, node);
    return "&" + (name ? pvToUtf8(name) : std::string("?")) + ";" + (content.empty() ? "" : "{" + content + "}");
  }
  if (!node->IsElement()) return describeContent(document, node);
  std::unique_ptr<PVWChar, PVFreeDeleter> name(document.GetElementName(node));
  const std::string tag = name ? pvToUtf8(name.get()) : "?";
  return "<" + tag + ">" + describeContent(document, node) + "</" + tag + ">";
}

// The node's text with each child where its anchor stands.
std::string describeContent(const PVDocument& document, const PVNode* node) {
  std::string out;
  const PVNode* child = node->GetFirstChild();
  const PVWChar* text = node->HasText() ? static_cast<const PVContentNode*>(node)->GetText() : nullptr;
  for (PVUInt32 at = 0; at < node->GetLength(); ++at) {
    if (child && child->GetAnchor() == at) {
      out += describeNode(document, child);
      child = child->GetNext();
    } else if (text) {
      out += pvToUtf8(std::u16string(1, text[at]));
    }
  }
  for (; child; child = child->GetNext()) out += describeNode(document, child);
  return out;
}

}  // namespace

TEST(SubDocument, AnInternalEntityBecomesADocumentOfItsOwn) {
  PVDocument document;
  PVDocBuilder builder;
  PVByteStream stream;
  stream.WriteArray(kDocument, sizeof kDocument - 1);
  ASSERT_TRUE(builder.ParseStream(&document, stream, u"sub.xml"));
  PVNode* a = document.GetRoot()->GetFirstChild();
  while (a && a->GetKind() != kKindElement && a->GetKind() != kKindAttrElement) a = a->GetNext();
  ASSERT_TRUE(a);
  ASSERT_EQ(a->GetFirstChild()->GetKind(), kKindEntityRef);
  auto* ref = static_cast<PVEntityRefNode*>(a->GetFirstChild());

  std::unique_ptr<PVDocument> sub(builder.ParseSubDocument(ref, &document, u"sub.xml"));
  ASSERT_TRUE(sub);
  PVNode* top = sub->GetRoot()->GetFirstChild();
  ASSERT_TRUE(top);
  ASSERT_EQ(top->GetKind(), kKindEntityRef);
  ASSERT_TRUE(top->GetFirstChild());
  EXPECT_EQ(sub->GetDocType()->ElementName(top->GetFirstChild()->GetElementId()), std::u16string(u"b"));

  // A data entity is no document.
  PVEntityRefNode data(document.GetEntityTable().Lookup(u"pic"));
  EXPECT_EQ(builder.ParseSubDocument(&data, &document, u"sub.xml"), nullptr);
  EXPECT_EQ(builder.ParseSubDocument(nullptr, &document, u"sub.xml"), nullptr);
}

// An external text entity's sub-document reads the entity's file: its
// entity-reference node holds the file's content.
TEST(SubDocument, AnExternalTextEntityFillsItsReferenceNode) {
  const std::string folder = ::testing::TempDir();
  {
    std::ofstream(folder + "/chapter.xml", std::ios::binary) << "<b>from the file</b>";
  }
  const std::string text =
      "<!DOCTYPE a [\n<!ELEMENT a (#PCDATA|b)*>\n<!ELEMENT b (#PCDATA)>\n"
      "<!ENTITY chapter SYSTEM \"chapter.xml\">\n]>\n<a>&chapter;</a>";
  const std::u16string path = pvFromUtf8(folder + "/main.xml");
  PVDocument document;
  PVDocBuilder builder;
  PVByteStream stream;
  stream.WriteArray(text.data(), text.size());
  ASSERT_TRUE(builder.ParseStream(&document, stream, path.c_str()));
  PVEntityRefNode ref(document.GetEntityTable().Lookup(u"chapter"));

  std::unique_ptr<PVDocument> sub(builder.ParseSubDocument(&ref, &document, path.c_str()));
  ASSERT_TRUE(sub);
  PVNode* top = sub->GetRoot()->GetFirstChild();
  ASSERT_TRUE(top);
  ASSERT_EQ(top->GetKind(), kKindEntityRef);
  ASSERT_TRUE(top->GetFirstChild());
  EXPECT_EQ(sub->GetDocType()->ElementName(top->GetFirstChild()->GetElementId()), std::u16string(u"b"));
  // The node names the entity as the source declares it.
  const PVEntityTable& entities = sub->GetEntityTable();
  const PVUInt16 id = static_cast<PVEntityRefNode*>(top)->GetEntityId();
  EXPECT_EQ(std::u16string(entities.NameOf(id)), u"chapter");
  ASSERT_TRUE(entities.IsExternalTextKind1(id));
  EXPECT_EQ(std::u16string(entities.GetSystemId(id)), u"chapter.xml");
}

// Texts read for a document that has its rules (an entity's text, pasted
// markup) are read as the document is: an SGML document's "&lt;" is a
// reference to the entity its DTD declares (DocBook's SDATA entity, which
// holds no content), not XML's predefined "<", also under DocBook's SGML
// declaration, which allows no tag omission. An XML document's is "<".
TEST(SubDocument, TextsReadForAnSgmlDocumentAreReadAsSgml) {
  if (!std::filesystem::exists("/usr/share/sgml/docbook/dtd/4.1/docbook.dtd") ||
      !std::filesystem::exists("/etc/sgml/catalog"))
    GTEST_SKIP() << "DocBook V4.1 SGML or /etc/sgml/catalog not installed";
  TempFolder folder;
  SgmlRoadSetting setting(folder);
  const std::u16string path = pvFromUtf8(std::string(QN_TESTDATA) + "/entities/sdata-references.sgml");
  PVDocument sgml;
  {
    PVDocTypeBuilder builder(true);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    ASSERT_TRUE(builder.ParseStream(&sgml, stream, path.c_str()));
  }
  ASSERT_FALSE(sgml.IsXml());
  PVDocument xml;
  {
    PVDocBuilder builder;
    PVByteStream stream;
    stream.WriteArray(kDocument, sizeof kDocument - 1);
    ASSERT_TRUE(builder.ParseStream(&xml, stream, u"sub.xml"));
  }

  // Each reference's entity text holds the reference alone, with no content.
  PVNode* root = sgml.GetRoot();
  int references = 0;
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    if (n->GetKind() != kKindEntityRef) continue;
    ++references;
    auto& reference = *static_cast<PVEntityRefNode*>(n);
    const std::string name = pvToUtf8(sgml.GetEntityTable().NameOf(reference.GetEntityId()));
    std::unique_ptr<PVDocument> sub = pvReadEntityText(sgml, reference, path.c_str());
    ASSERT_NE(sub, nullptr) << name;
    EXPECT_EQ(describeContent(*sub, sub->GetRoot()), "&" + name + ";") << name;
    EXPECT_FALSE(sub->IsXml()) << name;
  }
  EXPECT_EQ(references, 3);

  const struct {
    PVDocument* document;
    const char* markup;
    const char* read;
  } fragments[] = {
      {&sgml, "<markup>&lt;x&gt;</markup> &eacute;", "<MARKUP>&lt;x&gt;</MARKUP> &eacute;"},
      {&xml, "<b>&lt;x&gt;</b>", "<b><x></b>"},
  };
  for (const auto& f : fragments) {
    PVDocument into(f.document->GetRules());
    const std::u16string markup = pvFromUtf8(f.markup);
    ASSERT_TRUE(pvReadMarkupFragment(into, markup, nullptr, &f.document->GetEntityTable(), path.c_str())) << f.markup;
    EXPECT_EQ(describeContent(into, into.GetRoot()), f.read) << f.markup;
  }
}
