// Documents that are damaged, oversized or hostile: refused with a message,
// or read without what they must not make us do.
#include "wordimport/tests/wordtestsupport.h"
#include "wordimport/walker/pvwordcall.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace wordtest;

namespace {

// The prolog goes after the XML declaration, where a DOCTYPE has to stand. The text is inserted
// unescaped, so an entity reference in it remains a reference.
std::string documentXml(const std::string& prolog, const std::string& text) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>)" + prolog +
         R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:r><w:t>)" +
         text + "</w:t></w:r></w:p></w:body></w:document>";
}

// The expectation does not end the test: if the open succeeds, the failure is recorded and the
// caller goes on to search the returned text.
std::u16string openFailure(const std::filesystem::path& path) {
  std::u16string failure;
  EXPECT_FALSE(openDocument(path, &failure));
  return failure;
}

// The document must still open. Finding "before" shows that the paragraph was really read, so the
// missing secret is not merely the result of an empty text.
TEST(BadInput, AnExternalEntityIsNotRead) {
  TempFolder folder;
  const std::filesystem::path secret = folder.path() / "secret.txt";
  std::ofstream(secret) << "SECRET-CONTENT";
  const std::string prolog = "<!DOCTYPE w:document [<!ENTITY leak SYSTEM \"file://" + secret.string() + "\">]>";
  const std::filesystem::path path = folder.path() / "entity.docx";
  writeZip(path, {{"word/document.xml", documentXml(prolog, "before &leak; after")}});
  PVComPtr<IDispatch> document = openDocument(path);
  ASSERT_TRUE(document);
  const std::u16string text = pvWordText(pvWordObject(document.Get(), u"Content").Get(), u"Text");
  EXPECT_EQ(text.find(u"SECRET"), std::u16string::npos);
  EXPECT_NE(text.find(u"before"), std::u16string::npos);
}

TEST(BadInput, AZipBombIsRefusedByTheCaps) {
  TempFolder folder;
  const std::filesystem::path path = folder.path() / "bomb.docx";
  // 80 MB of one letter inflate from a few tens of kilobytes.
  writeZip(path, {{"word/document.xml", documentXml("", std::string(80u << 20, 'a'))}});
  // The file on disk must stay below 1,048,576 bytes while its part inflates to more than
  // 83,886,080, so the refusal concerns the inflated size.
  ASSERT_LT(std::filesystem::file_size(path), 1u << 20);
  const std::u16string failure = openFailure(path);
  EXPECT_NE(failure.find(u"larger than a document may be"), std::u16string::npos) << utf8(failure);
}

TEST(BadInput, ATruncatedArchiveFailsTheOpenWithAMessage) {
  TempFolder folder;
  const std::filesystem::path whole = folder.path() / "whole.docx";
  writeDocx(folder.path(), "whole.docx", {"<w:p><w:r><w:t>Some text that fills the part</w:t></w:r></w:p>"});
  std::string bytes;
  {
    std::ifstream in(whole, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The cuts hit different structures. Dropping 30 bytes removes the end-of-central-directory
  // record, 22 bytes in an archive without a comment, and 10 bytes are less than the 30 of one
  // local file header.
  for (const std::size_t keep : {bytes.size() / 2, bytes.size() - 30, std::size_t(10)}) {
    const std::filesystem::path cut = folder.path() / "cut.docx";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the open. Truncating keeps a longer earlier cut from leaving its tail behind.
    std::ofstream(cut, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(keep));
    const std::u16string failure = openFailure(cut);
    EXPECT_NE(failure.find(u"cut.docx"), std::u16string::npos) << keep << ": " << utf8(failure);
  }
}

// Both elements are left unclosed, so the XML is not well-formed although the archive is intact.
// The message has to name the part inside it.
TEST(BadInput, APartThatIsNotXmlFailsTheOpen) {
  TempFolder folder;
  const std::filesystem::path path = folder.path() / "broken.docx";
  writeZip(path, {{"word/document.xml", "<w:document><w:body>"}});
  const std::u16string failure = openFailure(path);
  EXPECT_NE(failure.find(u"word/document.xml"), std::u16string::npos) << utf8(failure);
}

// Neither the extension nor the content fits a supported kind, and the message must tell the user
// which kinds are.
TEST(BadInput, AFileOfNoKnownKindFailsTheOpen) {
  TempFolder folder;
  const std::filesystem::path path = folder.path() / "notes.txt";
  std::ofstream(path) << "plain text";
  EXPECT_NE(openFailure(path).find(u"no .docx, .odt, .doc or .rtf"), std::u16string::npos);
}

}  // namespace
