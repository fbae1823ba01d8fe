#include "forms/framework/wx/larkwxfiledialog.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/util/larkpaths.h"
#include "platform/wx/pvwxtext.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr PVUInt32 kFileDialogTitle = 26630;

std::string currentDirectory() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

}  // namespace

CLarkFileDialog::CLarkFileDialog(wxWindow* parent, const wxString& initialFile, const wxString& wildcard)
    : wxFileDialog(parent, pvToWx(LarkToUtf16(LarkString(kFileDialogTitle))), wxEmptyString, initialFile, wildcard,
                   wxFD_OPEN | wxFD_FILE_MUST_EXIST),
      m_strStartDir(currentDirectory()) {}

std::string CLarkFileDialog::GetRelativePathName() const {
  return LarkRelativePathName(GetPath().utf8_string(), m_strStartDir);
}
