#include "sourceview/controller/pvsourcetotreeoperation.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/operations/pvophistory.h"
#include "engine/viewmodes/pvplaintextviewoperation.h"
#include "engine/viewmodes/pvviewmodesite.h"
#include "engine/viewmodes/pvviewtypes.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvprologitems.h"
#include "model/document/pvspan.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/input/pvxmldecl.h"
#include "parser/input/pvfirsterror.h"
#include "sourceview/controller/pvsourcecontroller.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::u16string_view::size_type npos = std::u16string_view::npos;

// Whether an offset lies in character content of the root element, beside
// text that is not blank: there a mark does not change what the markup
// means, and the tree keeps it in a text node.
bool inContent(std::u16string_view text, std::size_t offset) {
  const std::size_t open = text.rfind(u'<', offset == 0 ? 0 : offset - 1);
  const std::size_t close = text.rfind(u'>', offset == 0 ? 0 : offset - 1);
  if (open == npos || close == npos || close < open) return false;
  const std::size_t comment = text.rfind(u"<!--", offset);
  if (comment != npos && text.find(u"-->", comment) + 3 > offset) return false;
  const std::size_t cdata = text.rfind(u"<![CDATA[", offset);
  if (cdata != npos && text.find(u"]]>", cdata) + 3 > offset) return false;
  const std::size_t doctype = text.find(u"<!DOCTYPE");
  const std::size_t root = text.find_first_not_of(u" \t\r\n", doctype == npos ? 0 : text.find(u'>', doctype) + 1);
  if (root == npos || offset <= root) return false;
  const std::size_t next = text.find(u'<', offset);
  const std::u16string_view around = text.substr(close + 1, (next == npos ? text.size() : next) - close - 1);
  return around.find_first_not_of(u" \t\r\n") != npos;
}

struct MarkPlace {
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
};

// Finds the mark in the tree's text and takes it out.
MarkPlace takeMark(PVDocument& document, PVWChar mark) {
  PVNode* root = document.GetRoot();
  for (PVNode* n = root; n; n = n->NextInSubtree(root)) {
    if (!n->HasText()) continue;
    const auto* holder = static_cast<const PVContentNode*>(n);
    for (PVUInt32 k = 0; k < n->GetLength(); ++k) {
      if (holder->GetText()[k] != mark) continue;
      PVSpan(n, k, k + 1).DeleteContents();
      return {n, k};
    }
  }
  return {};
}

// What the parse of the view's text cannot know from it: the line ends the
// document had (the view hands its text over with CR LF breaks), and the XML
// declaration the text opens with and the encoding it names (the parse does
// not see the declaration). The declaration goes first in the prolog.
void keepWhatTheTextSays(PVDocument& document, const PVDocument* own, std::u16string_view declaration) {
  if (own) document.SetPrologMode(own->GetPrologMode());
  if (declaration.size() < 7 || std::u16string_view(u" \t\r\n").find(declaration[5]) == npos) return;
  std::u16string_view data = declaration.substr(5, declaration.size() - 7);
  data.remove_prefix(std::min(data.size(), data.find_first_not_of(u" \t\r\n")));
  data.remove_suffix(data.size() - (data.find_last_not_of(u" \t\r\n") + 1));
  PVPrologItems prolog;
  prolog.AddPI(u"xml", std::u16string(data).c_str());
  const PVPrologItems& parsed = document.GetPrologItems();
  for (PVInt32 i = 0; i < parsed.GetCount(); ++i) {
    const PVPrologItems::Item& item = *parsed.GetItem(i);
    if (item.kind == PVPrologItems::kComment) prolog.AddComment(item.data.c_str());
    else prolog.AddPI(item.target.c_str(), item.data.c_str());
  }
  document.GetPrologItems() = prolog;
  if (const PVInt32 code = declaredEncodingCode(declaration))
    document.SetDocumentEncoding(own && own->HasByteOrderMark(), code);
}

}  // namespace

PVSourceToTreeOperation::PVSourceToTreeOperation(PVInt32 commandId, PVDocEditor& editor,
                                                 PVSourceController& controller)
    : PVOperation(commandId, &editor), editor_(editor), controller_(controller) {
  keptInHistory = true;
}

PVSourceToTreeOperation::~PVSourceToTreeOperation() = default;

std::unique_ptr<PVDocument> PVSourceToTreeOperation::Parse() {
  std::u16string text = controller_.Buffer().WholeText();
  PVInt32 start = 0, end = 0;
  controller_.GetSelectionOffsets(start, end);
  // The parser reads the text as characters: an XML declaration's encoding
  // would contradict it, so it goes. Blanked rather than cut, it leaves
  // every line, column and offset where the author sees it, which the
  // parser's messages and the selection's marks count by.
  std::u16string declaration;
  if (text.starts_with(u"<?xml")) {
    const std::size_t close = text.find(u"?>");
    if (close != npos && text.find_first_not_of(u" \t\r\n", close + 2) != npos) {
      declaration = text.substr(0, close + 2);
      for (std::size_t i = 0; i < close + 2; ++i)
        if (text[i] != u'\r' && text[i] != u'\n') text[i] = u' ';
    }
  }
  const PVSourceSelectionMarks marks;
  const bool marked = text.find(marks.start) == npos && text.find(marks.end) == npos &&
                      inContent(text, std::size_t(start)) && inContent(text, std::size_t(end));
  const std::u16string path = editor_.GetDocumentPath();
  for (int attempt = marked ? 0 : 1; attempt < 2; ++attempt) {
    selection_.reset();
    std::u16string source = text;
    if (attempt == 0) {
      source.insert(std::size_t(end), 1, marks.end);
      source.insert(std::size_t(start), 1, marks.start);
    }
    auto document = std::make_unique<PVDocument>();
    PVDocTypeBuilder builder(true);
    bool parsed = false;
    try {
      parsed = builder.ParseText(document.get(), source.c_str(), PVInt32(source.size()), path.c_str());
    } catch (Failure* failure) {
      pvDiscardFailure(failure);
    }
    if (!parsed) {
      if (attempt == 0) continue;  // the marks may have been what failed
      failed_ = std::move(document);
      errorLine_ = gFirstErrorLine;
      errorColumn_ = gFirstErrorColumn;
      return nullptr;
    }
    keepWhatTheTextSays(*document, editor_.GetDocument(), declaration);
    if (attempt == 0) {
      const MarkPlace from = takeMark(*document, marks.start);
      const MarkPlace to = takeMark(*document, marks.end);
      if (from.node && from.node == to.node) selection_ = MarkSpan{from.node, from.offset, to.offset};
    }
    return document;
  }
  return nullptr;
}

void PVSourceToTreeOperation::Refuse() {
  ShowFailure();
  pvThrowFailure(&gDefaultFailure);
  throw gCurrentFailure;  // not reached: pvThrowFailure raises a non-null failure
}

void PVSourceToTreeOperation::ShowFailure() {
  // Before the character the parser's message names.
  const PVInt32 line = errorLine_ > 0 ? errorLine_ : 1;
  const PVInt32 column = errorLine_ > 0 ? errorColumn_ : 0;
  controller_.Core().SetSelection({line, column, line, column});
  controller_.Core().RefreshView(true, false);
  if (!failed_) return;
  PVDocument& kept = controller_.KeepFailedParse(std::move(failed_));
  // The parser's messages become the editor's document's, which the results
  // pane lists while the document is active; their places lie in the tree
  // that failed and stay with it.
  PVDocument* own = editor_.GetDocument();
  if (own && own != &kept) {
    own->ClearValidationErrors();
    const PVValidationErrors* messages = kept.GetValidationErrors();
    for (PVInt32 i = 0; messages && i < messages->Count(); ++i) {
      const PVValidationError& message = *messages->Item(i);
      own->ReportMessage(message.type, message.level, message.code, message.text.c_str(), nullptr,
                         message.message.c_str(), nullptr, nullptr);
    }
  }
  if (gEngine && gEngine->GetHost())
    gEngine->GetHost()->ReportToResultsPane((own ? *own : kept).GetValidationErrors());
}

void PVSourceToTreeOperation::SelectMarked() {
  if (!selection_) return;
  editor_.SetSelection(PVCaretPos(PVSpan(selection_->node, selection_->start, selection_->end), &editor_, false));
}

int PVSourceToTreeOperation::ViewTypeLeftFor() const {
  return GetCommandId() == kCmdViewTagsOn ? kViewTagsOn : kViewNormal;
}

void PVSourceToTreeOperation::Do() {
  if (!pvAllowViewChange(editor_)) pvThrowFailure(&gDefaultFailure);
  controller_.CloseTypingRun();
  if (LeaveUnedited()) {
    PVOperation::Do();
    return;
  }
  std::unique_ptr<PVDocument> document = Parse();
  if (!document) Refuse();
  other_ = editor_.ExchangeDocument(std::move(document));
  editor_.SetSourceMode(false);
  SelectMarked();
  pvShowViewType(editor_, ViewTypeLeftFor());
  PVOperation::Do();
}

// Back to the view the text was entered from with no edit of it done: the
// entry is undone and forgotten, so that a look at the text costs no step
// of the history and the next undo takes back the last edit.
bool PVSourceToTreeOperation::LeaveUnedited() {
  PVDocCmdTarget* holder = editor_.GetHistoryHolder();
  if (!holder || controller_.IsTextEdited()) return false;
  PVOpHistory& history = pvHistoryOf(*holder);
  const auto* entered = dynamic_cast<const PVPlainTextViewOperation*>(history.GetCurrent());
  if (!entered || history.IsGrouping() || entered->GetViewTypeBefore() != ViewTypeLeftFor()) return false;
  history.Undo(1);
  history.DropNewest(-1);
  keptInHistory = false;
  return true;
}

void PVSourceToTreeOperation::Undo() {
  other_ = editor_.ExchangeDocument(std::move(other_));
  editor_.SetSourceMode(true);
  pvShowViewType(editor_, kViewPlainText);
  PVOperation::Undo();
}

void PVSourceToTreeOperation::Redo() {
  other_ = editor_.ExchangeDocument(std::move(other_));
  editor_.SetSourceMode(false);
  selection_.reset();
  pvShowViewType(editor_, ViewTypeLeftFor());
  PVOperation::Redo();
}

PVSourceValidateOperation::PVSourceValidateOperation(PVInt32 commandId, PVDocEditor& editor,
                                                     PVSourceController& controller)
    : PVOperation(commandId, &editor), editor_(editor), controller_(controller) {}

void PVSourceValidateOperation::Do() {
  PVSourceToTreeOperation parse(GetCommandId(), editor_, controller_);
  const bool valid = parse.ParseOnly();
  if (gEngine && gEngine->GetHost()) gEngine->GetHost()->ShowCheckResult(valid);
  PVOperation::Do();
}

bool PVSourceToTreeOperation::ParseOnly() {
  if (Parse()) return true;
  ShowFailure();
  return false;
}
