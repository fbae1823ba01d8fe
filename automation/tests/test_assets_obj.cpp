// The Assets object over a stand-in of the asset chooser: the folder
// selected by path, the refresh, and the data viewer's browser only where
// the chooser has one.
#include "assets/chooser/fxchooser.h"
#include "automation/resources/pvassetsobj.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "platform/com/pvbstr.h"

#include <vector>

namespace {

// Knows one folder, /assets/Markup, and refuses other paths, but notes each path it is asked for,
// the refused ones too.
class FakeChooser final : public FXChooser {
public:
  bool SelectFolder(const std::u16string& path) override {
    selected.push_back(path);
    return path == u"/assets/Markup";
  }
  void Refresh() override { ++refreshes; }
  bool HasDataViewer() const override { return viewer; }
  std::u16string GetViewerUrl() const override { return url; }
  bool NavigateViewer(const std::u16string& to) override {
    url = to;
    return true;
  }
  void StopViewer() override { ++stops; }
  void RefreshViewer() override { ++viewerRefreshes; }

  bool viewer = true;
  std::u16string url = u"file:///assets/Markup/fxindex.htm";
  std::vector<std::u16string> selected;
  int refreshes = 0;
  int stops = 0;
  int viewerRefreshes = 0;
};

class AssetsObject : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    // The base comes first, so that the server and its type library are registered before the
    // object is made.
    PVAutomationTestRegistry::SetUp();
    ASSERT_EQ(pvCreateAutomationObject<PVAssetsObj>(IID_Assets, reinterpret_cast<void**>(&assets)), S_OK);
  }
  void TearDown() override {
    // The chooser is a member of the fixture while the pointer to it is global, so it is withdrawn
    // before the fixture goes.
    FXSetChooserWnd(nullptr);
    // Null when SetUp could not make the object.
    if (assets) assets->Release();
    PVAutomationTestRegistry::TearDown();
  }
  // Invokes a member by its number with one text argument or none. A null text means no argument,
  // while an empty one is still passed; result may be null where the answer does not matter.
  static HRESULT Call(IDispatch* object, DISPID id, WORD kind, const std::u16string* text, VARIANT* result) {
    VARIANT argument;
    VariantInit(&argument);
    if (text) {
      argument.vt = VT_BSTR;
      argument.bstrVal = pvAllocBstr(*text);
    }
    DISPPARAMS params{text ? &argument : nullptr, nullptr, text ? 1u : 0u, 0};
    const HRESULT hr = object->Invoke(id, IID_NULL, 0, kind, &params, result, nullptr, nullptr);
    // The caller of Invoke owns the arguments, so the string made above is freed here. Without a
    // text the variant is VT_EMPTY and there is nothing to free.
    VariantClear(&argument);
    return hr;
  }
  // The WebBrowser property; null when it failed.
  IDispatch* Browser(HRESULT* hr) {
    VARIANT result;
    VariantInit(&result);
    *hr = Call(assets, 1, DISPATCH_PROPERTYGET, nullptr, &result);
    // The result is not cleared, so its reference passes to the caller, who has to release the
    // browser.
    return result.vt == VT_DISPATCH ? result.pdispVal : nullptr;
  }

  IDispatch* assets = nullptr;
  FakeChooser chooser;
};

TEST_F(AssetsObject, WithoutTheChooserNothingIsSelectedAndThereIsNoBrowser) {
  HRESULT hr = S_OK;
  EXPECT_EQ(Browser(&hr), nullptr);
  EXPECT_EQ(hr, E_FAIL);
  const std::u16string path = u"/assets/Markup";
  // Selecting a folder fails without a chooser, but the refresh below has nothing to do and
  // succeeds.
  EXPECT_EQ(Call(assets, 2, DISPATCH_METHOD, &path, nullptr), E_FAIL);
  EXPECT_EQ(Call(assets, 3, DISPATCH_METHOD, nullptr, nullptr), S_OK);
}

TEST_F(AssetsObject, SelectFolderAndRefreshGoToTheChooser) {
  FXSetChooserWnd(&chooser);
  const std::u16string found = u"/assets/Markup";
  const std::u16string missing = u"/elsewhere";
  EXPECT_EQ(Call(assets, 2, DISPATCH_METHOD, &found, nullptr), S_OK);
  EXPECT_EQ(Call(assets, 2, DISPATCH_METHOD, &missing, nullptr), E_FAIL);
  // Both paths arrived, so the E_FAIL for the second is the chooser's own refusal handed on.
  EXPECT_EQ(chooser.selected, (std::vector<std::u16string>{found, missing}));
  EXPECT_EQ(Call(assets, 3, DISPATCH_METHOD, nullptr, nullptr), S_OK);
  EXPECT_EQ(chooser.refreshes, 1);
}

TEST_F(AssetsObject, TheBrowserIsThereOnlyWithTheDataViewer) {
  FXSetChooserWnd(&chooser);
  // A chooser without the viewer gives the same answer as no chooser at all.
  chooser.viewer = false;
  HRESULT hr = S_OK;
  EXPECT_EQ(Browser(&hr), nullptr);
  EXPECT_EQ(hr, E_FAIL);

  chooser.viewer = true;
  IDispatch* browser = Browser(&hr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_NE(browser, nullptr);
  VARIANT url;
  VariantInit(&url);
  EXPECT_EQ(Call(browser, 2, DISPATCH_PROPERTYGET, nullptr, &url), S_OK);
  ASSERT_EQ(url.vt, VT_BSTR);
  EXPECT_EQ(pvBstrView(url.bstrVal), u"file:///assets/Markup/fxindex.htm");
  VariantClear(&url);
  const std::u16string page = u"file:///assets/Pictures/fxindex.htm";
  // The address passes through the browser object into NavigateViewer, which stores it where the
  // next line looks.
  EXPECT_EQ(Call(browser, 1, DISPATCH_METHOD, &page, nullptr), S_OK);
  EXPECT_EQ(chooser.url, page);
  EXPECT_EQ(Call(browser, 3, DISPATCH_METHOD, nullptr, nullptr), S_OK);
  EXPECT_EQ(Call(browser, 4, DISPATCH_METHOD, nullptr, nullptr), S_OK);
  EXPECT_EQ(chooser.viewerRefreshes, 1);
  EXPECT_EQ(chooser.stops, 1);
  // The chooser gone, the browser it gave answers E_FAIL.
  FXSetChooserWnd(nullptr);
  EXPECT_EQ(Call(browser, 3, DISPATCH_METHOD, nullptr, nullptr), E_FAIL);
  // Gives back the reference that came with the property.
  browser->Release();
}

}  // namespace
