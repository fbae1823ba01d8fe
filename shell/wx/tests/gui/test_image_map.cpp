// The image-map editor in the program: the tool commands open it over the
// image at the caret with the areas of the image's MAP; shapes drawn with
// the mouse go into the page as its MAP, which stays well-formed.
#include "base/commands/pvcommand.h"
#include "base/streams/pvmemstream.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/writer/pvdocwriter.h"
#include "panes/wx/pvwximagemapwindow.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/wx/docwindow/pvwximagemaphost.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ImageMapTest : public DocWindowsTest {
protected:
  // Lays out a small site in dir_: the page, its style sheets in a Display folder beside it, and
  // the picture. It has to be complete before Start opens the page.
  void SetUp() override {
    DocWindowsTest::SetUp();
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/panes/imagemap.xhtml", dir_ + "/page.xhtml");
    std::filesystem::create_directories(dir_ + "/Display");
    for (const char* sheet : {"xhtml1-transitional.css", "xhtml1-transitional_structure.css"})
      std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/" + sheet, dir_ + "/Display/" + sheet);
    // wxImage can write a PNG once its handler is registered; the check keeps a second fixture in
    // the same process from registering the handlers again.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    wxImage picture(240, 160);
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 240; ++x) picture.SetRGB(x, y, 40 + x / 2, 90 + y / 2, 160);
    ASSERT_TRUE(picture.SaveFile(dir_ + "/plan.png", wxBITMAP_TYPE_PNG));
  }
  // Opens the page through the program's normal start. It fails unless exactly one document is
  // open, so editor_ is either that document's editor or null. The other helpers use editor_
  // unchecked and need a successful Start first.
  bool Start() {
    if (!app_->InitApplication({"quenta4", dir_ + "/page.xhtml"}) || !app_->InitInstance()) return false;
    pvguitest::PumpEvents();
    PVDocManager& manager = documents_->GetManager();
    editor_ = manager.GetCount() == 1 ? manager.GetDocument(0)->GetEditor() : nullptr;
    return editor_ != nullptr;
  }
  // The first "img" in document order, or null when the page has none.
  PVNode* Image() {
    PVNode* root = reinterpret_cast<PVNode*>(editor_->GetDocument()->GetRoot());
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
      if (n->IsElement() && std::u16string(editor_->GetDocType()->ElementName(n->GetElementId())) == u"img") return n;
    return nullptr;
  }
  // Events are pumped before returning, so what the command set going has had a chance to happen
  // before the caller looks; the answer is the dispatcher's own.
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    const bool done = pvDispatchCommand(*editor_, command);
    pvguitest::PumpEvents();
    return done;
  }
  // Hands the event straight to the window's handlers, without the real pointer. The left button
  // counts as held during a press and a move, so a motion reads as a drag, and as up for a
  // release.
  void Mouse(wxWindow& window, wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetLeftDown(type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION);
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
  }
  // One move straight to the end point is enough here; the pointer test below moves in steps.
  void Drag(wxWindow& window, wxPoint from, wxPoint to) {
    Mouse(window, wxEVT_LEFT_DOWN, from);
    Mouse(window, wxEVT_MOTION, to);
    Mouse(window, wxEVT_LEFT_UP, to);
    pvguitest::PumpEvents();
  }
  // The map editor opened by a tool command over the page's image, its
  // area dialog answering with numbered texts.
  PVWxImageMapWindow* OpenMap() {
    if (!Start()) return nullptr;
    front_.GetFrame()->SetSize(0, 0, 900, 640);
    front_.GetFrame()->Raise();
    pvguitest::PumpEvents();
    PVNode* image = Image();
    if (!image) return nullptr;
    // Selects the image as a whole: the span runs in its parent from the image's own position to
    // the one after it.
    editor_->SetSelection(PVCaretPos(PVSpan(image->GetParent(), image->GetAnchor(), image->GetAnchor() + 1),
                                     editor_, false));
    if (!Send(20813)) return nullptr;
    pvguitest::WaitUntil([this] { return pvImageMapWindowOf(*editor_) != nullptr; });
    // The wait may run out, so the window is looked up again and may be null; the tests assert on
    // it.
    PVWxImageMapWindow* map = pvImageMapWindowOf(*editor_);
    if (map)
      map->SetAreaEditor([this](PVMapShape& shape) {
        ++areas_;
        const std::u16string n = pvFromUtf8(std::to_string(areas_));
        shape.SetTexts(u"new" + n + u".html", u"Area \"" + n + u"\"", u"", u"drawn -- here");
        return true;
      });
    return map;
  }
  // The page as saved passes xmllint.
  void ExpectWellFormed(const std::string& markup) {
    const std::string saved = dir_ + "/saved.xhtml";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before xmllint reads it.
    std::ofstream(saved) << markup;
    EXPECT_EQ(std::system(("xmllint --noout " + saved).c_str()), 0);
  }
  // Writes the document from its tree into memory, so the tests see the page as it stands now and
  // not the file on disk.
  std::string Markup() {
    PVDocWriter writer(*editor_->GetDocument());
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    return pvToUtf8(out.GetText());
  }

  PVShellDocEditor* editor_ = nullptr;
  int areas_ = 0;
};

TEST_F(ImageMapTest, ShapesDrawnOverTheImageBecomeTheAreasOfItsMap) {
  PVWxImageMapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetEditor().GetShapes().size(), 3u) << "the areas of the image's MAP";
  // The window is as large as the picture, so the window points used below can be compared
  // directly with the written coords.
  EXPECT_EQ(map->GetSize(), wxSize(240, 160));

  Drag(*map, {20, 60}, {80, 120});
  // The tool falls back to select after a shape, which is why a command chooses the tool again
  // before the circle and before the polygon.
  EXPECT_EQ(map->GetEditor().GetTool(), 's') << "the select tool after a rectangle";
  ASSERT_TRUE(Send(20808));
  // A circle is drawn from its centre to its edge: from y 110 to y 135 gives the radius 25
  // expected below.
  Drag(*map, {180, 110}, {180, 135});
  ASSERT_TRUE(Send(20812));
  for (const wxPoint p : {wxPoint(100, 20), wxPoint(140, 20), wxPoint(120, 60)}) {
    Mouse(*map, wxEVT_LEFT_DOWN, p);
    Mouse(*map, wxEVT_LEFT_UP, p);
  }
  // The double click on the first point ends the polygon. It adds no corner: three pairs are
  // written for the three clicks.
  Mouse(*map, wxEVT_LEFT_DCLICK, {100, 20});
  pvguitest::PumpEvents();
  EXPECT_EQ(areas_, 3);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "image_map_editor").empty());

  const std::string markup = Markup();
  EXPECT_NE(markup.find("<area shape=\"rect\" coords=\"20,60,80,120\" href=\"new1.html\" alt=\"Area &quot;1&quot;\"/>"),
            std::string::npos)
      << markup;
  EXPECT_NE(markup.find("<area shape=\"circle\" coords=\"180,110,25\" href=\"new2.html\""), std::string::npos);
  EXPECT_NE(markup.find("<area shape=\"poly\" coords=\"100,20,140,20,120,60\" href=\"new3.html\""), std::string::npos);
  // XML forbids a double hyphen inside a comment, so the text "drawn -- here" has to be written
  // with a space between the hyphens.
  EXPECT_NE(markup.find("<!--drawn - - here-->"), std::string::npos);
  EXPECT_NE(markup.find("coords=\"10,10,60,40\" href=\"a.html\""), std::string::npos) << "the areas there were";

  ExpectWellFormed(markup);

  // Escape empties the selection, then closes the editor.
  for (int i = 0; i < 2; ++i) {
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(map);
    map->ProcessWindowEvent(escape);
    pvguitest::PumpEvents();
  }
  EXPECT_EQ(pvImageMapWindowOf(*editor_), nullptr);
}

// The X server's own pointer (xdotool) draws a rectangle, a circle and a
// polygon over the image.
TEST_F(ImageMapTest, ThePointerDrawsTheShapesOfTheSavedPage) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  PVWxImageMapWindow* map = OpenMap();
  ASSERT_NE(map, nullptr);
  // The real pointer reaches whatever is on the screen, so the window must be showing before the
  // script moves over it.
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*map));
  // Turns a point of the map window into screen coordinates, as the "x y" text that xdotool's
  // mousemove takes.
  const auto at = [map](int x, int y) {
    const wxPoint p = map->ClientToScreen(wxPoint(x, y));
    return std::to_string(p.x) + " " + std::to_string(p.y);
  };
  // Each script ends with a shape whose area dialog answers.
  const auto run = [this](const std::string& script, int areas) {
    // The script's effect arrives through the event loop, so the run waits for the count of
    // finished areas. The count is a running total, hence 1, 2 and 3 in the calls below.
    EXPECT_TRUE(pvpointer::Run(script, [&] { return areas_ >= areas; }));
  };
  // The stop at (60, 90) makes it a drag in steps; the press and release points alone become the
  // rectangle's corners.
  run("mousemove " + at(30, 70) + " mousedown 1 sleep 0.1 mousemove " + at(60, 90) +
          " sleep 0.1 mousemove " + at(90, 130) + " sleep 0.1 mouseup 1",
      1);
  ASSERT_TRUE(Send(20808));
  run("mousemove " + at(200, 120) + " mousedown 1 sleep 0.1 mousemove " + at(200, 130) +
          " sleep 0.1 mousemove " + at(200, 140) + " sleep 0.1 mouseup 1",
      2);
  ASSERT_TRUE(Send(20812));
  // Three single clicks set the corners, then a double click back on the first one closes the
  // polygon.
  run("mousemove " + at(100, 100) + " click 1 sleep 0.2 mousemove " + at(150, 100) +
          " click 1 sleep 0.2 mousemove " + at(125, 140) + " click 1 sleep 0.2 mousemove " + at(100, 100) +
          " click --repeat 2 --delay 80 1",
      3);
  EXPECT_EQ(areas_, 3);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "image_map_pointer").empty());
  const std::string markup = Markup();
  EXPECT_NE(markup.find("<area shape=\"rect\" coords=\"30,70,90,130\" href=\"new1.html\""), std::string::npos)
      << markup;
  // The radius is the distance from the press to the release, 140 - 120 = 20; the stop at 130
  // leaves no trace.
  EXPECT_NE(markup.find("<area shape=\"circle\" coords=\"200,120,20\" href=\"new2.html\""), std::string::npos);
  EXPECT_NE(markup.find("<area shape=\"poly\" coords=\"100,100,150,100,125,140\" href=\"new3.html\""),
            std::string::npos);
  ExpectWellFormed(markup);
}

}  // namespace
