// The asset items file's operations on the chooser's page of its folder:
// an item's drop script, Copy and Cut, and the item properties.
#include "assets/pvassetitemsfile.h"

#include "assets/items/pvassetpagelist.h"
#include "assets/items/pvitemcalls.h"
#include "assets/pvassetdialogs.h"
#include "assets/pvassetmessages.h"
#include "assets/pvfxclipboard.h"
#include "base/commands/pvscriptquote.h"
#include "base/core/pvformat.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltext.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <vector>

namespace {

constexpr std::u16string_view kScriptKey = u"Quenta Script Language";

bool nameIs(const PVXmlElement* element, std::u16string_view name) { return pvEqualNoCase(element->GetName(), name); }

// For VBScript this gives "Quenta Script Language VBScript:".
std::u16string firstLineFor(std::u16string_view language) {
  return std::u16string(kScriptKey) + u" " + std::u16string(language) + u":";
}

// The search goes on behind each replacement, so text just put in is not searched again, even when
// it contains the text looked for. That text must not be empty: it would be found at every step
// and the loop would not end.
void replaceAll(std::u16string& text, std::u16string_view find, std::u16string_view replacement) {
  for (std::size_t at = 0; (at = text.find(find, at)) != std::u16string::npos; at += replacement.size())
    text.replace(at, find.size(), replacement);
}

// The inside of a string literal of the language (VBScript, else JScript) holding the text.
std::u16string literal(std::u16string_view language, std::u16string_view text) {
  const std::u16string value(text);
  // Room for sixteen characters per input character and 16 more, so 10 characters get 176 and an
  // empty text still has a buffer.
  std::vector<PVWChar> buffer(value.size() * 16 + 16);
  const bool vb = pvEqualNoCase(language, u"VBScript");
  const PVWChar* end = vb ? pvScriptQuoteVB(buffer.data(), buffer.size(), value.c_str(), false)
                          : pvScriptQuoteJS(buffer.data(), buffer.size(), value.c_str(), false);
  // The quoting functions return the end of what they wrote; null gives an empty text.
  return end ? std::u16string(buffer.data(), std::size_t(end - buffer.data())) : std::u16string();
}

// Every "<![CDATA[" and "]]>" (a text) or "![CDATA[" and "]]" (a markup node) taken out.
std::u16string withoutSectionMarks(std::u16string text, std::u16string_view open, std::u16string_view close) {
  replaceAll(text, open, u"");
  replaceAll(text, close, u"");
  return text;
}

void warn(std::uint16_t number) {
  std::u16string text;
  pvFormatMessageString(text, number, std::u16string(PVAssetItemsFile::kItemsFileName));
  pvMessageBox(text.c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
}

// A master SCRIPT element's script: only its first child counts.
std::u16string pvGetScriptText(const PVXmlElement* element, std::u16string* language) {
  // The language is handed back before the script is looked at, so a caller can get a language
  // together with an empty script. An element without LANGUAGE gives neither.
  const PVWChar* lang = element ? element->GetAttribute(u"LANGUAGE") : nullptr;
  if (!lang || !nameIs(element, u"SCRIPT")) return {};
  if (language) *language = lang;
  const PVXmlNode* first = element->FirstChild();
  if (first && first->IsText())
    return withoutSectionMarks(static_cast<const PVXmlText*>(first)->GetText(), u"<![CDATA[", u"]]>");
  if (first && first->IsMarkup())
    return withoutSectionMarks(static_cast<const PVXmlMarkup*>(first)->GetText(), u"![CDATA[", u"]]");
  return {};
}

}  // namespace

// Defined here, where pvassetpagelist.h is included, because destroying a unique_ptr needs the
// complete type.
PVAssetItemsFile::~PVAssetItemsFile() = default;

// Takes ownership of the list. Without one, the methods below find no item on the page.
void PVAssetItemsFile::SetPageList(std::unique_ptr<PVAssetPageList> list) { pageList_ = std::move(list); }

// A step of WalkWith: it compares ID with currentId_, ignoring case, and stops at the first match.
// The caller sets currentId_ and clears foundItem_ beforehand, so null afterwards means that no
// item was found.
int PVAssetItemsFile::FindItemByNumber(PVXmlElement* element) {
  if (!nameIs(element, u"ITEM")) return kVisit;
  const PVWChar* id = element->GetAttribute(u"ID");
  if (!id || !pvEqualNoCase(id, currentId_)) return kVisit;
  foundItem_ = element;
  return kStop;
}

// A source without a language changes nothing. One with a language but no text sets the language
// and first line and leaves script_ empty, so GetItemScript goes on to the next source.
void PVAssetItemsFile::TakeScript(const PVAssetPageItem& item) {
  const std::u16string language = item.GetChildAttribute(u"Script", 0, u"LANGUAGE");
  if (language.empty()) return;
  language_ = language;
  languagePrefix_ = firstLineFor(language);
  script_ = item.GetChildText(u"Script", 0);
}

// Looks for the script in three places, each only if the one before gave no text: the item, the
// page's template item, and the master file. The parts are kept in members because ExpandScript
// reads them, and they are cleared first so that nothing of an earlier item remains.
std::u16string PVAssetItemsFile::GetItemScript(std::u16string_view number) {
  script_.clear();
  languagePrefix_.clear();
  language_.clear();
  fileName_.clear();
  textData_.clear();
  itemClass_.clear();
  // ExpandScript looks the item up again by this number.
  currentId_ = number;
  const std::optional<PVAssetPageItem> item = pageList_ ? pageList_->FindItem(number) : std::nullopt;
  if (!item) return {};
  // These values are the item's own, even when the script comes from a template.
  fileName_ = item->GetChildAttribute(u"Filename", 0, u"SRC");
  textData_ = item->GetChildText(u"TextData", 0);
  itemClass_ = item->GetAttribute(u"CLASS");
  TakeScript(*item);
  if (script_.empty())
    if (const std::optional<PVAssetPageItem> templ = pageList_->GetTemplateItem()) TakeScript(*templ);
  if (script_.empty()) {
    // Cleared before the walk, so that a walk without a match leaves the loop below nothing to go
    // through.
    foundTemplate_ = nullptr;
    WalkWith(master_, &PVAssetItemsFile::FindMasterItem);
    for (PVXmlNode* child = foundTemplate_ ? foundTemplate_->FirstChild() : nullptr; child; child = child->GetNext()) {
      if (!child->IsElement() || !nameIs(static_cast<PVXmlElement*>(child), u"SCRIPT")) continue;
      script_ = pvGetScriptText(static_cast<PVXmlElement*>(child), &language_);
      if (!language_.empty()) languagePrefix_ = firstLineFor(language_);
      // Only the first SCRIPT child counts, even if its text is empty.
      break;
    }
  }
  if (script_.empty()) return {};
  return languagePrefix_ + u"\r\n" + ExpandScript();
}

// The placeholders and call forms, each value a string literal's inside in
// the script's language: a file name or text never ends the literal it is
// written in.
std::u16string PVAssetItemsFile::ExpandScript() const {
  // Works on a copy, so script_ keeps its placeholders.
  std::u16string text = script_;
  replaceAll(text, u"%Pathname%", literal(language_, folder_));
  replaceAll(text, u"%Filename%", literal(language_, fileName_));
  replaceAll(text, u"%TextData%", literal(language_, textData_));
  const std::optional<PVAssetPageItem> item = pageList_ ? pageList_->FindItem(currentId_) : std::nullopt;
  // The arguments are a child's name, its index and an attribute: Filename, 0 and SRC read the
  // value that also fills fileName_. With no item or too few arguments the value is empty.
  text = pvExpandItemCalls(text, u"%thisItem.PV_getChildAttribute", [&](std::u16string_view arguments) {
    const std::vector<std::u16string> a = pvSplitItemCallArguments(arguments, 3);
    if (!item || a.size() < 3) return std::u16string();
    return literal(language_, item->GetChildAttribute(a[0], pvItemCallIndex(a[1]), a[2]));
  });
  text = pvExpandItemCalls(text, u"%thisItem.PV_getChildInnerHtml", [&](std::u16string_view arguments) {
    const std::vector<std::u16string> a = pvSplitItemCallArguments(arguments, 2);
    if (!item || a.size() < 2) return std::u16string();
    const std::u16string inner = item->GetChildText(a[0], pvItemCallIndex(a[1]));
    // The inner text is quoted as a literal for VBScript only; for other languages
    // pvEscapeInnerHtml prepares it.
    return pvEqualNoCase(language_, u"VBScript") ? literal(language_, inner) : pvEscapeInnerHtml(inner);
  });
  return pvExpandItemCalls(text, u"%htmlItem.PV_getAttribute", [&](std::u16string_view arguments) {
    const std::vector<std::u16string> a = pvSplitItemCallArguments(arguments, 3);
    // Without a page port there is no page to ask, so the value is empty.
    if (!pagePort_ || a.size() < 3) return std::u16string();
    return literal(language_, pagePort_->GetElementAttribute(a[0], pvItemCallIndex(a[1]), a[2]));
  });
}

// Adds up to three forms to the clipboard: the file, the text and the script, each only if it is
// not empty. The result is 1 for an item that was found, even if it had none of them. The
// clipboard is not cleared here; CopyItem and CutItem do that first.
int PVAssetItemsFile::CopyItemToClipboard(std::u16string_view number) {
  const std::optional<PVAssetPageItem> item = pageList_ ? pageList_->FindItem(number) : std::nullopt;
  if (!item) return 0;
  // The two parts are joined as they are, with no separator put between them.
  if (const std::u16string source = item->GetChildAttribute(u"Filename", 0, u"SRC"); !source.empty())
    FXPutXmlFile(folder_ + source);
  if (const std::u16string text = item->GetChildText(u"TextData", 0); !text.empty()) FXPutXmlText(text);
  if (const std::u16string script = GetItemScript(number); !script.empty()) FXPutClipboardText(script);
  return 1;
}

int PVAssetItemsFile::CopyItem(std::u16string_view number) {
  // Clearing comes before the search, so the old contents are gone even when no item has this
  // number.
  FXClearClipboard();
  FXSetClipboardCommand(kFXCopyCommand);
  return CopyItemToClipboard(number);
}

void PVAssetItemsFile::Reload() {
  // Replaces the document in memory with the file's contents, dropping a change that could not be
  // saved.
  items_.ParseFile(GetItemsPath().c_str());
}

// Copies from the page list but removes from the items document, so the item must be found in
// both. A result of 0 can therefore come after the clipboard was already filled.
int PVAssetItemsFile::CutItem(std::u16string_view number) {
  FXClearClipboard();
  FXSetClipboardCommand(kFXCutCommand);
  if (!CopyItemToClipboard(number)) return 0;
  currentId_ = number;
  foundItem_ = nullptr;
  WalkWith(items_, &PVAssetItemsFile::FindItemByNumber);
  if (!foundItem_) return 0;
  Discard(foundItem_);
  // The discarded element must not be reached through this pointer any more.
  foundItem_ = nullptr;
  if (Save()) return 1;
  warn(fxmsg::kCannotDeleteItem);
  // The item was already taken out in memory; reading the file again brings it back.
  Reload();
  return 0;
}

int PVAssetItemsFile::EditItemProperties(std::u16string_view number) {
  currentId_ = number;
  foundItem_ = nullptr;
  // A read-only file is not searched, so foundItem_ stays null; the dialog can still show the
  // properties.
  if (!readOnly_) {
    WalkWith(items_, &PVAssetItemsFile::FindItemByNumber);
    if (!foundItem_) return 0;
  }
  PVAssetPropertiesDlg dialog;
  dialog.readOnly = readOnly_ ? 1 : 0;
  // The values shown come from the page. Without the item there, the dialog opens with its default
  // fields.
  if (const std::optional<PVAssetPageItem> item = pageList_ ? pageList_->FindItem(number) : std::nullopt) {
    dialog.icon = item->GetChildAttribute(u"Icon", 0, u"SRC");
    dialog.description = item->GetChildText(u"Description", 0);
  }
  // Testing readOnly_ after the dialog lets it be shown, and returning here keeps the loop below
  // from using a null foundItem_.
  if (!pvAssetDialogs().ShowProperties(dialog) || readOnly_) return 0;
  // Updates the ICON and DESCRIPTION children that exist; it adds none.
  for (PVXmlNode* child = foundItem_->FirstChild(); child; child = child->GetNext()) {
    if (!child->IsElement()) continue;
    auto* element = static_cast<PVXmlElement*>(child);
    if (nameIs(element, u"ICON")) {
      element->UpdateAttribute(u"SRC", dialog.icon.c_str());
    } else if (nameIs(element, u"DESCRIPTION")) {
      // The new description goes into the first text or markup part, and the parts after it stay
      // as they are.
      for (PVXmlNode* part = element->FirstChild(); part; part = part->GetNext()) {
        if (part->IsText()) {
          static_cast<PVXmlText*>(part)->SetText(dialog.description);
          break;
        }
        if (part->IsMarkup()) {
          // A markup node's text has no angle brackets, so the section marks are written without
          // them.
          static_cast<PVXmlMarkup*>(part)->SetText(u"![CDATA[" + dialog.description + u"]]");
          break;
        }
      }
    }
  }
  if (Save()) return 1;
  warn(fxmsg::kCannotUpdateItem);
  // Brings the document back in line with the file after a failed save.
  Reload();
  return 0;
}
