// The rest of a long document's layout in two windows, the document view
// and the structure view: it runs in one window at a time, the document
// view's first (its far paragraphs let their records go before the
// structure view builds its own), whichever window showed its first screen
// first.
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/document/pvdocument.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/utils.h>

namespace {

std::string longArticle(int sections) {
  std::string text;
  for (int i = 0; i < 12; ++i)
    text += "Words of a paragraph with <emphasis>stress</emphasis>, wrapping over lines. ";
  std::string markup =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
      "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n<article><title>Long</title>";
  for (int i = 0; i < sections; ++i)
    markup += "<section><title>Section " + std::to_string(i) + "</title><para>" + text + "</para></section>";
  return markup + "</article>";
}

// A structure view that counts the styles it computes while another
// display's layout is still to finish.
class WatchedStructureDisplay : public PVDocDisplay {
public:
  using PVDocDisplay::PVDocDisplay;
  std::unique_ptr<PVStyle> ComputeStyle(const PVNode* node, int pseudo) override {
    if (watched && watched->IsFirstScreenOnly()) ++stylesBeforeWatchedEnds;
    return PVDocDisplay::ComputeStyle(node, pseudo);
  }
  const PVDocDisplay* watched = nullptr;
  int stylesBeforeWatchedEnds = 0;
};

std::u16string sheet(const char* name) { return pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + name); }

class DisplayLayoutOrderTest : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    editor_.SetDocument(openDocument(pvToUtf8(folder_.Write("long.xml", longArticle(600)))).release());
    frame_ = new wxFrame(nullptr, wxID_ANY, "layout order", wxDefaultPosition, wxSize(800, 480));
    structureWindow_ = new PVWxDisplayWindow(frame_);
    documentWindow_ = new PVWxDisplayWindow(frame_);
    structureWindow_->SetSize(0, 0, 250, 440);
    documentWindow_->SetSize(250, 0, 540, 440);
    structure_ = std::make_unique<WatchedStructureDisplay>(structureWindow_->GetSurface(),
                                                           sheet("docbookx_structure.css"), kStructureDisplay);
    document_ = std::make_unique<PVDocDisplay>(documentWindow_->GetSurface(), sheet("docbookx.css"));
    structureWindow_->SetDisplay(structure_.get());
    documentWindow_->SetDisplay(document_.get());
    frame_->Show();
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    structureWindow_->SetDisplay(nullptr);
    documentWindow_->SetDisplay(nullptr);
    frame_->Destroy();
    pvguitest::PumpEvents();
  }

  // Shows the document in both windows and paints their first screens,
  // the structure view's or the document view's first.
  void ShowFirstScreens(bool structureFirst) {
    structure_->SetEditor(&editor_);
    document_->SetEditor(&editor_);
    for (PVWxDisplayWindow* window : {structureFirst ? structureWindow_ : documentWindow_,
                                      structureFirst ? documentWindow_ : structureWindow_}) {
      window->Refresh(false);
      window->Update();
    }
  }

  // Lets the layout timers tick until both layouts stand; false when they
  // did not in that time.
  bool TickUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && !done(); ++i) {
      wxMilliSleep(1);
      pvguitest::PumpEvents();
    }
    return done();
  }

  RecordedUi ui_;
  SheetFolder folder_;
  PVDocEditor editor_;
  wxFrame* frame_ = nullptr;
  PVWxDisplayWindow* structureWindow_ = nullptr;
  PVWxDisplayWindow* documentWindow_ = nullptr;
  std::unique_ptr<WatchedStructureDisplay> structure_;
  std::unique_ptr<PVDocDisplay> document_;
};

TEST_P(DisplayLayoutOrderTest, TheDocumentViewLaysOutItsRestBeforeTheStructureView) {
  ShowFirstScreens(GetParam());
  ASSERT_TRUE(document_->IsFirstScreenOnly());
  ASSERT_TRUE(structure_->IsFirstScreenOnly());
  structure_->watched = document_.get();
  EXPECT_TRUE(TickUntil([&] { return !document_->IsFirstScreenOnly() && !structure_->IsFirstScreenOnly(); }));
  // The structure view built none of its records before the document view's layout stood.
  EXPECT_EQ(structure_->stylesBeforeWatchedEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(EitherFirstScreenFirst, DisplayLayoutOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "StructureShownFirst" : "DocumentShownFirst"; });

}  // namespace
