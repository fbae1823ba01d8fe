/*
 * Exchanges text and format runs with the desktop's clipboard. Each operation opens it through a
 * scope object that closes it again on return, and reports false if it cannot be opened. Put
 * offers both formats in one composite; Take reads them one by one, so text without format runs
 * arrives with hasAttributes false.
 */
#include "script/wx/srwxclipboard.h"

#include "platform/wx/pvwxtext.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

const wxDataFormat& AttributesFormat() {
  static const wxDataFormat format(ISRClipboard::kAttributesFormatName);
  return format;
}

// Opens the clipboard for the scope.
class ClipboardScope {
public:
  ClipboardScope() : m_opened(wxTheClipboard->Open()) {}
  ~ClipboardScope() {
    if (m_opened) wxTheClipboard->Close();
  }
  // A copy would close the clipboard a second time.
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;
  explicit operator bool() const { return m_opened; }

private:
  bool m_opened;
};

}  // namespace

bool CSRWxClipboard::HasText() const {
  const ClipboardScope open;
  return open && (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT));
}

bool CSRWxClipboard::Put(const std::u16string& text, const std::vector<std::uint8_t>* attributes) {
  const ClipboardScope open;
  if (!open) return false;
  wxTheClipboard->Clear();
  // The clipboard takes ownership of the composite, and the composite owns its parts, so nothing
  // is deleted here.
  auto* both = new wxDataObjectComposite;
  both->Add(new wxTextDataObject(pvToWx(text)), true);
  if (attributes) {
    auto* runs = new wxCustomDataObject(AttributesFormat());
    runs->SetData(attributes->size(), attributes->data());
    both->Add(runs);
  }
  return wxTheClipboard->SetData(both);
}

bool CSRWxClipboard::Take(std::u16string& text, std::vector<std::uint8_t>& attributes, bool& hasAttributes) {
  const ClipboardScope open;
  if (!open) return false;
  // When the format is absent, attributes keeps its old content, so callers must go by this flag.
  hasAttributes = false;
  if (wxTheClipboard->IsSupported(AttributesFormat())) {
    wxCustomDataObject runs(AttributesFormat());
    if (wxTheClipboard->GetData(runs)) {
      const auto* bytes = static_cast<const std::uint8_t*>(runs.GetData());
      attributes.assign(bytes, bytes + runs.GetSize());
      hasAttributes = true;
    }
  }
  wxTextDataObject plain;
  // A clipboard without text gives an empty string and still counts as success.
  text = wxTheClipboard->GetData(plain) ? pvFromWx(plain.GetText()) : std::u16string();
  return true;
}
