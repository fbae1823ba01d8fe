// The Clipboard object over the desktop's clipboard.
#include "automation/pvclipboardformats.h"
#include "automation/pvclipboardobj.h"
#include "automation/wx/pvwxclipboardaccess.h"
#include "automation/wx/tests/gui/data_object_as_text.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvdataobject.h"
#include "platform/win/pvwindowmessages.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Puts the real clipboard access under the Clipboard object and starts each test with an empty
// desktop clipboard, since its contents would otherwise carry over from one test to the next.
class ClipboardObjectX : public ::testing::Test {
protected:
  void SetUp() override {
    // The earlier access is kept before the first assertion because TearDown runs even when SetUp
    // fails. Without putting it back, the global setting would point at a member of a destroyed
    // fixture.
    previous_ = pvSetClipboardAccess(&access_);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
  }
  void TearDown() override { pvSetClipboardAccess(previous_); }

  // A null BSTR becomes "<null>", so a test can tell "no text" from an empty text. Freeing a null
  // BSTR does nothing.
  std::u16string text() {
    BSTR value = nullptr;
    EXPECT_EQ(clipboard_.get_Text(&value), S_OK);
    std::u16string s = value ? std::u16string(pvBstrView(value)) : u"<null>";
    SysFreeString(value);
    return s;
  }
  // Takes over the variant's contents and clears them, so callers can pass name(...) directly and
  // must not clear it again.
  bool hasFormat(VARIANT format) {
    VARIANT_BOOL has = VARIANT_FALSE;
    EXPECT_EQ(clipboard_.get_HasFormat(format, &has), S_OK);
    VariantClear(&format);
    return has == VARIANT_TRUE;
  }
  static VARIANT name(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    return v;
  }

  // get_DataObject hands out one reference and QueryInterface adds another. The first is released
  // here and the second belongs to the returned pointer, which is empty when there was no object.
  PVComPtr<IDataObject> dataObject() {
    IUnknown* unknown = nullptr;
    EXPECT_EQ(clipboard_.get_DataObject(&unknown), S_OK);
    PVComPtr<IDataObject> data;
    if (!unknown) return data;
    EXPECT_EQ(unknown->QueryInterface(IID_IDataObject, data.PutVoid()), S_OK);
    unknown->Release();
    return data;
  }
  static FORMATETC formatOf(UINT id, DWORD tymed = TYMED_HGLOBAL) {
    return {static_cast<CLIPFORMAT>(id), nullptr, DVASPECT_CONTENT, -1, tymed};
  }
  // The block belongs to the caller until a SetData call with TRUE succeeds; in the other cases
  // the test frees it with ReleaseStgMedium.
  static STGMEDIUM blockOf(const void* bytes, std::size_t size) {
    STGMEDIUM medium{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(medium.hGlobal), bytes, size);
    GlobalUnlock(medium.hGlobal);
    return medium;
  }
  static std::string bytesOf(IDataObject& data, UINT id) {
    FORMATETC format = formatOf(id);
    STGMEDIUM medium{};
    if (data.GetData(&format, &medium) != S_OK) return "<none>";
    // The length comes from the block's size, not from a terminator, so zeros inside or at the end
    // of the data stay in the result.
    std::string bytes(static_cast<const char*>(GlobalLock(medium.hGlobal)), GlobalSize(medium.hGlobal));
    GlobalUnlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    return bytes;
  }
  static std::vector<UINT> formatsOf(IDataObject& data) {
    PVComPtr<IEnumFORMATETC> walk;
    EXPECT_EQ(data.EnumFormatEtc(DATADIR_GET, walk.Put()), S_OK);
    std::vector<UINT> ids;
    FORMATETC format{};
    // Next gives something other than S_OK once the list is used up, which ends the walk. The null
    // count pointer is allowed because one element is asked for at a time.
    while (walk && walk->Next(1, &format, nullptr) == S_OK) {
      EXPECT_EQ(format.tymed, TYMED_HGLOBAL);
      ids.push_back(format.cfFormat);
    }
    return ids;
  }

  // The access reads this through its lambda when it asks, so a test can take the view away
  // halfway by setting it to false.
  bool ownerView_ = true;
  PVWxClipboardAccess access_{[this] { return ownerView_; }};
  PVClipboardObj clipboard_;

private:
  PVClipboardAccess* previous_ = nullptr;
};

TEST_F(ClipboardObjectX, TextRoundTripsAndIsOfferedAsUnicodeText) {
  // Greek, Japanese and a character beyond U+FFFF: the last one needs two UTF-16 units, so a
  // conversion that handles units one by one would break it.
  BSTR put = SysAllocString(u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u65e5\u672c\u8a9e \U0001F600");
  ASSERT_EQ(clipboard_.put_Text(put), S_OK);
  SysFreeString(put);
  EXPECT_EQ(text(), u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u65e5\u672c\u8a9e \U0001F600");
  // The name matches without regard to letter case, and the next line finds a format by number
  // instead of name.
  EXPECT_TRUE(hasFormat(name(u"unicode text")));
  EXPECT_TRUE(hasFormat(pvVariantLong(13)));
  VARIANT_BOOL has = VARIANT_FALSE;
  ASSERT_EQ(clipboard_.get_HasText(&has), S_OK);
  EXPECT_EQ(has, VARIANT_TRUE);
  EXPECT_FALSE(hasFormat(name(u"Wave Audio"))) << "no counterpart on this desktop";
  EXPECT_FALSE(wxTheClipboard->IsOpened()) << "every member closes the clipboard again";
  EXPECT_EQ(pvGetClipboardUnicodeText(), u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u65e5\u672c\u8a9e \U0001F600");
}

TEST_F(ClipboardObjectX, DataObjectAsTextReadsTheClipboardsDataObject) {
  BSTR put = SysAllocString(u"abc");
  ASSERT_EQ(clipboard_.put_Text(put), S_OK);
  SysFreeString(put);
  PVComPtr<IDataObject> data = dataObject();
  ASSERT_TRUE(data);
  EXPECT_EQ(dataObjectAsText(data.Get(), u"Text"), u"abc");
  EXPECT_EQ(dataObjectAsText(data.Get(), u"No Such Format"), u"");
  PVComPtr<IDispatch> object;
  // A Clipboard object is passed where a data object is expected; the call still succeeds and
  // gives an empty text, not "<failed>".
  ASSERT_EQ(pvCreateAutomationObject<PVClipboardObj>(IID_IDispatch, object.PutVoid()), S_OK);
  EXPECT_EQ(dataObjectAsText(object.Get(), u"Text"), u"") << "the Clipboard object itself is no data object";
}

TEST_F(ClipboardObjectX, WithoutAnActiveViewTheTextIsNull) {
  BSTR put = SysAllocString(u"held");
  ASSERT_EQ(clipboard_.put_Text(put), S_OK);
  SysFreeString(put);
  // The text stays on the clipboard; only the answer about the view changes, so the nulls below
  // come from that check alone.
  ownerView_ = false;
  EXPECT_EQ(text(), u"<null>");
  EXPECT_FALSE(pvGetClipboardUnicodeText().has_value());
}

TEST_F(ClipboardObjectX, AnEmptyClipboardHasNoFirstFormat) {
  BSTR first = nullptr;
  // With nothing on the clipboard the call still succeeds and gives an empty name.
  ASSERT_EQ(clipboard_.FirstFormatName(&first), S_OK);
  EXPECT_EQ(pvBstrView(first), u"");
  SysFreeString(first);
  BSTR put = SysAllocString(u"x");
  clipboard_.put_Text(put);
  SysFreeString(put);
  ASSERT_EQ(clipboard_.FirstFormatName(&first), S_OK);
  EXPECT_EQ(pvBstrView(first), u"Text");
  SysFreeString(first);
  ASSERT_EQ(clipboard_.SetEmpty(), S_OK);
  EXPECT_EQ(text(), u"<null>");
}

TEST_F(ClipboardObjectX, AnUnknownNameIsRegisteredOnceAndTestedByItsNumber) {
  auto* custom = new wxCustomDataObject(wxDataFormat("application/x-quenta-clipboard-test"));
  custom->SetData(5, "bytes");
  ASSERT_TRUE(wxTheClipboard->Open());
  // The clipboard owns the object from here on, so the test does not delete it.
  wxTheClipboard->SetData(custom);
  wxTheClipboard->Close();
  // Counted before the first lookup. The name in lower case adds one entry and the name in
  // capitals must find that same entry, so the count grows by exactly one.
  const std::size_t before = pvWindowMessageRegistry().Count();
  EXPECT_TRUE(hasFormat(name(u"application/x-quenta-clipboard-test")));
  EXPECT_TRUE(hasFormat(name(u"APPLICATION/X-QUENTA-CLIPBOARD-TEST")));
  EXPECT_EQ(pvWindowMessageRegistry().Count(), before + 1);
  const UINT id = pvClipboardFormatId(u"application/x-quenta-clipboard-test");
  EXPECT_GE(id, kFirstRegisteredClipboardFormat);
  EXPECT_TRUE(hasFormat(pvVariantLong(static_cast<LONG>(id))));

  // The data object reads the format's bytes.
  IUnknown* unknown = nullptr;
  ASSERT_EQ(clipboard_.get_DataObject(&unknown), S_OK);
  PVComPtr<IDataObject> data;
  ASSERT_EQ(unknown->QueryInterface(IID_IDataObject, data.PutVoid()), S_OK);
  unknown->Release();
  FORMATETC format{static_cast<CLIPFORMAT>(id), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  EXPECT_EQ(data->QueryGetData(&format), S_OK);
  STGMEDIUM medium{};
  ASSERT_EQ(data->GetData(&format, &medium), S_OK);
  // A registered format comes back as its bare 5 bytes; only the text formats get a terminating
  // zero.
  ASSERT_EQ(GlobalSize(medium.hGlobal), 5u);
  EXPECT_EQ(std::memcmp(GlobalLock(medium.hGlobal), "bytes", 5), 0);
  GlobalUnlock(medium.hGlobal);
  ReleaseStgMedium(&medium);
  format.cfFormat = kClipboardUnicodeText;
  EXPECT_EQ(data->QueryGetData(&format), DV_E_FORMATETC);
}

TEST_F(ClipboardObjectX, TheDataObjectTakesFormatsBesideTheOthersAndListsThem) {
  PVComPtr<IDataObject> data = dataObject();
  ASSERT_TRUE(data);
  EXPECT_EQ(formatsOf(*data.Get()), std::vector<UINT>{}) << "an empty clipboard";

  const char16_t greek[] = u"\u03b1\u03b2\u03b3 \U0001F600";
  // sizeof includes the terminating zero: three letters, a space, two units for the last character
  // and the zero make 7 units, or 14 bytes.
  STGMEDIUM unicode = blockOf(greek, sizeof greek);
  FORMATETC unicodeFormat = formatOf(kClipboardUnicodeText);
  // TRUE hands the block to the data object, so no ReleaseStgMedium follows here. The FALSE below
  // leaves the block with the test, which frees it itself.
  ASSERT_EQ(data->SetData(&unicodeFormat, &unicode, TRUE), S_OK) << "the block is freed here (LSan)";
  EXPECT_EQ(text(), greek);

  const UINT custom = pvClipboardFormatId(u"application/x-quenta-set-data-test");
  // The zero in the middle shows that the length is taken from the block: reading up to a
  // terminator would give 1 byte instead of 3.
  STGMEDIUM bytes = blockOf("a\0b", 3);
  FORMATETC customFormat = formatOf(custom);
  ASSERT_EQ(data->SetData(&customFormat, &bytes, FALSE), S_OK);
  ReleaseStgMedium(&bytes);
  EXPECT_EQ(bytesOf(*data.Get(), custom), std::string("a\0b", 3));
  EXPECT_EQ(text(), greek) << "the text stays beside the new format";
  // Only Unicode text was set, yet both text formats are listed.
  EXPECT_EQ(formatsOf(*data.Get()), (std::vector<UINT>{kClipboardText, kClipboardUnicodeText, custom}));

  // Text as UTF-8 replaces the text and keeps the registered format.
  STGMEDIUM utf8 = blockOf("\xc3\xa9t\xc3\xa9\0", 6);
  // The 6 bytes are two for each accented letter, one for the t and one for the terminating zero.
  FORMATETC textFormat = formatOf(kClipboardText);
  ASSERT_EQ(data->SetData(&textFormat, &utf8, TRUE), S_OK);
  EXPECT_EQ(text(), u"\u00e9t\u00e9");
  EXPECT_EQ(bytesOf(*data.Get(), kClipboardText), std::string("\xc3\xa9t\xc3\xa9\0", 6));
  EXPECT_EQ(bytesOf(*data.Get(), custom), std::string("a\0b", 3));
  EXPECT_FALSE(wxTheClipboard->IsOpened());
}

TEST_F(ClipboardObjectX, TheDataObjectRefusesWhatItCannotTake) {
  PVComPtr<IDataObject> data = dataObject();
  ASSERT_TRUE(data);
  // askedTymed goes into the FORMATETC and givenTymed into the medium, so that each can be wrong
  // while the other is right.
  struct Case {
    UINT format;
    DWORD askedTymed;
    DWORD givenTymed;
    HRESULT expected;
  };
  // The first three cases have a proper medium and fail on the format; the last two have a proper
  // format and fail on one of the two medium types.
  const Case cases[] = {
      {kClipboardBitmap, TYMED_HGLOBAL, TYMED_HGLOBAL, DV_E_FORMATETC},
      {kClipboardFileList, TYMED_HGLOBAL, TYMED_HGLOBAL, DV_E_FORMATETC},
      {0xBFFF, TYMED_HGLOBAL, TYMED_HGLOBAL, DV_E_FORMATETC},
      {kClipboardUnicodeText, TYMED_NULL, TYMED_HGLOBAL, DV_E_TYMED},
      {kClipboardUnicodeText, TYMED_HGLOBAL, TYMED_NULL, DV_E_TYMED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    STGMEDIUM medium = blockOf(u"x", sizeof u"x");
    medium.tymed = c.givenTymed;
    FORMATETC format = formatOf(c.format, c.askedTymed);
    EXPECT_EQ(data->SetData(&format, &medium, TRUE), c.expected);
    EXPECT_NE(medium.hGlobal, nullptr) << "a refused medium stays the caller's";
    // The block is real whatever type the case claimed. The true type is put back because
    // ReleaseStgMedium frees nothing for TYMED_NULL, and the block would leak.
    medium.tymed = TYMED_HGLOBAL;
    ReleaseStgMedium(&medium);
  }
  EXPECT_EQ(data->SetData(nullptr, nullptr, FALSE), E_INVALIDARG);
  PVComPtr<IEnumFORMATETC> walk;
  EXPECT_EQ(data->EnumFormatEtc(DATADIR_SET, walk.Put()), E_NOTIMPL);
  EXPECT_FALSE(walk);
  EXPECT_EQ(text(), u"<null>") << "nothing reached the clipboard";
}

}  // namespace
