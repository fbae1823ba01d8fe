#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "base/streams/pvbytestream.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "parser/builders/pvdocbuilder.h"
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
