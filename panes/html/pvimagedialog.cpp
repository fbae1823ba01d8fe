/*
 * Carries the values of an image between an img element and the dialog. Fill reads them from the
 * selected element, TakeChosenPicture replaces the source and size, Accept checks the size fields,
 * and ApplyTo writes the result onto an element. All of them work on values_. ApplyTo does not
 * look at accepted_, so calling Accept first is left to the caller.
 */
#include "panes/html/pvimagedialog.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvimageloader.h"
#include "engine/html/pvhtmlqueries.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "parser/instance/pvattrvaluecheck.h"

#include <climits>

namespace {

constexpr std::size_t kProblemWidth = 50;
constexpr std::size_t kProblemIndent = 3;
constexpr std::size_t kMostBreaks = 30;

// A null node, a node without attributes and a missing attribute all give an empty string, so
// callers cannot tell a missing attribute from an empty one.
std::u16string attributeOf(PVDocEditor& editor, const PVNode* node, const char16_t* name) {
  if (!node || !node->IsAttrElement()) return {};
  const PVWChar* value = nullptr;
  if (!static_cast<const PVAttrElement*>(node)->GetAttrValueByString(name, editor.GetDocType(), &value) || !value)
    return {};
  return value;
}

std::u16string decimal(PVUInt16 value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

bool pvAccessibilityPrompting() { return pvGetIniInt(u"accessibility_prompting", 0, INT_MIN, INT_MAX) != 0; }

std::u16string pvReflowWithHangingIndent(const std::u16string& text, std::size_t width, std::size_t indent) {
  const std::u16string lines = pvReflowText(text.c_str(), width, kMostBreaks);
  std::u16string out;
  for (const char16_t c : lines) {
    out += c;
    // The indent is added after the reflow and is not counted in width; the first line stays
    // flush. With an indent of 3, "a\nb" becomes "a\n   b".
    if (c == u'\n') out.append(indent, u' ');
  }
  return out;
}

// Validation counts only together with accessibility; otherwise CanAccept would insist on an
// alternative text that the dialog does not prompt for.
PVImageDialog::PVImageDialog(bool validating, bool accessibility)
    : validating_(validating && accessibility), accessibility_(accessibility) {}

const char16_t* PVImageDialog::TemplateName() const {
  if (!accessibility_) return nullptr;
  return validating_ ? u"ValidateImageDlog" : u"ImageDlog";
}

void PVImageDialog::Fill(PVDocEditor* editor) {
  values_ = PVImageValues{};
  // This border is kept only when no image is selected. An image without BORDER gets an empty
  // value below.
  values_.border = u"0";
  PVNode* image = editor ? pvSelectedNodeOrContainer(*editor) : nullptr;
  if (!image || !pvIsHtmlElementNamed(*editor->GetDocument(), image, u"img")) return;
  values_.source = editor->GetImageSource(image).value_or(attributeOf(*editor, image, u"SRC"));
  values_.alternative = attributeOf(*editor, image, u"ALT");
  values_.align = attributeOf(*editor, image, u"ALIGN");
  values_.width = attributeOf(*editor, image, u"WIDTH");
  values_.height = attributeOf(*editor, image, u"HEIGHT");
  values_.border = attributeOf(*editor, image, u"BORDER");
  nodeAfter_ = image->GetNext();
}

void PVImageDialog::TakeChosenPicture(PVDocEditor* editor, const std::u16string& address) {
  values_.source = address;
  // Cleared before the early returns, so the size of the previous picture never stays beside a new
  // source.
  values_.width.clear();
  values_.height.clear();
  if (address.empty() || !editor) return;
  const std::optional<std::u16string> local = editor->ResolveToLocalFile(address);
  PVUInt16 width = 0, height = 0;
  if (!local || !pvGetImageFileSize(*local, &width, &height)) return;
  values_.width = decimal(width);
  values_.height = decimal(height);
}

std::optional<PVImageDialog::Problem> PVImageDialog::Accept(PVDocEditor* editor) {
  PVDocType* doctype = editor ? editor->GetDocType() : nullptr;
  const PVInt16 img = editor ? pvPageElementId(*editor, u"img") : -1;
  // Without a document type, or with one that does not know img, nothing is checked and the values
  // are accepted.
  if (doctype && doctype->IsValidElementId(img)) {
    const std::pair<PVUInt16, const char16_t*> sizes[] = {{kWidth, u"WIDTH"}, {kHeight, u"HEIGHT"}};
    for (const auto& [field, name] : sizes) {
      const std::u16string& value = field == kWidth ? values_.width : values_.height;
      const PVInt16 attribute = doctype->AttributeIdByName(name, img, false);
      if (value.empty() || attribute < 0) continue;
      // Must stay alive through the check. The message behind the returned pointer is reflowed
      // into a string of its own before this scope ends.
      const PVAttrValueCheckScope parserReady;
      if (const TokenCheckResult* failed =
              sgmlCheckAttrValue(value.c_str(), doctype->GetAttributeType(attribute), 0, name))
        return Problem{field, pvReflowWithHangingIndent(failed->message, kProblemWidth, kProblemIndent)};
    }
  }
  accepted_ = true;
  return std::nullopt;
}

void PVImageDialog::ApplyTo(PVDocEditor& editor, PVElement& image) const {
  if (!image.IsAttrElement()) return;
  auto& element = static_cast<PVAttrElement&>(image);
  const std::pair<const char16_t*, const std::u16string*> fields[] = {
      {u"SRC", &values_.source}, {u"ALT", &values_.alternative}, {u"ALIGN", &values_.align},
      {u"WIDTH", &values_.width}, {u"HEIGHT", &values_.height}, {u"BORDER", &values_.border}};
  // An emptied field does not remove anything: an attribute already on the element keeps its
  // value.
  for (const auto& [name, value] : fields)
    if (!value->empty()) element.SetAttrValueByString(name, editor.GetDocType(), value->c_str());
}
