// The lexical rules of the string-derived and binary types, the URI
// reference parser, and the octet lengths of the binary types.
#include "DatatypeValidatorLib/lexical/pvdvuri.h"
#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/pvdvatomicvalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "dv_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Narrows each UTF-16 unit to a char, which is enough for labels in failure output. Characters
// outside ASCII do not survive it, so it must not be used to compare values.
std::string LexicalText(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// The message a value gets from a validator; empty when it is valid.
std::u16string Refusal(PVDatatypeValidator& validator, const char16_t* value) {
  // Validate reports a bad value by throwing a pointer, which the handler takes over and deletes.
  // Exceptions of other types pass through and fail the test.
  try {
    validator.Validate(value);
    return {};
  } catch (InvalidDatatypeValueException* failure) {
    const std::unique_ptr<InvalidDatatypeValueException> owner(failure);
    return Text(failure->GetMessage());
  }
}

// Unlike a fixture that collects derived validators, this one leaves them to local unique_ptrs in
// the tests. Those are destroyed when the test body ends, before TearDown deletes the registry and
// checks the count.
class DvLexical : public ::testing::Test {
protected:
  void SetUp() override { registry = PVDatatypeRegistry::Get(); }
  void TearDown() override {
    PVDatatypeRegistry::Delete();
    EXPECT_EQ(gDvValidatorCount, 0);
  }
  // The name must be one the registry knows, because the pointer is dereferenced unchecked. The
  // validator stays with the registry and must not be deleted by a test.
  PVDatatypeValidator& Type(const char16_t* name) { return *registry->GetValidator(name); }

  PVDatatypeRegistry* registry = nullptr;
};

struct Case {
  const char16_t* type;
  const char16_t* value;
  int message;  // 0: valid
};

TEST_F(DvLexical, TypeCodeRulesRefuseWithTheirMessages) {
  // For base64, characters come in fours, so "QUJ" is refused. In "QQ==" the second character
  // carries two bits of the octet and four unused bits that must be zero: Q is 010000 and passes,
  // R is 010001 and fails. One space between characters is accepted, two in a row are not. For
  // hexBinary, an odd number of digits and a wrong digit have different messages.
  const Case cases[] = {
      {u"normalizedString", u"", 0},         {u"normalizedString", u"a b", 0},
      {u"normalizedString", u"a\tb", 31020}, {u"normalizedString", u"a\nb", 31020},
      {u"token", u"", 0},                    {u"token", u"one two", 0},
      {u"token", u" a", 31025},              {u"token", u"a ", 31025},
      {u"token", u"a  b", 31025},            {u"token", u"a\rb", 31025},
      {u"Name", u":a", 0},                   {u"Name", u"a-b.c", 0},
      {u"Name", u"1a", 31021},               {u"Name", u"a b", 31021},
      {u"Name", u"", 31021},                 {u"NCName", u"_a", 0},
      {u"NCName", u"a:b", 31022},            {u"NCName", u"-a", 31022},
      {u"QName", u"p:local", 0},             {u"QName", u"local", 0},
      {u"QName", u":a", 31023},              {u"QName", u"a:", 31023},
      {u"QName", u"a:b:c", 31023},           {u"QName", u"", 31023},
      {u"hexBinary", u"", 0},                {u"hexBinary", u"0aFf", 0},
      {u"hexBinary", u"abc", 31089},         {u"hexBinary", u"0g", 31024},
      {u"base64Binary", u"", 0},             {u"base64Binary", u"QUJD", 0},
      {u"base64Binary", u"QUI=", 0},         {u"base64Binary", u"QQ==", 0},
      {u"base64Binary", u"QU JD", 0},        {u"base64Binary", u"QUJ", 31088},
      {u"base64Binary", u"QU=D", 31088},     {u"base64Binary", u"QR==", 31088},
      {u"base64Binary", u"QUJ*", 31088},     {u"base64Binary", u"QU  JD", 31088},
      // Characters beyond the BMP are name characters when they are letters.
      {u"NCName", u"\u00e9t\u00e9", 0},
  };
  for (const Case& c : cases) {
    const std::u16string refusal = Refusal(Type(c.type), c.value);
    // A message number of 0 turns into the empty text that Refusal gives for a valid value, so one
    // comparison covers both outcomes.
    const std::u16string expected = c.message ? Message(PVUInt16(c.message)) : u"";
    EXPECT_EQ(refusal, expected) << LexicalText(c.type) << " '" << LexicalText(c.value) << "'";
  }
}

TEST_F(DvLexical, AnAbsentTextBreaksEveryRule) {
  for (const char16_t* type : {u"normalizedString", u"token", u"Name", u"QName", u"hexBinary"}) {
    // The rule is called directly, without Validate, so that a null text reaches it.
    const auto failure = Thrown<InvalidDatatypeValueException>([&] { Type(type).CheckTypeCode(nullptr); });
    EXPECT_NE(failure, nullptr) << LexicalText(type);
  }
  // A plain string accepts even a null text, so the refusals above come from the types' own rules
  // and not from a common null check.
  EXPECT_NO_THROW(Type(u"string").CheckTypeCode(nullptr));
}

TEST_F(DvLexical, BinaryLengthsCountOctets) {
  struct LengthCase {
    const char16_t* type;
    const char16_t* facet;
    const char16_t* limit;
    const char16_t* value;
    bool valid;
  };
  // Two hex digits make one octet: "0aFf" is 2 octets, so a length of 2 holds and 4, its number of
  // characters, does not. Four base64 characters make three octets, less one for each "=": "QUI="
  // is 2 and "QQ==" is 1. The space in "QUJD QUJD" is not counted, giving 6.
  const LengthCase cases[] = {
      {u"hexBinary", u"length", u"2", u"0aFf", true},      {u"hexBinary", u"length", u"4", u"0aFf", false},
      {u"hexBinary", u"maxLength", u"1", u"0aFf", false},  {u"hexBinary", u"minLength", u"2", u"0a", false},
      {u"base64Binary", u"length", u"3", u"QUJD", true},   {u"base64Binary", u"length", u"2", u"QUI=", true},
      {u"base64Binary", u"length", u"1", u"QQ==", true},   {u"base64Binary", u"maxLength", u"2", u"QUJD", false},
      {u"base64Binary", u"length", u"6", u"QUJD QUJD", true},
  };
  for (const LengthCase& c : cases) {
    // A new table for each case keeps the facet of one case from reaching the next.
    PVDvFacetTable facets;
    facets.SetFacet(c.facet, c.limit);
    std::unique_ptr<PVDatatypeValidator> derived(registry->DeriveValidator(u"t", &Type(c.type), &facets, false));
    EXPECT_EQ(Refusal(*derived, c.value).empty(), c.valid) << LexicalText(c.type) << " " << LexicalText(c.value);
  }
}

TEST_F(DvLexical, ListItemsEachFollowTheRule) {
  PVDvFacetTable none;
  // The empty table adds no facets, so the refusal of "b:c" can come only from the item type's
  // name rule.
  std::unique_ptr<PVDatatypeValidator> names(registry->DeriveValidator(u"names", &Type(u"NCName"), &none, true));
  EXPECT_EQ(Refusal(*names, u"a b c"), u"");
  EXPECT_EQ(Refusal(*names, u"a b:c"), Message(31022));
  // A derived type keeps its base's rule.
  std::unique_ptr<PVDatatypeValidator> tokens(registry->DeriveValidator(u"short", &Type(u"token"), &none, false));
  EXPECT_EQ(Refusal(*tokens, u"a  b"), Message(31025));
}

// ---- URI references ----

// The message a URI text is refused with; 0 when it parses.
int UriRefusal(std::u16string_view text) {
  // Parsing happens in the constructor, so creating the object is the whole check.
  try {
    const PVDvUri uri(text);
    return 0;
  } catch (InvalidDatatypeValueException* failure) {
    const std::unique_ptr<InvalidDatatypeValueException> owner(failure);
    // The number is found again by comparing the text with each candidate message. A rule newly
    // expected in the table of cases has to be added here too, or its refusal comes back as -1.
    for (PVUInt16 number : {31057, 31060, 31061, 31063, 31064, 31065, 31067, 31073, 31074, 31075})
      if (Text(failure->GetMessage()) == Message(number)) return number;
    // No case expects -1, so a refusal with an unlisted message fails the test instead of passing
    // for a valid reference.
    return -1;
  }
}

TEST(DvUri, RefusesMalformedReferencesWithTheRuleBroken) {
  // Surrounding blanks are dropped, so "   " is refused like the empty text. Port 65536 is one
  // above the largest a 16-bit port can hold. A "%" needs two hex digits after it, which "a%2" and
  // "a%2G" lack. In "?a:b" the colon comes after the "?", so it does not end a scheme.
  const struct {
    const char16_t* text;
    int message;
  } cases[] = {
      {u"http://www.example.com/a/b?q=1#top", 0},
      {u"  http://example.com  ", 0},
      {u"   ", 31057},
      {u"", 31057},
      {u"c:\\dir", 31061},  // a drive letter is no scheme; the backslash is checked in the path
      {u"c:/dir", 0},
      {u"a/b:c", 0},  // relative: a "/" before the first ":"
      {u"1http://x", 31063},
      {u"http://user@host.com:80/", 0},
      {u"http://user@:80/", 31065},
      {u"http://host:65536/", 31067},
      {u"http://host:-1/", 0},
      {u"http://host:x1/", 31075},
      {u"http://host: /", 31074},
      {u"http://ho_st/", 31064},
      {u"http://.host/", 31064},
      {u"http://999.999.999.999/", 0},
      {u"a%2", 31060},
      {u"a%2G", 31060},
      {u"a%20b", 0},
      {u"a b", 31061},
      {u"#", 0},
      {u"?a:b", 0},
      {u"mailto:someone@example.org", 0},
      {u"urn:isbn:0451450523", 0},
      {u"file:///etc/hosts", 0},
      {u"r\u00e9sum\u00e9.html", 0},
      {u"a#b#c", 31061},
      {u"http://[::1]:8080/", 0},
      {u"http://[::g]/", 31064},
  };
  for (const auto& c : cases) EXPECT_EQ(UriRefusal(c.text), c.message) << LexicalText(c.text);
}

TEST(DvUri, SplitsAnAbsoluteReferenceIntoItsParts) {
  // The delimiters belong to no part, so the query comes without its "?" and the fragment without
  // its "#", while the path keeps its leading "/".
  const PVDvUri uri(u"http://me@example.com:8080/path/x?a=1#frag");
  EXPECT_EQ(uri.Scheme(), u"http");
  EXPECT_EQ(uri.Userinfo(), u"me");
  EXPECT_EQ(uri.Host(), u"example.com");
  EXPECT_EQ(uri.Port(), 8080);
  EXPECT_EQ(uri.Path(), u"/path/x");
  EXPECT_EQ(uri.Query(), u"a=1");
  EXPECT_EQ(uri.Fragment(), u"frag");
  // A part that is absent tests as false, and an absent port is -1, a value distinct from port 0.
  const PVDvUri relative(u"../a");
  EXPECT_FALSE(relative.Scheme());
  EXPECT_FALSE(relative.Host());
  EXPECT_EQ(relative.Port(), -1);
  EXPECT_EQ(relative.Path(), u"../a");
}

TEST_F(DvLexical, AnyUriValuesGoThroughTheParser) {
  // Port 70000 is above 65535 and gets the message the parser has for that, which shows that
  // Validate reaches the parser.
  EXPECT_EQ(Refusal(Type(u"anyURI"), u"http://example.com/"), u"");
  EXPECT_EQ(Refusal(Type(u"anyURI"), u"http://host:70000/"), Message(31067));
}

}  // namespace
