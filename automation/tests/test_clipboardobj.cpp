#include "automation/pvclipboardaccess.h"
#include "automation/pvclipboardformats.h"
#include "automation/pvclipboardobj.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "platform/com/pvbstr.h"
#include "platform/win/pvwindowmessages.h"

#include <map>

namespace {

// A clipboard in memory: formats with texts, and an owner view that may be missing.
class FakeClipboard final : public PVClipboardAccess {
public:
  bool Open() override {
    if (!hasOwner || open) return false;
    ++opens;
    return open = true;
  }
  void Close() override { open = false; }
  std::vector<UINT> Formats() override {
    std::vector<UINT> ids;
    for (const auto& entry : held) ids.push_back(entry.first);
    return ids;
  }
  bool Offers(UINT format) override { return open && held.count(format); }
  std::optional<std::u16string> GetUnicodeText() override {
    if (!open || !held.count(kClipboardUnicodeText)) return std::nullopt;
    return held[kClipboardUnicodeText];
  }
  bool SetUnicodeText(std::u16string_view text) override {
    held.clear();
    held[kClipboardText] = held[kClipboardUnicodeText] = std::u16string(text);
    return true;
  }
  void Empty() override { held.clear(); }
  HRESULT GetDataObject(IDataObject**) override { return CLIPBRD_E_CANT_OPEN; }

  bool hasOwner = true;
  bool open = false;
  int opens = 0;
  std::map<UINT, std::u16string> held;
};

class ClipboardObject : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    previous_ = pvSetClipboardAccess(&fake);
    ASSERT_EQ(pvCreateAutomationObject<PVClipboardObj>(IID_Clipboard, clipboard.PutVoid()), S_OK);
  }
  void TearDown() override {
    clipboard.Reset();
    pvSetClipboardAccess(previous_);
    PVAutomationTestRegistry::TearDown();
  }

  PVClipboardObj& object() { return *static_cast<PVClipboardObj*>(clipboard.Get()); }
  std::u16string call(HRESULT (PVClipboardObj::*method)(BSTR*)) {
    BSTR text = nullptr;
    EXPECT_EQ((object().*method)(&text), S_OK);
    std::u16string s(pvBstrView(text));
    SysFreeString(text);
    return s;
  }
  bool hasFormat(VARIANT format) {
    VARIANT_BOOL has = VARIANT_TRUE;
    EXPECT_EQ(object().get_HasFormat(format, &has), S_OK);
    VariantClear(&format);
    return has == VARIANT_TRUE;
  }
  static VARIANT name(std::u16string_view text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = pvAllocBstr(text);
    return v;
  }

  FakeClipboard fake;
  PVComPtr<IDispatch> clipboard;

private:
  PVClipboardAccess* previous_ = nullptr;
};

}  // namespace

TEST_F(ClipboardObject, TextGoesThroughTheClipboardAndItClosesAgain) {
  BSTR text = SysAllocString(u"\u03b1\u03b2\u03b3 \u4e2d\u6587");
  ASSERT_EQ(object().put_Text(text), S_OK);
  SysFreeString(text);
  EXPECT_EQ(call(&PVClipboardObj::get_Text), u"\u03b1\u03b2\u03b3 \u4e2d\u6587");
  EXPECT_FALSE(fake.open);
  EXPECT_EQ(fake.opens, 2);
  EXPECT_EQ(pvGetClipboardUnicodeText(), u"\u03b1\u03b2\u03b3 \u4e2d\u6587");
  EXPECT_EQ(object().SetEmpty(), S_OK);
  BSTR none = reinterpret_cast<BSTR>(1);
  ASSERT_EQ(object().get_Text(&none), S_OK);
  EXPECT_EQ(none, nullptr) << "no text on an empty clipboard";
}

TEST_F(ClipboardObject, WithoutAnActiveViewNothingOpens) {
  fake.held[kClipboardUnicodeText] = u"unseen";
  fake.hasOwner = false;
  BSTR text = reinterpret_cast<BSTR>(1);
  ASSERT_EQ(object().get_Text(&text), S_OK);
  EXPECT_EQ(text, nullptr);
  EXPECT_FALSE(pvGetClipboardUnicodeText().has_value());
  BSTR put = SysAllocString(u"lost");
  EXPECT_EQ(object().put_Text(put), S_OK);
  SysFreeString(put);
  EXPECT_EQ(fake.held[kClipboardUnicodeText], u"unseen") << "nothing changes";
  EXPECT_EQ(call(&PVClipboardObj::FirstFormatName), u"");
}

TEST_F(ClipboardObject, FormatNamesAreEnumeratedWithOneSharedCursor) {
  EXPECT_EQ(call(&PVClipboardObj::FirstFormatName), u"") << "an empty clipboard";
  const UINT custom = pvClipboardFormatId(u"Quenta Test Format");
  fake.held = {{kClipboardText, u""}, {kClipboardUnicodeText, u""}, {custom, u""}, {7, u""}};
  EXPECT_EQ(call(&PVClipboardObj::FirstFormatName), u"Text");
  EXPECT_EQ(call(&PVClipboardObj::NextFormatName), u"OEM Text");
  // A second object moves the same cursor.
  PVComPtr<IDispatch> other;
  ASSERT_EQ(pvCreateAutomationObject<PVClipboardObj>(IID_Clipboard, other.PutVoid()), S_OK);
  BSTR name = nullptr;
  ASSERT_EQ(static_cast<PVClipboardObj*>(other.Get())->NextFormatName(&name), S_OK);
  EXPECT_EQ(pvBstrView(name), u"Unicode Text");
  SysFreeString(name);
  // Unopened, the cursor stays and names its format again.
  fake.hasOwner = false;
  EXPECT_EQ(call(&PVClipboardObj::NextFormatName), u"Unicode Text");
  fake.hasOwner = true;
  EXPECT_EQ(call(&PVClipboardObj::NextFormatName), u"Quenta Test Format");
  EXPECT_EQ(call(&PVClipboardObj::NextFormatName), u"") << "after the last";
  EXPECT_EQ(call(&PVClipboardObj::NextFormatName), u"");
}

TEST_F(ClipboardObject, HasFormatTakesNumbersAndNamesInAnyCase) {
  fake.held = {{kClipboardUnicodeText, u"x"}};
  EXPECT_TRUE(hasFormat(name(u"unicode TEXT")));
  EXPECT_TRUE(hasFormat(pvVariantLong(13)));
  EXPECT_TRUE(hasFormat(pvVariantDouble(13.2)));
  EXPECT_FALSE(hasFormat(name(u"Text")));
  EXPECT_FALSE(hasFormat(pvVariantLong(0)));
  VARIANT null;
  VariantInit(&null);
  null.vt = VT_NULL;
  EXPECT_FALSE(hasFormat(null)) << "a value that is not a number gives format 0";
  // A name outside the table is registered once and tested by its number.
  const std::size_t before = pvWindowMessageRegistry().Count();
  EXPECT_FALSE(hasFormat(name(u"Application/X-Quenta-Probe")));
  const UINT id = pvWindowMessageRegistry().Find(u"application/x-quenta-probe");
  EXPECT_GE(id, kFirstRegisteredClipboardFormat);
  fake.held[id] = u"";
  EXPECT_TRUE(hasFormat(name(u"application/x-quenta-probe")));
  EXPECT_TRUE(hasFormat(pvVariantLong(static_cast<LONG>(id))));
  EXPECT_EQ(pvWindowMessageRegistry().Count(), before + 1);
  EXPECT_EQ(pvClipboardFormatName(id), u"Application/X-Quenta-Probe");
  EXPECT_EQ(pvClipboardFormatName(99), u"Unknown Format");
}

TEST_F(ClipboardObject, TextAndFileTests) {
  fake.held = {{kClipboardText, u""}};
  VARIANT_BOOL has = VARIANT_FALSE;
  ASSERT_EQ(object().get_HasText(&has), S_OK);
  EXPECT_EQ(has, VARIANT_TRUE);
  ASSERT_EQ(object().get_HasFile(&has), S_OK);
  EXPECT_EQ(has, VARIANT_FALSE);
  fake.held[kClipboardFileList] = u"file:///tmp/a";
  ASSERT_EQ(object().get_HasFile(&has), S_OK);
  EXPECT_EQ(has, VARIANT_TRUE);
  IUnknown* data = reinterpret_cast<IUnknown*>(1);
  EXPECT_EQ(object().get_DataObject(&data), CLIPBRD_E_CANT_OPEN);
  EXPECT_EQ(data, nullptr);
}

TEST_F(ClipboardObject, MembersAreReachedThroughDispatch) {
  fake.held = {{kClipboardUnicodeText, u"by dispatch"}};
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"hasformat")};
  DISPID id = 0;
  ASSERT_EQ(clipboard->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  VARIANT arg = name(u"Unicode Text");
  DISPPARAMS params{&arg, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(clipboard->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_BOOL);
  EXPECT_EQ(result.boolVal, VARIANT_TRUE);
  VariantClear(&arg);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(clipboard->Invoke(0, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(pvBstrView(result.bstrVal), u"by dispatch");
  VariantClear(&result);
}
