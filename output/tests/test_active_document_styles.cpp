// The ActiveDocumentStyles class as macros use it: created through the
// editor's Application class object registered in this process, its
// results and its last-error text, and its calls by name.
#include "automation/pvautomationids.h"
#include "output/server/pvactivedocumentstyles.h"
#include "output/tests/sheet_support.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "resources/pvresources.h"

namespace {

using namespace outputtest;

// The Application class object of the editor: every creation hands out
// the one application it is given.
class ApplicationClassObject final : public IClassFactory {
public:
  explicit ApplicationClassObject(PVComPtr<IDispatch> application) : application_(std::move(application)) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = riid == IID_IUnknown || riid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  // The counts are fixed because the fixture owns this object through a unique_ptr; a release by
  // COM must not delete it.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
    // The application adds the reference for the caller, so each creation shares one object and
    // its state.
    return application_->QueryInterface(riid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

private:
  PVComPtr<IDispatch> application_;
};

class ActiveDocumentStylesTest : public OutputTest {
protected:
  void SetUp() override {
    OutputTest::SetUp();
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    styles_ = PVComPtr<ActiveDocumentStyles>(new ActiveDocumentStyles);
    styles_->AddRef();
  }
  void TearDown() override {
    // The class object is revoked before it is destroyed, so that COM is not left with a pointer
    // to a dead object. The base class is torn down last, since its registry serves the objects
    // released here.
    if (cookie_) CoRevokeClassObject(cookie_);
    classObject_.reset();
    styles_.Reset();
    OutputTest::TearDown();
  }
  void Serve(const FakeEditor& editor) {
    // A second call replaces the editor: the old registration has to go first, because the
    // assignment below destroys the object it refers to.
    if (cookie_) CoRevokeClassObject(cookie_);
    classObject_ = std::make_unique<ApplicationClassObject>(editor.Application());
    // Multiple use keeps the registration valid after the first creation, so one Serve covers
    // several sheet calls in a test.
    ASSERT_EQ(CoRegisterClassObject(CLSID_Application, classObject_.get(), CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                    &cookie_),
              S_OK);
  }
  std::u16string LastError() {
    BSTR text = nullptr;
    EXPECT_EQ(styles_->GetLastError(&text), S_OK);
    // The string belongs to this caller, so it is copied before being freed.
    std::u16string copy(pvBstrView(text));
    SysFreeString(text);
    return copy;
  }
  // A method called by name, as a script calls it; the flag it answered.
  HRESULT CallByName(const char16_t* method, const std::u16string& file, bool& flag) {
    // The lookup takes pointers to writable text, hence the local copy of the name.
    std::u16string name(method);
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    HRESULT hr = styles_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) return hr;
    VARIANT argument;
    argument.vt = VT_BSTR;
    argument.bstrVal = pvAllocBstr(file);
    DISPPARAMS params{&argument, nullptr, 1, 0};
    VARIANT result;
    VariantInit(&result);
    hr = styles_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
    // Anything but a boolean VARIANT_TRUE reads as false, including a result the method left
    // empty.
    flag = result.vt == VT_BOOL && result.boolVal == VARIANT_TRUE;
    VariantClear(&argument);
    VariantClear(&result);
    return hr;
  }
  // The strings stay alive until the fixture is destroyed, so a test can pass the address of its
  // BSTR and never free it.
  BSTR Name(const std::filesystem::path& path) {
    names_.push_back(pvAllocBstr(pvFromUtf8(path.string())));
    return names_.back();
  }

  PVComPtr<ActiveDocumentStyles> styles_;
  std::unique_ptr<ApplicationClassObject> classObject_;
  DWORD cookie_ = 0;
  // Owns the strings handed out by Name and frees them in its destructor, also when a failed
  // assertion ends a test early.
  struct Names {
    std::vector<BSTR> list;
    void push_back(BSTR b) { list.push_back(b); }
    BSTR back() const { return list.back(); }
    ~Names() {
      for (BSTR b : list) SysFreeString(b);
    }
  } names_;
};

TEST_F(ActiveDocumentStylesTest, ANewObjectHasAnEmptyErrorText) { EXPECT_EQ(LastError(), u""); }

TEST_F(ActiveDocumentStylesTest, BothSheetsOfTheActiveDocument) {
  FakeEditor editor(folder_);
  editor.AddSheet("para, simpara { display: block }");
  Serve(editor);
  VARIANT_BOOL flag = VARIANT_FALSE;
  BSTR html = Name(folder_ / "html.xsl");
  EXPECT_EQ(styles_->CreateHTMLSheet(&html, &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  BSTR fo = Name(folder_ / "fo.xsl");
  EXPECT_EQ(styles_->CreateFOSheet(&fo, &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  // Finding the second selector as a match of its own shows that the list "para, simpara" was
  // split and not written as one pattern.
  EXPECT_NE(readBytes(folder_ / "html.xsl").find("match= \"simpara\""), std::string::npos);
  EXPECT_NE(readBytes(folder_ / "fo.xsl").find("<fo:block  > "), std::string::npos);
  EXPECT_EQ(LastError(), u"");
}

TEST_F(ActiveDocumentStylesTest, ANullNameGivesSFalse) {
  // The flag starts as true so that the test proves the call itself resets it. No editor is
  // served, as the missing name is enough for the answer.
  VARIANT_BOOL flag = VARIANT_TRUE;
  EXPECT_EQ(styles_->CreateHTMLSheet(nullptr, &flag), S_FALSE);
  EXPECT_EQ(flag, VARIANT_FALSE);
  flag = VARIANT_TRUE;
  EXPECT_EQ(styles_->CreateFOSheet(nullptr, &flag), S_FALSE);
  EXPECT_EQ(flag, VARIANT_FALSE);
}

TEST_F(ActiveDocumentStylesTest, AMissingFolderFailsAndALaterSuccessKeepsTheText) {
  FakeEditor editor(folder_);
  editor.AddSheet("P { color: red }");
  Serve(editor);
  bool flag = true;
  // The folder "none" does not exist, so the file cannot be opened for writing.
  EXPECT_EQ(CallByName(u"CreateHTMLSheet", pvFromUtf8((folder_ / "none" / "out.xsl").string()), flag), S_FALSE);
  EXPECT_FALSE(flag);
  const std::u16string failure = LastError();
  EXPECT_NE(failure.find(u"none/out.xsl"), std::u16string::npos) << pvToUtf8(failure);
  EXPECT_LE(failure.size(), 255u);
  EXPECT_EQ(CallByName(u"CreateFOSheet", pvFromUtf8((folder_ / "out.xsl").string()), flag), S_OK);
  EXPECT_TRUE(flag);
  // A success does not clear the text. A caller therefore has to judge by the result and the flag,
  // not by whether an error text is present.
  EXPECT_EQ(LastError(), failure);
}

TEST_F(ActiveDocumentStylesTest, WithNoDocumentOpenNoFile) {
  FakeEditor editor(folder_);
  editor.withDocument = false;
  Serve(editor);
  for (const char16_t* method : {u"CreateHTMLSheet", u"CreateFOSheet"}) {
    bool flag = true;
    // No open document is not an error: the call answers S_OK with a false flag and leaves the
    // error text empty, unlike the S_FALSE of a file that cannot be written.
    EXPECT_EQ(CallByName(method, pvFromUtf8((folder_ / "out.xsl").string()), flag), S_OK);
    EXPECT_FALSE(flag);
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.xsl"));
  EXPECT_EQ(LastError(), u"");
}

// The editor is registered as a program this process cannot start.
TEST_F(ActiveDocumentStylesTest, AnEditorThatCannotBeReachedFailsTheCall) {
  // Serve is deliberately not called, so no class object in this process can answer for the
  // editor.
  bool flag = true;
  EXPECT_EQ(CallByName(u"CreateHTMLSheet", pvFromUtf8((folder_ / "out.xsl").string()), flag), S_FALSE);
  EXPECT_FALSE(flag);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.xsl"));
  EXPECT_NE(LastError(), u"");
}

TEST_F(ActiveDocumentStylesTest, RefusedPatternsAreNamedAndTheSheetIsWritten) {
  FakeEditor editor(folder_);
  editor.AddSheet("A:hover { color: red } B { color: blue }");
  Serve(editor);
  bool flag = false;
  EXPECT_EQ(CallByName(u"CreateHTMLSheet", pvFromUtf8((folder_ / "out.xsl").string()), flag), S_OK);
  EXPECT_TRUE(flag);
  // The call succeeds with a true flag, yet the text names the pattern that was left out. This is
  // the one success here that sets a text.
  EXPECT_NE(LastError().find(u"A:hover"), std::u16string::npos) << pvToUtf8(LastError());
}

}  // namespace
