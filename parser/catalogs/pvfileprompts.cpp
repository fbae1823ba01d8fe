/*
 * Both prompts go through one chooser call and copy its answer into a pvMalloc block; no answer,
 * an empty path or a failed allocation comes back as null.
 */
#include "parser/catalogs/pvfileprompts.h"

#include "base/memory/pvheap.h"
#include "platform/ui/pvuserinterface.h"

#include <cstring>
#include <string>

namespace {

PVWChar* dup(const std::u16string& text) {
  auto* block = static_cast<PVWChar*>(pvMalloc((text.size() + 1) * 2));
  if (block) std::memcpy(block, text.c_str(), (text.size() + 1) * 2);
  return block;
}

PVWChar* choose(std::u16string_view title, std::u16string_view filter) {
  std::optional<std::u16string> file = pvUserInterface().ChooseFile(title, filter);
  return file && !file->empty() ? dup(*file) : nullptr;
}

}  // namespace

PVWChar* pvAskDocumentTypeFile(const PVWChar* publicId, const PVWChar* systemId, const PVWChar*) {
  // An empty system identifier counts as absent, so the title falls back to the public one.
  std::u16string title = systemId && *systemId ? systemId : publicId ? publicId : u"";
  return choose(title, u"*.dtd;*.xsd;*.rld");
}

PVWChar* pvBrowseForFile(const PVWChar* title) { return choose(title ? title : u"", u"*"); }
