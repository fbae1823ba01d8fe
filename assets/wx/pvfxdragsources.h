#pragma once

#include <wx/dataobj.h>

#include <string>
#include <vector>

// What a tree hands to the drag: the paths or URLs as a URI list in one
// format, made only when the drop target asks for it.
class FXUriListDragSource : public wxDataObjectSimple {
public:
  FXUriListDragSource(const wxDataFormat& format, std::vector<std::u16string> entries);

  size_t GetDataSize() const override;
  bool GetDataHere(void* buffer) const override;
  bool SetData(size_t, const void*) override { return false; }

  std::size_t GetEntryCount() const { return entries_.size(); }
  // How many times the list was made for a target.
  int GetRenderCount() const { return renders_; }

private:
  const std::string& Rendered() const;

  std::vector<std::u16string> entries_;
  mutable std::string rendered_;
  mutable int renders_ = 0;
};

// Folders and files dragged out of the folder tree (a URI list).
class FXFileDragSource : public FXUriListDragSource {
public:
  explicit FXFileDragSource(std::vector<std::u16string> paths);
};

// Remote files dragged out of an FTP tree ("PVFtpFile": their ftp: URLs).
class FXFtpDragSource : public FXUriListDragSource {
public:
  explicit FXFtpDragSource(std::vector<std::u16string> urls);
};
