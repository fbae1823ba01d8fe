/*
 * Turns a path into a file URL and tries to make it relative to the editor's document; without an
 * editor, a document path or a relative result, the absolute URL is returned.
 */
#include "panes/html/pvdocumentaddress.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvnameresolve.h"
#include "base/urls/pvurlresolve.h"
#include "engine/editor/pvdoceditor.h"

#include <memory>

std::u16string pvAddressFromDocument(const PVDocEditor* editor, const std::u16string& path) {
  const std::u16string target = pvFileUrlOf(path);
  const std::u16string document = editor ? editor->GetDocumentPath() : std::u16string();
  if (document.empty()) return target;
  const std::unique_ptr<PVWChar, PVFreeDeleter> relative(pvRelativeUrlTo(pvFileUrlOf(document).c_str(), target.c_str()));
  return relative ? std::u16string(relative.get()) : target;
}
