// qntool edit: opens a document as the editor opens it, applies a script of
// editing steps through the editor's commands and writes the document back.
// Steps, one a line ("#" starts a comment line):
//   ID [VALUE]               a command; VALUE is s:TEXT (string), i:N
//                            (integer), u:N (16-bit), q:NAME (qualified
//                            name), or, unmarked, a number as an integer and
//                            anything else as a qualified name for the
//                            element commands and as a string for the others
//   undo | redo
//   select PATH OFFSET [PATH OFFSET]   PATH names a node by child indexes
//                            from the document root ("/" the root, "/0/2");
//                            an offset inside a character goes to its start
//   type TEXT                the text replaces the selection
//   key TEXT                 each character typed as a key (command -2),
//                            "\b" a backspace and "\r" Enter
//   view plain | view normal the plain-text view entered, or left (20207)
//   ctm FILE                 the customization file's options in place of
//                            those the document type has (list roles, ...)
// In the plain-text view:
//   type TEXT                typed into the view's text as one typing run
//   srcselect L C [L C]      the view's selection by line and column (both
//                            from 1: "9 1" is before line 9's first character)
//   srckey ID                a movement command (Left 278, Right 279, ...)
// A script ending in the plain-text view leaves it as "view normal" does;
// when its text does not parse, nothing is written (exit 1).
// After the last step the document goes to OUT (replaced whole) or standard
// output; the done, redo and change counts and the recorded statements go to
// standard error.
#include "tools/qntool/qntool.h"

#include "tools/qntool/tooldocument.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/streams/pvmemstream.h"
#include "base/urls/pvpath.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/operations/pvophistory.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvwrapoperations.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/writer/pvdocwriter.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/text/pvutf.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/controller/pvsourceviews.h"
#include "sourceview/operations/pvsourcetypingoperation.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr PVUInt16 kUsage = 8990;
constexpr PVUInt16 kUnreadable = 8991;
constexpr PVUInt16 kBadStep = 8992;
constexpr PVUInt16 kRefused = 8993;
constexpr PVUInt16 kUnwritable = 8994;
constexpr PVUInt16 kNoScript = 8995;
constexpr PVUInt16 kViewTextUnparsed = 63400;
constexpr PVInt32 kLeavePlainText = 20207;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::optional<long> number(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool takesName(PVInt32 id) {
  switch (id) {
    case pvcmd::kInsertElementOld: case pvcmd::kInsertFromList: case pvcmd::kInsertWithRequired:
    case pvcmd::kInsertElement: case pvcmd::kSurround: case pvcmd::kToggleInline: case pvcmd::kBold:
    case pvcmd::kItalic: case pvcmd::kUnderline: case pvcmd::kSplitContainer:
      return true;
    default:
      return false;
  }
}

// The value of a command step; false when it is malformed.
bool setValue(PVCommand& command, const std::string& text, std::u16string& keep) {
  if (text.empty()) return true;
  const std::string_view value(text);
  if (value.starts_with("s:")) {
    keep = pvFromUtf8(text.substr(2));
    command.SetString(keep.c_str());
    return true;
  }
  if (value.starts_with("q:")) {
    command.SetQNameFromText(pvFromUtf8(text.substr(2)).c_str());
    return true;
  }
  if (value.starts_with("i:") || value.starts_with("u:")) {
    const std::optional<long> n = number(value.substr(2));
    if (!n) return false;
    if (value[0] == 'i') command.SetInt(static_cast<PVInt32>(*n));
    else command.SetUShort(static_cast<PVUInt16>(*n));
    return true;
  }
  if (const std::optional<long> n = number(value)) {
    command.SetInt(static_cast<PVInt32>(*n));
  } else if (takesName(command.GetCommandId())) {
    command.SetQNameFromText(pvFromUtf8(text).c_str());
  } else {
    keep = pvFromUtf8(text);
    command.SetString(keep.c_str());
  }
  return true;
}

PVNode* nodeAt(PVDocument& document, std::string_view path) {
  PVNode* node = document.GetRoot();
  if (path.empty() || path[0] != '/') return nullptr;
  std::size_t at = 1;
  while (node && at < path.size()) {
    const std::size_t slash = path.find('/', at);
    const std::string_view part = path.substr(at, slash == std::string_view::npos ? path.npos : slash - at);
    const std::optional<long> index = number(part);
    if (!index || *index < 0) return nullptr;
    node = node->ChildAt(static_cast<PVUInt32>(*index));
    at = slash == std::string_view::npos ? path.size() : slash + 1;
  }
  return node;
}

class EditRun {
public:
  explicit EditRun(PVDocEditor& editor) : editor_(editor) {}

  // 0 done, 1 refused, 64 malformed.
  int Step(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "undo" || word == "redo") return Run(word == "undo" ? PVOperation::kUndoCommand : PVOperation::kRedoCommand, {});
    if (word == "select") return Select(words);
    if (word == "view") return View(words);
    if (word == "ctm") {
      std::string file;
      words >> file;
      PVDocument* document = editor_.GetDocument();
      return !file.empty() && document && qnApplyCustomization(*document, file.c_str()) ? kExitClean : kExitUsage;
    }
    if (word == "srcselect") return SourceSelect(words);
    if (word == "srckey") {
      std::string id;
      words >> id;
      const std::optional<long> command = number(id);
      if (!command || !editor_.IsSourceMode()) return kExitUsage;
      return Run(static_cast<PVInt32>(*command), {});
    }
    if (word == "type") {
      // The text is the rest of the line after "type " (blanks before the word skipped).
      const std::size_t text = line.find("type") + 5;
      const std::string typed = line.size() > text ? line.substr(text) : std::string();
      if (editor_.IsSourceMode()) return TypeInSource(pvFromUtf8(typed));
      return Run(pvcmd::kTypeText, "s:" + typed);
    }
    if (word == "key") return Keys(line.size() > line.find("key") + 4 ? line.substr(line.find("key") + 4) : "");
    const std::optional<long> id = number(word);
    if (!id) return kExitUsage;
    std::string rest;
    std::getline(words, rest);
    return Run(static_cast<PVInt32>(*id), trimmed(rest));
  }

private:
  int Run(PVInt32 id, const std::string& value) {
    PVCommand command(id, nullptr);
    std::u16string keep;
    if (!setValue(command, value, keep)) return kExitUsage;
    return pvDispatchCommand(editor_, command) ? kExitClean : kExitInputErrors;
  }

  // Every key is typed; the step is refused when any key was.
  int Keys(const std::string& keys) {
    int result = kExitClean;
    const std::u16string text = pvFromUtf8(keys);
    for (std::size_t i = 0; i < text.size(); ++i) {
      PVWChar c = text[i];
      if (c == u'\\' && i + 1 < text.size() && (text[i + 1] == u'b' || text[i + 1] == u'r')) {
        c = text[++i] == u'b' ? u'\b' : u'\r';
      }
      PVCommand command(PVCommand::kTypedCharacter, nullptr);
      command.SetChar(c);
      if (!pvDispatchCommand(editor_, command)) result = kExitInputErrors;
    }
    return result;
  }

  int View(std::istringstream& words) {
    std::string which;
    words >> which;
    if (which == "plain") return pvEnterSourceMode(editor_) ? kExitClean : kExitInputErrors;
    if (which == "normal") return editor_.IsSourceMode() ? Run(kLeavePlainText, {}) : kExitClean;
    return kExitUsage;
  }

  PVSourceController* Source() { return editor_.IsSourceMode() ? editor_.GetSourceController() : nullptr; }

  int SourceSelect(std::istringstream& words) {
    PVSourceController* source = Source();
    long values[4] = {0, 0, 0, 0};
    int count = 0;
    for (std::string word; count < 4 && words >> word; ++count) {
      const std::optional<long> n = number(word);
      if (!n) return kExitUsage;
      values[count] = *n;
    }
    if (!source || (count != 2 && count != 4)) return kExitUsage;
    if (count == 2) values[2] = values[0], values[3] = values[1];
    // Lines and columns count from 1, as the status bar shows them; the
    // editor takes a column as the offset before it.
    for (const long value : values)
      if (value < 1) return kExitUsage;
    source->Core().SetSelection({PVInt32(values[0]), PVInt32(values[1] - 1), PVInt32(values[2]), PVInt32(values[3] - 1)});
    return kExitClean;
  }

  // One typing run: every character into the view's editor, the run in the history.
  int TypeInSource(const std::u16string& text) {
    PVSourceController* source = Source();
    PVSourceTypingOperation* run = source ? source->BeginTypingRun() : nullptr;
    if (!run) return kExitInputErrors;
    int result = kExitClean;
    for (const PVWChar c : text) {
      if (source->Core().InsertChar(c) != 0) {
        result = kExitInputErrors;
        break;
      }
      run->AddTyped(c);
    }
    source->CloseTypingRun();
    return result;
  }

  int Select(std::istringstream& words) {
    std::string path, offset, endPath, endOffset;
    words >> path >> offset >> endPath >> endOffset;
    PVNode* container = nodeAt(*editor_.GetDocument(), path);
    const std::optional<long> start = number(offset);
    if (!container || !start || *start < 0 || static_cast<PVUInt32>(*start) > container->GetLength()) return kExitUsage;
    PVUInt32 end = static_cast<PVUInt32>(*start);
    if (!endPath.empty()) {
      const std::optional<long> last = number(endOffset);
      if (nodeAt(*editor_.GetDocument(), endPath) != container || !last || *last < *start ||
          static_cast<PVUInt32>(*last) > container->GetLength())
        return kExitUsage;
      end = static_cast<PVUInt32>(*last);
    }
    editor_.SetSelection(PVCaretPos(PVSpan(container, static_cast<PVUInt32>(*start), end), &editor_, false));
    return kExitClean;
  }

  PVDocEditor& editor_;
};

bool writeOut(PVDocument& document, const char* out) {
  const std::string target = out ? out : "-";
  std::string why;
  try {
    if (out) {
      int error = 0;
      if (pvWriteDocumentFile(document, pvNativePath(pvFromUtf8(out)), &error)) return true;
      why = std::strerror(error);
    } else {
      // Standard output gets UTF-8 text, in the encoding a file write settles on.
      pvSettleOutputEncoding(document);
      PVDocWriter writer(document);
      PVMemStream text;
      writer.WriteDocument(text, false, true);
      std::fputs(pvToUtf8(text.GetText()).c_str(), stdout);
      return true;
    }
  } catch (Failure* failure) {
    // A node that markup cannot carry: the write says which.
    const PVWChar* description = failure->GetDescription();
    if (description) why = pvToUtf8(description);
    pvDiscardFailure(failure);
  }
  qnPrintMessage(kUnwritable, target + ": " + why);
  return false;
}

void printSummary(PVDocEditor& editor, const PVMacroRecording& recording) {
  PVOpHistory& history = pvHistoryOf(editor);
  std::fprintf(stderr, "done %d redo %d changes %d\n", history.DoneCount(), history.RedoCount(),
               editor.GetChangeCount());
  for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
    std::fprintf(stderr, "%s\n", pvToUtf8(s->GetText()).c_str());
}

int edit(const char* file, const char* script, const char* out) {
  std::ifstream steps(script);
  if (!steps) {
    qnPrintMessage(kNoScript, script);
    return kExitFatal;
  }
  // The plain-text view, installed for the run and outliving the editor.
  PVSourceViews sourceViews;
  struct Installed {
    explicit Installed(PVSourceViewService& service) { pvSetSourceViewService(&service); }
    ~Installed() { pvSetSourceViewService(nullptr); }
  } installed(sourceViews);
  PVMacroRecording recording;
  PVDocEditor editor(nullptr);
  const int opened = qnOpenDocument(file, [&editor]() -> PVDocument& {
    editor.SetDocument(new PVDocument);
    return *editor.GetDocument();
  });
  if (opened < 0) {
    qnPrintMessage(kUnreadable, file);
    return kExitFatal;
  }
  PVDocument* document = editor.GetDocument();
  editor.SetSource(pvFromUtf8(file).c_str());
  editor.SelectSpan(PVSpan(document->GetRoot(), 0, 0));
  PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  recording.StartRecording();
  int result = kExitClean;
  std::string line;
  for (int number = 1; std::getline(steps, line); ++number) {
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const int step = EditRun(editor).Step(line);
    if (step == kExitUsage) {
      qnPrintMessage(kBadStep, std::to_string(number) + ": " + line);
      return kExitUsage;
    }
    if (step != kExitClean) {
      qnPrintMessage(kRefused, std::to_string(number) + ": " + line);
      result = kExitInputErrors;
    }
  }
  // A run still open records its statement now.
  editor.EndTypingRun();
  // A script that ends in the plain-text view gets its text written: the
  // view is left as "view normal" leaves it. Text that does not parse is
  // not the tree, and writing the tree would drop it: nothing is written.
  const bool unparsed = editor.IsSourceMode() && EditRun(editor).Step("view normal") != kExitClean;
  recording.StopRecording();
  printSummary(editor, recording);
  PVDocEditor::SetFragmentParser(nullptr);
  if (unparsed) {
    qnPrintMessage(kViewTextUnparsed, out ? out : "-");
    return kExitInputErrors;
  }
  // Leaving the plain-text view puts a new document in the old one's place.
  return writeOut(*editor.GetDocument(), out) ? result : kExitFatal;
}

}  // namespace

int qnEditCommand(int argc, char** argv) {
  QnScriptRun run;
  if (const int refused = qnReadScriptRun(argc, argv, kUsage, run)) return refused;
  return edit(run.file, run.script, run.out);
}
