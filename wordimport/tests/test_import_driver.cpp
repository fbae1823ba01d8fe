// The import driver, its controller and the document chooser: the
// preconditions, the version test, the steps of a walk, Cancel, the item
// selected when an event fails, the chooser's answers and registration.
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/registry/pvregistry.h"
#include "wordimport/chooser/pvwordopenui.h"
#include "wordimport/driver/pvfailedselection.h"
#include "wordimport/driver/pvimportprogress.h"
#include "wordimport/driver/pvopencontroller.h"
#include "wordimport/driver/pvwordconvert.h"
#include "wordimport/model/pvwordapplication.h"
#include "wordimport/server/pvimportclasses.h"
#include "wordimport/tests/importtestsupport.h"
#include "wordimport/tests/wordtestsupport.h"
#include "wordimport/walker/pvwordcall.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace wordtest;

namespace {

// The VARIANT gets a reference of its own, so the caller's pointer is untouched and whoever clears
// the VARIANT releases one. A null pointer gives a VT_DISPATCH that holds null and takes no
// reference.
VARIANT object(IDispatch* value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  v.pdispVal = value;
  if (value) value->AddRef();
  return v;
}

// What the last import's progress showed, kept when its dialog goes.
struct ShownProgress {
  std::u16string paragraphs;
  std::u16string item;
  std::u16string caption;
  // The one field that goes into the dialog and does not come out of it. RecordedProgress reads it
  // in its constructor, so a test sets it after SetUp has reset gShown and before
  // ProcessWordDocument makes its progress.
  bool cancelAtFirstTest = false;
};
// Shared by the tests and the dialog because the maker is a plain function without arguments and
// has no other way to reach the test.
ShownProgress gShown;

// The driver owns the dialog and destroys it, so a test cannot read it afterwards. This class
// copies the texts out at the last moment they exist.
class RecordedProgress final : public PVImportProgress {
public:
  // A request made here is pending before the driver handles its first item, so the Cancel test
  // needs no timing.
  RecordedProgress() {
    if (gShown.cancelAtFirstTest) RequestCancel();
  }
  // The derived destructor runs before the base one, so StaticText and Caption can still be asked
  // here.
  ~RecordedProgress() override {
    gShown.paragraphs = StaticText(kParagraphsStatic);
    gShown.item = StaticText(kItemStatic);
    gShown.caption = Caption();
  }
};

std::unique_ptr<PVImportProgress> recordedProgress() { return std::make_unique<RecordedProgress>(); }

// The alert in OnEndDocument is the trace the tests look for: "ended" in alerts_ means the end
// event ran, and its absence means the import stopped earlier.
constexpr const char16_t* kEveryEvent =
    u"Function OnStartDocument()\r\n  OnStartDocument = True\r\nEnd Function\r\n"
    u"Function OnEndDocument()\r\n  qnApplication.Alert \"ended\"\r\nEnd Function\r\n"
    u"Function OnStartParagraph()\r\nEnd Function\r\n"
    u"Function OnEndParagraph()\r\nEnd Function\r\n"
    u"Function OnTextRange()\r\nEnd Function\r\n"
    u"Function OnFootnote()\r\nEnd Function\r\n";

class ImportDriver : public ImportTest {
protected:
  void SetUp() override {
    ImportTest::SetUp();
    // Texts or a Cancel request left by an earlier test would otherwise pass for this one's.
    gShown = {};
    // The maker is set outside the fixture object, so TearDown has to take it back or later tests
    // would get the recording dialog too.
    pvSetImportProgressMaker(recordedProgress);
  }
  void TearDown() override {
    pvSetImportProgressMaker(nullptr);
    ImportTest::TearDown();
  }
  // The object comes from new and not from a class factory, so its reference is taken by hand. The
  // same pair of lines stands wherever these tests make a COM object directly.
  PVComPtr<WordConvert> Convert() {
    PVComPtr<WordConvert> convert(new WordConvert());
    convert->AddRef();
    return convert;
  }
  // A driver with the editor set, the script given and the document opened.
  PVComPtr<WordConvert> Opened(const std::filesystem::path& document) {
    // The script is an entry in the fixture's files_ map, stored under the same name that
    // scriptFile receives below. The two have to match.
    files_[u"/import/script"] = kEveryEvent;
    PVComPtr<WordConvert> convert = Convert();
    pvWordInvoke(convert.Get(), u"qnApplication", DISPATCH_PROPERTYPUTREF, {object(&application_)}, nullptr);
    pvWordInvoke(convert.Get(), u"qnDocument", DISPATCH_PROPERTYPUTREF, {object(&document_)}, nullptr);
    pvWordPut(convert.Get(), u"scriptFile", pvTestString(u"/import/script"));
    // An EXPECT, because the fatal ASSERT macros can be used only in functions that return void. A
    // test goes on with the converter even if the document did not open.
    EXPECT_TRUE(convert->OpenWordDocument(pvFromUtf8(document.string())));
    return convert;
  }
  // The file name matters: the progress caption is expected to read "Processing one.docx...".
  std::filesystem::path OneParagraph() {
    return writeDocx(folder_.path(), "one.docx", {"<w:p><w:r><w:t>Hello</w:t></w:r></w:p>"});
  }
  TempFolder folder_;
};

TEST_F(ImportDriver, EachMissingObjectStopsTheImportWithItsInitError) {
  const std::pair<const char16_t*, const char16_t*> steps[] = {
      {u"wordApplication", u"processWordDocument: Word Application not set"},
      {u"wordDocument", u"processWordDocument: Word Document not set"},
      {u"qnApplication", u"processWordDocument: Quenta Application not set"},
      {u"qnDocument", u"processWordDocument: Quenta Document not set"},
  };
  PVComPtr<WordConvert> convert = Convert();
  // Each pass runs the import with the objects set so far and then sets the one it complained
  // about, so the table's order is the driver's order of tests. In the second pass wordApplication
  // is set and the message has to name the Word document.
  for (const auto& [property, message] : steps) {
    // Without this the second pass would find two boxes and fail the count of one.
    ui_.clear();
    EXPECT_FALSE(convert->ProcessWordDocument());
    ASSERT_EQ(ui_.shown().size(), 1u);
    EXPECT_EQ(ui_.shown()[0].caption, u"Init Error");
    EXPECT_EQ(ui_.shown()[0].text, message);
    // The same range_ object goes into all four properties, since these tests ask only whether
    // something is set. After the last pass the import is not run again, so the odd object is
    // never used as a document.
    pvWordInvoke(convert.Get(), property, DISPATCH_PROPERTYPUTREF, {object(&range_)}, nullptr);
  }
  // The caption is filled by the dialog's destructor, so an empty one means that no dialog was
  // made and dropped.
  EXPECT_TRUE(gShown.caption.empty()) << "no progress is shown before the objects are set";
}

TEST_F(ImportDriver, OneParagraphWithoutItemsTakesFiveSteps) {
  PVComPtr<IDispatch> word = openDocument(OneParagraph());
  files_[u"/import/script"] = kEveryEvent;
  PVComPtr<OpenController> controller(new OpenController());
  controller->AddRef();
  controller->SetScript(u"", u"/import/script");
  controller->Init(&document_, word.Get(), &application_);
  std::vector<LONG> results;
  // The controller is stepped by hand here, without the driver. Three answers of 0, then 1, then
  // -1 are the whole walk of a one-paragraph document, and the single alert shows that
  // OnEndDocument ran once in it.
  for (int step = 0; step < 5; ++step) results.push_back(controller->Next());
  EXPECT_EQ(results, (std::vector<LONG>{0, 0, 0, 1, -1}));
  EXPECT_EQ(alerts_, std::vector<std::u16string>{u"ended"});

  // Cleared so that the "ended" expected below can come only from the driver's own import.
  alerts_.clear();
  PVComPtr<WordConvert> convert = Opened(OneParagraph());
  EXPECT_TRUE(convert->ProcessWordDocument());
  // These texts exist only once the dialog is destroyed, so they also show that
  // ProcessWordDocument lets go of it before it returns.
  EXPECT_EQ(gShown.paragraphs, u"1 of 1 Paragraphs Processed");
  EXPECT_EQ(gShown.item, u"Processed:ParagraphEnd") << "the end of the document is no step";
  EXPECT_EQ(gShown.caption, u"Processing one.docx...");
  EXPECT_EQ(alerts_, std::vector<std::u16string>{u"ended"});
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(ImportDriver, CancelPendingEndsTheImportBeforeTheNextItem) {
  PVComPtr<WordConvert> convert = Opened(OneParagraph());
  gShown.cancelAtFirstTest = true;
  EXPECT_FALSE(convert->ProcessWordDocument());
  // The whole list is compared: the cancel message is there and "ended" is not, so a cancelled
  // import does not run OnEndDocument.
  EXPECT_EQ(alerts_, std::vector<std::u16string>{u"Open was cancelled."});
}

TEST_F(ImportDriver, AFailedEventStopsTheImportWithoutItsEnd) {
  PVComPtr<WordConvert> convert = Opened(OneParagraph());
  // Set after Opened, so the failure falls inside ProcessWordDocument and not in the opening of
  // the document.
  rangeFails_ = true;
  EXPECT_FALSE(convert->ProcessWordDocument());
  EXPECT_TRUE(alerts_.empty()) << "OnEndDocument ran";
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"Unspecified error: Error: Invalid document object"});
}

TEST_F(ImportDriver, AFailedFootnoteIsSelectedAtItsMark) {
  const auto path = writeDocx(folder_.path(), "note.docx",
                              {"<w:p><w:r><w:t>Note</w:t></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r>"
                               "<w:r><w:t xml:space=\"preserve\"> end</w:t></w:r></w:p>",
                               "", "", "<w:footnote w:id=\"1\"><w:p><w:r><w:t>The note.</w:t></w:r></w:p></w:footnote>"});
  PVComPtr<IDispatch> word = openDocument(path);
  ASSERT_TRUE(word);
  PVComPtr<WordDocumentIterator> walker(new WordDocumentIterator());
  walker->AddRef();
  walker->Init(word.Get());
  PVComPtr<WordObject> note;
  // The next item is fetched before the loop sees that note is set, so the walker ends up one item
  // past the footnote. The note keeps its own reference and can still be used.
  for (PVComPtr<WordObject> item = walker->Next(); item && !note; item = walker->Next())
    if (item->Type() == wotFootnote) note = item;
  ASSERT_TRUE(note);
  pvSelectFailedItem(*note.Get());
  PVComPtr<IDispatch> window = pvWordObject(word.Get(), u"ActiveWindow");
  PVComPtr<IDispatch> selection = pvWordObject(window.Get(), u"Selection");
  EXPECT_EQ(pvWordLong(selection.Get(), u"Start"), note->Start());
  EXPECT_EQ(pvWordLong(selection.Get(), u"End"), note->End());
  // The note's text "The note." has nine characters, so an end just one past the start shows that
  // the mark in the body is selected and not the note itself.
  EXPECT_EQ(note->End(), note->Start() + 1);
}

// The document layer's Application, answering an old version.
class OldLayer final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  // Only a C++ reference is kept, so the fake application has to outlive the factory and its
  // registration.
  explicit OldLayer(PVFakeDispatch& application) : application_(application) {}
  // Nothing is created: each call hands out the same fake, with the reference that QueryInterface
  // adds. The test can therefore watch the calls made on the object the driver received.
  HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
    return application_.QueryInterface(riid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

private:
  PVFakeDispatch& application_;
};

TEST_F(ImportDriver, AnOldOrMissingLayerIsRefused) {
  // With the classes revoked the layer cannot be created, which gives the "not available" message.
  // The second half registers a layer that can be created but is too old, which gives "needed".
  pvRevokeImportClasses();
  PVComPtr<WordConvert> convert = Convert();
  pvWordInvoke(convert.Get(), u"qnApplication", DISPATCH_PROPERTYPUTREF, {object(&application_)}, nullptr);
  // The path names no file, yet the alert speaks only of the layer, so the layer is tested before
  // the document is opened.
  EXPECT_FALSE(convert->OpenWordDocument(u"/no/matter.docx"));
  EXPECT_EQ(alerts_, std::vector<std::u16string>{u"The Word document cannot be converted because Microsoft Word 2000 "
                                                 u"or higher is not available."});

  alerts_.clear();
  PVFakeDispatch layer;
  int quits = 0;
  layer.Add(u"Version", [](WORD, DISPPARAMS&, VARIANT* result) {
    result->vt = VT_BSTR;
    // Word 2000 is version 9, so 8.0 lies just below the bound. The BSTR is allocated because the
    // caller of a property owns the result.
    result->bstrVal = pvAllocBstr(u"8.0");
    return S_OK;
  });
  layer.Add(u"Quit", [&quits](WORD, DISPPARAMS& params, VARIANT*) {
    // Arguments in DISPPARAMS are stored last first, so rgvarg[2] of three is the first one. The
    // condition adds 1 when it is a long 0 and adds 0 for a Quit of another shape, so the count of
    // 1 below tests the arguments as well as the call.
    quits += params.cArgs == 3 && params.rgvarg[2].vt == VT_I4 && params.rgvarg[2].lVal == 0;
    return S_OK;
  });
  PVComPtr<OldLayer> factory(new OldLayer(layer));
  factory->AddRef();
  DWORD cookie = 0;
  ASSERT_EQ(CoRegisterClassObject(CLSID_PVWordApplication, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                  &cookie),
            S_OK);
  EXPECT_FALSE(convert->OpenWordDocument(u"/no/matter.docx"));
  // The factory and the fake are locals of this test, so the registration has to be revoked before
  // they go.
  CoRevokeClassObject(cookie);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(alerts_, std::vector<std::u16string>{u"The Word document cannot be converted because Microsoft Word 2000 "
                                                 u"or higher is needed."});
  // A refused layer must not stay behind in the converter: both properties answer no object again.
  EXPECT_FALSE(pvWordObject(convert.Get(), u"wordDocument"));
  EXPECT_FALSE(pvWordObject(convert.Get(), u"wordApplication"));
}

TEST_F(ImportDriver, AFileTheLayerCannotReadIsShownAndNothingStaysOpen) {
  const std::filesystem::path broken = folder_.path() / "broken.docx";
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the driver opens the file.
  std::ofstream(broken) << "not a zip";
  PVComPtr<WordConvert> convert = Convert();
  pvWordInvoke(convert.Get(), u"qnApplication", DISPATCH_PROPERTYPUTREF, {object(&application_)}, nullptr);
  EXPECT_FALSE(convert->OpenWordDocument(pvFromUtf8(broken.string())));
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"broken.docx"), std::u16string::npos) << pvToUtf8(ui_.shown()[0].text);
  EXPECT_FALSE(pvWordObject(convert.Get(), u"wordDocument"));
  EXPECT_FALSE(pvWordObject(convert.Get(), u"wordApplication")) << "the layer the driver started is quit";
}

// What fakeChooser answers next. Without a value it plays the user's Cancel.
std::optional<std::u16string> gChosen;
// The last request the chooser received, kept so that its title and filter can be checked after
// the call.
PVWordChooserRequest gAsked;
std::optional<std::u16string> fakeChooser(const PVWordChooserRequest& request) {
  gAsked = request;
  return gChosen;
}

TEST(WordChooser, TheChosenPathIsSplitAtItsLastSeparatorAndCancelKeepsIt) {
  pvSetWordChooser(fakeChooser);
  PVComPtr<WordOpen> chooser(new WordOpen());
  chooser->AddRef();
  EXPECT_EQ(pvWordText(chooser.Get(), u"defaultExtension"), u"*.docx,*.odt,*.doc,*.rtf");
  struct Case {
    const char16_t* chosen;
    const char16_t* path;
    const char16_t* title;
  };
  // The separator itself belongs to neither part. "D:\docs\report.doc" is cut at its second
  // backslash into "D:\docs" and "report.doc"; a bare "report.doc" has no separator, so the path
  // is empty and the whole name is the title.
  const Case cases[] = {{u"/home/docs/report.docx", u"/home/docs", u"report.docx"},
                        {u"D:\\docs\\report.doc", u"D:\\docs", u"report.doc"},
                        {u"report.doc", u"", u"report.doc"}};
  for (const Case& c : cases) {
    gChosen = c.chosen;
    EXPECT_TRUE(chooser->Choose());
    EXPECT_EQ(pvWordText(chooser.Get(), u"file"), c.chosen);
    EXPECT_EQ(pvWordText(chooser.Get(), u"path"), c.path);
    EXPECT_EQ(pvWordText(chooser.Get(), u"title"), c.title);
  }
  EXPECT_EQ(gAsked.title, u"Select File to Open");
  // The four patterns of defaultExtension appear twice: with commas in the label the user reads,
  // and with semicolons in the pattern part after the bar.
  EXPECT_EQ(gAsked.filter, u"Word Files (*.docx,*.odt,*.doc,*.rtf)|*.docx;*.odt;*.doc;*.rtf|All Files|*.*");
  gChosen.reset();
  EXPECT_FALSE(chooser->Choose());
  // The last case chosen before the Cancel was the bare "report.doc", and it has to be still
  // there.
  EXPECT_EQ(pvWordText(chooser.Get(), u"file"), u"report.doc");
  EXPECT_EQ(pvWordText(chooser.Get(), u"title"), u"report.doc");
  // This test has no fixture, so it takes back its chooser itself.
  pvSetWordChooser(nullptr);
}

// The server as a macro meets it: registered by qntool, created by ProgID.
TEST(ImportServer, RegisteredProgIdsLeadToTheirClasses) {
  // qntool runs as a process of its own, so the registry has to be loaded after it has finished to
  // see what it wrote.
  const std::string command = std::string(qnbuild::QNTOOL) + " register " + qnbuild::QNWDEXC;
  ASSERT_EQ(std::system(command.c_str()), 0);
  PVRegistry registry(pvDefaultRegistryPath());
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  // The class lookups below go through this local object by pointer. It has to be taken back
  // before the test ends.
  pvSetClassRegistry(&registry);
  // Names with and without the ".1" lead to the same class, as WordOpen shows, and the prefix is
  // met in both spellings, "qnWdExc" and "QnWdExc".
  const std::pair<const char16_t*, const CLSID*> classes[] = {
      {u"qnWdExc.WordOpen.1", &CLSID_WordOpen},     {u"QnWdExc.WordConvert.1", &CLSID_WordConvert},
      {u"qnWdExc.WordOpen", &CLSID_WordOpen},       {u"QnWdExc.OpenController.1", &CLSID_OpenController},
      {u"QnWdExc.ScriptGlobals", &CLSID_ScriptGlobals}, {u"QnWdExc.WordDocumentIterator", &CLSID_WordDocumentIterator},
  };
  for (const auto& [progId, clsid] : classes) {
    CLSID found{};
    EXPECT_EQ(CLSIDFromProgID(progId, &found), S_OK) << pvToUtf8(progId);
    EXPECT_TRUE(found == *clsid) << pvToUtf8(progId);
  }
  PVComPtr<IDispatch> convert;
  ASSERT_EQ(CoCreateInstance(CLSID_WordConvert, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, convert.PutVoid()), S_OK);
  // A new converter that has opened nothing answers -1, which also shows that the created object
  // can be called.
  EXPECT_EQ(pvWordLong(convert.Get(), u"count"), -1);
  PVComPtr<ITypeLib> library;
  EXPECT_EQ(LoadRegTypeLib(LIBID_QNWDEXCLib, 1, 0, 1033, library.Put()), S_OK);
  // The converter is released while the registry it was created through is still in place, and
  // before the server is unregistered.
  convert.Reset();
  pvSetClassRegistry(nullptr);

  const std::string unregister = std::string(qnbuild::QNTOOL) + " unregister " + qnbuild::QNWDEXC;
  ASSERT_EQ(std::system(unregister.c_str()), 0);
  // The object still holds the entries read before, so it is loaded again to see the tool's
  // removal.
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_FALSE(registry.HasKey(pvClassKey(CLSID_WordConvert)));
}

}  // namespace
