/*
 * Lets macros show or hide the asset manager's docking pane and manage the tabs of the chooser
 * window. The tab members go to the chooser's free functions and turn a failure into an automation
 * error with a fixed text. The visibility members go through the static IsPaneShown and
 * SetPaneShown, which search the registered panes by name on each call. The object itself has no
 * state.
 */
#include "automation/resources/pvresourcemanagerobj.h"

#include "assets/chooser/fxchooser.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/resources/pvassetsobj.h"
#include "automation/resources/pvdockingpanes.h"
#include "resources/pvresources.h"

namespace {

using Self = PVResourceManagerObj;

constexpr std::uint16_t kMsgAssetManagerPane = 8841;

// The asset manager's pane: the first whose name is message 8841; -1 when none.
int findAssetPane(const PVDockingPanes& panes) {
  // Without the message text there is no name to look for, so the result is the same as for no
  // pane. The comparison is exact, including case.
  const std::optional<std::u16string_view> wanted = pvResourceString(kMsgAssetManagerPane);
  if (!wanted) return -1;
  for (int i = 0; i < panes.GetCount(); ++i)
    if (panes.GetName(i) == *wanted) return i;
  return -1;
}

HRESULT notImplemented(Self&, PVInvokeArgs& args) {
  // Sets the result to a null object before reporting the error, so a caller that ignores the
  // error still finds a defined value.
  args.GiveDispatch(S_OK, nullptr);
  return pvReportAutomationError(u"Error: functionality not implemented.");
}

constexpr char16_t kCannotAdd[] = u"Error: unable to add tab.";
constexpr char16_t kCannotSelect[] = u"Error: unable to select tab.";
constexpr char16_t kCannotRemove[] = u"Error: unable to remove tab.";
constexpr char16_t kCannotRemoveAll[] = u"Error: unable to remove all tabs.";
constexpr char16_t kCannotGetControl[] = u"Error: unable to get control.";

std::u16string textArg(const PVInvokeArgs& args, std::size_t i) {
  // An argument left out and a null string both read as empty text. The count is tested first
  // because the index must not go past the arguments given: addTab with one argument passes an
  // empty second text.
  return i < args.Count() && args.String(i) ? std::u16string(args.String(i)) : std::u16string();
}

// Each tab member calls its chooser operation; a failure is the member's own error.
HRESULT addTab(Self&, PVInvokeArgs& args) {
  return FXAddControlTab(textArg(args, 0), textArg(args, 1)) ? S_OK : pvReportAutomationError(kCannotAdd);
}

HRESULT selectTab(Self&, PVInvokeArgs& args) {
  return FXSelectControlTab(textArg(args, 0)) ? S_OK : pvReportAutomationError(kCannotSelect);
}

HRESULT removeTab(Self&, PVInvokeArgs& args) {
  return FXRemoveControlTab(textArg(args, 0)) ? S_OK : pvReportAutomationError(kCannotRemove);
}

HRESULT removeAllTabs(Self&, PVInvokeArgs&) {
  return FXRemoveAllControlTabs() ? S_OK : pvReportAutomationError(kCannotRemoveAll);
}

HRESULT controlInTab(Self&, PVInvokeArgs& args) {
  // A null control is the only sign of failure here, so it is turned into the error before
  // anything is given back.
  IDispatch* control = FXGetTabControl(textArg(args, 0));
  if (!control) return pvReportAutomationError(kCannotGetControl);
  return args.GiveDispatch(S_OK, control);
}

HRESULT assets(Self&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvCreateAutomationObject<PVAssetsObj>(IID_Assets, reinterpret_cast<void**>(&out));
  return args.GiveDispatch(hr, out);
}

HRESULT getVisible(Self&, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, Self::IsPaneShown() ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT putVisible(Self&, PVInvokeArgs& args) {
  // Reports success whether or not a pane changed, so a script learns the outcome only by reading
  // the property again.
  Self::SetPaneShown(args.Bool(0));
  return S_OK;
}

// Ids 2, 3 and 4 share the handler that reports an error, and id 10 has one row to read and one to
// write.
constexpr PVMember<Self> kMembers[] = {
    {1, kGet, assets},
    {2, kGet, notImplemented},
    {3, kGet, notImplemented},
    {4, kGet, notImplemented},
    {5, kMethod, addTab},
    {6, kMethod, selectTab},
    {7, kMethod, removeTab},
    {8, kMethod, removeAllTabs},
    {9, kGet, controlInTab},
    {10, kGet, getVisible},
    {10, kPut, putVisible},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }

bool Self::IsPaneShown() {
  const PVDockingPanes* panes = pvDockingPanes();
  const int pane = panes ? findAssetPane(*panes) : -1;
  // A pane index of 0 or more implies that panes is not null, so the order of this test guards the
  // call.
  return pane >= 0 && panes->IsShown(pane);
}

void Self::SetPaneShown(VARIANT_BOOL value) {
  PVDockingPanes* panes = pvDockingPanes();
  const int pane = panes ? findAssetPane(*panes) : -1;
  if (pane < 0) return;
  // The present state is read first so that Show and Hide are called only for a real change. A
  // value of 1 matches neither branch and leaves the pane as it is.
  const bool shown = panes->IsShown(pane);
  if (shown && value == VARIANT_FALSE) panes->Hide(pane);
  else if (!shown && value == VARIANT_TRUE) panes->Show(pane);
}
