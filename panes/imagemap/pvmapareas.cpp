/*
 * Walks the subtree of a MAP node, turns its AREA elements into editor shapes and counts the ones
 * the editor accepts.
 */
#include "panes/imagemap/pvmapareas.h"

#include "engine/html/pvhtmlqueries.h"
#include "model/nodes/pvnode.h"
#include "panes/imagemap/pvimagemapeditor.h"

#include <cstdlib>
#include <vector>

namespace {

// Anything but a digit or a minus ends a number, and the appended comma flushes the last one: "10,
// 20;x30" gives 10, 20 and 30.
std::vector<int> numbers(const std::u16string& text) {
  std::vector<int> values;
  std::string digits;
  for (const char16_t c : text + u",") {
    if ((c >= u'0' && c <= u'9') || c == u'-') {
      digits += char(c);
    } else if (!digits.empty()) {
      values.push_back(std::atoi(digits.c_str()));
      digits.clear();
    }
  }
  return values;
}

}  // namespace

int pvLoadMapAreas(PVImageMapEditor& editor, const PVDocument& document, const PVNode* map) {
  int loaded = 0;
  for (const PVNode* node = map ? map->GetFirstChild() : nullptr; node; node = node->NextInSubtree(map)) {
    if (!pvIsHtmlElementNamed(document, node, u"area")) continue;
    const auto value = [&](const char16_t* name) { return pvHtmlAttribute(document, node, name).value_or(u""); };
    // A missing or empty SHAPE counts as a rectangle.
    const int kind = PVMapShape::KindOfName(value(u"shape").empty() ? u"rect" : value(u"shape"));
    if (!kind || !editor.LoadShape(kind, numbers(value(u"coords")))) continue;
    // LoadShape appends on success, so back() is the shape just made.
    editor.GetShapes().back()->SetTexts(value(u"href"), value(u"alt"), value(u"target"), u"");
    ++loaded;
  }
  return loaded;
}
