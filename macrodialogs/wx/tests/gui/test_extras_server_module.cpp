// The PVExtras server as a program meets it: registered from its module,
// made by its ProgID, its dialog shown by the module itself.
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvvariant.h"
#include "platform/guitest/pvguitest.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

TEST(ExtrasServerModule, TheRegisteredColorChooserShowsItsDialog) {
  // The registry is a local object, so the pointer set on the next line has to be cleared before
  // the test returns.
  PVRegistry registry(testing::TempDir() + "/pvextras-module-registry.dat");
  pvSetClassRegistry(&registry);
  void* module = ::dlopen(QN_PVEXTRAS, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << ::dlerror();
  // The module is loaded at run time with RTLD_LOCAL, so its entry point is reached by name
  // through dlsym.
  const auto registerServer = reinterpret_cast<PVDllRegisterServer>(::dlsym(module, "DllRegisterServer"));
  ASSERT_NE(registerServer, nullptr);
  ASSERT_EQ(registerServer(), S_OK);

  CLSID clsid{};
  // The ProgID can be found because registerServer has just run against the test's registry.
  ASSERT_EQ(CLSIDFromProgID(u"PVExtras.ColorChooser", &clsid), S_OK);
  PVComPtr<IDispatch> chooser;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, chooser.PutVoid()), S_OK);

  bool shown = false;
  // Queued ahead of Invoke, which stays in the modal loop until OK arrives. The lambda runs during
  // that call, so capturing the locals by reference holds.
  wxTheApp->CallAfter([&] {
    wxDialog* dialog = nullptr;
    ASSERT_TRUE(pvguitest::WaitUntil([&] {
      // The dialog is created inside the module, so it is recognised by its title among the shown
      // windows.
      for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown() && window->GetLabel() == "Choose Color") dialog = dynamic_cast<wxDialog*>(window);
      return dialog != nullptr;
    }));
    shown = true;
    pvguitest::WaitUntilPainted(*dialog);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog->GetEventHandler()->ProcessEvent(ok);
  });
  VARIANT color = pvVariantLong(0x0080FF);
  DISPPARAMS params{&color, nullptr, 1, 0};
  VARIANT answer{};
  // Member 1 shows the dialog and answers 1 after OK; member 2, read below, gives back the colour
  // passed in, as nothing was edited.
  ASSERT_EQ(chooser->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &params, &answer, nullptr, nullptr), S_OK);
  EXPECT_TRUE(shown);
  EXPECT_EQ(answer.lVal, 1);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT chosen{};
  ASSERT_EQ(chooser->Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &chosen, nullptr, nullptr), S_OK);
  EXPECT_EQ(chosen.lVal, 0x0080FF);

  // The object is released while the registry is still set.
  chooser.Reset();
  // The module stays loaded: its code may still be referred to at exit.
  pvSetClassRegistry(nullptr);
}

}  // namespace
