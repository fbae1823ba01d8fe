// Editing speed of the script editor's text block: a generated 1 MB VBScript
// (20,000 lines) goes in with one insert and is laid out, then 1,000 single
// characters go in at random places; wxStyledTextCtrl does the same (SetText,
// InsertText) on the same text in the same run. The block should take at most
// twice the control's time; the run prints both and the block's memory per
// character of text. A second run colours the whole script as the script
// edit control does (VBScript formatter, block comments, colour entries)
// against the control's VBScript lexer styling the same text, with the same
// target, each the best of five runs. It needs a display for the control (scripts/with-xvfb.sh).
//
//   bench_textblock [--lines N]
#include "script/editctrl/srsyntaxeditctrl.h"
#include "script/slvbscriptformater.h"
#include "script/textblock/srtextblockedit.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/stc/stc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kInserts = 1000;
// Colouring is timed as the best of a few runs, on a machine that may be busy.
constexpr int kColourRuns = 5;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::u16string digits(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

std::u16string generatedScript(int lines) {
  std::u16string text;
  for (int i = 0; i < lines; ++i) {
    const std::u16string n = digits(i);
    switch (i % 5) {
      case 0: text += u"Sub Procedure" + n + u"(ByVal argument, ByRef result)"; break;
      case 1: text += u"\tDim value" + n + u" : value" + n + u" = argument * 2 + " + n; break;
      case 2: text += u"\tIf value" + n + u" > 100 Then MsgBox \"large \" & value" + n; break;
      case 3: text += u"\tresult = Trim(CStr(value" + n + u")) ' the text of the value"; break;
      default: text += u"End Sub"; break;
    }
    text += u"\r\n";
  }
  return text;
}

struct Times {
  double load = 0;
  double inserts = 0;
};

std::vector<int> insertPlaces(std::size_t length) {
  std::mt19937 random(7);
  std::vector<int> places;
  for (int i = 0; i < kInserts; ++i) {
    places.push_back(std::uniform_int_distribution<int>(0, static_cast<int>(length) + i)(random));
  }
  return places;
}

// Keeps a place off the middle of a CR LF, as a caret would be.
int caretPlace(const CSRTextBlock& block, int pos) {
  return pos > 0 && pos < block.Length() && block.CharAt(pos) == u'\n' ? pos + 1 : pos;
}

std::size_t blockBytes(const CSRTextBlock& block) {
  return static_cast<std::size_t>(block.Length()) * sizeof(char16_t) + block.Chars().capacity() * sizeof(SRCHARINFO) +
         block.Lines().capacity() * sizeof(SRLINEINFO) + block.Paras().capacity() * sizeof(SRPARAINFO);
}

Times runBlock(const std::u16string& text, const std::vector<int>& places, std::size_t& bytes) {
  Times times;
  CSRTextBlockEdit block;
  auto start = Clock::now();
  block.Insert(0, text);
  times.load = secondsSince(start);
  start = Clock::now();
  for (const int place : places) block.Insert(caretPlace(block, place), u"x");
  times.inserts = secondsSince(start);
  bytes = blockBytes(block);
  return times;
}

Times runControl(wxFrame& frame, const std::u16string& text, const std::vector<int>& places) {
  Times times;
  const std::string utf8(text.begin(), text.end());  // the generated text is ASCII
  auto* control = new wxStyledTextCtrl(&frame, wxID_ANY);
  auto start = Clock::now();
  control->SetText(wxString::FromUTF8(utf8.data(), utf8.size()));
  times.load = secondsSince(start);
  start = Clock::now();
  for (const int place : places) control->InsertText(place, "x");
  times.inserts = secondsSince(start);
  control->Destroy();
  return times;
}

// The script edit control without a window.
struct NoWindow : ISRTextBlockView {
  SRPoint ClientSize() const override { return {800, 600}; }
  bool HasFocus() const override { return false; }
  void SetFocus() override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  bool HasCapture() const override { return false; }
  void ShowCaret(int) override {}
  void MoveCaret(SRPoint) override {}
  void Invalidate() override {}
  void SetScrollBar(SROrient, const SRScrollBar&) override {}
  int ScrollBarThickness(SROrient) const override { return 0; }
  long long NowMillis() const override { return 0; }
  int DoubleClickMillis() const override { return 500; }
  SRPoint DoubleClickSize() const override { return {4, 4}; }
};

double colourBlock(const std::u16string& text) {
  NoWindow window;
  CSLVBScriptFormater vbscript;
  CSRSyntaxEditCtrl ctrl(window);
  ctrl.Initialize(false);
  ctrl.SetText(text);
  ctrl.SetFormatter(&vbscript);
  double best = 1e9;
  for (int run = 0; run < kColourRuns; ++run) {
    const auto start = Clock::now();
    ctrl.ColourRange(0, ctrl.GetTextLength(), true);
    best = std::min(best, secondsSince(start));
  }
  return best;
}

double colourControl(wxFrame& frame, const std::u16string& text) {
  const std::string utf8(text.begin(), text.end());
  auto* control = new wxStyledTextCtrl(&frame, wxID_ANY);
  control->SetLexer(wxSTC_LEX_VBSCRIPT);
  control->SetKeyWords(0, "and as byref byval call case class const dim do each else elseif empty end eqv erase "
                          "error exit explicit false for function get if imp in is let loop mod new next not "
                          "nothing null on option or preserve private property public redim rem resume select "
                          "set step sub then to true until wend while with xor");
  control->SetText(wxString::FromUTF8(utf8.data(), utf8.size()));
  double best = 1e9;
  for (int run = 0; run < kColourRuns; ++run) {
    control->ClearDocumentStyle();
    const auto start = Clock::now();
    control->Colourise(0, -1);
    best = std::min(best, secondsSince(start));
  }
  control->Destroy();
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int lines = 20000;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--lines") == 0) lines = std::atoi(argv[i + 1]);
  }
  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  char name[] = "bench_textblock";
  char* wxArgv[] = {name, nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) {
    std::fprintf(stderr, "bench_textblock: no display for the text control\n");
    return 2;
  }
  const std::u16string text = generatedScript(lines);
  const std::vector<int> places = insertPlaces(text.size());

  std::size_t bytes = 0;
  const Times block = runBlock(text, places, bytes);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
  const Times peer = runControl(*frame, text, places);
  const double ourColouring = colourBlock(text);
  const double theirColouring = colourControl(*frame, text);
  frame->Destroy();
  wxEntryCleanup();

  const double ours = block.load + block.inserts;
  const double theirs = peer.load + peer.inserts;
  std::printf("text: %zu characters in %d lines\n", text.size(), lines);
  std::printf("text block: load and layout %.3f s, %d inserts %.3f s\n", block.load, kInserts, block.inserts);
  std::printf("wxStyledTextCtrl: SetText %.3f s, %d InsertText %.3f s\n", peer.load, kInserts, peer.inserts);
  std::printf("ratio %.2f (target at most 2)\n", theirs > 0 ? ours / theirs : 0.0);
  std::printf("memory: %.1f bytes per character of text\n", double(bytes) / double(text.size() + kInserts));
  std::printf("colouring: script edit control %.3f s, wxStyledTextCtrl VBScript lexer %.3f s, ratio %.2f (target at most 2)\n",
              ourColouring, theirColouring, theirColouring > 0 ? ourColouring / theirColouring : 0.0);
  return ours <= 2 * theirs && ourColouring <= 2 * theirColouring ? 0 : 2;
}
