/*
 * Turns the strings of an XML template that hold "%ASK:" into at most eight key, label and value
 * rows. Collect clears the rows, then walks the node depth first and hands each attribute value,
 * text or markup to Offer, which stores what pvParsePrompt makes of it. The walk ends as soon as
 * its callback answers true: pvHasPrompt stops at the first hit, the rows when they are full.
 */
#include "assets/pvassetprompts.h"

#include "base/memory/pvtextedits.h"
#include "base/xml/pvxmlattribute.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltext.h"

namespace {

constexpr std::u16string_view kAsk = u"%ASK:";

std::u16string withoutCdataBrackets(std::u16string_view text) {
  std::u16string key(text);
  if (key.find(u"![CDATA[") == std::u16string::npos) return key;
  // The longer forms go first. Were "![CDATA[" removed before "<![CDATA[", a stray "<" would stay
  // in the key.
  for (std::u16string_view bracket : {u"<![CDATA[", u"]]>", u"![CDATA[", u"]]"}) key = pvReplaceAll(key, bracket, u"");
  return key;
}

// Calls the function with each candidate string under the node, in document
// order, until it answers true.
template <class F>
bool forEachCandidate(const PVXmlNode* node, F&& take) {
  if (!node) return false;
  if (node->IsText()) return take(static_cast<const PVXmlText*>(node)->GetText());
  if (node->IsMarkup()) return take(static_cast<const PVXmlMarkup*>(node)->GetText());
  if (!node->IsElement()) return false;
  const auto* element = static_cast<const PVXmlElement*>(node);
  for (int i = 0; i < element->GetAttributeCount(); ++i)
    if (const PVWChar* value = element->GetAttributeAt(i)->GetValue(); value && take(std::u16string_view(value)))
      return true;
  for (const PVXmlNode* child = element->FirstChild(); child; child = child->GetNext())
    if (forEachCandidate(child, take)) return true;
  return false;
}

}  // namespace

std::optional<PVAssetPrompt> pvParsePrompt(std::u16string_view text, std::u16string_view fileName,
                                           std::u16string_view itemText) {
  // Tested before any copy, since the walk passes in strings of all kinds.
  if (text.find(kAsk) == std::u16string_view::npos) return std::nullopt;
  PVAssetPrompt prompt;
  prompt.key = withoutCdataBrackets(text);
  // The key keeps its placeholders, because it must still match the template; only the shown copy
  // has them filled in. "%Text%" is replaced last, so one inside the file name is filled in too.
  const std::u16string shown =
      pvReplaceAll(pvReplaceAll(prompt.key, u"%Filename%", fileName), u"%Text%", itemText);
  const std::size_t ask = shown.find(kAsk);
  // The mark can also vanish when its "%" closes a placeholder: "%Text%ASK:x" with the text "abc"
  // becomes "abcASK:x".
  if (ask == std::u16string::npos) {
    // The file name or text brought the only "%ASK:" in: nothing to show but the whole text.
    prompt.value = shown;
    return prompt;
  }
  const std::u16string_view asked = std::u16string_view(shown).substr(ask + kAsk.size());
  // The last "%" divides label from default, so a label may hold "%" but a default may not:
  // "%ASK:Rate in % now%5" gives the label "Rate in % now" and the value "5". Without a second "%"
  // the label stays empty.
  const std::size_t percent = asked.rfind(u'%');
  if (percent == std::u16string_view::npos) {
    prompt.value = asked;
  } else {
    prompt.label = asked.substr(0, percent);
    prompt.value = asked.substr(percent + 1);
  }
  return prompt;
}

bool pvHasPrompt(const PVXmlNode* node) {
  return forEachCandidate(node, [](std::u16string_view text) { return text.find(kAsk) != std::u16string_view::npos; });
}

void PVAssetPromptRows::Collect(const PVXmlNode* node, std::u16string_view fileName, std::u16string_view itemText) {
  Clear();
  CollectFrom(node, fileName, itemText);
}

void PVAssetPromptRows::CollectFrom(const PVXmlNode* node, std::u16string_view fileName,
                                    std::u16string_view itemText) {
  forEachCandidate(node, [&](std::u16string_view candidate) {
    Offer(candidate, fileName, itemText);
    // True ends the whole walk, through every level of the recursion.
    return used_ == kRows;
  });
}

void PVAssetPromptRows::Offer(std::u16string_view candidate, std::u16string_view fileName,
                              std::u16string_view itemText) {
  if (used_ == kRows) return;
  if (std::optional<PVAssetPrompt> prompt = pvParsePrompt(candidate, fileName, itemText)) rows_[used_++] = *prompt;
}

std::u16string PVAssetPromptRows::GetKey(int i) const { return i >= 0 && i < used_ ? rows_[i].key : u""; }

std::u16string PVAssetPromptRows::GetValue(int i) const { return i >= 0 && i < used_ ? rows_[i].value : u""; }

// An index outside the used rows is ignored, so a caller may loop over all eight; Row has no such
// check.
void PVAssetPromptRows::SetValue(int i, std::u16string_view value) {
  if (i >= 0 && i < used_) rows_[i].value = value;
}
