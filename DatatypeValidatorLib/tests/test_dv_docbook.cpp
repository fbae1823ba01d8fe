// The ID and IDREF values of DocBook 5 documents (xml:id, linkend) get the
// verdicts that xmllint gives them against docbook5-xml's schema. One
// document holds every case; xmllint names each value it refuses.
#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A machine without this schema skips the test instead of failing it.
const fs::path kDocBookSchema = "/usr/share/xml/docbook/schema/xsd/5.0/docbook.xsd";

struct DocBookCase {
  const char* type;  // xs:ID on xml:id, xs:IDREF on linkend
  const char* value;
};

// Values of both kinds; each is unique, so that xmllint's message names its case.
const DocBookCase kCases[] = {
    {"ID", "intro"},     {"ID", "sect-1.2"}, {"ID", "_x"},        {"ID", "\xC3\xA9t\xC3\xA9"},
    {"ID", "2intro"},    {"ID", "a:b"},      {"ID", "-dash"},     {"ID", "x&amp;y"},
    {"IDREF", "intro"},  {"IDREF", "_x"},    {"IDREF", "9lives"}, {"IDREF", "c:d"},
    {"IDREF", ".dot"},
};

// A command that cannot be started yields empty text, so the caller has to check that the report
// holds what it expects.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

// A two-byte sequence joins the low five bits of the first byte with the low six of the second: C3
// A9 gives 3 * 64 + 41 = 233, the letter é. The first byte must have its second after it.
std::u16string Utf16(const std::string& utf8) {
  std::u16string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = utf8[i];
    if (c < 0x80) {
      text += char16_t(c);
      ++i;
    } else {  // two-byte sequences are all the cases use
      text += char16_t(((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F));
      i += 2;
    }
  }
  return text;
}

// The XML parser resolves the entity before xmllint checks the value, so its message and our
// validator both need x&y. Only the first entity is replaced, which is enough for these cases.
std::string Unescaped(std::string value) {
  if (const auto amp = value.find("&amp;"); amp != std::string::npos) value.replace(amp, 5, "&");
  return value;
}

// The exception is thrown as a pointer, so the handler has to delete it. Other exception types
// pass through and fail the test.
bool WeAccept(const char* type, const std::string& value) {
  PVDatatypeValidator* validator = PVDatatypeRegistry::Get()->GetValidator(Utf16(type).c_str());
  try {
    validator->Validate(Utf16(value).c_str());
    return true;
  } catch (InvalidDatatypeValueException* failure) {
    delete failure;
    return false;
  }
}

TEST(DvDocBook, IdAndIdrefValuesGetXmllintsVerdicts) {
  if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  if (!fs::exists(kDocBookSchema)) GTEST_SKIP() << "docbook5-xml is not installed";
  // The process id keeps test runs at the same time from writing to one file.
  const fs::path file = fs::temp_directory_path() / ("qn-docbook5-" + std::to_string(::getpid()) + ".xml");
  {
    // The inner block closes the stream, so the whole document is on disk before xmllint reads it.
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<article xmlns=\"http://docbook.org/ns/docbook\" version=\"5.0\"><title>Cases</title>\n";
    for (const DocBookCase& c : kCases) {
      if (std::string(c.type) == "ID")
        out << "<para xml:id=\"" << c.value << "\">x</para>\n";
      else
        out << "<para><link linkend=\"" << c.value << "\">x</link></para>\n";
    }
    out << "</article>\n";
  }
  const std::string report =
      Output("xmllint --noout --nonet --schema '" + kDocBookSchema.string() + "' '" + file.string() + "' 2>&1");
  fs::remove(file);
  // Without this check a run of xmllint that failed for another reason would name no value, and
  // every case would count as accepted.
  ASSERT_NE(report.find("fails to validate"), std::string::npos) << report;
  for (const DocBookCase& c : kCases) {
    const std::string value = Unescaped(c.value);
    // The type is part of the searched text because intro and _x occur as both ID and IDREF.
    const bool xmllintRefuses =
        report.find("'" + value + "' is not a valid value of the atomic type 'xs:" + c.type + "'") != std::string::npos;
    EXPECT_EQ(WeAccept(c.type, value), !xmllintRefuses) << c.type << " '" << value << "'";
  }
  PVDatatypeRegistry::Delete();
}

}  // namespace
