// The check macros during a validation run of a document under an XML
// Schema: every attribute value goes to On_Check_Attribute_Value, whose
// CheckData object shows the attribute, the value and the schema's message
// and takes the macro's, which decides whether the value passes.
#include "automation/check/pvcheckdataobj.h"
#include "base/streams/pvfilestream.h"
#include "engine/host/pvenginebase.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/document/pvdocument.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvvalidationrun.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"
#include "shell/tests/app_fakes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A member of the CheckData object by name, as a script reaches it.
class CheckDataCalls final {
public:
  // Each instance makes its own CheckData object and holds it by IDispatch, the late-bound way in
  // that scripts use.
  CheckDataCalls() { pvCreateAutomationObject<PVCheckDataObj>(IID_CheckData, object_.PutVoid()); }
  // Reads a property as text. A failed call and a result of another type come back as marker texts
  // in brackets, so a test shows them as a mismatch and not as an empty value.
  std::u16string Get(const char16_t* name) {
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (FAILED(object_->Invoke(Id(name), IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr)))
      return u"(failed)";
    // The text is copied before VariantClear frees the BSTR it came from.
    std::u16string text = result.vt == VT_BSTR ? std::u16string(pvBstrView(result.bstrVal)) : u"(not a text)";
    VariantClear(&result);
    return text;
  }
  // A property put needs its one argument named DISPID_PROPERTYPUT. The VARIANT only borrows the
  // BSTR and is not cleared, so the caller still owns and frees it.
  HRESULT Put(const char16_t* name, BSTR value) {
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_BSTR;
    arg.bstrVal = value;
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{&arg, &put, 1, 1};
    return object_->Invoke(Id(name), IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
  }

private:
  DISPID Id(const char16_t* name) {
    // If the lookup fails, the id stays DISPID_UNKNOWN and is passed to Invoke as such.
    DISPID id = DISPID_UNKNOWN;
    // GetIDsOfNames takes a non-const array of OLECHAR strings, hence both casts.
    auto* names = const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(name));
    object_->GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
    return id;
  }
  PVComPtr<IDispatch> object_;
};

// The orders of the schema fixtures, the first order's status refused by
// the schema.
class ValueCheckMacros : public AppTest {
protected:
  void SetUp() override {
    AppTest::SetUp();
    // Points the cache directory into the test's own folder before anything is loaded, so that
    // runs don't share cached files.
    setenv("XDG_CACHE_HOME", (dir_ + "/cache").c_str(), 1);
    namespace fs = std::filesystem;
    for (const char* name : {"orders.xsd", "order-types.xsd", "xml.xsd", "catalog.xml"})
      fs::copy_file(fs::path(QN_TESTDATA) / "schema" / name, fs::path(dir_) / name);
    std::ifstream in(fs::path(QN_TESTDATA) / "schema" / "orders.xml", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length 16 is that of status="shipped": six letters, the equals sign, two quotes and
    // seven letters. find returns the first match, so one order is altered.
    text.replace(text.find("status=\"shipped\""), 16, "status=\"lost\"");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is parsed below.
    std::ofstream(fs::path(dir_) / "orders.xml", std::ios::binary) << text;
    // The catalog and the validation run are put in place before the document is parsed.
    pvXmlCatalogs().Load({pvFromUtf8(dir_ + "/catalog.xml")});
    pvInstallValidationRun();
    path = pvFromUtf8(dir_ + "/orders.xml");
    PVDocTypeBuilder builder(true);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    builder.ParseStream(document.get(), stream, path.c_str());
    // Without a document type the validations in the tests would have nothing to check against.
    ASSERT_NE(document->GetDocType(), nullptr);
  }
  // The document goes first, while the catalogs and the cache setting it was built under are still
  // in place.
  void TearDown() override {
    document.reset();
    pvXmlCatalogs().Clear();
    unsetenv("XDG_CACHE_HOME");
    AppTest::TearDown();
  }
  bool Validate(bool quiet) { return document->Validate(path.c_str(), false, nullptr, nullptr, quiet); }
  // The refused attribute values.
  std::vector<std::string> Errors() const {
    // Messages with other codes are left out, so the counts in the tests speak of refused values
    // alone.
    constexpr PVInt32 kValueRefused = 123;
    std::vector<std::string> texts;
    // A document that has no message list yields an empty vector.
    if (const PVValidationErrors* messages = document->GetValidationErrors())
      for (PVInt32 i = 0; i < messages->Count(); ++i)
        if (messages->Item(i)->code == kValueRefused) texts.push_back(pvToUtf8(messages->Item(i)->message));
    return texts;
  }
  // The macro notes what it sees of each value of the attribute and, for
  // the value it is given, leaves its own message (null: accepts the value).
  void CheckValues(std::vector<std::u16string>& seen, std::u16string attribute, std::u16string refused,
                   const char16_t* message) {
    // The lambda outlives this call, as it stays in the script fake. It holds seen by reference,
    // so that vector must live through the validation; the two strings are copied.
    script->applicationMacros = {u"On_Check_Attribute_Value"};
    script->whileRunning = [&seen, attribute, refused, message](std::u16string_view) {
      // Made inside the macro call, because the object answers for the value under check only
      // while the macro runs.
      CheckDataCalls data;
      // The macro is called for each attribute value in the document; those of other attributes
      // keep the schema's verdict.
      if (data.Get(u"AttributeName") != attribute) return;
      const std::u16string value = data.Get(u"value");
      seen.push_back(value + u" [" + data.Get(u"ValidationMsg") + u"]");
      if (value != refused) return;
      // The BSTR is freed here after the put. SysFreeString accepts null, so the accepting case
      // needs no branch.
      BSTR text = message ? pvAllocBstr(message) : nullptr;
      data.Put(u"ValidationMsg", text);
      SysFreeString(text);
      // Reading the message back shows what the put left, which is what decides the outcome.
      seen.push_back(u"now [" + data.Get(u"ValidationMsg") + u"]");
    };
  }

  std::u16string path;
  std::unique_ptr<PVDocument> document = std::make_unique<PVDocument>();
};

TEST_F(ValueCheckMacros, TheMacroSeesTheSchemasMessageAndMayAcceptTheValue) {
  ASSERT_TRUE(Start());
  PVEngineBase engine{app.get()};
  EXPECT_FALSE(Validate(false)) << "without a check macro the schema decides";
  ASSERT_EQ(Errors().size(), 1u);
  // Kept from the run without a macro, to compare with what the macro gets to read later.
  const std::string schemaMessage = Errors()[0];

  std::vector<std::u16string> seen;
  // The null message clears the schema's objection to "lost", which turns the same document valid.
  CheckValues(seen, u"status", u"lost", nullptr);
  EXPECT_TRUE(Validate(false));
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
  // One entry for the value and one for the message read back.
  ASSERT_EQ(seen.size(), 2u) << "the second order has no status";
  EXPECT_TRUE(seen[0].starts_with(u"lost [")) << pvToUtf8(seen[0]);
  EXPECT_NE(seen[0], u"lost []") << "the schema's message is the macro's to read";
  // Strips the six characters of "lost [" and the closing bracket, seven in all. The listed
  // message contains the macro's text and may have more around it, so this is a search and not a
  // comparison.
  EXPECT_NE(schemaMessage.find(pvToUtf8(seen[0].substr(6, seen[0].size() - 7))), std::string::npos);
  EXPECT_EQ(seen[1], u"now []") << "a null message puts the empty text";

  seen.clear();
  // With no macro asked, the schema's refusal of the status stands again.
  EXPECT_FALSE(Validate(true));
  EXPECT_TRUE(seen.empty()) << "a quiet run asks no macro";
}

TEST_F(ValueCheckMacros, TheMacrosMessageRefusesAValueTheSchemaTakes) {
  ASSERT_TRUE(Start());
  PVEngineBase engine{app.get()};
  std::vector<std::u16string> seen;
  // The schema has no objection to a quantity of 10, so the refusal here comes from the macro's
  // text alone.
  CheckValues(seen, u"quantity", u"10", u"no bulk orders");
  EXPECT_FALSE(Validate(false));
  const std::vector<std::string> errors = Errors();
  // The macro returns early for status and leaves the schema's message, so that error comes first
  // and the quantity's second.
  ASSERT_EQ(errors.size(), 2u) << "the schema's refusal of the status and the macro's";
  EXPECT_NE(errors[1].find("Attribute 'quantity': no bulk orders"), std::string::npos) << errors[1];
  // The quantities arrive in document order with empty messages; only 10 matches the refused value
  // and is followed by the text read back.
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"2 []", u"1 []", u"10 []", u"now [no bulk orders]"}));

  CheckDataCalls outside;
  EXPECT_EQ(outside.Get(u"value"), u"") << "outside the macro the object answers empty";
  EXPECT_EQ(outside.Get(u"ValidationMsg"), u"");
}

}  // namespace
