// The application's commands as the combo-like controls see them: enable
// states from the top window's update handlers, commands run through it.
#include "forms/framework/wx/controls/coolwxcommandhost.h"
#include "platform/guitest/pvguitest.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

namespace {

TEST(CoolCommandHost, CommandsAreEnabledOnlyWhenAHandlerLeavesThemEnabled) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Commands");
  wxTheApp->SetTopWindow(frame);
  frame->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, 501);
  frame->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, 502);
  frame->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent&) {}, 503);
  std::vector<int> run;
  frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { run.push_back(event.GetId()); });

  CoolWxCommandHost host;
  EXPECT_TRUE(host.IsCommandEnabled(501));
  EXPECT_FALSE(host.IsCommandEnabled(502));
  EXPECT_TRUE(host.IsCommandEnabled(503));   // a handler that says nothing leaves it enabled
  EXPECT_FALSE(host.IsCommandEnabled(504));  // no handler
  host.RunCommand(501, nullptr);
  EXPECT_EQ(run, std::vector<int>{501});

  wxTheApp->SetTopWindow(nullptr);
  frame->Destroy();
  pvguitest::PumpEvents();
  EXPECT_FALSE(host.IsCommandEnabled(501));
}

TEST(CoolCommandHost, CommandStringsComeFromTheCatalogOrTheMainMenu) {
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  CoolWxCommandHost host;
  const std::optional<std::u16string> open = host.CommandString(57601);
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(open->substr(open->find(u'\n')), u"\nOpen...");
  EXPECT_FALSE(host.CommandString(1).has_value());
}

}  // namespace
