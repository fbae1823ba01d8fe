/*
 * Turns dropped files and tabbed text into HTML. For files, pvDroppedFilesToMarkup joins one piece
 * per file, chosen by the file's kind, and asks a PVDropMarkupSources for addresses, sizes and
 * embedding markup; PVEditorDropMarkupSources answers from the editor and the files. For text,
 * OutlineReader makes a single pass and gives up at the first character that does not fit an
 * outline.
 */
#include "engine/clipboard/pvdropmarkup.h"

#include "base/urls/pvnameresolve.h"
#include "base/urls/pvurlresolve.h"
#include "base/memory/pvheap.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvimageloader.h"
#include "engine/html/pvembedmarkup.h"
#include "engine/html/pvmarkuptext.h"

#include <memory>

namespace {

std::u16string decimal(PVUInt16 value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string imageMarkup(const std::u16string& url, PVDropMarkupSources& sources, std::u16string_view path) {
  const std::u16string src = pvEscapeAttributeValue(url);
  PVUInt16 width = 0, height = 0;
  // An image whose size cannot be read still goes in, just without WIDTH and HEIGHT.
  if (!sources.ImageSize(path, width, height)) return u"<IMG SRC = \"" + src + u"\">";
  return u"<IMG SRC = \"" + src + u"\" WIDTH = \"" + decimal(width) + u"\" HEIGHT = \"" + decimal(height) + u"\">";
}

std::u16string linkMarkup(const std::u16string& url, bool emptyLinkText) {
  return u"<A HREF = \"" + pvEscapeAttributeValue(url) + u"\">" + (emptyLinkText ? u"" : pvEscapeContentText(url)) +
         u"</A>";
}

std::u16string fileMarkup(const PVDroppedFile& file, PVDropMarkupSources& sources, bool emptyLinkText) {
  switch (file.kind) {
    case PVDroppedFileKind::kActiveXControl:
      // Without markup for the control, its escaped path goes in as plain text.
      return sources.ControlMarkup(file.path).value_or(pvEscapeContentText(file.path));
    case PVDroppedFileKind::kJavaClass:
      return sources.AppletMarkup(file.path);
    case PVDroppedFileKind::kImage:
      return imageMarkup(sources.UrlOf(file.path), sources, file.path);
    case PVDroppedFileKind::kOther:
      break;
  }
  return linkMarkup(sources.UrlOf(file.path), emptyLinkText);
}

}  // namespace

std::optional<std::u16string> pvDroppedFilesToMarkup(const std::vector<PVDroppedFile>& files,
                                                     PVDropMarkupSources& sources, bool emptyLinkText,
                                                     int* pieces) {
  std::u16string markup;
  int count = 0;
  for (const PVDroppedFile& file : files) {
    const std::u16string piece = fileMarkup(file, sources, emptyLinkText);
    if (piece.empty()) continue;
    markup += piece;
    ++count;
  }
  // Set before the early return, so the caller gets 0 when no file gave any markup.
  if (pieces) *pieces = count;
  if (markup.empty()) return std::nullopt;
  return markup;
}

std::u16string pvFileAddressFor(const PVDocEditor* editor, std::u16string_view path) {
  const std::u16string target = pvFileUrlOf(path);
  const std::u16string document = editor ? editor->GetDocumentPath() : std::u16string();
  // A document without a path gives nothing to be relative to, so the full file address is used,
  // as it is when no relative one can be made.
  if (document.empty()) return target;
  const std::unique_ptr<PVWChar, PVFreeDeleter> relative(
      pvRelativeUrlTo(pvFileUrlOf(document).c_str(), target.c_str()));
  return relative ? std::u16string(relative.get()) : target;
}

std::u16string PVEditorDropMarkupSources::UrlOf(std::u16string_view path) { return pvFileAddressFor(&editor_, path); }

bool PVEditorDropMarkupSources::ImageSize(std::u16string_view path, PVUInt16& width, PVUInt16& height) {
  return pvGetImageFileSize(std::u16string(path), &width, &height);
}

std::optional<std::u16string> PVEditorDropMarkupSources::ControlMarkup(std::u16string_view path) {
  return pvFindControlByPath(path);
}

std::u16string PVEditorDropMarkupSources::AppletMarkup(std::u16string_view path) {
  return pvAppletMarkup(path, UrlOf(pvFolderOf(path) + u"/"));
}

namespace {

// Reads an outline line by line, writing the list markup as it goes.
class OutlineReader {
public:
  explicit OutlineReader(std::u16string_view text) : text_(text) {}

  std::optional<std::u16string> Read() {
    // Tracing two lines, one tab and A, then two tabs and B, each ended by a break: the opening
    // list item takes A, the deeper line adds <UL><LI> and B, and the closing loop runs 2 - 1 + 1
    // = 2 times.
    for (i_ = 0; i_ < text_.size(); ++i_)
      if (!Step()) return std::nullopt;
    // Only lines ended by a break count, so two lines with the last one unfinished are no outline.
    if (lines_ < 2) return std::nullopt;
    for (int open = level_ - firstLevel_ + 1; open > 0; --open) out_ += u"</UL>";
    return out_;
  }

private:
  bool Step() {
    const char16_t c = text_[i_];
    if (c == u'\t') return Tab();
    if (c == u'\r' || c == u'\n') {
      // CR and LF together end one line; counted apart they would add an empty one.
      if (c == u'\r' && i_ + 1 < text_.size() && text_[i_ + 1] == u'\n') ++i_;
      EndLine();
      return true;
    }
    if (c == u'&' || c == u'<' || c == u'>') {
      out_ += pvEscapeContentText(std::u16string_view(&text_[i_], 1));
      return true;
    }
    // Ordinary text ahead of the line's tabs means this is no outline, and the whole text is
    // refused.
    if (!lineHasTabs_) return false;
    out_ += c;
    return true;
  }

  bool Tab() {
    ++tabs_;
    // The level is known only at the last tab of a run, so earlier tabs are just counted. Tabs
    // directly before a CR do not end a run.
    const bool runEnds = i_ + 1 >= text_.size() || (text_[i_ + 1] != u'\t' && text_[i_ + 1] != u'\r');
    if (!runEnds) return true;
    if (lineHasTabs_) return false;  // a second run of tabs on the line
    lineHasTabs_ = true;
    if (lines_ == 0) {
      // The first line sets the base level whatever its depth, and writes nothing because the
      // output already starts with an open list and item.
      firstLevel_ = level_ = tabs_;
      return true;
    }
    const int step = tabs_ - level_;
    // Each line writes at most one list tag, so the depth may change by one at most: from 3 tabs
    // to 2 is fine, to 1 is refused. Going below the first line's level would close the outermost
    // list.
    if (step < -1 || step > 1 || tabs_ < firstLevel_) return false;
    out_ += step < 0 ? u"</UL><LI>" : step == 0 ? u"<LI>" : u"<UL><LI>";
    level_ = tabs_;
    return true;
  }

  void EndLine() {
    if (!lineHasTabs_) level_ = 0;
    ++lines_;
    tabs_ = 0;
    lineHasTabs_ = false;
  }

  std::u16string_view text_;
  std::size_t i_ = 0;
  std::u16string out_ = u"<UL><LI>";
  int tabs_ = 0;           // of the current line so far
  bool lineHasTabs_ = false;
  int level_ = 0;          // of the last line with tabs
  int firstLevel_ = 0;     // the outermost list's
  int lines_ = 0;          // ended by a line break
};

}  // namespace

std::optional<std::u16string> pvTextToHtmlList(std::u16string_view text) { return OutlineReader(text).Read(); }
