#pragma once

#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlhandler.h"

#include <memory>
#include <string>
#include <string_view>

class PVAssetPageItem;
class PVAssetPageList;
class PVXmlNode;

// What the chooser's page answers about its own HTML elements; the data
// viewer lends it with the page.
class PVAssetPagePort {
public:
  virtual ~PVAssetPagePort() = default;
  // The attribute (ignoring case) of the index-th element with the id or
  // name; empty when there is none.
  virtual std::u16string GetElementAttribute(std::u16string_view id, int index, std::u16string_view attribute) = 0;
};

// One asset folder's items file (fxitems.xml) with the installation's
// master file (fxmaster.xml in the asset root), both read once when the
// object is made. New items are made from the folder's template (its own
// template item, or the master item its class names, or a class the author
// picks), their prompts answered, numbered, and the items file written back.
// The object is its own visitor: each walk runs the element test in visitor_.
class PVAssetItemsFile : public PVXmlHandler {
public:
  // The kinds of item, which are also the folder types besides 0 (both).
  static constexpr int kFileItem = 15;
  static constexpr int kTextItem = 13;
  static constexpr const char16_t* kItemsFileName = u"fxitems.xml";
  static constexpr const char16_t* kMasterFileName = u"fxmaster.xml";

  // A file URL or a local path of the folder, or of a page in it. Another
  // URL (an Internet folder) reads no items file and is read-only.
  PVAssetItemsFile(std::u16string_view folderUrlOrPath, bool readOnly);
  ~PVAssetItemsFile() override;

  bool AcceptsType(int kind) const { return folderType_ == 0 || folderType_ == kind; }
  // 1 added and saved; 0 not added; -1 not saved and the author asked to
  // stop the batch (only when more files follow: last is false).
  int InsertFile(std::u16string_view name, bool last);
  // 1 added and saved; 0 not added.
  int InsertText(std::u16string_view text);

  // A new item made from the template, numbered and appended to the first
  // ITEMS; null when none could be made (the author cancelled, no template
  // or master item, no ITEMS, read-only).
  PVXmlElement* CreateItemFromTemplate(int kind, std::u16string_view value);
  // Writes the items tree whole or not at all; false when it could not.
  bool Save();
  // A deep copy; without scripts, SCRIPT elements (and a blank text right
  // after one) are left out at every depth. Null for an element without a name.
  static PVXmlNode* CloneNode(const PVXmlNode* node, bool withScripts);
  // Every occurrence of find in the attribute values and texts under the node replaced.
  static void ReplaceInTree(PVXmlNode* node, std::u16string_view find, std::u16string_view replacement);

  // ---- The chooser's page of the folder (items/pvassetitemspage.cpp) ----
  // The page's item list and its port (not owned); null detaches either.
  void SetPageList(std::unique_ptr<PVAssetPageList> list);
  void SetPagePort(PVAssetPagePort* port) { pagePort_ = port; }
  // The item's drop script: the line naming its language, CR LF, and its
  // script (or its folder template's, or its class's master script) with
  // the placeholders and call forms filled, each value written as a string
  // literal of the script's language. Empty when the item has none.
  std::u16string GetItemScript(std::u16string_view number);
  // The item's file, text and drop script added to the clipboard; 1, or 0
  // when the page has no such item.
  int CopyItemToClipboard(std::u16string_view number);
  // The Copy and Cut commands: the clipboard emptied first; Cut then takes
  // the item out of the items file (1 when saved).
  int CopyItem(std::u16string_view number);
  int CutItem(std::u16string_view number);
  // The item properties dialog; 1 when changed and saved.
  int EditItemProperties(std::u16string_view number);

  bool IsReadOnly() const { return readOnly_; }
  int GetFolderType() const { return folderType_; }
  const std::u16string& GetFolder() const { return folder_; }
  std::u16string GetItemsPath() const { return folder_ + kItemsFileName; }
  PVXmlDocument& GetItems() { return items_; }

private:
  using Visitor = int (PVAssetItemsFile::*)(PVXmlElement*);

  int EnterElement(PVXmlElement* element) override { return (this->*visitor_)(element); }
  void WalkWith(PVXmlDocument& tree, Visitor visitor);

  int FindTemplateClass(PVXmlElement* element);
  int FindTemplateItem(PVXmlElement* element);
  int FindMasterItem(PVXmlElement* element);
  int FindContainer(PVXmlElement* element);
  int FindHighestNumber(PVXmlElement* element);
  int FindItemByNumber(PVXmlElement* element);

  // The script of the page's item (or template item) when it names a language.
  void TakeScript(const PVAssetPageItem& item);
  std::u16string ExpandScript() const;
  // The items tree read again from the file, after a save failed.
  void Reload();

  PVXmlElement* CloneFromTemplate(int kind, std::u16string_view value);
  PVXmlElement* CloneFromChosenClass(int kind, std::u16string_view value);
  // Takes a new item back out of the tree, with the line break after it.
  static void Discard(PVXmlElement* item);

  bool readOnly_ = false;
  std::u16string folder_;  // with a trailing "/"
  PVXmlDocument items_;
  PVXmlDocument master_;
  int folderType_ = 0;
  Visitor visitor_ = nullptr;
  std::u16string itemClass_;
  int maxId_ = 0;
  PVXmlElement* foundTemplate_ = nullptr;  // into items_ or master_
  PVXmlElement* itemsElement_ = nullptr;   // into items_

  std::unique_ptr<PVAssetPageList> pageList_;
  PVAssetPagePort* pagePort_ = nullptr;
  // What the last GetItemScript found.
  std::u16string currentId_;
  std::u16string language_;
  std::u16string languagePrefix_;
  std::u16string script_;
  std::u16string fileName_;
  std::u16string textData_;
  PVXmlElement* foundItem_ = nullptr;  // into items_
};
