// Files dropped onto a document display window: a picture goes in as an
// image at the drop point (the insert-files command), other files are
// passed over.
#include "base/memory/pvheap.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/app/pvframedrop.h"
#include "shell/wx/docwindow/pvwxdisplaydroptarget.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>


#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

// Gives the engine an empty product text and overrides nothing else of the host.
struct QuietHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

const std::string kPicture = std::string(QN_TESTDATA) + "/objects/picture.png";

class FileDropTest : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string path = std::string(QN_TESTDATA) + "/editing/lists.html";
    editor_.SetDocument(openDocument(path).release());
    editor_.SetSource(pvFromUtf8(path).c_str());
    frame_ = new wxFrame(nullptr, wxID_ANY, "file drop", wxPoint(0, 0), wxSize(760, 360));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    window_ = new PVWxDisplayWindow(frame_);
    auto display = std::make_unique<PVDocDisplay>(window_->GetSurface(),
                                                  pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/xhtml1-strict.css"));
    // The plain pointer is taken before the move below, which leaves the local unique_ptr empty;
    // from then on the editor holds the display, and the window and this fixture just point to it.
    display_ = display.get();
    window_->SetDisplay(display_);
    editor_.SetMainDisplay(std::move(display));
    target_ = new PVWxDisplayDropTarget(nullptr, *window_);
    // A wxWidgets window owns its drop target and deletes it, so TearDown leaves target_ alone.
    window_->SetDropTarget(target_);
    row->Add(window_, 1, wxEXPAND | wxALL, 4);
    frame_->SetSizer(row);
    frame_->Show();
    frame_->Layout();
    pvguitest::PumpEvents();
    display_->SetEditor(&editor_);
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
    // Taken last, so that a later difference from it can come from the drop and not from the
    // setup.
    before_ = Markup();
  }
  void TearDown() override {
    // The window lets go of the display before the editor gives it up, so it is not left pointing
    // to a display that is gone. Destroy puts off deleting a frame until events run, hence the
    // pumping after it.
    window_->SetDisplay(nullptr);
    editor_.SetMainDisplay(nullptr);
    frame_->Destroy();
    pvguitest::PumpEvents();
  }
  std::string Markup() {
    PVNode* root = editor_.GetDocument()->GetRoot();
    return pvToUtf8(editor_.GetRangeMarkup(PVSpan(root, 0, root->GetLength())));
  }
  // The client point of the caret at the offset of the first paragraph.
  wxPoint PointInParagraph(PVUInt32 offset) {
    PVNode* root = editor_.GetDocument()->GetRoot();
    PVNode* paragraph = nullptr;
    // Walks the tree in document order and stops at the first "p". The name comes back as a buffer
    // the caller must free, which the deleter does on each turn.
    for (PVNode* n = root->GetFirstChild(); n && !paragraph; n = n->NextInSubtree(root)) {
      if (!n->IsElement()) continue;
      const std::unique_ptr<PVWChar, PVFreeDeleter> name(editor_.GetDocument()->GetElementName(n));
      if (std::u16string(name.get()) == u"p") paragraph = n;
    }
    PVCaretPoint point;
    // With no paragraph or no caret there, the answer is (0, 0), which the test takes as a
    // failure.
    if (!paragraph || !display_->GetCaretPoint(paragraph, offset, false, nullptr, &point)) return {};
    // Taking off the scroll turns the display's point into a client point; one pixel right and
    // half the height down puts it inside the line.
    return wxPoint(point.x + 1 - display_->GetScrollX(), point.y + point.height / 2 - display_->GetScrollY());
  }

  RecordedUi ui_;
  QuietHost host_;
  PVEngineBase engine_{&host_};
  PVDocEditor editor_;
  wxFrame* frame_ = nullptr;
  PVWxDisplayWindow* window_ = nullptr;
  PVDocDisplay* display_ = nullptr;
  PVWxDisplayDropTarget* target_ = nullptr;
  std::string before_;
};

TEST_F(FileDropTest, ADroppedPictureFileGoesInAsAnImageAtTheDropPoint) {
  const wxPoint at = PointInParagraph(3);  // after "Out"
  ASSERT_NE(at, wxPoint());
  PVDropData data;
  data.kind = PVDropData::kUriList;
  data.text = pvFromUtf8("file://" + kPicture + "\r\nfile:///nowhere/notes.txt\r\n");
  // The target is called directly with client coordinates, so no drag has to run.
  ASSERT_TRUE(target_->Drop(data, at.x, at.y));
  // The result of the wait is not checked: if the markup never changes, the expectation below
  // fails and prints it.
  pvguitest::WaitUntil([&] { return Markup() != before_; });
  // "Outside" is split at offset 3, and "side" follows the image at once, so the text file in the
  // list has left nothing between them.
  EXPECT_NE(Markup().find("<p>Out<img src=\"" + kPicture + "\" width=\"64\" height=\"40\"/>side"), std::string::npos)
      << Markup();
  pvguitest::SaveScreenshot(*frame_, "file-drop-picture");
}

}  // namespace
