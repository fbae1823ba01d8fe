// The ResourceManager object made at start-up finds the asset manager's
// pane among the modules' panes by its name and shows it only for true.
#include "automation/pvautomationids.h"
#include "automation/pvstartupobjects.h"
#include "shell/tests/app_fakes.h"

namespace {

using ResourceManagerPane = AppTest;

// The value goes in raw, so a caller can pass 1, a true other than VARIANT_TRUE, which is -1.
VARIANT boolean(VARIANT_BOOL value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = value;
  return v;
}

// A property put names its single argument DISPID_PROPERTYPUT; without that name the argument
// would not be marked as the new value. Member 10 is the one visible() reads back.
HRESULT putVisible(IDispatch* manager, VARIANT value) {
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{&value, &put, 1, 1};
  return manager->Invoke(10, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
}

// A result of another type than VT_BOOL counts as hidden.
bool visible(IDispatch* manager) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(manager->Invoke(10, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  return result.vt == VT_BOOL && result.boolVal == VARIANT_TRUE;
}

TEST_F(ResourceManagerPane, OnlyTrueShowsTheHiddenAssetPaneAndFalseHidesIt) {
  ASSERT_TRUE(Start());
  IDispatch* manager = pvStartupObjects().resourceManager.dispatch.Get();
  ASSERT_TRUE(manager);
  FakeView* assets = nullptr;
  // Without a pane of that name the pointer stays null and the assertion below ends the test
  // before it is used.
  for (const auto& view : front.frame.views)
    if (view->paneName == pvLoadMessage(8841)) assets = view.get();
  ASSERT_TRUE(assets);
  EXPECT_FALSE(assets->visible);
  EXPECT_FALSE(visible(manager));

  // The put itself succeeds with S_OK, yet the pane stays hidden.
  EXPECT_EQ(putVisible(manager, boolean(1)), S_OK);  // a true that is not -1
  EXPECT_FALSE(assets->visible);
  EXPECT_EQ(putVisible(manager, boolean(VARIANT_TRUE)), S_OK);
  EXPECT_TRUE(assets->visible);
  EXPECT_TRUE(visible(manager));
  EXPECT_EQ(putVisible(manager, boolean(VARIANT_FALSE)), S_OK);
  EXPECT_FALSE(assets->visible);
  EXPECT_FALSE(visible(manager));
}

}  // namespace
