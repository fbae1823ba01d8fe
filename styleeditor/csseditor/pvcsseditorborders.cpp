// The Border and Background groups: four border sides behind one set of
// fields, and the two-valued background position.
#include "styleeditor/csseditor/pvcsseditorgroups.h"
#include "styleeditor/csseditor/pvcsseditorupdating.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include <initializer_list>

namespace {

constexpr int kWidthBox = 5226, kWidthUnits = 5224, kBorderStyleList = 5225, kBorderColorList = 5227, kBorderColorBox = 5228;

// Indexed by side number, as sides_ is. The order is that of CSS, top, right, bottom, left, which
// the one-to-four-value properties rely on.
constexpr std::u16string_view kSideNames[] = {u"border-top", u"border-right", u"border-bottom", u"border-left"};
constexpr std::u16string_view kClearedBorders[] = {
    u"border-top-width", u"border-right-width", u"border-bottom-width", u"border-left-width",
    u"border-width",     u"border-color",       u"border-style",        u"border",
    u"border-top",       u"border-right",       u"border-bottom",       u"border-left"};

constexpr int kBackBorderColorList = 5053, kBackBorderColorBox = 5060, kRepeatList = 5058, kAttachmentList = 5059;
constexpr int kImageBox = 5066;
constexpr int kHorizontalBox = 5062, kHorizontalUnits = 5063, kVerticalBox = 5056, kVerticalUnits = 5054;
constexpr std::u16string_view kCentre = u"50%";
constexpr std::u16string_view kDefault = u"default";

int sideOfName(std::u16string_view name) {
  // Both "border-left" and "border-left-width" give 3; a name such as "border-left-color" gives
  // -1.
  for (int side = 0; side < 4; ++side)
    if (name == kSideNames[side] || name == std::u16string(kSideNames[side]) + u"-width") return side;
  return -1;
}

// A stored value is an item's only selector, so it can be handed to the Show functions like a
// parsed term and read back with GetSelector(0).
void setTerm(PVCssRuleItem& item, std::u16string_view text) { item.SetOnlySelector(text); }

}  // namespace

// --- Border --------------------------------------------------------------------

int PVCssEditorWnd::CheckedBorderSide() const {
  // Falls back to the top side when no button is checked, so callers can index sides_ with the
  // result unchecked.
  for (int side = 0; side < 4; ++side)
    if (fields_.Checked(sides_[std::size_t(side)].button)) return side;
  return 0;
}

void PVCssEditorWnd::ShowBorderSide(int side) {
  UpdatingScope updating(updating_);
  // The shared fields are emptied first; otherwise a value this side lacks would still show what
  // the previous side had.
  for (int list : {kWidthUnits, kBorderStyleList, kBorderColorList}) fields_.Select(list, 0);
  fields_.SetText(kWidthBox, u"");
  fields_.SetText(kBorderColorBox, u"");
  // Leaves exactly one button checked, which is how CheckedBorderSide later knows whose values the
  // fields hold.
  for (int each = 0; each < 4; ++each) fields_.Check(sides_[std::size_t(each)].button, each == side);
  const PVCssBorderSide& shown = sides_[std::size_t(side)];
  ShowLengthValue(kWidthBox, kWidthUnits, nullptr, &shown.width);
  ShowColorValue(kBorderColorBox, kBorderColorList, nullptr, &shown.color);
  SelectListValue(kBorderStyleList, nullptr, &shown.style, true);
}

void PVCssEditorWnd::SelectBorderSide(int side) {
  if (side == CheckedBorderSide()) return;
  // Must come before ShowBorderSide, which both overwrites the fields and moves the check mark
  // that tells where they belong.
  TakeFieldsIntoCheckedSide();
  ShowBorderSide(side);
}

bool PVCssEditorWnd::ReadBorderSideDeclaration(int side, const PVCssRuleItem& declaration) {
  PVCssBorderSide& stored = sides_[std::size_t(side)];
  for (int t = 0; t < declaration.ChildCount(); ++t) {
    const PVCssRuleItem* term = declaration.Child(t);
    // Each Show call is test and conversion in one: if the fields take the term, the value is read
    // back from them and stored in their spelling. Width, style and colour are tried in that
    // order, and a term none of them takes ends the read with false.
    if (ShowLengthValue(kWidthBox, kWidthUnits, nullptr, term))
      setTerm(stored.width, ListTermText(kWidthUnits, kWidthBox));
    else if (SelectListValue(kBorderStyleList, nullptr, term, false))
      setTerm(stored.style, fields_.Text(kBorderStyleList));
    else if (ShowColorValue(kBorderColorBox, kBorderColorList, nullptr, term))
      setTerm(stored.color, ColorFieldValue(kBorderColorList, kBorderColorBox));
    else
      return false;
  }
  // The terms were converted in the shared fields while another side may have been shown, so the
  // fields are filled again from this side alone.
  ShowBorderSide(side);
  return true;
}

// A side's value as the shared fields write it back, so that a side keeps
// the same text whether or not it is the side shown when the rule is stored.
std::u16string PVCssEditorWnd::BorderFieldsValue(PVCssRuleItem PVCssBorderSide::*part, const std::u16string& text) {
  // Uses the shared fields as a converter and leaves the value in them, so callers have to see to
  // it that the fields end up matching the checked side. Text the fields refuse is returned
  // unchanged.
  if (part == &PVCssBorderSide::width)
    return ShowLengthText(kWidthBox, kWidthUnits, text) ? ListTermText(kWidthUnits, kWidthBox) : text;
  if (part == &PVCssBorderSide::style)
    return SelectListText(kBorderStyleList, text, false) ? fields_.Text(kBorderStyleList) : text;
  return ShowColorText(kBorderColorBox, kBorderColorList, text) ? ColorFieldValue(kBorderColorList, kBorderColorBox)
                                                                 : text;
}

bool PVCssEditorWnd::ReadBorderDeclaration(PVCssRuleItem& declaration) {
  const std::u16string name = declaration.GetSelector(0);
  const int count = declaration.ChildCount();
  if (count == 0) return false;
  if (const int side = sideOfName(name); side >= 0) return ReadBorderSideDeclaration(side, declaration);
  // Picks the member to fill, so that one loop serves all three properties; null means the name is
  // none of them.
  PVCssRuleItem PVCssBorderSide::*part = name == u"border-width"   ? &PVCssBorderSide::width
                                         : name == u"border-style" ? &PVCssBorderSide::style
                                         : name == u"border-color" ? &PVCssBorderSide::color
                                                                   : nullptr;
  if (part) {
    // oneToFourTerm gives the index of the term that serves a side. By the CSS rule "1px 2px" puts
    // 1px on top and bottom and 2px on right and left.
    for (int side = 0; side < 4; ++side)
      setTerm(sides_[std::size_t(side)].*part,
              BorderFieldsValue(part, declaration.ChildSelector(oneToFourTerm(side, count))));
    // The conversions left a mere working value in the fields, so a side has to be shown again.
    // The term index can double as a side number because term n is the value of side n.
    ShowBorderSide(oneToFourTerm(3, count));
    return true;
  }
  if (name != u"border") return false;
  // Clears the fields and checks the top side before the loop. Since each term then goes to all
  // four sides, what the loop leaves in the fields is right for the checked one.
  ShowBorderSide(0);
  for (int t = 0; t < count; ++t) {
    const PVCssRuleItem* term = declaration.Child(t);
    part = ShowLengthValue(kWidthBox, kWidthUnits, nullptr, term)         ? &PVCssBorderSide::width
           : SelectListValue(kBorderStyleList, nullptr, term, false)            ? &PVCssBorderSide::style
           : ShowColorValue(kBorderColorBox, kBorderColorList, nullptr, term)         ? &PVCssBorderSide::color
                                                                          : nullptr;
    if (!part) return false;
    // The value is read once, after the fields have taken the term, and the same text is given to
    // all sides, which lets WriteBorderGroup find them equal.
    const std::u16string value = BorderFieldsValue(part, term->GetSelector(0));
    for (PVCssBorderSide& side : sides_) setTerm(side.*part, value);
  }
  return true;
}

void PVCssEditorWnd::TakeFieldsIntoCheckedSide() {
  PVCssBorderSide& side = sides_[std::size_t(CheckedBorderSide())];
  setTerm(side.color, ColorFieldValue(kBorderColorList, kBorderColorBox));
  setTerm(side.width, ListTermText(kWidthUnits, kWidthBox));
  // Entry 0 of the style list and no selection at all both count as no style, stored as empty
  // text.
  setTerm(side.style, fields_.Selection(kBorderStyleList) > 0 ? fields_.Text(kBorderStyleList) : std::u16string());
}

void PVCssEditorWnd::WriteBorderGroup(PVCssRuleItem& rule) {
  // Dropping comes before writing, because the names put back below are in this list as well.
  for (std::u16string_view name : kClearedBorders) dropShorthand(rule, name);
  // Edits to the side on show exist only in the fields until this call, so the comparison below
  // would miss them.
  TakeFieldsIntoCheckedSide();
  auto sideDeclaration = [](std::u16string_view name, const PVCssBorderSide& side) {
    PVCssRuleItem declaration = makeDeclaration(name);
    for (const PVCssRuleItem* part : {&side.width, &side.color, &side.style}) addTerm(declaration, part->GetSelector(0));
    return declaration;
  };
  // Sides are compared by their text, not their meaning. If left alone differs, with 2px against
  // 1px, four declarations from border-top to border-left are written; if all agree, a single
  // border is.
  const PVCssBorderSide& top = sides_[0];
  bool equal = true;
  for (const PVCssBorderSide& side : sides_)
    equal = equal && side.width.GetSelector(0) == top.width.GetSelector(0) &&
            side.style.GetSelector(0) == top.style.GetSelector(0) && side.color.GetSelector(0) == top.color.GetSelector(0);
  if (equal) {
    rule.PutRule(sideDeclaration(u"border", top));
    return;
  }
  for (int side = 0; side < 4; ++side) rule.PutRule(sideDeclaration(kSideNames[side], sides_[std::size_t(side)]));
}

// --- Background ----------------------------------------------------------------

bool PVCssEditorWnd::AcceptsPosition(const std::u16string& term) {
  // Not a pure test: the fields that accept the term now show it. The vertical ones are tried only
  // if the horizontal ones refuse. ReadBackgroundPosition has to follow to set both properly.
  return ShowLengthText(kHorizontalBox, kHorizontalUnits, term) || ShowLengthText(kVerticalBox, kVerticalUnits, term);
}

// Shows a position's two values, crosswise when only that way round the
// fields take them; a centred second value shows as the "default" entry.
bool PVCssEditorWnd::ReadBackgroundPosition(const std::u16string& first, const std::u16string& second,
                                            bool defaultFor50) {
  const std::u16string_view shownSecond = defaultFor50 && second == kCentre ? kDefault : std::u16string_view(second);
  // The real second value is tested first and only then replaced by its shown form, so "10% 50%"
  // ends with 10% across and "default" down.
  if (ShowLengthText(kHorizontalBox, kHorizontalUnits, first) && ShowLengthText(kVerticalBox, kVerticalUnits, second)) {
    ShowLengthText(kVerticalBox, kVerticalUnits, shownSecond);
    return true;
  }
  // Kept in a variable so that the vertical fields are filled even if this call fails. A lone
  // "top" that the horizontal fields refuse arrives with 50% as second value and shows as
  // "default" across and "top" down.
  const bool horizontal = ShowLengthText(kHorizontalBox, kHorizontalUnits, shownSecond);
  return ShowLengthText(kVerticalBox, kVerticalUnits, first) && horizontal;
}

bool PVCssEditorWnd::ReadBackgroundDeclaration(PVCssRuleItem& declaration) {
  const std::u16string name = declaration.GetSelector(0);
  // A value the fields cannot show goes on to the Other page, which keeps it.
  if (name == u"background-color") return ShowColorValue(kBackBorderColorBox, kBackBorderColorList, &declaration, nullptr);
  if (name == u"background-repeat") return SelectListValue(kRepeatList, &declaration, nullptr, true);
  if (name == u"background-attachment") return SelectListValue(kAttachmentList, &declaration, nullptr, true);
  if (name == u"background-image") return ShowUrlValue(kImageBox, &declaration, nullptr);
  if (name == u"background-position") {
    // CSS centres the missing second value, hence 50%.
    const std::u16string second = declaration.ChildCount() > 1 ? declaration.ChildSelector(1) : std::u16string(kCentre);
    return ReadBackgroundPosition(declaration.ChildSelector(0), second, true);
  }
  if (name != u"background") return false;
  for (int t = 0; t < declaration.ChildCount(); ++t) {
    const std::u16string term = declaration.ChildSelector(t);
    if (AcceptsPosition(term)) {
      // Looks one term ahead, because a position may take one term or two; an empty next means
      // there is no pair.
      const std::u16string next = declaration.ChildSelector(t + 1);
      const bool pair = !next.empty() && AcceptsPosition(next);
      // Steps over the second value: in "10px 20px no-repeat" the loop goes on with no-repeat.
      if (pair) ++t;
      if (!ReadBackgroundPosition(term, pair ? next : std::u16string(kCentre), true)) return false;
      continue;
    }
    const PVCssRuleItem* item = declaration.Child(t);
    if (!SelectListValue(kRepeatList, nullptr, item, false) && !SelectListValue(kAttachmentList, nullptr, item, false) &&
        !ShowUrlValue(kImageBox, nullptr, item) && !ShowColorValue(kBackBorderColorBox, kBackBorderColorList, nullptr, item))
      return false;
  }
  return true;
}

void PVCssEditorWnd::WriteBackgroundGroup(PVCssRuleItem& rule) {
  dropShorthand(rule, u"background");
  PVCssRuleItem color = makeDeclaration(u"background-color");
  addTerm(color, ColorFieldValue(kBackBorderColorList, kBackBorderColorBox));
  rule.PutRule(color);
  WriteListProperty(rule, u"background-repeat", kRepeatList);
  WriteListProperty(rule, u"background-attachment", kAttachmentList);
  PVCssRuleItem image = makeDeclaration(u"background-image");
  // The box holds the bare address, so the url() wrapping is put on here.
  if (const std::u16string url = fields_.Text(kImageBox); !url.empty()) addTerm(image, u"url(" + url + u")");
  rule.PutRule(image);
  // "default" is no CSS value: a default horizontal place is the centre, a
  // default vertical one is left out (a single value centres vertically).
  std::u16string horizontal = ListTermText(kHorizontalUnits, kHorizontalBox);
  std::u16string vertical = ListTermText(kVerticalUnits, kVerticalBox);
  // Has to precede the next line, which asks whether a vertical value is left. Both on default
  // give no value at all; default across with 20% down gives "50% 20%".
  if (vertical == kDefault) vertical.clear();
  if (horizontal == kDefault) horizontal = vertical.empty() ? std::u16string() : std::u16string(kCentre);
  PVCssRuleItem position = makeDeclaration(u"background-position");
  addTerm(position, horizontal.empty() && !vertical.empty() ? std::u16string(kCentre) : horizontal);
  addTerm(position, vertical);
  rule.PutRule(position);
}
