// The editor's format records in the layout: pictures at their sizes, the
// place of a control this program cannot run, entity references shown by
// name; laid out on lines, painted, hit and counted as one position each.
// Also the items of the structure view's icon boxes and small-caps runs.
#include "engine/formats/pvformatrecords.h"
#include "engine/formats/pvimageloader.h"
#include "layout/root/pvdisplaylayout.h"
#include "layout/flow/pviconitems.h"
#include "layout/boxes/pvinlinebox.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/lines/pvline.h"
#include "layout/lines/pvlinebuilder.h"
#include "layout/boxes/pvobjectboxes.h"
#include "layout/flow/pvstylestate.h"
#include "layout/tests/boxtestsupport.h"
#include "layout/tests/layouttestsupport.h"
#include "model/nodes/pvnodeproperty.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr const char* kDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p)*>
<!ELEMENT p (#PCDATA|img|ctl)*>
<!ELEMENT img EMPTY>
<!ELEMENT ctl EMPTY>
<!ENTITY co "Company">
]>
<doc><p>a<img/>b &co; c<ctl/>d</p></doc>)";

constexpr const char* kSheet = "doc, p { display: block }";

class LinesView : public TestLayoutDisplay {
public:
  using TestLayoutDisplay::TestLayoutDisplay;
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override {
    auto table = std::make_unique<PVDisplayLayout>(root, paint, *this, document);
    layout = table.get();
    return table;
  }
  RecordingDisplay paint;
  PVDisplayLayout* layout = nullptr;
};

PVNode* firstOfKind(PVNode* root, PVInt32 kind) {
  for (PVNode* node = root; node; node = node->NextInDocOrder())
    if (node->GetKind() == kind) return node;
  return nullptr;
}

// The sample with the records the editor would give it: a 20 x 10 picture
// with 2 and 1 pixels of space around it, a control of 100 x 40 and the
// entity reference by its name.
struct Objects {
  Objects() : sample(kDoc, kSheet), view(*sample.engine, sample.document.get()) {
    img = sample.Element(u"img");
    ctl = sample.Element(u"ctl");
    reference = firstOfKind(sample.document->GetRoot(), kKindEntityRef);
    auto picture = std::make_unique<PVImageRecord>(PVFormatRecord::kImage, std::make_shared<PVImage>(20, 10));
    picture->SetSpaces(2, 1);
    img->AddProperty(PVNodeProperty::Create(kFormatInfoName, picture.release()));
    ctl->AddProperty(PVNodeProperty::Create(kFormatInfoName, new PVControlRecord(u"Clock.Control", 100, 40)));
    reference->AddProperty(PVNodeProperty::Create(kFormatInfoName, new PVTextRecord(PVFormatRecord::kEntityLabel, u"co")));
    view.width = 400;
    root = std::make_unique<PVDocumentLayoutRoot>(sample.document.get(), view);
    root->EnsureLaidOut();
  }
  std::vector<std::string> PaintAll() {
    view.paint.calls.clear();
    view.layout->Paint(PVDocRect{0, 0, 1000, view.layout->GetTotalHeight()});
    return view.paint.calls;
  }
  LaidOutSample sample;
  LinesView view;
  std::unique_ptr<PVDocumentLayoutRoot> root;
  PVNode *img = nullptr, *ctl = nullptr, *reference = nullptr;
};

TEST(ObjectItems, BoxTreeShowsTheRecordsWithTheirSizes) {
  Objects s;
  const std::string dump = pvDumpBoxTree(*s.root->GetRootBox());
  EXPECT_NE(dump.find("3 object-item object kind 2 24x12"), std::string::npos) << dump;
  EXPECT_NE(dump.find("6 icon object kind 8 \"Clock.Control\" 100x40"), std::string::npos) << dump;
  EXPECT_NE(dump.find("5 char-ref #entity-ref"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Company"), std::string::npos) << "the label stands for the entity's content";
}

TEST(ObjectItems, LinesHoldThePicturesTheControlAndTheLabel) {
  Objects s;
  const std::vector<std::string> calls = s.PaintAll();
  // One line: the control is the tallest thing on it and stands on the baseline.
  ASSERT_EQ(s.view.layout->GetRootBlock().GetHeight() >= 40, true);
  auto find = [&](const std::string& prefix) {
    return std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  };
  // The picture is drawn inside its space: 20 x 10 at 2 and 1 pixels in.
  const auto picture = find("picture ");
  ASSERT_NE(picture, calls.end());
  int left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(std::sscanf(picture->c_str(), "picture %d %d %d %d", &left, &top, &width, &height), 4);
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 10);
  // The control's place says that it is unavailable, and which control it is.
  EXPECT_NE(find("rectangle "), calls.end());
  EXPECT_NE(find("label Control unavailable "), calls.end());
  EXPECT_NE(find("label Clock.Control "), calls.end());
  EXPECT_NE(find("label co "), calls.end());

  // A hit on the picture is a hit on an object; the caret goes to its sides.
  const PVLayoutHit& hit = s.root->HitTest(left + 8, top + 4, false);
  EXPECT_EQ(hit.info.kind, kHitObject);
  EXPECT_EQ(hit.info.width, 24);
  EXPECT_EQ(hit.info.height, 12);
}

TEST(ObjectItems, EachObjectIsOnePositionOnItsLine) {
  Objects s;
  PVNode* p = s.img->GetParent();
  // Points at the positions before and after each object advance by its width.
  auto x = [&](PVUInt32 offset) { return s.root->PositionToPoint(p, offset, false, nullptr).x; };
  const PVUInt32 atImg = s.img->GetAnchor();
  const PVUInt32 atCtl = s.ctl->GetAnchor();
  const PVUInt32 atRef = s.reference->GetAnchor();
  EXPECT_EQ(x(atImg + 1) - x(atImg), 24);
  EXPECT_EQ(x(atCtl + 1) - x(atCtl), 100);
  EXPECT_EQ(x(atRef + 1) - x(atRef), 2 * 6 + 14);  // the label display's width for "co"
}

TEST(ObjectItems, APictureThatCouldNotBeLoadedKeepsAFrameOfItsPlace) {
  LaidOutSample sample(kDoc, kSheet);
  LinesView view(*sample.engine, sample.document.get());
  PVNode* img = sample.Element(u"img");
  auto missing = std::make_unique<PVImageRecord>(PVFormatRecord::kImage, nullptr);
  img->AddProperty(PVNodeProperty::Create(kFormatInfoName, missing.release()));
  view.width = 400;
  PVDocumentLayoutRoot root(sample.document.get(), view);
  root.EnsureLaidOut();
  view.paint.calls.clear();
  view.layout->Paint(PVDocRect{0, 0, 1000, view.layout->GetTotalHeight()});
  const PVInt32 size = PVImageRecord::kMissingPictureSize;
  bool framed = false;
  for (const std::string& call : view.paint.calls)
    framed |= call.rfind("rectangle ", 0) == 0 &&
              call.find(" " + std::to_string(size) + " " + std::to_string(size)) != std::string::npos;
  EXPECT_TRUE(framed);
}

// A picture's top as painted in a sample whose sheet adds the rules, and
// the top of the text beside it.
struct PictureAndText {
  int pictureTop = 0, textTop = 0;
};
PictureAndText paintedWith(const std::string& rules) {
  const std::string sheet = std::string(kSheet) + rules;
  LaidOutSample sample(kDoc, sheet.c_str());
  LinesView view(*sample.engine, sample.document.get());
  auto picture = std::make_unique<PVImageRecord>(PVFormatRecord::kImage, std::make_shared<PVImage>(20, 10));
  sample.Element(u"img")->AddProperty(PVNodeProperty::Create(kFormatInfoName, picture.release()));
  view.width = 400;
  PVDocumentLayoutRoot root(sample.document.get(), view);
  root.EnsureLaidOut();
  view.paint.calls.clear();
  view.layout->Paint(PVDocRect{0, 0, 1000, view.layout->GetTotalHeight()});
  PictureAndText at;
  int x = 0;
  for (const std::string& call : view.paint.calls) {
    std::sscanf(call.c_str(), "picture %d %d", &x, &at.pictureTop);
    if (call.find("\"a\"") != std::string::npos) std::sscanf(call.c_str(), "text %d,%d", &x, &at.textTop);
  }
  return at;
}

// vertical-align in pixels or as a percentage of the line height lifts a
// picture off the baseline; keywords and negative lengths leave it there.
TEST(ObjectItems, AVerticalAlignLengthRaisesAPicture) {
  const PictureAndText plain = paintedWith("");
  const int plainGap = plain.textTop - plain.pictureTop;
  const struct {
    const char* rules;
    int raised;
  } cases[] = {
      {"img { vertical-align: 4px }", 4},
      {"img { vertical-align: 3.5px }", 4},
      {"img { vertical-align: -4px }", 0},
      {"img { vertical-align: baseline }", 0},
  };
  for (const auto& c : cases) {
    const PictureAndText at = paintedWith(c.rules);
    EXPECT_EQ(at.textTop - at.pictureTop - plainGap, c.raised) << c.rules;
  }
}

// Printing at scales 6 and 6 draws a picture six times its size.
TEST(ObjectItems, PicturesScaleWithThePrinter) {
  RecordingDisplay display;
  PVImageRecord record(PVFormatRecord::kImage, std::make_shared<PVImage>(16, 16));
  display.xScale = display.yScale = 6;
  EXPECT_EQ(pvObjectWidth(record, display), 96);
  EXPECT_EQ(pvObjectHeight(record, display), 96);
  const PVTextRecord label(PVFormatRecord::kEntityLabel, u"co");
  EXPECT_FALSE(label.Scales());
}

// ---- The items of the structure view's icon boxes ----

// A picture that counts its deletions.
struct CountedPicture : PVImage {
  CountedPicture(PVUInt32 w, PVUInt32 h, int* deleted) : PVImage(w, h), deleted(deleted) {}
  ~CountedPicture() override { ++*deleted; }
  int* deleted;
};

struct ItemValues {
  PVInt32 width, height, value, left, second, top, last;
};

ItemValues valuesOf(const PVIconItem& item) {
  return {item.GetWidth(), item.GetHeight(), item.ItemValue(), item.LeftOffset(), item.SecondOffset(), item.TopOffset(),
          item.LastValue()};
}

void expectValues(const PVIconItem& item, const ItemValues& want, const char* name) {
  const ItemValues got = valuesOf(item);
  EXPECT_EQ(got.width, want.width) << name;
  EXPECT_EQ(got.height, want.height) << name;
  EXPECT_EQ(got.value, want.value) << name;
  EXPECT_EQ(got.left, want.left) << name;
  EXPECT_EQ(got.second, want.second) << name;
  EXPECT_EQ(got.top, want.top) << name;
  EXPECT_EQ(got.last, want.last) << name;
}

TEST(IconItems, PlaceholdersCopyTheItemTheyAreMadeFrom) {
  const PVImage picture(16, 16);
  const PVPictureItem plain(&picture, true, 14);
  const PVKind15PictureItem kind15(&picture, true);
  expectValues(PVPlaceholderItem(&plain), {16, 16, 5, 1, 3, 2, -2}, "from a picture");
  expectValues(PVPlaceholderItem(&kind15), {16, 16, 5, 1, 1, 2, 0}, "from a kind-15 picture");
  expectValues(PVPlaceholderItem(nullptr), {9, 9, 5, 1, 1, 2, 0}, "from nothing");
  EXPECT_EQ(PVPlaceholderItem(nullptr).GetSubKind(), PVPlaceholderItem::kSubKind);
  EXPECT_EQ(kind15.GetSubKind(), PVKind15PictureItem::kSubKind);
  // Without a picture an item is 0 by 0.
  expectValues(PVPictureItem(nullptr, true, 13), {0, 0, 5, 1, 3, 2, -2}, "no picture");
}

// Insets of 3 around a 20 x 10 picture; the record holds the picture with
// whoever else shares it, and the last of them deletes it.
TEST(ObjectItems, PictureRecordsMeasureTheirInsetsAndShareTheirPicture) {
  int deleted = 0;
  auto shared = std::make_shared<CountedPicture>(20, 10, &deleted);
  {
    PVImageRecord record(PVFormatRecord::kImage, shared);
    record.SetSpaces(3, 3);
    EXPECT_EQ(record.GetWidth(), 26);
    EXPECT_EQ(record.GetHeight(), 16);
  }
  EXPECT_EQ(deleted, 0);
  { PVImageRecord owner(PVFormatRecord::kImage, std::move(shared)); }
  EXPECT_EQ(deleted, 1);
}

TEST(IconItems, OnlyAnOwnedPictureGoesWithItsItem) {
  int deleted = 0;
  auto* shared = new CountedPicture(8, 8, &deleted);
  { PVPictureItem borrowing(shared, true, 14); }
  EXPECT_EQ(deleted, 0);
  { PVPictureItem owning(shared, false, 14); }
  EXPECT_EQ(deleted, 1);
}

TEST(IconItems, PicturesDrawAtTheirOffsetsAndScaleWhilePrinting) {
  const PVImage picture(16, 16);
  const PVKind15PictureItem item(&picture, true);
  RecordingDisplay screen;
  item.Draw(screen, 100, 50);
  ASSERT_EQ(screen.calls.size(), 1u);
  EXPECT_EQ(screen.calls[0], "picture 101 52 16 16");
  RecordingDisplay printer;
  printer.printing = true;
  printer.xScale = printer.yScale = 6;
  item.Draw(printer, 100, 50);
  ASSERT_EQ(printer.calls.size(), 1u);
  EXPECT_EQ(printer.calls[0], "picture 106 62 96 96");
  // A placeholder draws nothing.
  RecordingDisplay empty;
  PVPlaceholderItem(&item).Draw(empty, 0, 0);
  EXPECT_TRUE(empty.calls.empty());
}

TEST(IconItems, HitClasses) {
  const PVImage picture(16, 16);
  const PVPictureItem icon(&picture, true, 14);
  const PVPlaceholderItem placeholder(&icon);
  const PVTextLabelItem label(u"section", 100, 14);
  const struct {
    const char* name;
    const PVIconItem* item;
    PVItemHit hit;
    PVInt32 expected;
  } cases[] = {
      {"inside a picture", &icon, {14, &icon, true, 9, 9}, 0},
      {"past its right edge", &icon, {14, &icon, true, 18, 9}, 2},
      {"another sub-kind", &icon, {13, &icon, true, 9, 9}, 2},
      {"another item", &icon, {14, &placeholder, true, 9, 9}, 2},
      {"a record that failed its check", &icon, {14, &icon, false, 9, 9}, 2},
      {"a placeholder never", &placeholder, {12, &placeholder, true, 9, 9}, 2},
      {"label near its left edge", &label, {0, &label, true, 3, 5}, 2},
      {"label at x 5, still near its left edge", &label, {0, &label, true, 5, 5}, 2},
      {"label at x 6", &label, {0, &label, true, 6, 5}, 0},
      {"label in its middle", &label, {0, &label, true, 50, 5}, 0},
      {"label at x 88", &label, {0, &label, true, 88, 5}, 0},
      {"label at x 89, near its right edge", &label, {0, &label, true, 89, 5}, 2},
      {"label in its last 12 pixels", &label, {0, &label, true, 95, 5}, 2},
      {"label, a record that failed its check", &label, {0, &label, false, 50, 5}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(c.item->HitClass(c.hit), c.expected) << c.name;
}

// ---- Small caps ----

TEST(SmallCaps, LowerCaseRunsAreUpperCasedAndSmaller) {
  LaidOutSample sample("<?xml version=\"1.0\"?><!DOCTYPE p [<!ELEMENT p (#PCDATA)>]><p>Été déjà</p>",
                       "p { display: block; font-variant: small-caps; font-size: 20pt }");
  RecordingDisplay display;
  PVLineBuilder builder(display);
  PVStyleState state;
  state.smallCaps = 1;
  state.fontSize = 20;
  PVTextRunBox run(sample.document->GetRoot()->GetFirstChild(), 0, 8);
  builder.InitLine(1000, 0, state);
  builder.NewLine(0, 1000, true, state);
  builder.AddText(&run, 0, 8, state, 0);
  builder.FinishLine(0, state, 8);
  const std::unique_ptr<PVLine> line = builder.TakeLine();
  ASSERT_NE(line, nullptr);
  std::vector<std::string> runs;
  for (PVInlineBox* box = line->firstBox.get(); box; box = box->next.get()) {
    auto* text = dynamic_cast<PVTextBox*>(box);
    ASSERT_NE(text, nullptr);
    runs.push_back(pvToUtf8(std::u16string(text->DisplayText(), std::size_t(text->count + text->trailing))) + "@" +
                   std::to_string(text->style.fontSize));
  }
  // "É" and the blank are not lower case: full size; "té" and "déjà" upper-cased at 90 %.
  const std::vector<std::string> expected = {"É@20", "TÉ@18", " @20", "DÉJÀ@18"};
  EXPECT_EQ(runs, expected);
}

}  // namespace
