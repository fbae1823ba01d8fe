// Content of elements declared CDATA or RCDATA.
#include "parser/pvcdatacontent.h"

#include "base/pvmessages.h"
#include "parser/pventities.h"
#include "parser/pvinput.h"
#include "parser/pvinstance.h"
#include "parser/pvnames.h"
#include "parser/pvparsercallbacks.h"
#include "parser/pvparserstate.h"
#include "parser/pvreport.h"
#include "parser/pvsgmldecl.h"
#include "platform/text/pvutf.h"

#include <string>

namespace {

constexpr std::size_t kRunSize = 512;

// Collects content and delivers it in runs of at most 512 units; an LF that
// ends a full run is held back to start the next one.
class ContentRun {
public:
  void add(PVInt32 c) {
    std::size_t units = c > 0xFFFF ? 2 : 1;
    if (text_.size() + units > kRunSize) flushFull();
    pvAppendUtf16(text_, static_cast<char32_t>(c));
  }

  void finish(bool dropFinalLf) {
    if (dropFinalLf && !text_.empty() && text_.back() == u'\n') text_.pop_back();
    deliver(text_);
    text_.clear();
  }

private:
  void flushFull() {
    bool heldLf = !text_.empty() && text_.back() == u'\n';
    if (heldLf) text_.pop_back();
    deliver(text_);
    text_.assign(heldLf ? 1 : 0, u'\n');
  }

  static void deliver(const std::u16string& text) {
    if (!text.empty() && gParserCallbacks.app.appCharacters)
      gParserCallbacks.app.appCharacters(text.c_str(), static_cast<PVInt32>(text.size()));
  }

  std::u16string text_;
};

void dropLeadingLf() {
  if (!gParseOptions.validating) return;
  PVInt32 c = getChar();
  if (c != 10) unnextChar(c);
}

bool endTagNext() { return matchDelimiter(gDelims.etago, kFollowNameStart); }

void handleEntityReference(ContentRun& run) {
  run.finish(false);
  PVEntityDef* entity = referenceGeneralEntity();
  if (!entity) return;
  if (!deliverDataEntity(entity) && entity->kind == kEntityInternalPi)
    sgmlFatalError(202, sgmlFormatAux(117, entity->name).c_str());
  openEntity(entity);
}

}  // namespace

void readCdataContent() {
  dropLeadingLf();
  ContentRun run;
  for (;;) {
    PVInt32 c = peekChar();
    if (c == u'<' && endTagNext()) break;
    c = getChar();
    if (c == kEntityEnd) sgmlFatalError(78, sgmlAuxText(107));
    if (c == kEndOfInput) sgmlFatalError(199, sgmlFormatAux(31, u"CDATA").c_str());
    run.add(c);
  }
  run.finish(gParseOptions.validating);
}

void readRcdataContent() {
  PVInt32 savedKind = gContentKind;
  gContentKind = kContentRcdata;
  dropLeadingLf();
  PVInt32 depth = openEntityDepth();
  ContentRun run;
  for (;;) {
    PVInt32 c = peekChar();
    if (c == u'<' && openEntityDepth() == depth && endTagNext()) break;
    if (c == gDelims.ero[0]) {
      if (matchDelimiter(gDelims.cro, kFollowNameStartOrDigit)) {
        PVInt32 value = readCharacterReference(nullptr);
        if (value != kNothingChar) run.add(value);
        continue;
      }
      if (matchDelimiter(gDelims.ero, kFollowNameStart)) {
        handleEntityReference(run);
        continue;
      }
    }
    c = getChar();
    if (c == kEntityEnd) {
      if (openEntityDepth() - 1 < depth) sgmlFatalError(78, sgmlAuxText(110));
      run.finish(false);
      if (gParserCallbacks.import.entityEnd) gParserCallbacks.import.entityEnd();
      continue;
    }
    if (c == kEndOfInput) sgmlFatalError(199, sgmlFormatAux(31, u"RCDATA").c_str());
    run.add(c);
  }
  run.finish(gParseOptions.validating);
  gContentKind = savedKind;
}
