// The per-class defaults files of form objects: a stored object of the
// class whose size, bindings and settings new objects of the class take.
#include "base/core/pvfailure.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larktext.h"
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"
#include "script/slarchive.h"

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Objects of one class share one file: for CLarkOb it is Lark.Ob in the defaults directory.
std::filesystem::path defaultsFileOf(const CLarkOb& object) {
  return std::filesystem::path(LarkGetSettings()->m_strDefaultsDir) / LarkClassBaseName(object.GetFormClass().name);
}

constexpr std::uint16_t kMsgDefaultsUnreadable = 63300;

void reportUnreadable(const std::filesystem::path& file) {
  const std::u16string path = pvFromUtf8(file.string());
  std::u16string text;
  const PVFormatArg args[] = {PVFormatArg(path)};
  pvFormatInserts(text, pvResourceString(kMsgDefaultsUnreadable).value_or(u""), args);
  pvUserInterface().ShowMessageBox(text, u"", pvmb::kOk | pvmb::kIconWarning);
}

// std::isupper is undefined for negative values other than EOF, and a plain char can be negative.
bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Drops the leading C and splits off a short capitalized ending. For CLarkOb the scan stops at O
// with k at 1, k becomes 2, and the four-letter stem gives Lark.Ob. CLarkButton reaches k at 3 and
// stays whole as LarkButton, as does a name that ends in a capital or has a stem of nine letters
// or more.
std::string LarkClassBaseName(std::string_view className) {
  const std::size_t n = className.size();
  // This limit leaves at least one character for the stem, so the subtraction below cannot wrap.
  const std::size_t limit = n > 3 ? n - 3 : 0;
  std::size_t k = 0;
  while (k < 3 && k < limit && !isUpper(className[n - 1 - k])) ++k;
  if (className.empty() || className[0] != 'C') return std::string(className);
  const std::string_view rest = className.substr(1);
  if (k == 0 || k == 3) return std::string(rest);
  ++k;  // the upper-case letter joins the suffix
  const std::size_t stem = rest.size() - k;
  if (stem >= 9) return std::string(rest);
  return std::string(rest.substr(0, std::min<std::size_t>(stem, 8))) + "." + std::string(rest.substr(stem));
}

std::string CLarkOb::GetClassBaseName() const { return LarkClassBaseName(GetFormClass().name); }

bool CLarkOb::SerializeDefaults(int mode) {
  const std::filesystem::path path = defaultsFileOf(*this);
  std::error_code error;
  switch (mode) {
    case kDefaultsDelete:
      // The error is dropped, so the result is true even if nothing was removed.
      std::filesystem::remove(path, error);
      return true;
    case kDefaultsExist:
      return std::filesystem::exists(path, error);
    case kDefaultsLoad: {
      std::ifstream file(path, std::ios::binary);
      if (!file) return false;
      const std::vector<PVUInt8> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      CSLArchiveReader archive(bytes, LarkToUtf16(path.string()));
      Serialize(archive);
      return true;
    }
    case kDefaultsStore: {
      // The object is written to memory first, so a throw from Serialize leaves the existing file
      // untouched; opening the file truncates it.
      CSLArchiveWriter archive;
      Serialize(archive);
      std::ofstream file(path, std::ios::binary | std::ios::trunc);
      if (!file) return false;
      const std::vector<PVUInt8>& bytes = archive.Bytes();
      file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
      // Flushing here brings out write errors that the stream's destructor would swallow.
      return bool(file.flush());
    }
    default:
      return false;
  }
}

// Stores the object moved to the origin, so the file keeps its size but not its position: 30, 40,
// 130, 90 goes in as 0, 0, 100, 50. The rectangle is moved back afterwards, also when storing
// throws.
bool CLarkOb::SaveAsDefaults() {
  std::error_code error;
  // A failure here is not reported; without the directory the store cannot open its file and
  // returns false.
  std::filesystem::create_directories(LarkGetSettings()->m_strDefaultsDir, error);
  CLarkObGeometry& geometry = EnsureGeometry();
  const LarkPoint origin{geometry.m_rect.left, geometry.m_rect.top};
  geometry.m_rect.Offset(-origin.x, -origin.y);
  bool stored = false;
  try {
    stored = SerializeDefaults(kDefaultsStore);
  } catch (...) {
    geometry.m_rect.Offset(origin.x, origin.y);
    throw;
  }
  geometry.m_rect.Offset(origin.x, origin.y);
  return stored;
}

void CLarkOb::ApplyDefaults() {
  // A damaged defaults file leaves the constructor's defaults: the object is
  // read into a copy first, so that nothing half read reaches it.
  if (!SerializeDefaults(kDefaultsExist) || !GetFormClass().create) return;
  CLarkVBPSOb* made = GetFormClass().create();
  // An object that is not a CLarkOb gives null here and supplies no defaults, but is still
  // discarded below.
  auto* stored = dynamic_cast<CLarkOb*>(made);
  try {
    if (stored && stored->SerializeDefaults(kDefaultsLoad)) {
      // Keeps this object on its own view, whatever the copy does to m_pView.
      ILarkView* view = m_pView;
      CopyFrom(*stored);
      SetView(view);
    }
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    // Only a thrown Failure is reported; a file that cannot be opened makes the load return false,
    // without a message.
    reportUnreadable(defaultsFileOf(*this));
  }
  if (made) made->Discard();
}
