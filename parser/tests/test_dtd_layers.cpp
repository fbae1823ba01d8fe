#include "parser/dtd/pvdtdlayers.h"

#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

TEST(DtdLayers, TheFirstReferenceToAnExternalParameterEntityNamesTheLayerBelow) {
  struct Case {
    const char* text;
    const char* publicId;  // null: no layer
    const char* systemId;
  };
  const Case cases[] = {
      {"<!ENTITY % db PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" \"docbookx.dtd\">\n%db;",
       "-//OASIS//DTD DocBook XML V4.5//EN", "docbookx.dtd"},
      {"<!ENTITY % layer SYSTEM 'layer.dtd'> %layer;", "", "layer.dtd"},
      // Internal entities, references inside declarations, comments and
      // literals are passed over.
      {"<!ENTITY % inline \"#PCDATA|em\">\n%inline;\n<!-- %db; -->\n<!ELEMENT p (%inline;)*>\n"
       "<!ENTITY % db PUBLIC \"-//X//DTD Base//EN\">\n<!ATTLIST p title CDATA \"%db;\">\n%db;",
       "-//X//DTD Base//EN", ""},
      // The first declaration of an entity holds; a reference before its
      // declaration refers to nothing yet.
      {"%late;\n<!ENTITY % late SYSTEM \"one.dtd\">\n<!ENTITY % late SYSTEM \"two.dtd\">\n%late;", "", "one.dtd"},
      // SGML comments inside a declaration, a marked section around the reference.
      {"<!ENTITY % base -- the base -- PUBLIC \"-//X//DTD Base//EN\" -- no system id -->\n"
       "<![ %yes; [ %base; ]]>",
       "-//X//DTD Base//EN", ""},
      {"<!ELEMENT memo (#PCDATA)>", nullptr, nullptr},
      {"<!ENTITY % unfinished PUBLIC \"-//X//DTD", nullptr, nullptr},
      {"%undeclared;", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<PVDtdLayerRef> ref = pvFirstExternalParamRef(c.text);
    ASSERT_EQ(ref.has_value(), c.publicId != nullptr);
    if (!ref) continue;
    EXPECT_EQ(pvToUtf8(ref->publicId), c.publicId);
    EXPECT_EQ(pvToUtf8(ref->systemId), c.systemId);
  }
}

}  // namespace
