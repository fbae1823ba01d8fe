#include "assets/wx/pvfxdragsources.h"

#include "assets/pvfxclipboard.h"
#include "assets/wx/pvwxclipboardport.h"
#include "platform/text/pvutf.h"

#include <cstring>

FXUriListDragSource::FXUriListDragSource(const wxDataFormat& format, std::vector<std::u16string> entries)
    : wxDataObjectSimple(format), entries_(std::move(entries)) {}

const std::string& FXUriListDragSource::Rendered() const {
  if (rendered_.empty()) {
    rendered_ = pvToUtf8(FXUriList(entries_));
    ++renders_;
  }
  return rendered_;
}

size_t FXUriListDragSource::GetDataSize() const { return Rendered().size(); }

bool FXUriListDragSource::GetDataHere(void* buffer) const {
  const std::string& list = Rendered();
  std::memcpy(buffer, list.data(), list.size());
  return true;
}

FXFileDragSource::FXFileDragSource(std::vector<std::u16string> paths)
    : FXUriListDragSource(pvWxAssetFormat(FXClipboardFormat::kFiles), std::move(paths)) {}

FXFtpDragSource::FXFtpDragSource(std::vector<std::u16string> urls)
    : FXUriListDragSource(pvWxAssetFormat(FXClipboardFormat::kFtpFiles), std::move(urls)) {}
