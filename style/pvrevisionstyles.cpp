/*
 * Builds the styles for inserted and deleted text from the track-changes options and the author of
 * a revision mark. The two free functions go through one shared instance, so the author colours
 * handed out for insertions hold for deletions too. Each style takes a colour and a mark, both
 * turned from text into property values by setValue.
 */
#include "style/pvrevisionstyles.h"

#include "model/revisions/pvrevisionmark.h"
#include "platform/text/pvutf.h"
#include "style/pvstylevaluereader.h"

namespace {

constexpr std::u16string_view kRotation[] = {u"Red",  u"Blue", u"Purple",  u"Green",  u"Navy",
                                             u"Aqua", u"Teal", u"Fuchsia", u"Maroon", u"Lime"};
constexpr std::u16string_view kByAuthor = u"By Author";

// A text that createStyleValue gives no value for leaves the property unset.
void setValue(PVStyle& style, int property, std::u16string_view text) {
  if (std::unique_ptr<PVStylePropValue> value = createStyleValue(property, text))
    style.Set(PVStyle::Value(std::move(value)), true);
}

}  // namespace

PVRevisionStyles& PVRevisionStyles::Instance() {
  static PVRevisionStyles styles;
  return styles;
}

std::u16string PVRevisionStyles::MarkAuthor(const PVRevisionMark& mark) {
  return std::u16string(pvU16View(mark.GetAuthor()));
}

// A new author takes the colour at nextColor_, which then wraps at the end of the table: the tenth
// author gets Lime, the eleventh Red again.
std::u16string PVRevisionStyles::ColorForAuthor(std::u16string_view author) {
  for (const auto& [name, color] : authors_)
    if (name == author) return color;
  std::u16string color(kRotation[nextColor_]);
  authors_.emplace_back(author, color);
  nextColor_ = (nextColor_ + 1) % std::size(kRotation);
  return color;
}

// An empty option counts as "By Author". That path can register the author, so merely asking for a
// colour may use up the next one in the rotation.
std::u16string PVRevisionStyles::ColorOption(const std::u16string& option, const PVRevisionMark& mark) {
  if (option.empty() || option == kByAuthor) return ColorForAuthor(MarkAuthor(mark));
  return option;
}

std::u16string PVRevisionStyles::InsertedColor(const PVRevisionMark& mark) {
  return ColorOption(options_.insertedColor, mark);
}

std::u16string PVRevisionStyles::DeletedColor(const PVRevisionMark& mark) {
  return ColorOption(options_.deletedColor, mark);
}

std::u16string PVRevisionStyles::InsertedMarkValue() const {
  if (options_.insertedMark.empty()) return u"Underline";
  if (options_.insertedMark == u"(none)") return u"none";
  return options_.insertedMark;
}

// Must agree with InsertedMarkValue, as the two are paired in InsertedTextStyle: "Bold" becomes
// font-weight with the value "Bold", while an empty option becomes text-decoration with
// "Underline".
int PVRevisionStyles::InsertedMarkProperty() const {
  if (options_.insertedMark == u"Bold") return kPropFontWeight;
  if (options_.insertedMark == u"Italic") return kPropFontStyle;
  return kPropTextDecoration;
}

std::u16string PVRevisionStyles::DeletedMarkValue() const {
  if (options_.deletedMark.empty() || options_.deletedMark == u"Strikethrough") return u"line-through";
  if (options_.deletedMark == u"Hidden") return u"hidden";
  return options_.deletedMark;
}

std::unique_ptr<PVStyle> PVRevisionStyles::InsertedTextStyle(const PVRevisionMark& mark) {
  auto style = std::make_unique<PVStyle>();
  setValue(*style, InsertedMarkProperty(), InsertedMarkValue());
  setValue(*style, kPropColor, InsertedColor(mark));
  return style;
}

std::unique_ptr<PVStyle> PVRevisionStyles::DeletedTextStyle(const PVRevisionMark& mark) {
  auto style = std::make_unique<PVStyle>();
  setValue(*style, kPropColor, DeletedColor(mark));
  setValue(*style, kPropTextDecoration, DeletedMarkValue());
  return style;
}

std::unique_ptr<PVStyle> pvInsertedTextStyle(const PVRevisionMark& mark) {
  return PVRevisionStyles::Instance().InsertedTextStyle(mark);
}

std::unique_ptr<PVStyle> pvDeletedTextStyle(const PVRevisionMark& mark) {
  return PVRevisionStyles::Instance().DeletedTextStyle(mark);
}
