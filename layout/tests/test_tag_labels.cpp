// Label texts, shapes and widths of the tags-on view, icon hits and label
// formats.
#include "layout/boxes/pvlabelcolours.h"
#include "layout/boxes/pvlabelformat.h"
#include "platform/text/pvutf.h"
#include "style/pvcolortable.h"
#include "layout/boxes/pvtaglabelshape.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// An end label gets a leading slash, except where the name starts like a processing instruction or
// is the marked section close, which stay as they are.
TEST(TagLabels, LabelTexts) {
  EXPECT_EQ(pvMakeLabelText(kLabelEndTag, u"para"), u"/para");
  EXPECT_EQ(pvMakeLabelText(kLabelEndTag, u"?pi"), u"?pi");
  EXPECT_EQ(pvMakeLabelText(kLabelEndTag, u"]]"), u"]]");
  // An empty name still gives one space, for end labels too, so a label text is not empty and no
  // lone slash appears.
  EXPECT_EQ(pvMakeLabelText(kLabelStartTag, u""), u" ");
  EXPECT_EQ(pvMakeLabelText(kLabelEndTag, u""), u" ");
  // The limit counts the slash: 600 letters and the slash come out at exactly kMaxLabelText units.
  EXPECT_EQ(pvMakeLabelText(kLabelEndTag, std::u16string(600, u'x')).size(), kMaxLabelText);
}

// A width is the text width, a share of the text height for pointed ends, and fixed parts
// multiplied by the display's scale. On the screen a start label is 40 + 12 / 2 + 21 = 67.
TEST(TagLabels, WidthsScaleWithTheDisplay) {
  const PVLabelMetrics screen{40, 12, 3, 1, 1};
  EXPECT_EQ(pvMeasureTagLabel(kLabelStartTag, screen, false), 40 + 6 + 21);
  EXPECT_EQ(pvMeasureTagLabel(kLabelEndTag, screen, false), 40 + 6 + 11);
  // The last argument chooses the pointed form, which adds the full height of 12; the box form
  // below has no height term.
  EXPECT_EQ(pvMeasureTagLabel(kLabelCollapsed, screen, true), 40 + 19 + 12);
  EXPECT_EQ(pvMeasureTagLabel(kLabelCollapsed, screen, false), 40 + 24);
  EXPECT_EQ(pvMeasureTagLabel(kLabelStartTagNoIcon, screen, false), 40 + 6 + 10);
  // At scale 4 the fixed 21 becomes 84 and half of the height 48 gives 24, so the width is 268,
  // four times the screen's 67.
  const PVLabelMetrics printer{160, 48, 12, 4, 4};  // the printer font's own measures
  EXPECT_EQ(pvMeasureTagLabel(kLabelStartTag, printer, false), 160 + 24 + 84);
  EXPECT_EQ(pvMeasureEntityLabel(screen), 54);
  // The height is the text's 48 plus 2 units at scale 4.
  EXPECT_EQ(pvEntityLabelHeight(printer), 56);
}

TEST(TagLabels, ShapesHaveTheirVertexCountsAndPoints) {
  const PVLabelMetrics m{40, 12, 3, 1, 1};
  const PVInt32 a = 100, b = 50;  // x = 103, bottom 48, top 36, middle 42
  const PVTagLabelShape start = pvTagLabelShape(kLabelStartTag, a, b, m, false, false);
  ASSERT_EQ(start.outline.size(), 18u);
  EXPECT_EQ(start.outline[0], (PVLabelPoint{103, 38}));
  EXPECT_EQ(start.outline[11], (PVLabelPoint{103 + 3 + 40 + 12 + 6 + 1, 42}));  // the point at the right
  EXPECT_EQ(start.textX, 118);
  EXPECT_EQ(start.textBaseline, 50 - 3 - 2);
  EXPECT_EQ(start.icon, (PVLabelPoint{105, 38}));
  // Without the icon the text starts 11 further left, 107 against 118, the same 11 by which the
  // two start label widths differ (21 and 10).
  EXPECT_EQ(pvTagLabelShape(kLabelStartTagNoIcon, a, b, m, false, false).textX, 107);
  EXPECT_FALSE(pvTagLabelShape(kLabelStartTagNoIcon, a, b, m, false, false).icon);

  const PVTagLabelShape end = pvTagLabelShape(kLabelEndTag, a, b, m, false, true);
  ASSERT_EQ(end.outline.size(), 20u);
  EXPECT_EQ(end.outline[1], (PVLabelPoint{103, 42}));  // the point at the left
  // The 6 is half the text height, the room the left point takes before the text.
  EXPECT_EQ(end.textX, 103 + 6 + 2);
  EXPECT_EQ(end.textBaseline, 50 - 2 - 3);  // printing: b - 2r - D
  EXPECT_FALSE(end.icon);

  const PVTagLabelShape pointy = pvTagLabelShape(kLabelCollapsed, a, b, m, true, false);
  EXPECT_EQ(pointy.outline.size(), 16u);
  EXPECT_EQ(pointy.outline[1], (PVLabelPoint{103, 42}));
  // The left point moves the icon by half the height as well: 103 + 6 + 2 here, against 103 + 2 in
  // the box form.
  EXPECT_EQ(pointy.icon, (PVLabelPoint{111, 38}));
  const PVTagLabelShape box = pvTagLabelShape(kLabelCollapsed, a, b, m, false, false);
  EXPECT_EQ(box.outline.size(), 22u);
  // The box outline is closed by repeating its first vertex, and the count of 22 includes that
  // repeat.
  EXPECT_EQ(box.outline.front(), box.outline.back());
  EXPECT_EQ(box.icon, (PVLabelPoint{105, 38}));

  const PVEntityLabelShape entity = pvEntityLabelShape(a, b, m);
  EXPECT_EQ(entity.outline.size(), 8u);
  EXPECT_EQ(entity.shadow.size(), 4u);
  EXPECT_EQ(entity.textX, 107);
}

TEST(TagLabels, IconSquaresAndTheirCommands) {
  const std::optional<PVLabelPoint> icon = PVLabelPoint{5, 2};
  EXPECT_TRUE(pvHitLabelIcon(icon, 5, 2));
  // The square is 10 units wide and high with its first edges included: x runs from 5 to 14 and y
  // from 2 to 11, so 15 is already outside.
  EXPECT_TRUE(pvHitLabelIcon(icon, 14, 11));
  EXPECT_FALSE(pvHitLabelIcon(icon, 15, 11));
  EXPECT_FALSE(pvHitLabelIcon(icon, 4, 5));
  EXPECT_FALSE(pvHitLabelIcon(std::nullopt, 5, 2));
  EXPECT_EQ(pvLabelIconCommand(1, true, false, false), kCmdCollapseElement);
  // The flags equal those of the call above and only the first argument differs, yet the result is
  // 0 instead of a command.
  EXPECT_EQ(pvLabelIconCommand(2, true, false, false), 0);
  EXPECT_EQ(pvLabelIconCommand(2, false, true, true), kCmdExpandElement);
  EXPECT_EQ(pvLabelIconCommand(9, true, true, true), kCmdExpandElement);
  EXPECT_EQ(pvLabelIconCommand(9, false, true, false), 0);
}

// A format source backed by a map, so the expansion can be tested without a document. The map
// sorts by name, which fixes the order in the attribute list whatever order the entries were given
// in.
struct MapSource : PVLabelFormatSource {
  std::map<std::u16string, std::u16string> attrs;
  std::optional<std::u16string> AttributeList() const override {
    // No attributes is reported as no value, not as an empty list.
    if (attrs.empty()) return std::nullopt;
    std::u16string list;
    for (const auto& [n, v] : attrs) list += (list.empty() ? u"" : u" ") + n + u"=\"" + v + u"\"";
    return list;
  }
  std::optional<std::u16string> Attribute(std::u16string_view name) const override {
    // The map's default comparison takes no string view, so the name is copied into a string for
    // the lookup.
    const auto it = attrs.find(std::u16string(name));
    if (it == attrs.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::u16string> Parameters() const override { return std::nullopt; }
};

// A token runs from the percent sign to its semicolon. Known tokens are replaced, a doubled
// percent sign becomes one, and everything else is copied through.
TEST(LabelFormat, ExpandsTokensAndKeepsTheRest) {
  MapSource node;
  node.attrs = {{u"id", u"s1"}, {u"role", u"x"}};
  EXPECT_EQ(pvExpandLabelFormat(u"Sec %attribute id; (100%%)", node), u"Sec s1 (100%)");
  EXPECT_EQ(pvExpandLabelFormat(u"[%attribute-list;]", node), u"[id=\"s1\" role=\"x\"]");
  // A missing attribute expands to nothing and the text around it closes up.
  EXPECT_EQ(pvExpandLabelFormat(u"a%attribute lang;b", node), u"ab");
  EXPECT_EQ(pvExpandLabelFormat(u"a%unknown x;b", node), u"a%unknown x;b");
  // Without the closing semicolon this is no token, so even a known name stays as written.
  EXPECT_EQ(pvExpandLabelFormat(u"a%attribute id", node), u"a%attribute id");
  // An expansion that leaves no text gives no value rather than an empty string, so a caller can
  // tell that there is nothing to show.
  EXPECT_EQ(pvExpandLabelFormat(u"%attribute lang;", node), std::nullopt);
  EXPECT_EQ(pvExpandLabelFormat(u"", node), std::nullopt);
  EXPECT_EQ(pvExpandLabelFormat(u"%parameters;", node), std::nullopt);
}

}  // namespace

namespace {

// Setting texts are written red first while colour values hold red in the lowest byte: 00FF80 has
// green FF and blue 80 and so becomes 0x80FF00. Pen and fill fall back separately, as the last
// case shows with a given pen and an empty fill.
TEST(TagLabels, LabelColoursComeFromTheSettingsOrTheTablesDefaults) {
  PVColorTable table(PVColorTable::Settings{false, true});
  struct Case {
    const char16_t *pen, *fill;
    PVColorRef wantPen, wantFill;
  };
  // Colour values are 0x00BBGGRR; an empty text takes the default side.
  for (const Case c : {Case{u"000000", u"DEDEDE", 0x000000, 0xDEDEDE}, Case{u"FF0000", u"00FF80", 0x0000FF, 0x80FF00},
                       Case{u"", u"", table.DefaultForeground(), table.ColorOf(table.DefaultBackgroundId())},
                       Case{u"0000FF", u"", 0xFF0000, table.ColorOf(table.DefaultBackgroundId())}}) {
    // Tag and entity labels get the same pair, so one expected pen and fill serve both.
    const PVLabelColours colours = pvLabelColours(table, c.pen, c.fill, c.pen, c.fill);
    // The result holds ids into the colour table, which must be turned back into colours before
    // they are compared.
    EXPECT_EQ(table.ColorOf(colours.tagPen), c.wantPen) << pvToUtf8(c.pen);
    EXPECT_EQ(table.ColorOf(colours.tagFill), c.wantFill) << pvToUtf8(c.fill);
    EXPECT_EQ(table.ColorOf(colours.entityPen), c.wantPen);
    EXPECT_EQ(table.ColorOf(colours.entityFill), c.wantFill);
  }
}

}  // namespace
