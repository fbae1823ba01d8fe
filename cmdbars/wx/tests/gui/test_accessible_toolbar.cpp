// The toolbars as a screen reader reads them: through the accessibility bus,
// from a client process of its own.
#include "cmdbars/wx/accessible/pvatkbars.h"
#include "cmdbars/wx/accessible/pvwxaccessibletoolbar.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the client
// gets the same environment, the session bus address included.
extern char** environ;

namespace {

constexpr int kSave = 57603, kNew = 57600, kBold = 57604, kItalic = 57605, kStyles = 20800;

// What the client printed, one line each, and how it ended.
struct Reading {
  // The client's exit code, or -1 when a signal ended it.
  int status = -1;
  std::vector<std::string> lines;
};

// Runs the client with the arguments while the event loop keeps serving
// its requests.
Reading readOnce(std::vector<std::string> args) {
  // The client's path must come first, as argv[0] also names the program to start. For a toolbar
  // reading the arguments become path, "quenta-gui-test", "toolbar", "Standard".
  args.insert(args.begin(), {QN_ATSPI_PROBE, "quenta-gui-test"});
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must not change from here until the client
  // is started.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int out[2];
  // Without O_NONBLOCK a read from the still empty pipe would stop the event loop the client is
  // waiting for. O_CLOEXEC keeps the pipe's own descriptors out of the client; the copy made on
  // its standard output stays open.
  EXPECT_EQ(::pipe2(out, O_NONBLOCK | O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  pid_t child = 0;
  Reading reading;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  int status = 0;
  // The client asks this very process about its widgets, so a blocking wait would leave both sides
  // waiting for each other. WNOHANG returns 0 while the client runs, and each round serves events
  // and empties the pipe, which could otherwise fill up and stall the client.
  while (spawned == 0 && ::waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
    pvguitest::PumpEvents();
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  char buffer[4096];
  // Output written between the last read and the client's end is still in the pipe.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  pvguitest::PumpEvents();
  reading.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Only text closed by a newline counts as a line: "a\nb\n" gives two lines, and an unfinished
  // tail is dropped.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    reading.lines.push_back(text.substr(start, end - start));
  return reading;
}

// The client loses its bus (and ends with 1) when it comes while the
// accessibility bus is still starting on a busy machine: a reading comes
// again (a press does not, as it may have pressed).
Reading readThroughBus(const std::vector<std::string>& args) {
  Reading reading = readOnce(args);
  // At most four runs, with pauses of 200, 400 and 600 ms between them.
  for (int attempt = 1; attempt < 4 && reading.status == 1 && args.front() != "press"; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
    reading = readOnce(args);
  }
  return reading;
}

class AccessibleToolbar : public ::testing::Test {
protected:
  void SetUp() override {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
      GTEST_SKIP() << "no D-Bus session: the accessibility tests run under scripts/with-a11y-bus.sh";
    frame = new wxFrame(nullptr, wxID_ANY, "Accessible bars");
    auto* menus = new wxMenuBar;
    for (const char* title : {"&File", "&Edit", "&Help"}) {
      auto* menu = new wxMenu;
      menu->Append(wxID_ANY, wxString(title).Mid(1) + " item");
      menus->Append(menu, title);
    }
    frame->SetMenuBar(menus);
    pvDescribeAccessibleMenuBar(*menus, u"Menu bar");
    toolbar = new wxAuiToolBar(frame, wxID_ANY);
    toolbar->SetName("Standard");
    // The strings are looked up in the fixture's map through this callback. The map is declared
    // before bar and so outlives it.
    bar = std::make_unique<PVWxAccessibleToolbar>(*toolbar, [this](int id) { return strings[id]; });
    pvExposeAccessibleBar(*toolbar, *bar);
    const wxBitmap image = wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR);
    toolbar->AddTool(kSave, "Save", image);
    toolbar->AddTool(kBold, "Bold", image, wxString(), wxITEM_CHECK);
    toolbar->AddSeparator();
    toolbar->AddTool(kNew, "New", image);
    toolbar->AddControl(new wxComboBox(toolbar, kStyles, "Body", wxDefaultPosition, wxDefaultSize, 0, nullptr));
    // These two states show up in the reading: Bold is reported as checked, and New lacks
    // "sensitive".
    toolbar->ToggleTool(kBold, true);
    toolbar->EnableTool(kNew, false);
    toolbar->Realize();
    frame->Bind(wxEVT_TOOL, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); });
    frame->Show();
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    // TearDown runs even after SetUp skipped, and then there is no frame.
    if (!frame) return;
    // The bar is taken back while the toolbar still exists. Destroy only schedules the frame's
    // deletion, which the pumped events then carry out.
    pvForgetAccessibleBar(*toolbar);
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  Reading ReadToolbar() {
    Reading reading = readThroughBus({"toolbar", "Standard"});
    // GTEST_SKIP returns from the function it stands in without a value, so it cannot be used
    // here; the flag lets the test body do the skipping.
    if (reading.status == 3 || reading.status == 4) skipped = true;
    return reading;
  }

  // The tests expect the first line as the button's description and the second as its name, with
  // the key in parentheses reported as its press key. A single line such as "New" is the name, and
  // the description becomes "New button".
  std::map<int, std::u16string> strings = {{kSave, u"Save the document\nSave (Ctrl+S)"},
                                           {kBold, u"Make the text bold\nBold (Ctrl+B)"},
                                           {kNew, u"New"},
                                           {kItalic, u"Make the text italic\nItalic (Ctrl+I)"}};
  wxFrame* frame = nullptr;
  wxAuiToolBar* toolbar = nullptr;
  std::unique_ptr<PVWxAccessibleToolbar> bar;
  std::vector<int> commands;
  bool skipped = false;
};

// Counts a signal of the object while the count is in scope: the handler
// goes with it, so that a signal the window's end sends writes nowhere.
class SignalCount {
public:
  // The swapped connection passes &count_ as the handler's first argument, so the signal's own
  // arguments can be ignored. The plus turns the lambda into the plain function pointer G_CALLBACK
  // needs.
  SignalCount(AtkObject* object, const char* signal)
      : object_(G_OBJECT(object)),
        handler_(g_signal_connect_swapped(object, signal, G_CALLBACK(+[](int* count) { ++*count; }), &count_)) {}
  // The connection holds the address of count_, and a copy would disconnect the same handler a
  // second time.
  SignalCount(const SignalCount&) = delete;
  SignalCount& operator=(const SignalCount&) = delete;
  ~SignalCount() { g_signal_handler_disconnect(object_, handler_); }
  int operator()() const { return count_; }

private:
  GObject* object_;
  gulong handler_;
  int count_ = 0;
};

}  // namespace

TEST_F(AccessibleToolbar, AClientReadsTheButtonsAndTheMenus) {
  const Reading toolbarReading = ReadToolbar();
  if (skipped) GTEST_SKIP() << "the accessibility bus did not start";
  ASSERT_EQ(toolbarReading.status, 0);
  // Each line holds role, name, description, states and action, parted by bars. The toolbar itself
  // comes first, then its items in the order they were added.
  const std::vector<std::string> expected = {
      "tool bar|Standard|Standard toolbar|sensitive,visible|",
      "push button|Save (Ctrl+S)|Save the document|sensitive,visible|press=Ctrl+S",
      "toggle button|Bold (Ctrl+B)|Make the text bold|sensitive,checked,visible|press=Ctrl+B",
      "separator||separator|sensitive,visible|press",
      "push button|New|New button|visible|press",
      "combo box|||sensitive,visible|press",  // the combo box's own object
  };
  EXPECT_EQ(toolbarReading.lines, expected);

  const Reading menus = readThroughBus({"menubar"});
  ASSERT_EQ(menus.status, 0);
  // The menu bar and its three menus.
  ASSERT_EQ(menus.lines.size(), 4u);
  EXPECT_EQ(menus.lines[0], "menu bar||Menu bar PV Menubar|sensitive,visible|");
  // The ten characters cover "menu|File|", which checks role and name, without the ampersand of
  // the title, and leaves the rest open.
  EXPECT_EQ(menus.lines[1].substr(0, 10), "menu|File|");
  EXPECT_EQ(menus.lines[3].substr(0, 10), "menu|Help|");
}

TEST_F(AccessibleToolbar, ButtonsThatComeAndGoAreAnnouncedAndPressRunsTheCommand) {
  if (ReadToolbar().status != 0 && skipped) GTEST_SKIP() << "the accessibility bus did not start";
  AtkObject* accessible = gtk_widget_get_accessible(toolbar->GetHandle());
  // Both counts end with the test body, before TearDown destroys the toolbar they are connected
  // to.
  const SignalCount added(accessible, "children-changed::add");
  const SignalCount removed(accessible, "children-changed::remove");

  toolbar->AddTool(kItalic, "Italic", wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR));
  toolbar->Realize();
  pvRefreshAccessibleBar(*toolbar);
  // Exactly one signal: the buttons that were there before must not be announced again.
  EXPECT_EQ(added(), 1);
  const Reading grown = ReadToolbar();
  // The toolbar, its five earlier items and the new button, which comes last at index 6.
  ASSERT_EQ(grown.lines.size(), 7u);
  EXPECT_EQ(grown.lines[6], "push button|Italic (Ctrl+I)|Make the text italic|sensitive,visible|press=Ctrl+I");

  toolbar->DeleteTool(kSave);
  toolbar->Realize();
  pvRefreshAccessibleBar(*toolbar);
  EXPECT_EQ(removed(), 1);
  EXPECT_EQ(ReadToolbar().lines.size(), 6u);

  const Reading pressed = readThroughBus({"press", "Standard", "Italic (Ctrl+I)"});
  EXPECT_EQ(pressed.status, 0);
  // Lets a command still waiting in the event queue reach the frame's handler before the check.
  pvguitest::PumpEvents();
  // One entry alone also shows that the readings before the press ran no command.
  EXPECT_EQ(commands, std::vector<int>{kItalic});
}
