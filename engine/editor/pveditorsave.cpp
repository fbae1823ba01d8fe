/*
 * Writes an editor's document to its file, to a preview file or to source text with the selection
 * marked, and asks before a changed document is dropped. Saving and the marked source text use the
 * editor's markup formatter; the preview is written unformatted. A failed preview is reported to
 * the user here and gives an empty path, while a failed save leaves its error code to the caller.
 * pvSaveModified answers true when the document may go, whether it was saved, unchanged or given
 * up.
 */
#include "engine/editor/pveditorsave.h"

#include "base/streams/pvbytestream.h"
#include "base/encoding/pvcharrefs.h"
#include "base/commands/pvcommand.h"
#include "base/core/pvformat.h"
#include "base/streams/pvmemstream.h"
#include "base/urls/pvpath.h"
#include "base/streams/pvreplacingfile.h"
#include "base/encoding/pvtextencoder.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditorprettyprint.h"
#include "engine/host/pvenginealerts.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/writer/pvdocwriter.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr PVUInt16 kMsgFileNotWritten = 8907;
constexpr PVUInt16 kMsgFileNotAccessible = 3516;
constexpr PVUInt16 kMsgSaveAsInstead = 3518;
// pvDeletePreviewFile recognises the folders it may remove by this prefix, so making and deleting
// must share it.
constexpr const char* kPreviewFolderPrefix = "quenta-preview-";

// The static inside the function is made on first use, so the dialog can be set at any point of
// start-up. Until then it is empty and pvSaveAsWithDialog answers false.
PVSaveAsDialog& SaveAsDialog() {
  static PVSaveAsDialog dialog;
  return dialog;
}

// The extension of the document's file: after the last "." of its name, cut
// at a ";"; "xml" when it has none or one that could not name a file.
std::string PreviewExtension(PVDocEditor& editor) {
  const std::u16string path = editor.HasFile() ? editor.GetDocumentPath() : std::u16string();
  const std::size_t slash = path.find_last_of(u"/\\");
  const std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
  // For "docs/report.XML;1" the name is "report.XML;1", the text after its last dot "XML;1", and
  // the cut at the semicolon leaves "XML".
  const std::size_t dot = name.rfind(u'.');
  std::u16string extension = dot == std::u16string::npos ? u"" : name.substr(dot + 1);
  extension = extension.substr(0, extension.find(u';'));
  if (extension.empty() || extension.size() > 16) return "xml";
  // The extension becomes part of a file name template, so only ASCII letters and digits pass.
  for (PVWChar c : extension) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (!plain) return "xml";
  }
  return pvToUtf8(extension);
}

}  // namespace

// Makes a new folder and an empty file in it, and returns the file's path. On failure the result
// is empty and the system's error code is stored, so error must not be null.
std::string pvNewPreviewFile(const std::string& extension, int* error) {
  std::error_code ignored;
  std::string folder = (std::filesystem::temp_directory_path(ignored) / kPreviewFolderPrefix).string() + "XXXXXX";
  if (!mkdtemp(folder.data())) {
    *error = errno;
    return {};
  }
  std::string file = folder + "/wdXXXXXX." + extension;
  // The suffix length counts the dot: "xml" gives 4, which lets mkstemps find the six X just
  // before ".xml".
  const int fd = mkstemps(file.data(), int(extension.size() + 1));
  if (fd < 0) {
    *error = errno;
    // The folder is still empty here and would otherwise stay behind. The error code was stored
    // first, because this call could change errno.
    std::filesystem::remove(folder, ignored);
    return {};
  }
  // Only the name is needed from here on; the empty file holds it until the preview is written.
  close(fd);
  return file;
}

namespace {

// The document's markup in its output encoding, a byte-order mark first for
// the Unicode encodings.
void EncodePreview(PVDocument& document, PVByteStream& bytes) {
  PVMemStream text(1024);
  PVDocWriter(document).WriteDocument(text, false, false);
  const PVInt32 code = document.GetOutputEncoding();
  PVTextEncoder encoder(code, bytes);
  if (normalizeCharRange(code) == 4) encoder.WriteBOM();
  encoder.WriteChars(text.GetText(), text.GetLength());
}

void ReportNotWritten(const std::u16string& path, int error) {
  std::u16string text;
  pvFormatMessageString(text, kMsgFileNotWritten, path.c_str(), pvFromUtf8(std::strerror(error)).c_str());
  pvErrorBox(text.c_str());
}

}  // namespace

// ---- Selection markers ----

PVSelectionMarkers::PVSelectionMarkers(PVDocEditor& editor) : editor_(editor) {
  PVDocument* document = editor.GetDocument();
  const PVCaretPos* selection = editor.GetSelection();
  if (!document || !selection || !selection->GetContainer()) return;
  PVNode* container = selection->GetContainer();
  const PVUInt32 start = selection->GetStart();
  const PVUInt32 end = selection->GetEnd();
  static constexpr PVWChar kText[] = {kMarker, 0};
  // The end marker goes in first so that the start offset still holds. In a text with the
  // selection from 3 to 7, the markers finally stand at 3 and 8; starting with the other one would
  // shift the end by one.
  PVSpan atEnd(container, end, end);
  document->InsertTextAt(atEnd, kText);
  PVSpan atStart(container, start, start);
  document->InsertTextAt(atStart, kText);
  inserted_ = true;
}

PVSelectionMarkers::~PVSelectionMarkers() { Remove(); }

// The flag is cleared first, so the destructor does nothing after an explicit call. While markers
// are in, the editor must keep its document, which is used here without a test.
void PVSelectionMarkers::Remove() {
  if (!inserted_) return;
  inserted_ = false;
  RemoveAll(*editor_.GetDocument());
}

void PVSelectionMarkers::RemoveAll(PVDocument& document) {
  // The tree is searched rather than trusted to the offsets: an edit in
  // between may have moved the markers, and none may stay behind.
  PVNode* root = document.GetRoot();
  for (PVNode* n = root; n; n = n->NextInSubtree(root)) {
    if (!n->HasText()) continue;
    const auto* holder = static_cast<const PVContentNode*>(n);
    // Counting down keeps the remaining indices right: with markers at 3 and 8, deleting 8 leaves
    // 3 where it was.
    for (PVUInt32 k = n->GetLength(); k-- > 0;) {
      if (holder->GetText()[k] == kMarker) PVSpan(n, k, k + 1).DeleteContents();
    }
  }
}

std::u16string pvSourceTextWithMarkers(PVDocEditor& editor) {
  PVDocument* document = editor.GetDocument();
  if (!document) return {};
  // Shown as it will be saved: a document read without a known encoding
  // goes out as UTF-8, its characters as they are.
  pvSettleOutputEncoding(*document);
  // The markers stay in the document until this object goes at the end of the function, so each
  // way out takes them away again.
  PVSelectionMarkers markers(editor);
  PVMemStream text(1024);
  // The markers are no content: they may stand where nothing else may.
  PVDocWriter writer(*document);
  writer.SetRefusesIllFormed(false);
  writer.WriteDocument(text, false, false);
  // The view points into the stream's memory, so the stream must stay alive and unwritten until
  // the formatter has finished.
  const std::u16string_view markup(text.GetText(), text.GetLength());
  const PVMarkupFormatter formatter = pvMarkupFormatter(editor);
  if (!formatter) return std::u16string(markup);
  std::u16string formatted;
  formatter(markup, [&formatted](std::u16string_view piece) { formatted += piece; });
  return formatted;
}

// ---- Saving ----

bool pvSaveEditorDocument(PVDocEditor& editor, const std::u16string& path, int* error) {
  PVDocument* document = editor.GetDocument();
  if (!document) {
    if (error) *error = EINVAL;
    return false;
  }
  // The formatter may be empty, when pretty printing is off or the options forbid it; the markup
  // is then saved as the writer gives it.
  return pvWriteDocumentFile(*document, pvNativePath(path), error, pvMarkupFormatter(editor));
}

// A null or empty path asks for a new temporary file; any other path is written over. The result
// is the path written, or empty on failure.
std::u16string pvWritePreviewFile(PVDocEditor& editor, const PVWChar* path) {
  PVDocument* document = editor.GetDocument();
  if (!document) return {};
  int error = 0;
  std::string target = path && *path ? pvNativePath(path) : pvNewPreviewFile(PreviewExtension(editor), &error);
  if (target.empty()) {
    ReportNotWritten(path ? path : u"", error);
    return {};
  }
  PVByteStream bytes;
  // The whole preview is encoded in memory before the target is opened.
  EncodePreview(*document, bytes);
  PVReplacingFile file(target);
  // The tests run in this order, so Commit is reached only after the complete write succeeded.
  if (file.IsOpen() && file.Write(bytes.GetData(), bytes.GetLength()) && file.Commit()) return pvFromUtf8(target);
  const std::u16string written = pvFromUtf8(target);
  ReportNotWritten(written, file.Error());
  // The target is deleted after a failure even when the caller supplied its path.
  pvDeletePreviewFile(written);
  return {};
}

// Writes to the same path as long as that works. A failure stores an empty path, so the next
// refresh starts with a new file.
bool pvRefreshPreviewFile(PVDocEditor& editor) {
  const std::u16string previous = editor.GetPreviewPath();
  const std::u16string written = pvWritePreviewFile(editor, previous.empty() ? nullptr : previous.c_str());
  editor.SetPreviewPath(written);
  return !written.empty();
}

void pvDeletePreviewFile(const std::u16string& path) {
  if (path.empty()) return;
  const std::filesystem::path file(pvNativePath(path));
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  const std::filesystem::path folder = file.parent_path();
  // Only a folder with the preview prefix is removed, so a preview written elsewhere leaves its
  // folder alone. The call does not delete a folder that still holds files.
  if (folder.filename().string().rfind(kPreviewFolderPrefix, 0) == 0) std::filesystem::remove(folder, ignored);
}

// ---- The question before a changed document goes ----

void pvSetSaveAsDialog(PVSaveAsDialog dialog) { SaveAsDialog() = std::move(dialog); }

bool pvSaveAsWithDialog(PVDocEditor& editor) {
  const PVSaveAsDialog& dialog = SaveAsDialog();
  if (!dialog) return false;
  // The dialog's own answer is not enough: the change count must also be back at zero, or the
  // document counts as unsaved.
  return dialog(editor) && editor.GetChangeCount() == 0;
}

// Without a main display or without changes it answers true and asks nothing. Otherwise answer 1
// drops the changes, answer 2 cancels or, with noCancel, drops them too, and any other answer
// saves.
bool pvSaveModified(PVDocEditor& editor, bool noCancel) {
  if (!editor.GetMainDisplay() || editor.GetChangeCount() == 0) return true;
  const std::u16string title = editor.GetTitle();
  const int answer = pvAskThreeWay(title.c_str(), noCancel);
  // Without a cancelling button the last one is the question's "no": the
  // document goes unsaved, it does not stop what closes it.
  if (answer == 1 || (answer == 2 && noCancel)) return true;
  if (answer == 2) return false;
  // The test also fails when the file no longer exists, so a deleted file leads to the same offer
  // to save elsewhere.
  if (editor.HasFile() && access(pvNativePath(editor.GetDocumentPath()).c_str(), W_OK) != 0) {
    std::u16string text;
    pvFormatMessageString(text, kMsgFileNotAccessible, title.c_str());
    std::u16string question;
    pvFormatMessageString(question, kMsgSaveAsInstead, title.c_str());
    if (pvConfirmRefused(question.c_str(), nullptr, text.c_str())) return false;
    return pvSaveAsWithDialog(editor);
  }
  // A document without a file goes to the dialog only when cancelling is allowed; with noCancel it
  // goes through the save command like one that has a file.
  if (!editor.HasFile() && !noCancel) return pvSaveAsWithDialog(editor);
  PVCommand save(PVDocEditor::kCmdSave, nullptr);
  return pvDispatchCommand(editor, save);
}
