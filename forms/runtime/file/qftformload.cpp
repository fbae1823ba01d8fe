/*
 * Reads a form file whole into memory, parses it into the view and sums up the result as an
 * outcome with a message. The parser's failure is caught here and becomes kUnreadable, so callers
 * look at the outcome instead of catching it.
 */
#include "forms/runtime/file/qftformload.h"

#include "base/core/pvfailure.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/view/larkrunview.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "script/slarchive.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kMsgCannotOpenForm = 63320;
constexpr std::uint16_t kMsgDamagedFormEntry = 63322;
constexpr std::uint16_t kMsgNarrowedFormTexts = 63182;

}  // namespace

QftLoadedForm QftLoadFormFile(const std::string& path, CLarkRunView& view) {
  // The outcome starts as kUnreadable, so the early returns set the message alone.
  QftLoadedForm loaded;
  const std::u16string name = pvFromUtf8(path);
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    loaded.message = pvMessageWith(kMsgCannotOpenForm, name);
    return loaded;
  }
  const std::vector<PVUInt8> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  CSLArchiveReader archive(bytes, name);
  try {
    loaded.frame = QftReadForm(archive, view);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    loaded.message = pvMessageWith(kMsgCannotOpenForm, name);
    return loaded;
  }
  loaded.outcome = QftLoadedForm::kRead;
  if (const auto& damaged = view.GetDamagedEntry()) {
    loaded.outcome = QftLoadedForm::kDamaged;
    // The entry's index counts from 0 and the message from 1: index 3 is shown as object 4.
    loaded.message = pvMessageWith(kMsgDamagedFormEntry, name, pvFromUtf8(std::to_string(damaged->index + 1)),
                                   pvFromUtf8(damaged->className.empty() ? "?" : damaged->className));
  }
  loaded.textsNarrowed = archive.NarrowedStrings() > 0;
  // With both troubles in one file the message about damage stays, while textsNarrowed is still
  // set.
  if (loaded.textsNarrowed && loaded.message.empty()) loaded.message = pvMessageWith(kMsgNarrowedFormTexts, name);
  return loaded;
}
