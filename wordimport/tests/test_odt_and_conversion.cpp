// .odt read into the same model, and the formats LibreOffice converts.
#include "platform/os/pvspawn.h"
#include "wordimport/tests/wordtestsupport.h"
#include "wordimport/walker/pvwordcall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <fstream>

using namespace wordtest;

namespace {

// The text starts right after the opening bracket because an XML declaration must be the very
// first thing in its file. One picture is anchored as a character and one to its paragraph, so
// that both kinds of shape are read.
constexpr const char* kOdtContent = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
  xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink"
  xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0">
<office:automatic-styles>
  <style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
  <style:style style:name="T2" style:family="text"><style:text-properties style:text-underline-style="solid"/></style:style>
  <style:style style:name="P1" style:family="paragraph" style:parent-style-name="Text_20_body"/>
</office:automatic-styles>
<office:body><office:text>
  <text:table-of-content text:name="Contents"><text:index-body><text:p>Contents entry</text:p></text:index-body></text:table-of-content>
  <text:h text:outline-level="1">Heading</text:h>
  <text:p text:style-name="P1">a <text:span text:style-name="T1">bold</text:span> and <text:span text:style-name="T2">under</text:span><text:s text:c="2"/>end</text:p>
  <text:p>see <text:a xlink:href="http://example.org/">link</text:a> page <text:page-number>3</text:page-number> note<text:note text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p>Noted.</text:p></text:note-body></text:note></text:p>
  <table:table><table:table-row><table:table-cell><text:p>c1</text:p></table:table-cell><table:table-cell><text:p>c2</text:p></table:table-cell></table:table-row></table:table>
  <text:p>pic<draw:frame text:anchor-type="as-char" svg:width="2.54cm" svg:height="1in"><draw:image xlink:href="Pictures/p.png" draw:mime-type="image/png"/></draw:frame><draw:frame text:anchor-type="paragraph"><draw:image xlink:href="Pictures/p.png"/></draw:frame></text:p>
</office:text></office:body></office:document-content>
)";

// P1 in the content names Text_20_body as its parent, and only this part gives that style its
// display name "Text body". The style test needs both parts.
constexpr const char* kOdtStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0">
<office:styles><style:style style:name="Text_20_body" style:display-name="Text body" style:family="paragraph"/></office:styles>
</office:document-styles>
)";

class OdtDocuments : public testing::Test {
protected:
  PVComPtr<IDispatch> OpenOdt() {
    const std::filesystem::path path = folder_.path() / "small.odt";
    // OpenDocument wants the mimetype entry first in the package. The picture's entry name has to
    // equal the xlink:href in the content.
    writeZip(path, {{"mimetype", "application/vnd.oasis.opendocument.text"},
                    {"content.xml", kOdtContent},
                    {"styles.xml", kOdtStyles},
                    {"Pictures/p.png", "PNGBYTES"}});
    std::u16string failure;
    PVComPtr<IDispatch> document = openDocument(path, &failure);
    // Only reported here, since a function that returns a value cannot use ASSERT. The caller has
    // to test the pointer before it goes on.
    EXPECT_TRUE(document) << utf8(failure);
    return document;
  }
  TempFolder folder_;
};

TEST_F(OdtDocuments, ReadIntoTheSameModel) {
  PVComPtr<IDispatch> document = OpenOdt();
  ASSERT_TRUE(document);
  PVComPtr<IDispatch> content = pvWordObject(document.Get(), u"Content");
  // Each paragraph ends in \r and each cell in \r\a, with one more \r\a for the end of the row.
  // The note leaves \x02 and the inline picture \x01, while the picture anchored to the paragraph
  // leaves no character. The text of the note, "Noted.", is not part of the content, and text:s
  // with a count of 2 gives the two spaces before "end".
  EXPECT_EQ(pvWordText(content.Get(), u"Text"),
            u"Contents entry\rHeading\ra bold and under  end\rsee link page 3 note\x02\r"
            u"c1\r\a" u"c2\r\a" u"\r\a" u"pic\x01\r");
  // Only bold is asked for, so the underlined span must not be reported. That is why a single
  // character style range is expected below.
  const std::vector<WalkItem> items = walk(document.Get(), {{bicsBold}});
  auto count = [&items](LONG type) { return std::count_if(items.begin(), items.end(), [type](const WalkItem& i) { return i.type == type; }); };
  EXPECT_EQ(count(wotTOC), 1);
  EXPECT_EQ(count(wotHyperlink), 1);
  EXPECT_EQ(count(wotField), 1);
  EXPECT_EQ(count(wotFootnote), 1);
  EXPECT_EQ(count(wotTable), 1);
  EXPECT_EQ(count(wotInlineShape), 1);
  EXPECT_EQ(count(wotShape), 1);
  // Fatal, because the iterator found next is dereferenced without a test.
  ASSERT_EQ(count(wotBuiltInCharacterStyleRange), 1);
  auto bold = std::find_if(items.begin(), items.end(), [](const WalkItem& i) { return i.type == wotBuiltInCharacterStyleRange; });
  EXPECT_EQ(bold->text, u"bold");
  // Automatic styles show the named style they derive from.
  PVComPtr<IDispatch> third = pvWordObject(pvWordObject(document.Get(), u"Paragraphs").Get(), u"Item", {pvWordLongArg(3)});
  // The third paragraph follows the contents entry and the heading and uses P1. The name shown is
  // its parent's display name, neither "P1" nor the encoded "Text_20_body".
  EXPECT_EQ(pvWordText(pvWordObject(third.Get(), u"Style").Get(), u"NameLocal"), u"Text body");
  PVComPtr<IDispatch> shape = pvWordObject(pvWordObject(content.Get(), u"InlineShapes").Get(), u"Item", {pvWordLongArg(1)});
  PVWordValue height;
  pvWordInvoke(shape.Get(), u"Height", DISPATCH_PROPERTYGET, {}, &height);
  // The frame's height is 1in, which is 72 points.
  EXPECT_FLOAT_EQ(height.Get().fltVal, 72.0f);
}

// Sets an environment variable for the test's length.
class ScopedEnvironment {
public:
  // The old value is copied before setenv, which may change or free the text that getenv points
  // to. The name is kept as a bare pointer, so it has to outlive the object; the tests pass
  // literals.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that did not exist before is removed again and not left behind empty, since
  // programs can tell the two apart.
  ~ScopedEnvironment() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Conversion, WithoutLibreOfficeADocFailsWithItsMessage) {
  TempFolder folder;
  const std::filesystem::path path = folder.path() / "old.doc";
  std::ofstream(path) << "{\\rtf1 old}";
  // The search path is reduced to the test's folder, which holds no converter, so the test gives
  // the same result on machines with LibreOffice installed.
  const ScopedEnvironment path_(("PATH"), folder.path().string());
  std::u16string failure;
  EXPECT_FALSE(openDocument(path, &failure));
  EXPECT_NE(failure.find(u"LibreOffice"), std::u16string::npos) << utf8(failure);
}

TEST(Conversion, AnRtfIsConvertedInAPrivateFolderThatIsRemoved) {
  // The shell's exit code tells whether soffice is on the path. Without it the test is skipped and
  // does not fail.
  if (pvRunProgramAndWait({"sh", "-c", "command -v soffice >/dev/null"}) != 0) GTEST_SKIP() << "no LibreOffice";
  TempFolder folder;
  const std::filesystem::path path = folder.path() / "letter.rtf";
  std::ofstream(path) << "{\\rtf1\\ansi {\\b Dear} reader,\\par Second paragraph.\\par}";
  // A folder of its own below the test's, because letter.rtf lies in the outer one and would spoil
  // the emptiness test at the end.
  const std::filesystem::path temporary = folder.path() / "tmp";
  std::filesystem::create_directory(temporary);
  const ScopedEnvironment tmpdir("TMPDIR", temporary.string());
  std::u16string failure;
  PVComPtr<IDispatch> document = openDocument(path, &failure);
  ASSERT_TRUE(document) << utf8(failure);
  const std::vector<std::u16string> texts = paragraphTexts(walk(document.Get()));
  // At least two, so that the indexes below are valid and a further paragraph made by the
  // conversion does no harm.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], u"Dear reader,\r");
  EXPECT_EQ(texts[1], u"Second paragraph.\r");
  // The document is still held here, so the converted files have to be gone once it is open and
  // not only when it is closed.
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

}  // namespace

namespace {

// The bound of a conversion: a program that runs past it is stopped.
TEST(Conversion, AProgramPastItsBoundIsStopped) {
  // The program would run ten minutes and is given one second. A stopped program answers -1, which
  // no normal exit code can be.
  EXPECT_EQ(pvRunProgramWithin({"sleep", "600"}, std::chrono::seconds(1)), -1);
  // A program that ends within its bound gives its own exit code, here 0.
  EXPECT_EQ(pvRunProgramWithin({"true"}, std::chrono::seconds(60)), 0);
}

}  // namespace
