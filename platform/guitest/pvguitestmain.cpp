// main() of the GUI test programs: starts wxWidgets once, in a GoogleTest
// environment, so that listing the tests needs no display.
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxentry.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

class WxEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    wxApp::SetInstance(new wxApp);
    static char name[] = "quenta-gui-test";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    ASSERT_TRUE(pvWxEntryStart(argc, argv)) << "no display: GUI tests run under scripts/with-xvfb.sh";
    ASSERT_TRUE(wxTheApp->CallOnInit());
    wxInitAllImageHandlers();
  }
  void TearDown() override {
    if (!wxTheApp) return;
    wxTheApp->OnExit();
    wxEntryCleanup();
  }
};

}  // namespace

// The toolkit's libraries keep allocations for the life of the process; leak
// reports of our own code stay on.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:libgtk-3.so\n"
         "leak:libgdk-3.so\n"
         "leak:libpango-1.0.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libcairo.so\n"
         "leak:libX11.so\n"
         "leak:libgio-2.0.so\n"
         "leak:libdbus-1.so\n"
         "leak:libjavascriptcoregtk-4.0.so\n"
         "leak:libwebkit2gtk-4.0.so\n"
         "leak:libsqlite3odbc.so\n";
}

// What the undefined-behaviour checks leave to the libraries that are not
// ours (scripts/ubsan.supp says why); options the environment gives come on top.
extern "C" const char* __ubsan_default_options() { return "suppressions=" QN_UBSAN_SUPPRESSIONS; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new WxEnvironment);
  return RUN_ALL_TESTS();
}
