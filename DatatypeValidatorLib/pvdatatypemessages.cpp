/*
 * Turns an error code and up to four arguments into a message text. The constructor copies the
 * name and text pairs into a hash table; FormatMessage goes from code to name to text and fills
 * the inserts into result_, which the next call overwrites. The one instance hangs on gDvMessages,
 * which the last validator's destructor deletes and sets to null, so Get builds a new one when
 * asked again.
 */
#include "DatatypeValidatorLib/pvdatatypemessages.h"

#include "DatatypeValidatorLib/pvdatatypeerrors.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvplatform.h"

#include <array>

namespace {

// A formatted text is cut to this many characters.
constexpr int kResultLimit = 1023;

int CodeCount() {
  int count = 0;
  while (*gDvErrorCodeNames[count]) ++count;
  return count;
}

// Counts "%s" from the text's second character on, as the catalogue's texts
// are written: an insert that opens a text is not counted.
int CountInserts(std::u16string_view text) {
  int count = 0;
  // In "%s is %s" the search starts at index 1 and finds only the insert at index 6, so the count
  // is one.
  for (std::size_t at = text.empty() ? 0 : text.find(u"%s", 1); at != std::u16string_view::npos;
       at = text.find(u"%s", at + 1))
    ++count;
  return count;
}

PVDvStringRef CutToLimit(const PVDvStringRef& text) {
  if (text.Length() <= kResultLimit) return text;
  int end = kResultLimit;
  // When the last unit kept is the first half of a surrogate pair, 1022 units stay.
  if (text.CharAt(end - 1) >= 0xD800 && text.CharAt(end - 1) <= 0xDBFF) --end;  // not half a pair
  return text.Substring(0, end);
}

}  // namespace

PVDatatypeMessages* PVDatatypeMessages::Get() {
  if (!gDvMessages) gDvMessages = new PVDatatypeMessages;
  return gDvMessages;
}

PVDatatypeMessages::PVDatatypeMessages() : table_(1, true, pvDvMemoryManager()) {
  // The table deletes the texts it is given but not the keys, which belong to the static name
  // array.
  for (const PVDvMessagePair* pair = initDatatypeMessages(); pair->key; ++pair)
    table_.put(const_cast<PVWChar*>(pair->key), new PVDvStringRef(pair->text));
}

PVDatatypeMessages::~PVDatatypeMessages() = default;

PVDvStringRef PVDatatypeMessages::TextOf(int code) const {
  const PVDvStringRef* text = table_.get(gDvErrorCodeNames[code]);
  return text ? *text : PVDvStringRef();
}

const PVWChar* PVDatatypeMessages::FormatMessage(int code, const PVWChar* subst1, const PVWChar* subst2,
                                                 const PVWChar* subst3, const PVWChar* subst4) {
  bool mustThrow = false;
  if (code < 0 || code >= CodeCount()) {
    code = BadMajorCode;
    mustThrow = true;
  }
  const PVWChar* key = gDvErrorCodeNames[code];
  if (!table_.containsKey(key)) mustThrow = true;
  const PVDvStringRef text = TextOf(code);

  const std::array<const PVWChar*, 4> args = {subst1, subst2, subst3, subst4};
  const int inserts = CountInserts(text.View());
  // Only the last counted insert's argument is looked at: for two inserts, subst2.
  if (inserts >= 1 && inserts <= 4 && !args[std::size_t(inserts - 1)])
    result_ = TextOf(FormatFailed).Append(u' ').Concat(text);
  else
    result_ = CutToLimit(pvDvSubstitute(text, {subst1, subst2, subst3, subst4}));

  // Thrown after result_ is set, and with the unfilled text; GetErrorMessage turns it into null.
  if (mustThrow) throw new DatatypeException(text);
  return result_.CStr();
}
