/*
 * Resolves a binding path against a tree of DOM objects. The path is split at its last "@", then
 * its element steps are taken off the front one by one, each leading from the current node to one
 * of its children. Both public look-ups turn the parent into a DOM node and share this walk; the
 * node look-up then goes on to the attribute. The step reader returns nothing both at the end and
 * on a malformed step, so Failed must be asked after the loop.
 */
#include "forms/runtime/xpath/qfxpath.h"

#include "forms/runtime/xpath/qfnamedchild.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvlatebound.h"
#include "platform/com/pvvariant.h"

#include <climits>

namespace {

constexpr std::size_t kStepsStart = 2;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The leading decimal digits, 0 when there are none or they run past any
// child count.
long leadingDigits(std::u16string_view text) {
  long value = 0;
  for (char16_t c : text) {
    if (!isDigit(c)) break;
    // Checked before multiplying, so the value fits a 32-bit long: "1000000009" is read as it
    // stands, while "1000000010" gives 0.
    if (value > 100000000) return 0;
    value = value * 10 + (c - u'0');
  }
  return value;
}

// As strtol reads the text in base 10: blanks, a sign, digits; a value out
// of range is LONG_MAX or LONG_MIN.
long strtolNumber(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  unsigned long magnitude = 0;
  // A negative number may be larger by one, since LONG_MIN has no positive counterpart.
  const unsigned long limit = negative ? static_cast<unsigned long>(LONG_MAX) + 1 : LONG_MAX;
  bool overflow = false;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    const unsigned digit = text[i] - u'0';
    // Tests the room left before multiplying, so the magnitude can't wrap around.
    if (magnitude > (limit - digit) / 10) overflow = true;
    else magnitude = magnitude * 10 + digit;
  }
  if (overflow) return negative ? LONG_MIN : LONG_MAX;
  return negative ? static_cast<long>(0 - magnitude) : static_cast<long>(magnitude);
}

// The child at which the count of children named `step.name` reaches its
// position; null when the children run out first or a call fails. The
// editor's own nodes take the step in one call.
PVComPtr<IDispatch> namedChild(IDispatch* node, const QFXPathStep& step) {
  if (!node) return {};
  PVComPtr<IQFNamedChild> stepper;
  if (SUCCEEDED(node->QueryInterface(kQFNamedChildInterface, stepper.PutVoid())) && stepper) {
    PVComPtr<IDispatch> child;
    // A failure here ends the step; the walk by name below is not tried as a second chance.
    if (FAILED(stepper->NamedChild(step.name, step.position, child.Put()))) return {};
    return child;
  }
  PVComPtr<IDispatch> child;
  if (FAILED(latebound::getObject(node, u"firstChild", child))) return {};
  long seen = 0;
  while (child) {
    std::u16string name;
    if (FAILED(latebound::getText(child.Get(), u"nodeName", name))) return {};
    // Only children with the right name are counted. For "a[2]" over the children a, b, a, the
    // count is 1 at the first and 2 at the third, which is returned.
    if (name == step.name && ++seen == step.position) return child;
    PVComPtr<IDispatch> next;
    if (FAILED(latebound::getObject(child.Get(), u"nextSibling", next))) return {};
    child = std::move(next);
  }
  return {};
}

// The argument as the editor's DOM node interface; null when it is none.
PVComPtr<IDispatch> asDomNode(IDispatch* object) {
  PVComPtr<IDispatch> node;
  if (object && FAILED(object->QueryInterface(kQFDomNodeInterface, node.PutVoid()))) node.Reset();
  return node;
}

}  // namespace

QFXPathTarget qfSplitXPath(std::u16string_view path) {
  const std::size_t at = path.rfind(u'@');
  // "./a/@id" splits into "./a/" and "id", and "./a" becomes "./a/" with no attribute.
  if (at != std::u16string_view::npos && at + 1 < path.size())
    return {std::u16string(path.substr(0, at)), std::u16string(path.substr(at + 1))};
  return {std::u16string(path) + u"/", u""};
}

std::optional<QFXPathStep> QFXPathSteps::Next() {
  if (failed_ || rest_.size() <= kStepsStart) return std::nullopt;
  const std::size_t slash = rest_.find(u'/', kStepsStart);
  // Text without a closing "/" is not a step; it ends the walk without failing it.
  if (slash == std::u16string::npos) return std::nullopt;
  const std::u16string_view step = std::u16string_view(rest_).substr(kStepsStart, slash - kStepsStart);
  const std::size_t open = step.find(u'[');
  const std::size_t close = step.find(u']');
  QFXPathStep made;
  if (open == std::u16string_view::npos) {
    failed_ = close != std::u16string_view::npos;
    made.name = std::u16string(step);
  } else {
    failed_ = close == std::u16string_view::npos;
    made.name = std::u16string(step.substr(0, open));
    if (!failed_) {
      // The number still carries its "]", as in "2]"; both readers stop at the first character
      // that is no digit.
      const std::u16string_view number = step.substr(open + 1);
      made.position = numbers_ == QFStepNumber::kStrtol ? strtolNumber(number) : leadingDigits(number);
    }
    // A position of 0 or below takes no child.
    failed_ = failed_ || made.position < 1;
  }
  if (failed_) return std::nullopt;
  // Puts a two-character lead back in front of the rest, so the next call can start at the same
  // place: "./a[2]/b/" becomes "./b/", and then "./", which ends the path.
  rest_ = u"." + rest_.substr(slash);
  return made;
}

bool qfWalkXPath(IDispatch* start, std::u16string_view elementPath, QFStepNumber numbers,
                 PVComPtr<IDispatch>& reached) {
  reached = PVComPtr<IDispatch>::Share(start);
  QFXPathSteps steps(elementPath, numbers);
  while (const std::optional<QFXPathStep> step = steps.Next()) {
    reached = namedChild(reached.Get(), *step);
    if (!reached) return false;
  }
  // A malformed step ends the loop with the last good node still held; it is dropped so that a
  // failed walk hands out no node.
  if (steps.Failed()) reached.Reset();
  return !steps.Failed();
}

PVComPtr<IDispatch> qfNodeByXPath(std::u16string_view path, IDispatch* parent) {
  const QFXPathTarget target = qfSplitXPath(path);
  PVComPtr<IDispatch> node;
  if (!qfWalkXPath(asDomNode(parent).Get(), target.elementPath, QFStepNumber::kStrtol, node) || !node) return {};
  if (target.attribute.empty()) return node;
  PVComPtr<IDispatch> element;
  if (FAILED(node->QueryInterface(kQFDomElementInterface, element.PutVoid())) || !element) return {};
  VARIANT name;
  VariantInit(&name);
  name.vt = VT_BSTR;
  name.bstrVal = pvAllocBstr(target.attribute);
  PVComPtr<IDispatch> attribute;
  if (FAILED(latebound::getObject(element.Get(), u"getAttributeNode", attribute, {name}))) attribute.Reset();
  // Frees the name allocated above, whether or not the call succeeded.
  VariantClear(&name);
  return attribute;
}

bool qfXPathElementExists(std::u16string_view path, IDispatch* parent) {
  PVComPtr<IDispatch> unused;
  return qfWalkXPath(asDomNode(parent).Get(), qfSplitXPath(path).elementPath, QFStepNumber::kStrtol, unused);
}
