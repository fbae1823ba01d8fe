#include "engine/host/pvnoticedialogs.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/clipboard/pvdroppedfiles.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvnoticedialog.h"
#include "resources/pvresources.h"

#include <memory>

namespace {

PVFileChooser* gChooser = nullptr;

constexpr std::size_t kMaxImageTypes = 63;
constexpr std::size_t kMaxFilterLength = 2048;
constexpr char16_t kDefaultNetImageExtensions[] = u"gif;jpg;jpeg;png";

std::u16string Message(std::uint16_t number) {
  const auto text = pvResourceString(number);
  return text ? std::u16string(*text) : std::u16string();
}

// The description of a pattern's extension.
std::uint16_t DescriptionFor(std::u16string_view extension) {
  if (pvEqualNoCase(extension, u".htm") || pvEqualNoCase(extension, u".htm;*.html")) return 5373;
  if (pvEqualNoCase(extension, u".rls")) return 5374;
  if (pvEqualNoCase(extension, u".dtd")) return 5375;
  if (pvEqualNoCase(extension, u".mcr")) return 5379;
  return 5382;
}

std::vector<std::u16string> NetImageTypes() {
  const std::unique_ptr<PVWChar, PVFreeDeleter> list(pvGetIniString(u"net_img_ext", kDefaultNetImageExtensions));
  std::vector<std::u16string> types;
  std::u16string_view rest = list ? std::u16string_view(list.get()) : std::u16string_view();
  while (!rest.empty() && types.size() < kMaxImageTypes) {
    const std::size_t end = rest.find(u';');
    if (end != 0) types.emplace_back(rest.substr(0, end));
    if (end == std::u16string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return types;
}

std::u16string Described(std::u16string_view description, std::u16string_view pattern) {
  return std::u16string(description) + u" (" + std::u16string(pattern) + u")";
}

}  // namespace

const char16_t* pvNoticeTemplateFor(const PVWChar* middle, const PVWChar* last) {
  return last && middle ? kNoticeThreeTemplate : kNoticeTemplate;
}

int pvShowNotice3(const PVWChar* caption, const PVWChar* text, const PVWChar* first, const PVWChar* middle,
                  const PVWChar* last) {
  PVNoticeInputs& inputs = pvNoticeInputs();
  inputs = {caption, text, first, last ? middle : nullptr, last ? last : middle};
  const int answer = pvRunNoticeDialog();
  inputs = {};
  return answer;
}

PVFileChooser* pvSetFileChooser(PVFileChooser* chooser) {
  PVFileChooser* previous = gChooser;
  gChooser = chooser;
  return previous;
}

PVFileDialogRequest pvMakeFileDialogRequest(std::u16string_view title, std::u16string_view pattern,
                                            std::u16string_view folder, bool mustExist, bool save,
                                            int filterIndex) {
  PVFileDialogRequest request;
  request.title = std::u16string(title);
  request.mustExist = mustExist;
  request.save = save;
  request.initialFolder = std::u16string(folder);
  const std::size_t dot = pattern.find(u'.');
  const std::u16string_view extension = dot == std::u16string_view::npos ? pattern : pattern.substr(dot);
  request.defaultExtension = std::u16string(extension.substr(extension.empty() || extension[0] != u'.' ? 0 : 1));
  request.filters.push_back({Described(Message(5383), u"*.*"), u"*.*"});
  if (pvIsImageFile(pattern)) {
    std::u16string shown, joined;
    for (const std::u16string& type : NetImageTypes()) {
      shown += u"*." + type + u",";
      joined += u"*." + type + u";";
    }
    if (shown.size() + joined.size() < kMaxFilterLength) request.filters.push_back({Described(Message(5381), shown), joined});
    request.filterIndex = filterIndex > 0 ? filterIndex : 2;
  } else {
    request.filters.push_back({Described(Message(DescriptionFor(extension)), pattern), std::u16string(pattern)});
    request.filterIndex = filterIndex > 0 ? filterIndex : 1;
  }
  return request;
}

std::optional<std::u16string> pvFileDialog(std::u16string_view title, std::u16string_view pattern,
                                           std::u16string_view folder, bool mustExist, bool save,
                                           int* filterIndex) {
  if (!gChooser) return std::nullopt;
  PVFileDialogRequest request =
      pvMakeFileDialogRequest(title, pattern, folder, mustExist, save, filterIndex ? *filterIndex : 0);
  std::optional<std::u16string> chosen = gChooser->ChooseFile(request);
  if (chosen && filterIndex) *filterIndex = request.filterIndex;
  return chosen;
}

std::optional<std::u16string> pvChooseFile(PVFileDialogRequest& request) {
  if (!gChooser) return std::nullopt;
  return gChooser->ChooseFile(request);
}

std::optional<std::u16string> pvChooseFolder(const PVWChar* title, std::u16string_view initial) {
  if (!gChooser) return std::nullopt;
  const std::u16string shownTitle = title ? std::u16string(title) : Message(5364);
  return gChooser->ChooseFolder(shownTitle, initial);
}
