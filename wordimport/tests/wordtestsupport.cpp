/*
 * Builds small .docx packages on disk, opens them through the word application object and turns
 * the walker's items into plain structs that tests can compare. A test's parts go through
 * writeDocx and writeZip into a file, openDocument gives the document, and walk drives a fresh
 * walker over it until nothing more comes. Objects are reached by member name through IDispatch. A
 * failing call arrives as a PVWordCallFailure, which openDocument turns into a null pointer and
 * walk into a test failure. The walker's classes are registered on demand and revoked after the
 * last test.
 */
#include "wordimport/server/pvimportclasses.h"
#include "wordimport/tests/wordtestsupport.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/text/pvutf.h"
#include "wordimport/model/pvwordapplication.h"
#include "wordimport/walker/pvwordcall.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cstdlib>

namespace wordtest {

void writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  // A fatal assertion leaves only this function: writeDocx still returns its path, with the
  // failure recorded.
  ASSERT_NE(zip, nullptr);
  for (const ZipEntry& entry : entries) {
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_BEST_COMPRESSION),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())), ZIP_OK);
    zipCloseFileInZip(zip);
  }
  // Closing writes the archive's central directory, without which the file cannot be read as a
  // zip.
  zipClose(zip, nullptr);
}

namespace {

// Starts with a blank so that it can follow "<w:document" directly. The tests' XML uses these four
// prefixes without declaring them.
constexpr const char* kNamespaces =
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";

}  // namespace

std::filesystem::path writeDocx(const std::filesystem::path& folder, const std::string& name, const DocxParts& parts) {
  const std::string header = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
  std::vector<ZipEntry> entries = {
      {"[Content_Types].xml",
       header + R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                R"(<Default Extension="xml" ContentType="application/xml"/></Types>)"},
      {"_rels/.rels",
       header + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
                R"(relationships/officeDocument" Target="word/document.xml"/></Relationships>)"},
      {"word/document.xml", header + "<w:document" + kNamespaces + "><w:body>" + parts.body + "</w:body></w:document>"},
      {"word/styles.xml", header + "<w:styles" + kNamespaces + ">" + parts.styles + "</w:styles>"},
      {"word/_rels/document.xml.rels",
       header + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
           parts.relationships + "</Relationships>"},
  };
  // Styles and relationships are written even when empty, but the footnotes part exists only when
  // a test gives notes.
  if (!parts.footnotes.empty())
    entries.push_back({"word/footnotes.xml", header + "<w:footnotes" + kNamespaces + ">" + parts.footnotes + "</w:footnotes>"});
  entries.insert(entries.end(), parts.media.begin(), parts.media.end());
  const std::filesystem::path path = folder / name;
  writeZip(path, entries);
  return path;
}

TempFolder::TempFolder() {
  // mkdtemp needs the six X at the end and writes the real name over them. If it fails, path_
  // stays empty and the destructor removes nothing.
  std::string pattern = (std::filesystem::temp_directory_path() / "qnwordtestXXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal without throwing, which a destructor
  // must not do.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

PVComPtr<IDispatch> openDocument(const std::filesystem::path& path, std::u16string* failure) {
  PVComPtr<IDispatch> application(pvCreateWordApplication());
  try {
    PVComPtr<IDispatch> documents = pvWordObject(application.Get(), u"Documents");
    VARIANT name;
    VariantInit(&name);
    name.vt = VT_BSTR;
    name.bstrVal = SysAllocString(pvFromUtf8(path.string()).c_str());
    return pvWordObject(documents.Get(), u"Open", {name});
  } catch (const PVWordCallFailure& failed) {
    if (failure) *failure = failed.description;
    return PVComPtr<IDispatch>();
  }
}

PVComPtr<IDispatch> newWalker() {
  EXPECT_EQ(pvRegisterImportClasses(), S_OK);
  PVComPtr<IDispatch> walker;
  EXPECT_EQ(CoCreateInstance(CLSID_WordDocumentIterator, nullptr, CLSCTX_ALL, IID_IWordDocumentIterator,
                             walker.PutVoid()),
            S_OK);
  return walker;
}

std::vector<WalkItem> walkOrThrow(IDispatch* document, const WalkOptions& options, LONG* skipped);

std::vector<WalkItem> walk(IDispatch* document, const WalkOptions& options, LONG* skipped) {
  try {
    return walkOrThrow(document, options, skipped);
  } catch (const PVWordCallFailure& failure) {
    // A walk that throws loses the items found so far and leaves skipped untouched, as that is set
    // only at the end.
    ADD_FAILURE() << "a call failed: " << std::hex << failure.code << " " << pvToUtf8(failure.description);
    return {};
  }
}

std::vector<WalkItem> walkOrThrow(IDispatch* document, const WalkOptions& options, LONG* skipped) {
  std::vector<WalkItem> items;
  PVComPtr<IDispatch> walker = newWalker();
  VARIANT documentArg;
  VariantInit(&documentArg);
  documentArg.vt = VT_DISPATCH;
  documentArg.pdispVal = document;
  document->AddRef();
  pvWordInvoke(walker.Get(), u"init", DISPATCH_METHOD, {documentArg}, nullptr);
  // Both lists are emptied first, so that only the searches named in options run.
  pvWordInvoke(walker.Get(), u"clearBICS", DISPATCH_METHOD, {}, nullptr);
  pvWordInvoke(walker.Get(), u"clearNCS", DISPATCH_METHOD, {}, nullptr);
  for (const std::u16string& name : options.styleNames) {
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(name.c_str());
    pvWordInvoke(walker.Get(), u"addNCS", DISPATCH_METHOD, {text}, nullptr);
  }
  for (LONG flags : options.runFlags) pvWordInvoke(walker.Get(), u"addBICS", DISPATCH_METHOD, {pvWordLongArg(flags)}, nullptr);
  pvWordPut(walker.Get(), u"resumeRange", pvWordLongArg(options.resumeRange));
  LONG total = 0;
  for (;;) {
    PVComPtr<IDispatch> item = pvWordObject(walker.Get(), u"next");
    // Read after every next, the last one included, so that paragraphs passed over on the way to
    // the end are counted too.
    total += pvWordLong(walker.Get(), u"paragraphsSkipped");
    if (!item) break;
    WalkItem walked;
    walked.type = pvWordLong(item.Get(), u"type");
    walked.start = pvWordLong(item.Get(), u"start");
    walked.end = pvWordLong(item.Get(), u"end");
    // getRange fails for these two kinds and the exception would end the walk, so their text stays
    // empty.
    if (walked.type != wotTOC && walked.type != wotMailMergeField) {
      PVComPtr<IDispatch> range = pvWordObject(item.Get(), u"getRange");
      if (range) walked.text = pvWordText(range.Get(), u"Text");
    }
    items.push_back(std::move(walked));
  }
  if (skipped) *skipped = total;
  return items;
}

// Only plain text ranges are joined, so the words of links, fields and styled runs are missing: "a
// bold c", walked with a search for its bold run, gives "a " and " c" joined. A paragraph is added
// only when its end item comes.
std::vector<std::u16string> paragraphTexts(const std::vector<WalkItem>& items) {
  std::vector<std::u16string> texts;
  std::u16string current;
  for (const WalkItem& item : items) {
    if (item.type == wotParagraph) current.clear();
    else if (item.type == wotTextRange) current += item.text;
    else if (item.type == wotParagraphEnd) texts.push_back(current);
  }
  return texts;
}

std::string utf8(std::u16string_view text) { return pvToUtf8(text); }

}  // namespace wordtest

namespace {

// The walker's classes stay registered for the whole run.
class WalkerClasses : public testing::Environment {
public:
  void TearDown() override { pvRevokeImportClasses(); }
};
// The initializer runs before main, so gtest knows the environment before the tests start. gtest
// owns the object and deletes it.
const testing::Environment* const kWalkerClasses = testing::AddGlobalTestEnvironment(new WalkerClasses);

}  // namespace
