// A CALS table in the tags-on view of a display window: the table's start
// and end tags on lines of their own above and below the grid, the cells'
// tags inside the cells (a screenshot is written for a person to look at).
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/utils.h>

namespace {

TEST(TableTagsView, ATableShowsItsTagLinesAndItsCellsTags) {
  RecordedUi ui;
  PVDocEditor editor;
  editor.SetDocument(openDocument(std::string(QN_TESTDATA) + "/tables/edits-cals.xml").release());
  auto* frame = new wxFrame(nullptr, wxID_ANY, "table", wxDefaultPosition, wxSize(640, 360));
  auto* window = new PVWxDisplayWindow(frame);
  auto display = std::make_unique<PVDocDisplay>(window->GetSurface(),
                                                pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
  window->SetDisplay(display.get());
  frame->Show();
  pvguitest::PumpEvents();
  display->SetEditor(&editor);
  display->SetTagsOn(true);
  window->Refresh(false);
  window->Update();
  const std::string shot = pvguitest::SaveScreenshot(*frame, "table-tags-on");
  ASSERT_FALSE(shot.empty());
  // The labels' grey fill covers a good part of a table whose every cell
  // shows its tags.
  wxImage image;
  ASSERT_TRUE(image.LoadFile(shot, wxBITMAP_TYPE_PNG));
  long grey = 0;
  const unsigned char* data = image.GetData();
  const long count = long(image.GetWidth()) * image.GetHeight();
  for (long i = 0; i < count; ++i)
    grey += std::abs(data[3 * i] - 0xDE) + std::abs(data[3 * i + 1] - 0xDE) + std::abs(data[3 * i + 2] - 0xDE) < 12;
  EXPECT_GT(double(grey) / double(count), 0.01);
  window->SetDisplay(nullptr);
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
