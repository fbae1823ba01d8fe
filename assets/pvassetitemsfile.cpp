/*
 * Adds items to a folder's items file by cloning a template, filling its placeholders and writing
 * the whole tree back. CreateItemFromTemplate picks the template, has it cloned with its prompts
 * answered, numbers the clone and appends it. InsertFile and InsertText then fill in the name or
 * text and save, and take the item out again when saving fails. Lookups are tree walks that leave
 * their results in members such as itemClass_, foundTemplate_ and maxId_, so these are reset
 * before a walk and read before another walk sets them.
 */
#include "assets/pvassetitemsfile.h"

#include "assets/items/pvassetpagelist.h"
#include "assets/pvassetdialogs.h"
#include "assets/pvassetmessages.h"
#include "assets/pvassetprompts.h"
#include "assets/pvfxfolders.h"
#include "assets/pvitemsfileencoding.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvtextedits.h"
#include "base/memory/pvwidebuffer.h"
#include "base/streams/pvtextfile.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvurl.h"
#include "base/xml/pvxmlattribute.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltext.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace {

bool named(const PVXmlElement* element, std::u16string_view name) {
  return pvEqualNoCase(element->GetName(), name);
}

bool isBlankAfterTrim(const PVXmlNode* node) {
  if (!node || !node->IsText()) return false;
  const std::u16string& text = static_cast<const PVXmlText*>(node)->GetText();
  return text.find_first_not_of(u" \t\r\n") == std::u16string::npos;
}

// An item number as the C library reads a leading decimal: blanks, a sign,
// digits; 0 when it does not begin with a number.
int itemNumber(const PVWChar* id) {
  const std::string narrow = pvToUtf8(pvU16View(id));
  return static_cast<int>(std::strtol(narrow.c_str(), nullptr, 10));
}

// The folder a file URL or local path names: itself when it is a folder,
// else the folder holding it.
std::u16string folderOfLocalPath(std::u16string_view path) {
  if (FXIsDirectory(path)) return pvEnsureTrailingChar(pvNormalizeSeparators(path), u'/');
  return FXGetParentFolder(path, true);
}

// A file that exists but may not be written to: the replacing writer would
// otherwise put a new file in its place.
bool isWriteProtected(const std::u16string& path) {
  struct stat info {};
  // Mode 0444 has no write bit and counts as protected; 0644 does not. When stat fails, as for a
  // file that isn't there, the answer is false and Save goes on to write.
  return ::stat(pvNativePath(path).c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::u16string message(std::uint16_t number) { return std::u16string(pvU16View(pvLoadMessage(number))); }

}  // namespace

PVAssetItemsFile::PVAssetItemsFile(std::u16string_view folderUrlOrPath, bool readOnly) : readOnly_(readOnly) {
  const std::u16string text(folderUrlOrPath);
  PVUrl url(text.c_str());
  const bool fileUrl = url.GetKind() == kUrlFile;
  if (fileUrl || url.GetKind() == kUrlRelative) {
    const PVWChar* local = fileUrl ? url.GetLocalPath(nullptr) : text.c_str();
    folder_ = folderOfLocalPath(pvU16View(local));
    // A caller that asks for read-only skips the parse, and a failed parse makes the object
    // read-only, so new items are only added to a tree that was read.
    if (!readOnly_ && !items_.ParseFile(GetItemsPath().c_str())) readOnly_ = true;
  } else {
    // "a/b/page.htm" gives "a/b/". Without a slash rfind gives npos, npos + 1 wraps to 0 and the
    // folder is empty.
    folder_ = text.substr(0, text.rfind(u'/') + 1);
    readOnly_ = true;
  }
  master_.ParseFile((FXGetAssetsRoot() + kMasterFileName).c_str());

  // The folder takes its kind from its own template item; without one, or with another TYPE,
  // folderType_ stays 0 and both kinds are accepted.
  foundTemplate_ = nullptr;
  WalkWith(items_, &PVAssetItemsFile::FindTemplateItem);
  const PVWChar* type = foundTemplate_ ? foundTemplate_->GetAttribute(u"TYPE") : nullptr;
  if (type && pvEqualNoCase(type, u"FILE")) folderType_ = kFileItem;
  if (type && pvEqualNoCase(type, u"TEXT")) folderType_ = kTextItem;
}

// EnterElement calls the member visitor_ points to, so it is set before the walk starts. A walk
// begun inside another would change the test for the outer one too.
void PVAssetItemsFile::WalkWith(PVXmlDocument& tree, Visitor visitor) {
  visitor_ = visitor;
  tree.Walk(*this, nullptr, 0);
}

int PVAssetItemsFile::FindTemplateClass(PVXmlElement* element) {
  if (!named(element, u"TEMPLATE")) return kVisit;
  itemClass_ = pvU16View(element->GetAttribute(u"CLASS"));
  return kStop;
}

// Only direct children of the first TEMPLATE are tried, and the first ITEM wins. foundTemplate_
// must be null on entry, or the loop doesn't run.
int PVAssetItemsFile::FindTemplateItem(PVXmlElement* element) {
  if (!named(element, u"TEMPLATE")) return kVisit;
  for (PVXmlNode* child = element->FirstChild(); child && !foundTemplate_; child = child->GetNext())
    if (child->IsElement() && named(static_cast<PVXmlElement*>(child), u"ITEM"))
      foundTemplate_ = static_cast<PVXmlElement*>(child);
  return kStop;
}

int PVAssetItemsFile::FindMasterItem(PVXmlElement* element) {
  if (!named(element, u"ITEM")) return kVisit;
  const PVWChar* itemClass = element->GetAttribute(u"CLASS");
  if (!itemClass || !pvEqualNoCase(itemClass, itemClass_)) return kVisit;
  foundTemplate_ = element;
  return kStop;
}

int PVAssetItemsFile::FindContainer(PVXmlElement* element) {
  if (!named(element, u"ITEMS")) return kVisit;
  itemsElement_ = element;
  return kStop;
}

// Doesn't stop early, and sees the folder's template item too: an ID such as "%ID%" reads as 0 and
// leaves the maximum alone.
int PVAssetItemsFile::FindHighestNumber(PVXmlElement* element) {
  if (!named(element, u"ITEM")) return kVisit;
  if (const PVWChar* id = element->GetAttribute(u"ID")) maxId_ = std::max(maxId_, itemNumber(id));
  return kVisit;
}

PVXmlElement* PVAssetItemsFile::CreateItemFromTemplate(int kind, std::u16string_view value) {
  if (readOnly_) return nullptr;
  itemClass_.clear();
  WalkWith(items_, &PVAssetItemsFile::FindTemplateClass);
  foundTemplate_ = nullptr;
  if (!itemClass_.empty()) {
    WalkWith(master_, &PVAssetItemsFile::FindMasterItem);
    // A class the folder names but the master file lacks ends the attempt. The type dialog opens
    // only when the items file gives neither a class nor a template item.
    if (!foundTemplate_) return nullptr;
  } else {
    WalkWith(items_, &PVAssetItemsFile::FindTemplateItem);
  }
  PVXmlElement* item = foundTemplate_ ? CloneFromTemplate(kind, value) : CloneFromChosenClass(kind, value);
  if (!item) return nullptr;

  itemsElement_ = nullptr;
  WalkWith(items_, &PVAssetItemsFile::FindContainer);
  // Until it is appended the item belongs to this method, so without an ITEMS element it is
  // deleted here.
  if (!itemsElement_) {
    delete item;
    return nullptr;
  }
  // With IDs 3, 12 and 7 the maximum is 12 and the new item gets 13; with no items it gets 1.
  maxId_ = 0;
  WalkWith(items_, &PVAssetItemsFile::FindHighestNumber);
  ReplaceInTree(item, u"%ID%", pvFromUtf8(std::to_string(maxId_ + 1)));
  itemsElement_->AppendChild(item);
  itemsElement_->AppendChild(new PVXmlText(u"\r\n"));
  return item;
}

// foundTemplate_ must be set. Prompts are looked for in the clone, which has already lost its
// scripts, so one that stands only in a script isn't asked for. The clone stays with the
// unique_ptr until the end, so a cancel frees it.
PVXmlElement* PVAssetItemsFile::CloneFromTemplate(int kind, std::u16string_view value) {
  std::unique_ptr<PVXmlNode> clone(CloneNode(foundTemplate_, false));
  if (!clone) return nullptr;
  PVAssetDetailsDlg details;
  details.fileName = kind == kFileItem ? value : u"";
  details.text = kind == kTextItem ? value : u"";
  details.newItem = static_cast<PVXmlElement*>(clone.get());
  if (pvHasPrompt(clone.get())) {
    details.Open();
    if (!pvAssetDialogs().ShowDetails(details)) return nullptr;
  }
  // The first empty key ends the rows. It must not reach ReplaceInTree, where an empty search
  // string would be found in every text.
  for (int i = 0; i < PVAssetPromptRows::kRows && !details.GetKey(i).empty(); ++i)
    ReplaceInTree(clone.get(), details.GetKey(i), details.GetValue(i));
  return static_cast<PVXmlElement*>(clone.release());
}

// Entered with foundTemplate_ null, so null after the walk means no master item has the chosen
// class. The dialog reads its own copy of the master file while the clone comes from master_; the
// class name is what links the two.
PVXmlElement* PVAssetItemsFile::CloneFromChosenClass(int kind, std::u16string_view value) {
  PVAssetTypeDlg type;
  type.masterPath = FXGetAssetsRoot() + kMasterFileName;
  type.fileName = kind == kFileItem ? value : u"";
  type.text = kind == kTextItem ? value : u"";
  type.Open();
  if (!pvAssetDialogs().ShowType(type)) return nullptr;
  itemClass_ = type.chosenClass;
  WalkWith(master_, &PVAssetItemsFile::FindMasterItem);
  if (!foundTemplate_) return nullptr;
  std::unique_ptr<PVXmlNode> clone(CloneNode(foundTemplate_, false));
  if (!clone) return nullptr;
  for (int i = 0; i < PVAssetPromptRows::kRows && !type.GetKey(i).empty(); ++i)
    ReplaceInTree(clone.get(), type.GetKey(i), type.GetValue(i));
  return static_cast<PVXmlElement*>(clone.release());
}

PVXmlNode* PVAssetItemsFile::CloneNode(const PVXmlNode* node, bool withScripts) {
  if (node->IsText()) return new PVXmlText(static_cast<const PVXmlText*>(node)->GetValue());
  if (!node->IsElement()) {
    const auto* markup = static_cast<const PVXmlMarkup*>(node);
    return new PVXmlMarkup(markup->GetText(), markup->IsClosed());
  }
  const auto* element = static_cast<const PVXmlElement*>(node);
  if (element->GetName().empty()) return nullptr;
  auto copy = std::make_unique<PVXmlElement>(element->GetName());
  copy->SetFlag(element->GetFlag());
  copy->SetImplicitlyClosed(element->IsImplicitlyClosed());
  for (int i = 0; i < element->GetAttributeCount(); ++i)
    copy->AppendAttribute(new PVXmlAttribute(*element->GetAttributeAt(i)));
  // Without scripts, the children SCRIPT, blank, SCRIPT, blank, IMG become just IMG. Dropping a
  // blank clears the flag, so a second blank right after it would be kept.
  bool afterLeftOutScript = false;
  for (const PVXmlNode* child = element->FirstChild(); child; child = child->GetNext()) {
    const bool script = child->IsElement() && named(static_cast<const PVXmlElement*>(child), u"SCRIPT");
    if (!withScripts && (script || (afterLeftOutScript && isBlankAfterTrim(child)))) {
      afterLeftOutScript = script;
      continue;
    }
    afterLeftOutScript = false;
    if (PVXmlNode* childCopy = CloneNode(child, withScripts)) copy->AppendChild(childCopy);
  }
  return copy.release();
}

void PVAssetItemsFile::ReplaceInTree(PVXmlNode* node, std::u16string_view find, std::u16string_view replacement) {
  if (node->IsText()) {
    auto* text = static_cast<PVXmlText*>(node);
    if (text->GetText().find(find) != std::u16string::npos) text->SetText(pvReplaceAll(text->GetText(), find, replacement));
    return;
  }
  if (node->IsMarkup()) {
    auto* markup = static_cast<PVXmlMarkup*>(node);
    markup->SetText(pvReplaceAll(markup->GetText(), find, replacement));
    return;
  }
  if (!node->IsElement()) return;
  auto* element = static_cast<PVXmlElement*>(node);
  for (int i = 0; i < element->GetAttributeCount(); ++i) {
    PVXmlAttribute* attribute = element->GetAttributeAt(i);
    if (!attribute->hasValue || attribute->value.text.find(find) == std::u16string::npos) continue;
    attribute->value.Assign(pvReplaceAll(attribute->value.text, find, replacement));
    // A changed value gets double quotes whatever it had before; values without a match were
    // skipped above and keep theirs.
    attribute->quote = u'"';
  }
  for (PVXmlNode* child = element->FirstChild(); child; child = child->GetNext())
    ReplaceInTree(child, find, replacement);
}

// The next node must be read while the item still exists, so the line break goes first. Only the
// exact text CreateItemFromTemplate appends is removed; anything else after the item stays.
void PVAssetItemsFile::Discard(PVXmlElement* item) {
  if (PVXmlNode* lineBreak = item->GetNext(); lineBreak && lineBreak->IsText() &&
                                              static_cast<PVXmlText*>(lineBreak)->GetText() == u"\r\n")
    delete lineBreak;
  delete item;
}

int PVAssetItemsFile::InsertFile(std::u16string_view name, bool last) {
  PVXmlElement* item = CreateItemFromTemplate(kFileItem, name);
  if (!item) return 0;
  ReplaceInTree(item, u"%Filename%", name);
  if (Save()) return 1;
  std::u16string text;
  pvFormatMessageString(text, fxmsg::kCannotInsertFile, std::u16string(name), std::u16string(kItemsFileName));
  int result = 0;
  if (last) {
    pvMessageBox(text.c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
  } else {
    // No gives -1 and stops the batch; Yes leaves 0, so the caller can go on with the next file.
    text += u"\n\n" + message(fxmsg::kContinueQuestion);
    if (pvMessageBox(text.c_str(), pvmb::kYesNo | pvmb::kIconQuestion, nullptr) == pvid::kNo) result = -1;
  }
  // Left in the tree, the failed item would be written by the next Save that succeeds and would
  // raise the next number.
  Discard(item);
  return result;
}

// A 0 comes without a message from here when no item was made, and after the warning when saving
// failed.
int PVAssetItemsFile::InsertText(std::u16string_view text) {
  PVXmlElement* item = CreateItemFromTemplate(kTextItem, text);
  if (!item) return 0;
  ReplaceInTree(item, u"%Text%", text);
  if (Save()) return 1;
  std::u16string shown;
  pvFormatMessageString(shown, fxmsg::kCannotInsertText, std::u16string(kItemsFileName));
  pvMessageBox(shown.c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
  Discard(item);
  return 0;
}

bool PVAssetItemsFile::Save() {
  const std::u16string path = GetItemsPath();
  if (isWriteProtected(path)) return false;
  PVWideBuffer buffer(2048);
  items_.Write(buffer);
  // The encoding is settled from the finished text of the whole tree, so the tree has to be
  // written to the buffer first.
  const PVItemsFileText file = pvItemsFileText(std::u16string(pvU16View(buffer.GetData())));
  return pvTryWriteTextFile(path.c_str(), file.encoding, file.encoding != PVFileEncoding::SingleByte, file.text.c_str(),
                            file.text.size());
}
