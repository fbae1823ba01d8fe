#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/pvbytestream.h"
#include "model/pvdocroot.h"
#include "model/pvdoctype.h"
#include "model/pvdocument.h"
#include "model/pventityrefnode.h"
#include "model/pventitytable.h"
#include "parser/pvdocbuilder.h"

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
