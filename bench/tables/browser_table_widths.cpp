// Column widths of HTML tables as the system's web engine lays them out:
// reads the cases of testdata/tables/browser-widths.txt, shows each as a
// table with border 1, cell spacing 2 and cell padding 1 in a block of the
// case's width, in a font of 6-pixel characters, and prints each case line
// with the border-box width of a one-column cell of each column, "|" and
// the table width. Needs an X server (scripts/with-xvfb.sh).
//
//   browser_table_widths CASES-FILE
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/webview.h>

#include "layout/tests/browserwidthcases.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using browserwidths::Case;
using browserwidths::Split;

// The case as the file has it, without figures.
std::string caseLine(const Case& c) { return c.fields[0] + "\t" + c.fields[1] + "\t" + c.fields[2]; }

// The cases that hold a table.
std::vector<Case> tableCases(const std::string& path) {
  std::vector<Case> cases = browserwidths::ReadCases(path);
  std::erase_if(cases, [](const Case& c) { return c.fields.size() < 3; });
  return cases;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
  return out;
}

// 6 pixels a character: DejaVu Sans Mono advances 1233/2048 of its size.
std::string page(const std::vector<Case>& cases) {
  std::string html =
      "<!DOCTYPE html><html><head><style>body{margin:0;font-family:'DejaVu Sans Mono';font-size:"
      "9.966748px}div{margin:0 0 20px 0}</style></head><body><span id='probe'>" +
      std::string(100, 'a') + "</span>";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    html += "<div style='width:" + cases[i].fields[1] + "px'><table id='t" + std::to_string(i) +
            "' border='1' cellspacing='2' cellpadding='1'>";
    for (const auto& row : cases[i].rows) {
      html += "<tr>";
      for (const std::string& cell : row) {
        const std::size_t at = cell.rfind('@');
        const std::string text = at == std::string::npos ? cell : cell.substr(0, at);
        const std::string span = at == std::string::npos ? "1" : cell.substr(at + 1);
        html += "<td colspan='" + span + "'>" + escaped(text) + "</td>";
      }
      html += "</tr>";
    }
    html += "</table></div>";
  }
  return html + "</body></html>";
}

// One line a table: the widths of its columns, "|" and its own width.
constexpr const char* kMeasure = R"(
(function () {
  var round = function (w) { return Math.round(w * 100) / 100; };
  var lines = ['probe ' + round(document.getElementById('probe').getBoundingClientRect().width / 100)];
  for (var i = 0; ; i++) {
    var t = document.getElementById('t' + i);
    if (!t) break;
    var widths = [];
    for (var r = 0; r < t.rows.length; r++) {
      var column = 0;
      for (var c = 0; c < t.rows[r].cells.length; c++) {
        var cell = t.rows[r].cells[c];
        if (cell.colSpan == 1 && widths[column] === undefined) widths[column] = round(cell.getBoundingClientRect().width);
        column += cell.colSpan;
      }
    }
    lines.push(widths.join(' ') + ' | ' + round(t.getBoundingClientRect().width));
  }
  return lines.join('\n');
})())";

class MeasureApp : public wxApp {
public:
  bool OnInit() override {
    if (argc < 2) {
      std::fprintf(stderr, "usage: browser_table_widths CASES-FILE\n");
      return false;
    }
    cases_ = tableCases(std::string(argv[1].utf8_str()));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "table widths", wxDefaultPosition, wxSize(1000, 800));
    view_ = wxWebView::New(frame, wxID_ANY);
    // The view reports loads of its blank page too: the tables are measured
    // once, when a load has brought them, outside the load event.
    view_->Bind(wxEVT_WEBVIEW_LOADED, [this, frame](wxWebViewEvent&) {
      CallAfter([this, frame] {
        wxString ready;
        if (measured_ || !view_->RunScript("document.getElementById('probe') !== null", &ready) || ready != "true")
          return;
        measured_ = true;
        wxString result;
        if (!view_->RunScript(kMeasure, &result)) {
          std::fprintf(stderr, "browser_table_widths: the measuring script failed: %s\n", result.utf8_str().data());
          status_ = 1;
        } else {
          Print(result.utf8_string());
        }
        frame->Destroy();
      });
    });
    view_->SetPage(page(cases_), "");
    frame->Show();
    return true;
  }
  int OnRun() override {
    wxApp::OnRun();
    return status_;
  }

private:
  void Print(const std::string& result) {
    const std::vector<std::string> lines = Split(result, "\n");
    std::fprintf(stderr, "character width %s\n", lines[0].c_str());
    for (std::size_t i = 0; i < cases_.size() && i + 1 < lines.size(); ++i)
      std::printf("%s\t%s\n", caseLine(cases_[i]).c_str(), lines[i + 1].c_str());
  }

  std::vector<Case> cases_;
  wxWebView* view_ = nullptr;
  bool measured_ = false;
  int status_ = 0;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(MeasureApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
