// A second program on the desktop's clipboard: puts the files named on its
// command line as a file manager does (a URI list and its "copy" or "cut"
// record), says "ready" on its standard output, and keeps the clipboard
// until its standard input closes.
// usage: pv_clipboard_helper copy|cut FILE...
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {

wxCustomDataObject* bytes(const wxString& format, const wxString& text) {
  auto* object = new wxCustomDataObject(wxDataFormat(format));
  const wxScopedCharBuffer utf8 = text.utf8_str();
  object->SetData(utf8.length(), utf8.data());
  return object;
}

class HelperApp : public wxApp {
public:
  bool OnInit() override {
    if (argc < 3) return false;
    wxString uris, record = argv[1];
    for (int i = 2; i < argc; ++i) {
      const wxString uri = wxFileName::FileNameToURL(wxFileName(argv[i]));
      uris += uri + "\r\n";
      record += "\n" + uri;
    }
    auto* all = new wxDataObjectComposite;
    all->Add(bytes("text/uri-list", uris));
    all->Add(bytes("x-special/gnome-copied-files", record));
    if (!wxTheClipboard->Open() || !wxTheClipboard->SetData(all)) return false;
    wxTheClipboard->Close();
    std::printf("ready\n");
    std::fflush(stdout);
    watch_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { QuitAtEndOfInput(); });
    watch_.Start(20);
    return true;
  }

private:
  void QuitAtEndOfInput() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, 0) > 0) ExitMainLoop();
  }

  wxTimer watch_;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(HelperApp);

// Everything the helper allocates is the toolkit's, which keeps much of it
// to the end of the process: no leak report.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) { return wxEntry(argc, argv); }
