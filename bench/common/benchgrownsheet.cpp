/*
 * Enlarges a style sheet to a wanted count of rules by appending generated "parent > child" rules
 * over the element names of a document type. Nothing in it is random, so the same inputs give the
 * same sheet.
 */
#include "bench/common/benchgrownsheet.h"

#include "bench/common/benchbook.h"
#include "model/doctype/pvdoctype.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

std::string benchGrownSheet(const std::string& shipped, const PVDocType& doctype, int rules) {
  std::vector<std::string> names;
  for (PVInt16 id = doctype.FirstElementId(); doctype.IsValidElementId(id); id = doctype.NextElementId(id))
    if (const PVWChar* name = doctype.ElementName(id); name && *name && name[0] != u'$') names.push_back(pvToUtf8(name));
  std::string text = shipped;
  // Each closing brace counts as one rule, and a sheet that already has enough comes back
  // unchanged.
  int count = int(std::count(shipped.begin(), shipped.end(), '}'));
  for (std::size_t i = 0; count < rules; ++i, ++count) {
    const std::string& parent = names[i % names.size()];
    // Steps through the names faster than the parent does: with 100 names, i = 1 pairs names 1 and
    // 10, i = 2 names 2 and 17.
    const std::string& child = names[(i * 7 + 3) % names.size()];
    text += parent + " > " + child + " { margin-left: " + std::to_string(i % 40) + "pt; color: #" +
            std::to_string(100000 + i % 800000) + " }\n";
  }
  return text;
}

std::u16string benchWriteGrownSheet(const BenchBook& book, const PVDocType& doctype, int rules) {
  std::ifstream shippedFile(pvToUtf8(benchDocBookSheet()), std::ios::binary);
  const std::string shipped{std::istreambuf_iterator<char>(shippedFile), std::istreambuf_iterator<char>()};
  const std::string path = (std::filesystem::path(book.GetPath()).parent_path() / "grown.css").string();
  std::ofstream(path, std::ios::binary) << benchGrownSheet(shipped, doctype, rules);
  return pvFromUtf8(path);
}
