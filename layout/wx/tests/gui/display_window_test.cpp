// A DocBook article in a display window: painting of the normal and the
// tags-on view (screenshots written for a person to look at), the scroll
// model, key commands, drags, the caret blink and the first-draw macro.
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/input/pvinputevent.h"
#include "layout/display/pvtagtiptext.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "layout/wx/pvwxtagtiphost.h"
#include "layout/wx/pvwxtagtipwindow.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/utils.h>

namespace {

// A display that writes down the commands its keys run and how many
// characters reach it.
class RecordingDocDisplay : public PVDocDisplay {
public:
  using PVDocDisplay::PVDocDisplay;
  bool RunKeyCommand(const PVInputEvent& event) override {
    commands.push_back(event.command);
    return true;
  }
  void OnCharacter(const PVInputEvent& event) override {
    ++characters;
    units.push_back(event.charCode);
  }
  std::vector<PVInt32> commands;
  int characters = 0;
  std::u16string units;
};

class DisplayWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    editor_.SetDocument(openDocument(styleData("docbook.xml")).release());
    frame_ = new wxFrame(nullptr, wxID_ANY, "display", wxDefaultPosition, wxSize(640, 480));
    window_ = new PVWxDisplayWindow(frame_);
    display_ = std::make_unique<RecordingDocDisplay>(
        window_->GetSurface(), pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
    display_->SetEventMacroRunner([this](const std::u16string& name) { macros_.push_back(name); });
    window_->SetDisplay(display_.get());
    frame_->Show();
    pvguitest::PumpEvents();
    display_->SetEditor(&editor_);
    Repaint();
  }
  void TearDown() override {
    window_->SetDisplay(nullptr);
    frame_->Destroy();
    pvguitest::PumpEvents();
  }

  // A picture of the window's content painted as the window paints it,
  // written beside the screen grab of the frame.
  std::string Picture(const std::string& name) {
    const std::string screen = pvguitest::SaveScreenshot(*frame_, name + "-screen");
    if (screen.empty()) return {};
    const wxSize size = window_->GetClientSize();
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
      wxMemoryDC dc(bitmap);
      window_->PaintTo(dc, wxRect(size));
    }
    const std::string path = std::filesystem::path(screen).replace_filename(name + ".png").string();
    return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG) ? path : std::string();
  }

  // The share of pixels of a colour in a screenshot.
  static double Share(const std::string& path, unsigned char r, unsigned char g, unsigned char b) {
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG)) return -1;
    long hits = 0;
    const unsigned char* data = image.GetData();
    const long count = long(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < count; ++i)
      hits += std::abs(data[3 * i] - r) + std::abs(data[3 * i + 1] - g) + std::abs(data[3 * i + 2] - b) < 12;
    return double(hits) / double(count);
  }

  // Lets the window paint what it was asked to (the toolkit paints on its
  // own clock).
  void Repaint() {
    window_->Refresh(false);
    window_->Update();
    pvguitest::WaitUntilPainted(*window_);
  }

  void Send(wxEvent& event) {
    event.SetEventObject(window_);
    window_->GetEventHandler()->ProcessEvent(event);
  }
  void Mouse(wxEventType type, int x, int y, bool left) {
    wxMouseEvent event(type);
    event.m_x = x, event.m_y = y;
    event.m_leftDown = left;
    Send(event);
  }

  RecordedUi ui_;
  PVDocEditor editor_;
  wxFrame* frame_ = nullptr;
  PVWxDisplayWindow* window_ = nullptr;
  std::unique_ptr<RecordingDocDisplay> display_;
  std::vector<std::u16string> macros_;
};

TEST_F(DisplayWindowTest, PaintsTheNormalAndTheTagsOnView) {
  const std::string normal = Picture("display-normal");
  ASSERT_FALSE(normal.empty());
  const double normalInk = Share(normal, 0, 0, 0);
  EXPECT_GT(normalInk, 0.001);                    // text is painted
  EXPECT_LT(Share(normal, 0xDE, 0xDE, 0xDE), 0.003);  // and no tag labels, only text edges

  display_->SetTagsOn(true);
  Repaint();
  const std::string tags = Picture("display-tags-on");
  ASSERT_FALSE(tags.empty());
  EXPECT_GT(Share(tags, 0xDE, 0xDE, 0xDE), 0.01);  // the labels' grey fill
  EXPECT_GT(display_->GetContentHeight(), 0);

  // The first paint ran the first-draw macro, once.
  EXPECT_EQ(macros_, std::vector<std::u16string>{u"On_Document_First_Draw"});
}

// Every kind of node names its labels: a comment and a processing
// instruction as well as elements.
TEST_F(DisplayWindowTest, TagLabelsNameCommentsInstructionsAndElements) {
  auto firstOfKind = [this](int kind) -> const PVNode* {
    for (const PVNode* node = editor_.GetDocument()->GetRoot(); node; node = node->NextInDocOrder())
      if (node->GetKind() == kind) return node;
    return nullptr;
  };
  struct Case {
    int kind;
    std::u16string start, end;
  };
  for (const Case& c : {Case{kKindComment, u"!--", u"/--"}, Case{kKindPI, u"qn-style", u"/qn-style"}}) {
    const PVNode* node = firstOfKind(c.kind);
    ASSERT_NE(node, nullptr) << c.kind;
    EXPECT_EQ(window_->GetSurface().GetTagLabelText(node, true), c.start) << c.kind;
    EXPECT_EQ(window_->GetSurface().GetTagLabelText(node, false), c.end) << c.kind;
  }
  const PVNode* article = editor_.GetDocument()->GetRoot()->GetFirstChild();
  while (article && !article->IsElement()) article = article->GetNext();
  ASSERT_NE(article, nullptr);
  EXPECT_EQ(window_->GetSurface().GetTagLabelText(article, true), u"article");
  EXPECT_EQ(window_->GetSurface().GetTagLabelText(article, false), u"/article");
}

TEST_F(DisplayWindowTest, ScrollBarsFollowTheScrollModel) {
  display_->SetTagsOn(true);
  const PVInt32 height = display_->GetContentHeight();
  ASSERT_GT(height, window_->GetClientHeight());
  const PVInt32 step = window_->GetClientHeight() - 10;
  wxScrollWinEvent page(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
  Send(page);
  EXPECT_EQ(display_->GetScrollY(), step);
  // The thumb stops at the bar's maximum, the origin may go on to the last 40 pixels.
  EXPECT_EQ(window_->GetScrollPos(wxVERTICAL),
            std::min(display_->GetScrollY(), window_->GetScrollRange(wxVERTICAL) - window_->GetScrollThumb(wxVERTICAL)));
  wxScrollWinEvent bottom(wxEVT_SCROLLWIN_BOTTOM, 0, wxVERTICAL);
  Send(bottom);
  EXPECT_EQ(display_->GetScrollY(), display_->GetVerticalEnd());
  Repaint();
  const std::string end = Picture("display-tags-on-end");
  wxImage image;
  ASSERT_TRUE(image.LoadFile(end, wxBITMAP_TYPE_PNG));
  // Below the end of the content the window shows its background.
  const int x = 10, y = image.GetHeight() - 10;
  EXPECT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)), *wxWHITE);
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = 120;
  wheel.m_wheelDelta = 120;
  Send(wheel);
  EXPECT_EQ(display_->GetScrollY(), display_->GetVerticalEnd() - 30);
}

TEST_F(DisplayWindowTest, KeysRunTheirBoundCommands) {
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = WXK_DELETE;
  key.m_controlDown = true;
  Send(key);
  wxKeyEvent home(wxEVT_KEY_DOWN);
  home.m_keyCode = WXK_HOME;
  Send(home);
  EXPECT_EQ(display_->commands, (std::vector<PVInt32>{136, 160}));
}

// Alt with a letter opens a menu by its mnemonic: it types nothing.
TEST_F(DisplayWindowTest, AltWithALetterTypesNothing) {
  wxKeyEvent alt(wxEVT_CHAR);
  alt.m_uniChar = 'e';
  alt.m_altDown = true;
  Send(alt);
  EXPECT_EQ(display_->characters, 0);
  wxKeyEvent plain(wxEVT_CHAR);
  plain.m_uniChar = 'e';
  Send(plain);
  EXPECT_EQ(display_->characters, 1);
}

// A key that types a character beyond the BMP gives the character whole, as
// its two surrogates one after the other, never one unit cut to 16 bits.
TEST_F(DisplayWindowTest, ACharacterBeyondTheBmpArrivesAsItsTwoHalves) {
  wxKeyEvent emoji(wxEVT_CHAR);
  emoji.m_uniChar = wxChar(0x1F600);
  Send(emoji);
  EXPECT_EQ(display_->units, u"\U0001F600");
}

TEST_F(DisplayWindowTest, DragsSelectAndTheCaretBlinks) {
  Mouse(wxEVT_LEFT_DOWN, 250, 47, true);
  EXPECT_TRUE(display_->IsTracking());
  Mouse(wxEVT_MOTION, 330, 47, true);
  Mouse(wxEVT_LEFT_UP, 330, 47, false);
  EXPECT_FALSE(display_->IsTracking());
  ASSERT_NE(editor_.GetSelection(), nullptr);
  EXPECT_FALSE(editor_.GetSelection()->IsCollapsed());
  Repaint();
  Picture("display-selection");

  Mouse(wxEVT_LEFT_DOWN, 100, 250, true);  // a click: a caret
  Mouse(wxEVT_LEFT_UP, 100, 250, false);
  EXPECT_TRUE(editor_.GetSelection()->IsCollapsed());
  EXPECT_EQ(display_->GetOverlayStyle(), 1);
  wxTimer timer(window_, kCaretTimerId);
  wxTimerEvent tick(timer);
  Send(tick);
  EXPECT_EQ(display_->GetOverlayStyle(), 0);
  Send(tick);
  EXPECT_EQ(display_->GetOverlayStyle(), 1);
}

}  // namespace

namespace {

// Pumps events for a while, as the user waits.
void waitMs(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    pvguitest::PumpEvents();
    wxMilliSleep(10);
  }
}

}  // namespace

TEST_F(DisplayWindowTest, ATagTipShowsTheElementAfterTheMouseRestsOnItsLabel) {
  display_->SetTagsOn(true);
  Repaint();
  // The first client point over a tag label, found as the mouse would.
  wxPoint label(-1, -1);
  const wxSize size = window_->GetClientSize();
  for (int y = 0; y < size.y && label.x < 0; y += 3)
    for (int x = 0; x < size.x; x += 3)
      if (display_->HitTestForTip(x, y).kind == PVHoverRecord::kNode) {
        label = wxPoint(x + 2, y + 2);
        break;
      }
  ASSERT_GE(label.x, 0) << "no tag label in the tags-on view";
  EXPECT_EQ(display_->HitTestForTip(-5, -5).kind, PVHoverRecord::kNothing);

  PVWxTagTipHost& tips = window_->GetTagTips();
  tips.SetPointer([this, label] { return window_->ClientToScreen(label); });
  wxMouseEvent move(wxEVT_MOTION);
  move.SetPosition(label);
  window_->ProcessWindowEvent(move);
  EXPECT_EQ(PVWxTagTipWindow::Shown(), nullptr);
  ASSERT_TRUE(pvguitest::WaitUntil([] { return PVWxTagTipWindow::Shown() != nullptr; }));
  PVWxTagTipWindow* tip = PVWxTagTipWindow::Shown();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsShown());
  const std::vector<PVTipRun> runs = pvTipRuns(tip->GetText());
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].style, PVTipRun::kHeading);  // the element's name
  EXPECT_FALSE(runs[0].text.empty());
  // Below and to the right of the cursor, clear of it.
  const wxPoint cursor = window_->ClientToScreen(label);
  EXPECT_GE(tip->GetPosition().y, cursor.y + 20);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*tip, "tag-tip").empty());

  // A key sends the tip away, and it stays away over the same label.
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = WXK_SHIFT;
  window_->ProcessWindowEvent(key);
  EXPECT_EQ(PVWxTagTipWindow::Shown(), nullptr);
  window_->ProcessWindowEvent(move);
  waitMs(1000);
  EXPECT_EQ(PVWxTagTipWindow::Shown(), nullptr);
}
