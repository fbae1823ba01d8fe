// Showing a rule in the pages and storing the pages into it; the Font, Text,
// Box and Classification groups.
#include "styleeditor/csseditor/pvcsseditorgroups.h"
#include "styleeditor/csseditor/pvcsseditorupdating.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include <span>

namespace {

// A rule travels between the sheet model and the controls here in both directions. ShowRule clears
// the pages and hands the rule's declarations one by one to the group readers, and the first
// reader that returns true ends the search. WritePages runs the group writers, which rebuild the
// declarations from the controls alone, so the pages must hold the rule's own values before it is
// called. Shorthands are read but come back out as single properties. The readers and writers
// share the control tables below, and both sides meet only in fields_.
constexpr int kFamilyList = 5006;
constexpr int kAlternativeFamilies = 5047;
constexpr int kSizeBox = 5027, kSizeUnits = 5026;
constexpr int kLineHeightBox = 5051, kLineHeightUnits = 5050;
constexpr int kFontStyleList = 5048, kWeightList = 5038, kVariantList = 2049;

// A length is spread over two controls: the box takes the typed text and the units list the rest.
// Readers pass them as box, units, while WriteListProperty is called with units first and box
// second.
struct LengthField {
  std::u16string_view property;
  int box;
  int units;
};

constexpr LengthField kTextLengths[] = {
    {u"text-indent", 5033, 5032}, {u"word-spacing", 2046, 2045}, {u"letter-spacing", 2048, 2047}, {u"vertical-align", 2051, 2050}};
constexpr int kAlignList = 5034, kTransformList = 2034;
constexpr int kTextColorList = 5042, kTextColorBox = 5041;

struct Decoration {
  std::u16string_view name;
  int box;
};
// `none` has to stay first: WriteTextGroup tests entry 0 on its own and skips it with subspan(1)
// when it collects the other decorations.
constexpr Decoration kDecorations[] = {
    {u"none", 5036}, {u"underline", 5039}, {u"overline", 2052}, {u"line-through", 5040}, {u"blink", 2053}};

// Top, left, right, bottom: the order the writer goes out in.
constexpr LengthField kMargins[] = {
    {u"margin-top", 5045, 5046}, {u"margin-left", 5031, 5030}, {u"margin-right", 5029, 5028}, {u"margin-bottom", 3331, 3330}};
// Keep the same side order as kMargins. ReadBoxDeclaration picks one of the two tables and then
// indexes either with the same positions, so a swapped row would put a padding on the wrong side.
constexpr LengthField kPaddings[] = {
    {u"padding-top", 3045, 3046}, {u"padding-left", 3031, 3030}, {u"padding-right", 3029, 3028}, {u"padding-bottom", 4331, 4430}};
constexpr LengthField kSizes[] = {{u"width", 3033, 3032}, {u"height", 3035, 3034}};
constexpr int kFloatList = 2036, kClearList = 2037;

struct ListField {
  std::u16string_view property;
  int list;
};
// The two list-style lists are also named by number in ReadClassificationDeclaration, which tries
// them for the `list-style` shorthand. A changed number must be changed there too.
constexpr ListField kClassificationLists[] = {
    {u"display", 5236}, {u"white-space", 5237}, {u"list-style-type", 5238}, {u"list-style-position", 5239}};
constexpr int kListImageBox = 5240;

// The match is exact, case included. The result points into the static table, so it stays valid
// after the call; null tells the caller that the property is not in this group.
const LengthField* findLength(std::span<const LengthField> fields, std::u16string_view name) {
  for (const LengthField& field : fields)
    if (field.property == name) return &field;
  return nullptr;
}

}  // namespace

// A declaration is the same kind of item as a rule: its property name stands as the selector and
// its value terms are the children. The result has no terms yet.
PVCssRuleItem makeDeclaration(std::u16string_view property) {
  PVCssRuleItem declaration;
  declaration.SetOnlySelector(property);
  return declaration;
}

// Skipping empty text lets writers pass a blank control straight in. The declaration then has no
// terms, and ShowDeclaration treats one without terms as nothing to show.
void addTerm(PVCssRuleItem& declaration, std::u16string_view text) {
  if (!text.empty()) declaration.AddNewChild(u"", u"").SetOnlySelector(text);
}

void dropShorthand(PVCssRuleItem& rule, std::u16string_view property) {
  if (PVCssRuleItem* declaration = rule.FindChild({std::u16string(property)})) declaration->ClearChildren();
}

// With 1 term each side takes term 0; with 2 the sides take 0, 1, 0, 1; with 4 each takes its own.
// With 3, left (side 3) would wrap to 0, the top, so it is sent to 1, the right. termCount must
// not be 0, because it is the divisor.
int oneToFourTerm(int side, int termCount) {
  if (termCount == 3 && side == 3) return 1;
  return side % termCount;
}

// --- Showing and storing -------------------------------------------------------

bool PVCssEditorWnd::ShowRule(PVCssRuleItem* rule) {
  // Filling the controls is not an edit: OnPagesChanged returns at once while this scope holds, so
  // no half-shown rule is stored or recorded.
  UpdatingScope updating(updating_);
  ClearPages();
  // Each rule starts on the top border side, whichever side the last one showed.
  ShowBorderSide(0);
  if (!rule || rule->ChildCount() == 0) {
    ShowOtherFieldsForRule(nullptr);
    return false;
  }
  for (int d = 0; d < rule->ChildCount(); ++d) ShowDeclaration(*rule->Child(d));
  ShowOtherFieldsForRule(rule);
  return true;
}

// Declarations without terms stop here. The readers rely on that, for example when the font reader
// takes Child(0) without a check.
void PVCssEditorWnd::ShowDeclaration(PVCssRuleItem& declaration) {
  if (declaration.ChildCount() == 0) return;
  // The fields have no place for a priority: such a declaration stays whole.
  if (!declaration.Priority().empty()) {
    ReadOtherDeclaration(declaration);
    return;
  }
  // The || chain stops at the first reader that returns true. A reader returns false both for a
  // property it does not know and for a value its controls cannot show, and ReadOtherDeclaration
  // stands last because it accepts whatever reaches it.
  ReadFontDeclaration(declaration) || ReadTextDeclaration(declaration) || ReadBoxDeclaration(declaration) ||
      ReadBorderDeclaration(declaration) || ReadClassificationDeclaration(declaration) ||
      ReadBackgroundDeclaration(declaration) || ReadOtherDeclaration(declaration);
}

void PVCssEditorWnd::StorePagesIntoRule(std::u16string_view selectorText) {
  // Pages describe plain rules only, so an at-rule is never overwritten from them, and without a
  // selector there is no rule to write to.
  if (selectorText.empty() || selectorText[0] == u'@') return;
  if (PVCssRuleItem* rule = WorkingCopy().FindRuleBySelectors(selectorText)) {
    // The writers rebuild declarations even when no value differs, so a copy taken beforehand is
    // needed to tell a real change from a rewrite.
    const PVCssRuleItem before(*rule);
    WritePages(*rule);
    if (!rule->Equals(before)) fields_.Enable(5002, true);
    return;
  }
  // A selector without a rule gets one built apart from the sheet and added once its declarations
  // are complete.
  PVCssRuleItem made(selectorText, u"");
  WritePages(made);
  GetRuleList().AddChild(made, false);
}

void PVCssEditorWnd::WritePages(PVCssRuleItem& rule) {
  WriteFontGroup(rule);
  WriteTextGroup(rule);
  WriteBoxGroup(rule);
  WriteBackgroundGroup(rule);
  WriteBorderGroup(rule);
  WriteClassificationGroup(rule);
  // The Other page goes last, after the group writers have emptied the shorthands and put their
  // own properties.
  WriteOtherProperties(&rule);
}

// --- Font ----------------------------------------------------------------------

void PVCssEditorWnd::AddAlternativeFamily() {
  const std::u16string family = fields_.Text(5007);
  // The duplicate test compares with case, so `Arial` and `arial` count as two families.
  if (family.empty() || findListText(fields_, kAlternativeFamilies, family) >= 0) return;
  fields_.Select(kAlternativeFamilies, fields_.AddEntry(kAlternativeFamilies, family));
  OnPagesChanged();
}

void PVCssEditorWnd::RemoveAlternativeFamily() {
  PVEditorField& list = fields_[kAlternativeFamilies];
  if (list.selection < 0 || list.selection >= int(list.entries.size())) return;
  list.entries.erase(list.entries.begin() + list.selection);
  // list.selection still holds the old row here. Removing row 0 of 3 keeps row 0, now the next
  // family; removing row 2 of 3 gives min(2, 1) = 1; removing the last remaining entry gives -1,
  // no selection.
  fields_.Select(kAlternativeFamilies, std::min(list.selection, int(list.entries.size()) - 1));
  OnPagesChanged();
}

bool PVCssEditorWnd::ReadFontDeclaration(PVCssRuleItem& declaration) {
  const std::u16string name = declaration.GetSelector(0);
  if (name == u"font") {
    int firstFamily = -1;
    for (int t = 0; t < declaration.ChildCount(); ++t) {
      const PVCssRuleItem* term = declaration.Child(t);
      const std::u16string text = term->GetSelector(0);
      // "size/line-height" stands as one term.
      if (const std::size_t slash = text.find(u'/'); slash != std::u16string::npos) {
        // For `12pt/14pt` the part before the slash goes to the size controls and the part after
        // it to the line height controls. If either part cannot be shown, the whole declaration is
        // passed on.
        if (!ShowLengthText(kSizeBox, kSizeUnits, std::u16string_view(text).substr(0, slash)) ||
            !ShowLengthText(kLineHeightBox, kLineHeightUnits, std::u16string_view(text).substr(slash + 1)))
          return false;
        continue;
      }
      // Terms are offered to the keyword lists first, then to the lengths. What none of them takes
      // is left to be a family name, so the families need no marker of their own.
      if (SelectListValue(kFontStyleList, nullptr, term, false) || SelectListValue(kWeightList, nullptr, term, false) ||
          SelectListValue(kVariantList, nullptr, term, false) || ShowLengthValue(kSizeBox, kSizeUnits, nullptr, term) ||
          ShowLengthValue(kLineHeightBox, kLineHeightUnits, nullptr, term))
        continue;
      // The first leftover term becomes the main family, and later ones are appended as
      // alternatives in the order they stand.
      if (firstFamily >= 0) {
        fields_.AddEntry(kAlternativeFamilies, text);
        continue;
      }
      if (!SelectListValue(kFamilyList, nullptr, term, true)) return false;
      firstFamily = fields_.Selection(kFamilyList);
    }
    if (firstFamily >= 0) fields_.Select(kFamilyList, firstFamily);
    return true;
  }
  if (name == u"font-family") {
    PVCssRuleItem& first = *declaration.Child(0);
    std::u16string family = first.GetSelector(0);
    // The double quotes are removed from the term itself and not just from the shown text, so
    // reading can change the rule.
    if (std::erase(family, u'"') > 0) first.SetOnlySelector(family);
    SelectListText(kFamilyList, family, true);
    for (int t = 1; t < declaration.ChildCount(); ++t) fields_.AddEntry(kAlternativeFamilies, declaration.ChildSelector(t));
    return true;
  }
  if (name == u"font-style") return SelectListValue(kFontStyleList, &declaration, nullptr, true);
  if (name == u"font-weight") return SelectListValue(kWeightList, &declaration, nullptr, true);
  if (name == u"font-variant") return SelectListValue(kVariantList, &declaration, nullptr, true);
  if (name == u"font-size") return ShowLengthValue(kSizeBox, kSizeUnits, &declaration, nullptr);
  if (name == u"line-height") return ShowLengthValue(kLineHeightBox, kLineHeightUnits, &declaration, nullptr);
  return false;
}

void PVCssEditorWnd::WriteFontGroup(PVCssRuleItem& rule) {
  dropShorthand(rule, u"font");
  PVCssRuleItem families = makeDeclaration(u"font-family");
  // Row 0 of the family list means "not set", so only a row above 0 counts. Without a main family
  // the alternatives are not written either, and PutRule gets a declaration without terms.
  if (fields_.Selection(kFamilyList) > 0) {
    addTerm(families, fields_.Text(kFamilyList));
    for (const std::u16string& family : fields_[kAlternativeFamilies].entries) addTerm(families, family);
  }
  rule.PutRule(families);
  WriteListProperty(rule, u"font-size", kSizeUnits, kSizeBox);
  WriteListProperty(rule, u"line-height", kLineHeightUnits, kLineHeightBox);
  WriteListProperty(rule, u"font-style", kFontStyleList);
  WriteListProperty(rule, u"font-variant", kVariantList);
  WriteListProperty(rule, u"font-weight", kWeightList);
}

// --- Text ----------------------------------------------------------------------

bool PVCssEditorWnd::ReadTextDeclaration(PVCssRuleItem& declaration) {
  const std::u16string name = declaration.GetSelector(0);
  // A value the fields cannot show goes on to the Other page, which keeps it.
  if (const LengthField* field = findLength(kTextLengths, name))
    return ShowLengthValue(field->box, field->units, &declaration, nullptr);
  if (name == u"text-align") return SelectListValue(kAlignList, &declaration, nullptr, true);
  if (name == u"text-transform") return SelectListValue(kTransformList, &declaration, nullptr, true);
  if (name == u"color") return ShowColorValue(kTextColorBox, kTextColorList, &declaration, nullptr);
  if (name != u"text-decoration") return false;
  for (int t = 0; t < declaration.ChildCount(); ++t)
    for (const Decoration& decoration : kDecorations)
      if (declaration.ChildSelector(t) == decoration.name) fields_.Check(decoration.box, true);
  return true;
}

void PVCssEditorWnd::WriteTextGroup(PVCssRuleItem& rule) {
  for (const LengthField& field : kTextLengths) WriteListProperty(rule, field.property, field.units, field.box);
  WriteListProperty(rule, u"text-align", kAlignList);
  WriteListProperty(rule, u"text-transform", kTransformList);
  PVCssRuleItem color = makeDeclaration(u"color");
  addTerm(color, ColorFieldValue(kTextColorList, kTextColorBox));
  rule.PutRule(color);
  PVCssRuleItem decoration = makeDeclaration(u"text-decoration");
  // A checked `none` wins: the other boxes are ignored even when they are checked. Otherwise the
  // checked ones are joined in table order, such as `underline blink`.
  if (fields_.Checked(kDecorations[0].box)) {
    addTerm(decoration, u"none");
  } else {
    for (const Decoration& each : std::span(kDecorations).subspan(1))
      if (fields_.Checked(each.box)) addTerm(decoration, each.name);
  }
  rule.PutRule(decoration);
}

// --- Box -----------------------------------------------------------------------

bool PVCssEditorWnd::ReadBoxDeclaration(PVCssRuleItem& declaration) {
  const std::u16string name = declaration.GetSelector(0);
  if (name == u"margin" || name == u"padding") {
    const LengthField* fields = name == u"margin" ? kMargins : kPaddings;
    // The one-to-four rule names sides top, right, bottom, left.
    const LengthField* bySide[4] = {&fields[0], &fields[2], &fields[3], &fields[1]};
    const int count = declaration.ChildCount();
    bool shown = true;
    // The call stands before `&& shown` so that later sides are still filled in after one has
    // failed. For `1px 2px 3px` top gets 1px, right 2px, bottom 3px and left 2px again.
    for (int side = 0; side < 4 && count > 0; ++side)
      shown = ShowLengthValue(bySide[side]->box, bySide[side]->units, nullptr, declaration.Child(oneToFourTerm(side, count))) &&
              shown;
    return shown;
  }
  const std::span<const LengthField> groups[] = {kMargins, kPaddings, kSizes};
  for (std::span<const LengthField> group : groups)
    if (const LengthField* field = findLength(group, name))
      return ShowLengthValue(field->box, field->units, &declaration, nullptr);
  if (name == u"float") return SelectListValue(kFloatList, &declaration, nullptr, true);
  if (name == u"clear") return SelectListValue(kClearList, &declaration, nullptr, true);
  return false;
}

void PVCssEditorWnd::WriteBoxGroup(PVCssRuleItem& rule) {
  // The shorthand is emptied before the four sides are written, so that the rule does not keep the
  // same margins in two forms. Padding is handled likewise.
  dropShorthand(rule, u"margin");
  for (const LengthField& field : kMargins) WriteListProperty(rule, field.property, field.units, field.box);
  dropShorthand(rule, u"padding");
  for (const LengthField& field : kPaddings) WriteListProperty(rule, field.property, field.units, field.box);
  for (const LengthField& field : kSizes) WriteListProperty(rule, field.property, field.units, field.box);
  WriteListProperty(rule, u"float", kFloatList);
  WriteListProperty(rule, u"clear", kClearList);
}

// --- Classification ------------------------------------------------------------

bool PVCssEditorWnd::ReadClassificationDeclaration(PVCssRuleItem& declaration) {
  const std::u16string name = declaration.GetSelector(0);
  if (name == u"list-style") {
    for (int t = 0; t < declaration.ChildCount(); ++t) {
      const PVCssRuleItem* term = declaration.Child(t);
      // Each term goes to the type list, then the position list, then the image box. One term that
      // fits none of them sends the whole shorthand on to the next readers.
      if (!SelectListValue(5238, nullptr, term, false) && !SelectListValue(5239, nullptr, term, false) &&
          !ShowUrlValue(kListImageBox, nullptr, term))
        return false;
    }
    return true;
  }
  for (const ListField& field : kClassificationLists)
    if (field.property == name) return SelectListValue(field.list, &declaration, nullptr, true);
  if (name == u"list-style-image") return ShowUrlValue(kListImageBox, &declaration, nullptr);
  return false;
}

void PVCssEditorWnd::WriteClassificationGroup(PVCssRuleItem& rule) {
  dropShorthand(rule, u"list-style");
  for (const ListField& field : kClassificationLists) WriteListProperty(rule, field.property, field.list);
  PVCssRuleItem image = makeDeclaration(u"list-style-image");
  // The box holds the bare address and the `url(` and `)` are put round it here. An empty box
  // leaves the declaration without terms.
  if (const std::u16string url = fields_.Text(kListImageBox); !url.empty()) addTerm(image, u"url(" + url + u")");
  rule.PutRule(image);
}
