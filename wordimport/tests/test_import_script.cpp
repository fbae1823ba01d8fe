// The import script's events and globals: procedures found, events run and
// answered, errors shown with their lines, and the globals' services.
#include "platform/com/pvbstr.h"
#include "platform/os/pvconfigvalues.h"
#include "wordimport/model/pvwordpictureslot.h"
#include "wordimport/script/pvclipboardpicture.h"
#include "wordimport/script/pvimporttext.h"
#include "wordimport/script/pvscriptglobals.h"
#include "wordimport/tests/importtestsupport.h"
#include "wordimport/tests/wordtestsupport.h"
#include "wordimport/walker/pvwordcall.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace wordtest;

namespace {

// The file name is fixed, so a second call in the same folder writes to the same path. The script
// in EachEventFillsTheGlobals compares it with "one.docx".
PVComPtr<IDispatch> oneParagraph(TempFolder& folder, const std::string& text = "Hello") {
  const auto path = writeDocx(folder.path(), "one.docx", {"<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>"});
  return openDocument(path);
}

PVComPtr<IDispatch> firstParagraphOf(IDispatch* document) {
  PVComPtr<IDispatch> paragraphs = pvWordObject(document, u"Paragraphs");
  // The collection counts from 1, as Word's do.
  return pvWordObject(paragraphs.Get(), u"Item", {pvWordLongArg(1)});
}

// Binary mode, because the picture tests compare bytes and sizes exactly.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::u16string callText(IDispatch* object, const char16_t* member, VARIANT argument) {
  PVWordValue result;
  pvWordInvoke(object, member, DISPATCH_METHOD, {argument}, &result);
  // A result that is no string and a null BSTR both become "<null>", while an allocated empty
  // string stays "". The tests can thus tell "nothing saved" from an empty name.
  const bool text = result.Get().vt == VT_BSTR && result.Get().bstrVal;
  return text ? std::u16string(pvBstrView(result.Get().bstrVal)) : u"<null>";
}

using ImportEvents = ImportTest;

TEST_F(ImportEvents, StyleProceduresAndRunSearchesComeFromTheScript) {
  TempFolder folder;
  PVComPtr<IDispatch> word = oneParagraph(folder);
  // The script has a start event, one NCS_ procedure and no OnEndParagraph. The missing one is
  // needed for the error further down.
  auto handler = Handler(word.Get(), u"Sub OnStartParagraph()\r\nEnd Sub\r\nFunction NCS_Quote()\r\nEnd Function\r\n");
  EXPECT_EQ(pvWordLong(handler.Get(), u"ncStyleCount"), 1);
  EXPECT_FALSE(pvWordBool(handler.Get(), u"wantBics"));
  PVWordValue name;
  // With a count of one the valid index is 0, and -1 and 1 are its neighbours outside the range.
  for (LONG index : {0L, -1L, 1L}) {
    pvWordInvoke(handler.Get(), u"ncStyle", DISPATCH_PROPERTYGET, {pvWordLongArg(index)}, &name);
    ASSERT_EQ(name.Get().vt, VT_BSTR);
    EXPECT_EQ(pvBstrView(name.Get().bstrVal), index == 0 ? u"Quote" : u"") << index;
    if (index != 0) {
      // Outside the range the answer is still of type VT_BSTR but its pointer is null. The view
      // above shows such a string as empty, so the pointer is tested separately.
      EXPECT_EQ(name.Get().bstrVal, nullptr) << index;
    }
  }
  EXPECT_EQ(handler->Paragraph(firstParagraphOf(word.Get()).Get(), false), oerDefault);
  EXPECT_TRUE(Boxes().empty());
  // The last argument chooses the event: false ran OnStartParagraph, true asks for OnEndParagraph.
  // An undefined event shows a box, yet it answers oerDefault like one that ran and claimed
  // nothing.
  EXPECT_EQ(handler->Paragraph(firstParagraphOf(word.Get()).Get(), true), oerDefault);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"Script Run-time Error: Error running \"OnEndParagraph\"\r\n"
                                                 u"Function undefined\r\n"});
  // NCS_Quote is found and run but assigns no result, and that counts as false.
  EXPECT_TRUE(handler->RunScript(u"NCS_Quote") == false);
}

TEST_F(ImportEvents, AFunctionAnsweringTrueIsTheEventsAndAProcedureTheDefault) {
  TempFolder folder;
  PVComPtr<IDispatch> word = oneParagraph(folder);
  PVComPtr<IDispatch> range = pvWordObject(word.Get(), u"Content");
  struct Case {
    const char16_t* language;
    const char16_t* script;
    enOpenEventReturns answer;
  };
  // VBScript answers by assigning to the function's own name and JScript by return. Only a true
  // result gives oerEvent; False, a Sub and a function that returns nothing all come out as
  // oerDefault.
  const Case cases[] = {
      {u"VBScript", u"Function OnTextRange()\r\n  OnTextRange = True\r\nEnd Function\r\n", oerEvent},
      {u"VBScript", u"Function OnTextRange()\r\n  OnTextRange = False\r\nEnd Function\r\n", oerDefault},
      {u"VBScript", u"Sub OnTextRange()\r\nEnd Sub\r\n", oerDefault},
      {u"JScript", u"function OnTextRange() {\r\n  return true;\r\n}\r\n", oerEvent},
      {u"JScript", u"function OnTextRange() {\r\n}\r\n", oerDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.script));
    // The handler is a temporary that lives to the end of this statement, so each case has a
    // script engine of its own and nothing carries over.
    EXPECT_EQ(Handler(word.Get(), c.script, c.language)->TextRange(range.Get()), c.answer);
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ImportEvents, RunTimeErrorsShowTheLineBeforeAndSyntaxErrorsTheirOwn) {
  TempFolder folder;
  PVComPtr<IDispatch> word = oneParagraph(folder);
  PVComPtr<IDispatch> range = pvWordObject(word.Get(), u"Content");
  auto handler = Handler(word.Get(), u"Dim x\r\n\r\nFunction OnTextRange()\r\n  x = 1\r\n  x = 1 / 0\r\nEnd Function\r\n");
  EXPECT_EQ(handler->TextRange(range.Get()), oerDefault);
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].caption, u"Script Run-time Error");
  EXPECT_NE(ui_.shown()[0].text.find(u"Error running \"OnTextRange\"\r\n"), std::u16string::npos);
  EXPECT_NE(ui_.shown()[0].text.find(u"Error: Line: 4 Column:"), std::u16string::npos) << pvToUtf8(ui_.shown()[0].text);
  // Cleared so that the first box below is the syntax error's.
  ui_.clear();

  // The handler is dropped at once: the error has to appear while it is made, before an event is
  // run. "Sub Broken(" is on the fifth line and the box says 5, unlike the run-time case above.
  Handler(word.Get(), u"Sub OnTextRange()\r\nEnd Sub\r\n\r\n\r\nSub Broken(\r\n");
  ASSERT_FALSE(ui_.shown().empty());
  EXPECT_EQ(ui_.shown()[0].caption, u"Syntax Error");
  EXPECT_TRUE(ui_.shown()[0].text.starts_with(u"Syntax Error \r\n")) << pvToUtf8(ui_.shown()[0].text);
  EXPECT_NE(ui_.shown()[0].text.find(u"Error: Line: 5 Column:"), std::u16string::npos) << pvToUtf8(ui_.shown()[0].text);
  EXPECT_TRUE(ui_.shown()[0].text.ends_with(u"\r\n\r\nView script source?"));
}

TEST_F(ImportEvents, AMissingScriptIsShownAndEveryEventIsUndefined) {
  TempFolder folder;
  PVComPtr<IDispatch> word = oneParagraph(folder);
  PVComPtr<OpenEventHandler> handler(new OpenEventHandler());
  handler->AddRef();
  handler->SetScript(u"", u"/no/such/script");
  handler->Init(word.Get(), &document_, &application_);
  // A script that could not be read still leaves a language set, so the handler stays usable and
  // its events fail one by one with a box and not with a crash.
  EXPECT_EQ(handler->ScriptLanguage(), u"VBScript");
  ASSERT_FALSE(ui_.shown().empty());
  EXPECT_EQ(ui_.shown()[0].text, u"Error: unable to read file");
  ui_.clear();
  EXPECT_EQ(handler->StartDocument(word.Get(), false), oerDefault);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"Script Run-time Error: Error running \"OnStartDocument\"\r\n"
                                                 u"Function undefined\r\n"});
}

TEST_F(ImportEvents, EachEventFillsTheGlobals) {
  TempFolder folder;
  PVComPtr<IDispatch> word = oneParagraph(folder, "Hello");
  // Each function joins its comparisons with And, so oerEvent means that all the globals it names
  // were filled with the right objects. A single wrong one would give oerDefault.
  auto handler = Handler(word.Get(),
                         u"Function OnEndParagraph()\r\n"
                         u"  OnEndParagraph = (WordObject.type = 1) And (wordParagraph.Range.Text = wordRange.Text)\r\n"
                         u"End Function\r\n"
                         u"Function OnStartDocument()\r\n"
                         u"  OnStartDocument = (WordObject.type = 15) And Not (qnRange Is Nothing) And (Globals.wordDocument.Name = \"one.docx\")\r\n"
                         u"End Function\r\n");
  EXPECT_EQ(handler->StartDocument(word.Get(), false), oerEvent);
  EXPECT_EQ(handler->Paragraph(firstParagraphOf(word.Get()).Get(), true), oerEvent);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Boxes().empty()) << pvToUtf8(Boxes().front());
  // The editor's range cannot be had: the event is not prepared.
  rangeFails_ = true;
  // The same event on the same handler succeeded above, so the lost range alone makes the
  // difference. oerFailed is set apart from oerDefault, which is the answer even when the script
  // itself has an error.
  EXPECT_EQ(handler->StartDocument(word.Get(), false), oerFailed);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"Unspecified error: Error: Invalid document object"});
}

// Answers one second for the script time limit and the caller's default for other settings; the
// last two arguments are ignored.
int oneSecondLimit(const char16_t* name, int defaultValue, int, int) {
  return std::u16string_view(name) == u"script_time_limit" ? 1 : defaultValue;
}

TEST_F(ImportEvents, ARunawayEventIsStoppedByTheScriptTimeLimit) {
  TempFolder folder;
  PVComPtr<IDispatch> word = oneParagraph(folder);
  PVComPtr<IDispatch> range = pvWordObject(word.Get(), u"Content");
  // Set before the handler is made, so the limit is in force from the start whether it is read
  // then or at the event.
  pvSetConfigIntReader(oneSecondLimit);
  auto handler = Handler(word.Get(), u"Function OnTextRange()\r\n  Do\r\n  Loop\r\nEnd Function\r\n"
                                     u"Function OnField()\r\n  OnField = True\r\nEnd Function\r\n");
  // The loop in the script has no end, so this call returns only because the limit stops it.
  EXPECT_EQ(handler->TextRange(range.Get()), oerDefault);
  // Taken back before the ASSERT below, which could leave the test early and pass the short limit
  // on to later tests.
  pvSetConfigIntReader(nullptr);
  ASSERT_FALSE(ui_.shown().empty());
  EXPECT_EQ(ui_.shown().back().caption, u"Script Run-time Error");
  // The stopped script takes the next event as before.
  EXPECT_TRUE(handler->RunScript(u"OnField"));
}

TEST(ImportText, CleanStringDropsTheMarks) {
  // The final \r goes, and so does the \r\a that ends a table cell, while an \a inside the text
  // becomes a tab: "a\ab\r\a" gives "a\tb". A form feed is dropped when nothing else is left, but
  // "ab\f\r" keeps it and loses only the \r.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"abc\r", u"abc"}, {u"\r", u""},   {u"\f\r", u""},       {u"x\r", u"x"},
      {u"a\ab\r\a", u"a\tb"}, {u"abc", u"abc"}, {u"\f", u""}, {u"ab\f\r", u"ab\f"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(pvCleanWordText(in), out) << pvToUtf8(in);
}

TEST(ImportText, PointsToPixelsTruncatesTowardZero) {
  EXPECT_EQ(pvPointsToPixels(72, 120), 120);
  // -10 * 96 / 72 is -13.33, which truncates to -13. Rounding down would give -14 and make
  // negative sizes differ from positive ones.
  EXPECT_EQ(pvPointsToPixels(-10, 96), -13);
  EXPECT_EQ(pvPointsToPixels(10, 96), 13);
}

TEST(ImportText, MetafileNamesTakeTheirExtension) {
  // A .bmp ending is replaced whatever its case. ".bmp" alone is taken as a whole name, and other
  // endings such as .png are kept, so both have the new extension added behind them.
  EXPECT_EQ(pvMetafileName(u"pic.BMP", u"wmf"), u"pic.wmf");
  EXPECT_EQ(pvMetafileName(u"a", u"wmf"), u"a.wmf");
  EXPECT_EQ(pvMetafileName(u".bmp", u"wmf"), u".bmp.wmf");
  EXPECT_EQ(pvMetafileName(u"pic.png", u"emf"), u"pic.png.emf");
}

class ImportGlobals : public ImportTest {
protected:
  PVComPtr<IDispatch> Globals() {
    PVComPtr<IDispatch> globals;
    // Made by class ID, as a COM client would do it. Nothing is set on the new object, and the
    // skipToPosition test relies on that.
    EXPECT_EQ(CoCreateInstance(CLSID_ScriptGlobals, nullptr, CLSCTX_ALL, IID_IScriptGlobals, globals.PutVoid()), S_OK);
    return globals;
  }
  TempFolder folder_;
};

// The two directions differ, so the result shows which of them the Boolean argument selected.
long screen120(bool vertical) { return vertical ? 120 : 96; }

// Ignores the bytes it is given and returns a fixed picture two pixels wide and one high, red then
// blue in RGB order. Other media types are refused.
std::optional<PVRgbPicture> twoPixels(const std::string& mediaType, const std::string&) {
  if (mediaType != "image/png") return std::nullopt;
  return PVRgbPicture{2, 1, {255, 0, 0, 0, 0, 255}};
}

TEST_F(ImportGlobals, PointsToPixelsReadsTheScreen) {
  pvSetScreenResolution(screen120);
  PVComPtr<IDispatch> globals = Globals();
  PVWordValue pixels;
  // True selects the vertical 120 dots per inch, so 72 points, which are one inch, give 120. The
  // second call uses 96 and gets -13.
  pvWordInvoke(globals.Get(), u"pointsToPixels", DISPATCH_METHOD, {pvWordLongArg(72), pvWordBoolArg(true)}, &pixels);
  EXPECT_EQ(pixels.Get().lVal, 120);
  pvWordInvoke(globals.Get(), u"pointsToPixels", DISPATCH_METHOD, {pvWordLongArg(-10), pvWordBoolArg(false)}, &pixels);
  EXPECT_EQ(pixels.Get().lVal, -13);
  pvSetScreenResolution(nullptr);
}

TEST_F(ImportGlobals, PicturesAreSavedFromThePrivateSlot) {
  pvSetPictureDecoder(twoPixels);
  PVComPtr<IDispatch> globals = Globals();
  const std::u16string folder = pvFromUtf8(folder_.path().string());

  // The first picture is a metafile: its bytes are written as they are and the .BMP of the
  // requested name becomes .wmf. The returned name is therefore the one to use, not the name
  // passed in.
  pvWordPictureSlot() = {"image/x-wmf", "metafile bytes"};
  EXPECT_EQ(callText(globals.Get(), u"copyClipboardGraphicToFile", pvTestString(folder + u"/pic.BMP")),
            folder + u"/pic.wmf");
  EXPECT_EQ(readBytes(folder_.path() / "pic.wmf"), "metafile bytes");
  EXPECT_TRUE(pvWordPictureSlot().mediaType.empty());
  // The call before has emptied the slot, so a picture can be saved once and the next call finds
  // nothing.
  EXPECT_EQ(callText(globals.Get(), u"copyClipboardGraphicToFile", pvTestString(u"a")), u"<null>")
      << "an empty slot saves nothing";

  pvWordPictureSlot() = {"image/x-wmf", "w"};
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The name "a" has no folder, so the file goes to the current one. It is moved to the test's
  // folder for this call and put back before the file is read by its full path.
  std::filesystem::current_path(folder_.path());
  EXPECT_EQ(callText(globals.Get(), u"copyClipboardGraphicToFile", pvTestString(u"a")), u"a.wmf");
  std::filesystem::current_path(cwd);
  EXPECT_EQ(readBytes(folder_.path() / "a.wmf"), "w");

  // A PNG goes through the decoder set above and is written as a bitmap, so the requested name is
  // kept as it is.
  pvWordPictureSlot() = {"image/png", "png bytes"};
  EXPECT_EQ(callText(globals.Get(), u"copyClipboardGraphicToFile", pvTestString(folder + u"/pic.BMP")),
            folder + u"/pic.BMP");
  const std::string bitmap = readBytes(folder_.path() / "pic.BMP");
  // A 14-byte file header, a 40-byte info header and one row of pixels. Two pixels of three bytes
  // make 6, and rows are filled up to a multiple of four, so 8: 62 bytes in all.
  ASSERT_EQ(bitmap.size(), 14u + 40u + 8u);
  EXPECT_EQ(bitmap.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bitmap[2]), 62u) << "the file size";
  // The bits follow both headers, 14 + 40 = 54. Header numbers are stored low byte first, so this
  // one byte holds the whole value.
  EXPECT_EQ(static_cast<unsigned char>(bitmap[10]), 54u) << "the offset of the bits";
  EXPECT_EQ(static_cast<unsigned char>(bitmap[28]), 24u) << "24 bits a pixel";
  // Blue green red: a red pixel, then a blue one, padded to four bytes.
  EXPECT_EQ(bitmap.substr(54), std::string("\0\0\xff\xff\0\0\0\0", 8));
  EXPECT_TRUE(pvWordPictureSlot().mediaType.empty());

  pvWordPictureSlot() = {"image/png", "png bytes"};
  EXPECT_EQ(callText(globals.Get(), u"copyClipboardGraphicToFile", pvTestString(folder + u"/no/such/folder/p.bmp")),
            u"<null>");
  EXPECT_TRUE(pvWordPictureSlot().mediaType.empty()) << "the slot is emptied when the file cannot be made";
  pvSetPictureDecoder(nullptr);
}

TEST_F(ImportGlobals, SkipToPositionMovesTheWalkersResumePoint) {
  PVComPtr<IDispatch> globals = Globals();
  // The first call comes before a walker is set. Its result is not looked at; the test only needs
  // to get past it.
  pvWordInvoke(globals.Get(), u"skipToPosition", DISPATCH_METHOD, {pvWordLongArg(5)}, nullptr);
  PVComPtr<IDispatch> walker = newWalker();
  VARIANT held;
  VariantInit(&held);
  held.vt = VT_DISPATCH;
  held.pdispVal = walker.Get();
  // The VARIANT is filled by hand, so the reference it holds has to be added by hand as well.
  walker->AddRef();
  pvWordInvoke(globals.Get(), u"iterator", DISPATCH_PROPERTYPUTREF, {held}, nullptr);
  pvWordInvoke(globals.Get(), u"skipToPosition", DISPATCH_METHOD, {pvWordLongArg(5)}, nullptr);
  EXPECT_EQ(pvWordLong(walker.Get(), u"resumeRange"), 5);
  // A global that no event has filled answers no object.
  PVComPtr<IDispatch> unset = pvWordObject(globals.Get(), u"qnRange");
  EXPECT_FALSE(unset);
}

}  // namespace
