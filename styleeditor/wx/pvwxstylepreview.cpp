/*
 * Keeps one process-wide preview maker in a function-local static and makes null previews until
 * one is lent.
 */
#include "styleeditor/wx/pvwxstylepreview.h"

namespace {

PVStylePreviewMaker& maker() {
  static PVStylePreviewMaker lent;
  return lent;
}

}  // namespace

void pvSetStylePreviewMaker(PVStylePreviewMaker lent) { maker() = std::move(lent); }

std::unique_ptr<PVStylePreviewWindow> pvMakeStylePreview(wxWindow* parent, int id) {
  return maker() ? maker()(parent, id) : nullptr;
}
