// qntool assets: an asset folder's items as the chooser reads them, and new
// items added headlessly (every prompt answered with its default).
#include "tools/qntool/qntool.h"

#include "assets/pvassetitemsfile.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmltext.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: qntool assets items DIR [--root ASSETS]\n"
               "       qntool assets insert DIR (FILE | --text TEXT) [--root ASSETS]\n");
  return kExitUsage;
}

// Searches depth first through the node, its later siblings and everything below them, ignoring
// case. A match nested in an earlier sibling therefore wins over a later match at the top level.
// Callers pass a first child, which keeps the parent itself out of the search; a null node gives
// null.
PVXmlElement* firstNamed(PVXmlNode* node, std::u16string_view name) {
  for (; node; node = node->GetNext()) {
    if (!node->IsElement()) continue;
    auto* element = static_cast<PVXmlElement*>(node);
    if (pvEqualNoCase(element->GetName(), name)) return element;
    if (PVXmlElement* inner = firstNamed(element->FirstChild(), name)) return inner;
  }
  return nullptr;
}

// A missing element gives an empty string, so an item without a Filename still prints all its
// columns.
std::string attribute(const PVXmlElement* element, std::u16string_view name) {
  return element ? pvToUtf8(pvU16View(element->GetAttribute(name))) : std::string();
}

// Joins only the direct text children; text inside nested elements is left out, and a null element
// gives an empty string.
std::string textOf(const PVXmlElement* element) {
  std::u16string text;
  for (PVXmlNode* child = element ? element->FirstChild() : nullptr; child; child = child->GetNext())
    if (child->IsText()) text += static_cast<PVXmlText*>(child)->GetText();
  return pvToUtf8(text);
}

// One line an item: its number, class, file and text.
void printItems(PVAssetItemsFile& file) {
  std::printf("type\t%d\n", file.GetFolderType());
  // Without an ITEMS element the loop has nothing to walk, and only the type line is printed.
  PVXmlElement* items = firstNamed(file.GetItems().FirstChild(), u"ITEMS");
  for (PVXmlNode* node = items ? items->FirstChild() : nullptr; node; node = node->GetNext()) {
    if (!node->IsElement() || !pvEqualNoCase(static_cast<PVXmlElement*>(node)->GetName(), u"ITEM")) continue;
    auto* item = static_cast<PVXmlElement*>(node);
    std::printf("%s\t%s\t%s\t%s\n", attribute(item, u"ID").c_str(), attribute(item, u"CLASS").c_str(),
                attribute(firstNamed(item->FirstChild(), u"Filename"), u"SRC").c_str(),
                textOf(firstNamed(item->FirstChild(), u"TextData")).c_str());
  }
}

}  // namespace

int qnAssetsCommand(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string action = argv[0];
  const std::u16string folder = pvFromUtf8(argv[1]);
  std::vector<std::string> rest(argv + 2, argv + argc);
  // The first --root pair may stand anywhere after DIR and is cut out, so the checks below count
  // only the remaining words: FILE --root X leaves one word. A second pair stays in and ends in
  // the usage text.
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != "--root") continue;
    if (i + 1 >= rest.size()) return usage();
    pvSettings().assets_path = pvFromUtf8(rest[i + 1]);
    rest.erase(rest.begin() + i, rest.begin() + i + 2);
    break;
  }
  PVAssetItemsFile file(folder, false);
  if (action == "items" && rest.empty()) {
    if (file.IsReadOnly()) {
      std::fprintf(stderr, "qntool: %s has no readable %s\n", argv[1], pvToUtf8(PVAssetItemsFile::kItemsFileName).c_str());
      return kExitFatal;
    }
    printItems(file);
    return kExitClean;
  }
  // The items action with leftover words also ends here.
  if (action != "insert") return usage();
  int result = 0;
  if (rest.size() == 2 && rest[0] == "--text")
    result = file.InsertText(pvFromUtf8(rest[1]));
  else if (rest.size() == 1)
    result = file.InsertFile(pvFromUtf8(rest[0]), true);
  else
    return usage();
  // Only a result of 1 counts as an added item; the initial 0 does not.
  if (result != 1) {
    std::fprintf(stderr, "qntool: no item was added to %s\n", argv[1]);
    return kExitInputErrors;
  }
  printItems(file);
  return kExitClean;
}
