/*
 * Appends elements to one string, with a stack of open names that sets the indentation and
 * supplies the closing names.
 */
#include "output/pagesetup/pvindentedmarkup.h"

#include "output/sheets/pvxmltext.h"

void IndentedMarkup::Open(std::u16string_view name, Attributes attributes) {
  Tag(name, attributes);
  text_ += u'>';
  open_.emplace_back(name);
}

void IndentedMarkup::Empty(std::u16string_view name, Attributes attributes) {
  Tag(name, attributes);
  text_ += u"/>";
}

void IndentedMarkup::Close() {
  if (open_.empty()) return;
  // The name is popped before StartLine runs, so the closing tag stands at the depth of its
  // opening one.
  const std::u16string name = std::move(open_.back());
  open_.pop_back();
  StartLine();
  text_ += u"</" + name + u'>';
}

void IndentedMarkup::CloseInline() {
  if (open_.empty()) return;
  text_ += u"</" + open_.back() + u'>';
  open_.pop_back();
}

void IndentedMarkup::Tag(std::u16string_view name, Attributes attributes) {
  StartLine();
  text_ += u'<';
  text_ += name;
  for (const auto& [attribute, value] : attributes) {
    text_ += u' ';
    text_ += attribute;
    text_ += u"=\"" + escapeAttribute(value) + u'"';
  }
}

void IndentedMarkup::StartLine() {
  // Text that already ends in a newline gets no second one, so no blank line follows such a
  // prologue.
  if (!text_.empty() && text_.back() != u'\n') text_ += u'\n';
  text_.append(open_.size(), u'\t');
}
