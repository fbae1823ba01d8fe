#include "base/urls/pvurlservices.h"

bool gUrlsDefaultToRelative = true;

namespace {
PVDocumentPathSource gDocumentPathSource = nullptr;
}

void pvSetDocumentPathSource(PVDocumentPathSource source) { gDocumentPathSource = source; }

const PVWChar* pvActiveDocumentPath() {
  const PVWChar* path = gDocumentPathSource ? gDocumentPathSource() : nullptr;
  return path ? path : u"";
}
