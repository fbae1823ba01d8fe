/*
 * Turns a range of text into run-length format tables and puts text back in from such tables.
 * Character and paragraph runs are kept apart, each run holding a length and an index into a list
 * of distinct formats. GetFormats builds the tables and InsertWithFormats replays them, so indexes
 * and lengths must agree with the text passed along.
 */
#include "script/textblock/srformatruns.h"
#include "script/textblock/srparaformat.h"
#include "script/textblock/srtextblock.h"

#include <algorithm>

namespace {

// The index of an object in the order of first appearance, appended when new.
template <class Object>
std::int32_t IndexOf(std::vector<const Object*>& seen, const Object* object, bool& added) {
  const auto it = std::find(seen.begin(), seen.end(), object);
  added = it == seen.end();
  if (!added) return static_cast<std::int32_t>(it - seen.begin());
  seen.push_back(object);
  return static_cast<std::int32_t>(seen.size() - 1);
}

}  // namespace

// Fails without touching runs when start is outside the text; a negative or too large n means up
// to the end.
bool CSRTextBlock::GetFormats(SRFORMATRUNS& runs, int start, int n) {
  if (start < 0 || start > Length() - 1) return false;
  if (n < 0 || start + n > Length()) n = Length() - start;
  runs.Clear();

  std::vector<const CSRTextAttr*> attrs;
  for (int i = start; i < start + n;) {
    // Runs are split by attribute pointer, not by comparing contents.
    const CSRTextAttr* attr = m_chars[i].attr;
    int end = i + 1;
    while (end < start + n && m_chars[end].attr == attr) ++end;
    bool added = false;
    runs.runFormats.push_back(IndexOf(attrs, attr, added));
    if (added) runs.charFormats.push_back(attr->m_cf);
    runs.runLengths.push_back(end - i);
    i = end;
  }

  std::vector<const CSRParaFormat*> formats;
  const int firstPara = m_lines[FindLine(start)].para;
  // The max keeps the lookup at start when n is 0.
  const int lastPara = m_lines[FindLine(std::max(start + n - 1, start))].para;
  int counted = 0;
  for (int p = firstPara; p <= lastPara;) {
    const CSRParaFormat* format = m_paras[p].format;
    int next = p + 1;
    while (next <= lastPara && m_paras[next].format == format) ++next;
    bool added = false;
    runs.paraRunFormats.push_back(IndexOf(formats, format, added));
    if (added) {
      PARAFORMAT pf;
      format->GetParaFormat(pf);
      runs.paraFormats.push_back(pf);
    }
    // Lengths count from start, not from the paragraph's own start: with start 5, n 20 and the
    // next run's paragraph at 12, the runs are 7 and 13.
    const int length = next <= lastPara ? m_paras[next].start - start - counted : n - counted;
    runs.paraRunLengths.push_back(length);
    counted += length;
    p = next;
  }
  return true;
}

// Inserts run by run and stops when either the runs or the text give out; text beyond the runs is
// left out.
int CSRTextBlock::InsertWithFormats(int pos, std::u16string_view text, const SRFORMATRUNS& runs) {
  BeginBatch();
  int inserted = 0;
  std::size_t offset = 0;
  for (std::size_t i = 0; i < runs.runFormats.size() && offset < text.size(); ++i) {
    SetDefaultCharFormat(runs.charFormats[static_cast<std::size_t>(runs.runFormats[i])]);
    const std::u16string_view runText = text.substr(offset, static_cast<std::size_t>(runs.runLengths[i]));
    inserted += Insert(pos + static_cast<int>(offset), runText);
    offset += runText.size();
  }
  // Paragraph formats wait until all the text is in, because their runs can span several character
  // runs.
  int p = pos;
  for (std::size_t i = 0; i < runs.paraRunFormats.size(); ++i) {
    SetParaFormat(p, runs.paraRunLengths[i], runs.paraFormats[static_cast<std::size_t>(runs.paraRunFormats[i])]);
    p += runs.paraRunLengths[i];
  }
  EndBatch();
  return inserted;
}
