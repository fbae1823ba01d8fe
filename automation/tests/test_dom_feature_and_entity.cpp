// The DOMImplementation feature test and the ResolveEntityInfo record that
// an entity-resolution macro reads and changes.
#include "automation/dom/pvdomimplementationobj.h"
#include "automation/dom/pvresolveentityinfoobj.h"
#include "automation/tests/dom_test_support.h"
#include "parser/catalogs/pventityresolver.h"

using domtest::call;

namespace {

// Checks two small automation objects without a document: the implementation object's hasFeature,
// and the entity record that passes a resolution request to a macro and back. Both are created
// through pvCreateAutomationObject and called by member name. This helper builds their string
// arguments: null gives an empty VARIANT, other text gives a newly allocated BSTR that the caller
// must release with VariantClear. For the record, the order matters: FillFrom loads it, the
// macro's puts change it, and CopyBack carries the changes into the request.
VARIANT text(const char16_t* value) {
  VARIANT v;
  VariantInit(&v);
  if (!value) return v;
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(value);
  return v;
}

class SmallObjectsTest : public PVAutomationTestRegistry {};

TEST_F(SmallObjectsTest, HasFeatureAnswersForXmlOneOnly) {
  PVComPtr<IDispatch> implementation;
  ASSERT_EQ(pvCreateAutomationObject<PVDOMImplementationObj>(IID_IDispatch, implementation.PutVoid()), S_OK);
  // The rows show the matching rules: case is ignored, so xml and Xml pass, but "XML " with a
  // trailing blank does not. Version 1.0 is accepted and 2.0 is not.
  const struct {
    const char16_t* feature;
    const char16_t* version;
    bool has;
  } cases[] = {
      {u"XML", u"", true},    {u"xml", nullptr, true}, {u"Xml", u"1.0", true}, {u"XML", u"2.0", false},
      {u"HTML", u"", false},  {u"XML ", u"", false},   {u"", u"", false},
  };
  for (const auto& c : cases) {
    VARIANT feature = text(c.feature);
    // A null version becomes an empty VARIANT, which stands for an argument without a value; the
    // feature is then judged by its name.
    VARIANT version = text(c.version);
    domtest::Answer answer = call(implementation.Get(), u"hasFeature", {feature, version});
    EXPECT_EQ(answer.hr, S_OK);
    EXPECT_EQ(answer.value.boolVal, c.has ? VARIANT_TRUE : VARIANT_FALSE)
        << pvToUtf8(c.feature) << " " << (c.version ? pvToUtf8(c.version) : "null");
    // The test owns both strings, so they are released on each pass, after the call has used them.
    VariantClear(&feature);
    VariantClear(&version);
  }
}

TEST_F(SmallObjectsTest, ResolveEntityInfoCarriesTheRequestThereAndBack) {
  PVComPtr<IDispatch> dispatch;
  ASSERT_EQ(pvCreateAutomationObject<PVResolveEntityInfoObj>(IID_IDispatch, dispatch.PutVoid()), S_OK);
  // The pointer is borrowed. dispatch holds the reference, so info is valid only as long as
  // dispatch is.
  auto* info = static_cast<PVResolveEntityInfoObj*>(dispatch.Get());
  PVResolutionRequest request;
  request.name = u"chap1";
  request.publicId = u"-//Example//ENTITY Chapter//EN";
  request.systemId = u"chap1.xml";
  request.base = u"/books/guide.xml";
  request.fileName = u"/books/chap1.xml";
  // The second argument decides IsDocType: with 3 it reads true, with 1, as at the end of the
  // test, false.
  info->FillFrom(request, 3);
  EXPECT_EQ(domtest::text(call(dispatch.Get(), u"systemId")), u"chap1.xml");
  EXPECT_EQ(domtest::text(call(dispatch.Get(), u"BasePath")), u"/books/guide.xml");
  EXPECT_EQ(call(dispatch.Get(), u"IsDocType").value.boolVal, VARIANT_TRUE);
  VARIANT moved = text(u"/elsewhere/chap1.xml");
  EXPECT_EQ(call(dispatch.Get(), u"FileName", {moved}, DISPATCH_PROPERTYPUT).hr, S_OK);
  VariantClear(&moved);
  // The put changed the record alone; request gets the new file name here. The name chap1, which
  // nobody changed, must survive the copy.
  info->CopyBack(request);
  EXPECT_EQ(request.fileName, u"/elsewhere/chap1.xml");
  EXPECT_EQ(request.name, u"chap1");
  VARIANT none = text(u"");
  EXPECT_EQ(call(dispatch.Get(), u"FileName", {none}, DISPATCH_PROPERTYPUT).hr, S_OK);
  VariantClear(&none);
  info->CopyBack(request);
  EXPECT_TRUE(request.fileName.empty());
  // The same record can be filled again, and the earlier IsDocType answer must not linger.
  info->FillFrom(request, 1);
  EXPECT_EQ(call(dispatch.Get(), u"IsDocType").value.boolVal, VARIANT_FALSE);
}

}  // namespace
