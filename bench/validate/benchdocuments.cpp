/*
 * Builds markup documents of a requested size in memory. Each generator starts with a prolog,
 * appends numbered chapters or sections until the string holds at least `bytes` characters, and
 * then adds whatever closing tags are needed. Because the size is tested only between whole units,
 * a result can overshoot by up to one unit plus the closing tags. The text depends on nothing but
 * the arguments, so equal calls give equal documents. The section writers all append through
 * add(). A separate pass turns entity references into character references, and a small reader
 * loads a file into a string.
 */
#include "bench/validate/benchdocuments.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

namespace {

// Used by both the chapter loop and addDocBookSection(), which needs it to recognise the last
// section, where there is no following one to refer to.
constexpr int kSectionsPerChapter = 8;

const char* const kDocBookXmlProlog =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE book PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\"\n"
    "  \"/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd\">\n";
const char* const kDocBookSgmlDoctype =
    "<!DOCTYPE book PUBLIC \"-//OASIS//DTD DocBook V4.5//EN\"\n"
    "  \"/usr/share/sgml/docbook/dtd/4.5/docbook.dtd\">\n";
const char* const kHtmlDoctype =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\n"
    "  \"/usr/share/sgml/html/dtd/4.01/strict.dtd\">\n";

// Appends printf-style text; pieces are short, so one fixed buffer serves.
void add(std::string& out, const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length the full text needs, not what it wrote, so the count is capped at
  // 2047 characters: a longer piece is cut there. Zero or a negative result appends nothing.
  if (n > 0) out.append(buffer, std::size_t(n) < sizeof buffer ? std::size_t(n) : sizeof buffer - 1);
}

// One DocBook sect1. `forward` is the id a cross reference points ahead to;
// `back` one already written.
void addDocBookSection(std::string& out, long chapter, int section, bool xml) {
  // Only the end of an empty element differs between the two forms: "/>" in XML, a bare ">" in
  // SGML, where no end tag may follow. It is passed as an argument wherever an xref is written.
  const char* empty = xml ? "/>" : ">";
  char back[32], forward[32];
  std::snprintf(back, sizeof back, "ch%ld", chapter);
  // Every linkend must name an id that exists in the finished document. In chapter 3, section 2
  // points ahead to "ch3-s3", while section 7, the last, falls back to "ch3", since "ch3-s8" is
  // never written.
  if (section + 1 < kSectionsPerChapter)
    std::snprintf(forward, sizeof forward, "ch%ld-s%d", chapter, section + 1);
  else
    std::snprintf(forward, sizeof forward, "ch%ld", chapter);
  add(out, "<sect1 id=\"ch%ld-s%d\">\n<title>Section %d of chapter %ld</title>\n", chapter, section,
      section, chapter);
  add(out,
      "<para>A caf&eacute; paragraph with <emphasis>emphasis</emphasis>, "
      "<emphasis role=\"bold\">bold text</emphasis>, <literal>literal code</literal>, the file "
      "<filename>/etc/quenta/%ld.conf</filename> and the command <command>qntool</command>; "
      "see <xref linkend=\"%s\"%s and <xref linkend=\"%s\"%s &mdash; or "
      "<ulink url=\"http://example.org/doc/%ld/%d\">the web page</ulink>. "
      "It says <quote>1 &lt; 2 &amp; 3 &gt; 2</quote> &copy; nobody.</para>\n",
      chapter, back, empty, forward, empty, chapter, section);
  add(out,
      "<itemizedlist mark=\"bullet\">\n"
      "<listitem><para>The first item of section %d.</para></listitem>\n"
      "<listitem><para>A second item with <emphasis>stress</emphasis>.</para></listitem>\n"
      "<listitem><para>A third item naming <literal>item_%d</literal>.</para></listitem>\n"
      "</itemizedlist>\n",
      section, section);
  add(out,
      "<orderedlist numeration=\"arabic\">\n"
      "<listitem><para>Step one.</para></listitem>\n"
      "<listitem><para>Step two, see <xref linkend=\"%s\"%s.</para></listitem>\n"
      "</orderedlist>\n",
      back, empty);
  add(out,
      "<informaltable frame=\"all\">\n<tgroup cols=\"3\">\n"
      "<thead><row><entry>Name</entry><entry>Value</entry><entry>Remark</entry></row></thead>\n"
      "<tbody>\n");
  // The value column stays distinct across chapters: chapter 2 writes 200 to 203.
  for (int row = 0; row < 4; ++row)
    add(out, "<row><entry>key%d</entry><entry>%ld</entry><entry>r&eacute;sum&eacute; %d</entry></row>\n",
        row, chapter * 100 + row, section);
  add(out, "</tbody>\n</tgroup>\n</informaltable>\n");
  add(out,
      "<programlisting>if (a &lt; b &amp;&amp; c &gt; d)\n  return %ld;</programlisting>\n"
      "<note><para>A note with a footnote<footnote><para>The footnote of section %d.</para>"
      "</footnote>.</para></note>\n</sect1>\n",
      chapter, section);
}

// `doc` comes in holding the prolog, whose length counts towards `bytes`. If prolog and book
// header already reach the size, no chapter is written.
std::string docBookBody(std::size_t bytes, bool xml, std::string doc) {
  doc += "<book lang=\"en\">\n<bookinfo><title>A generated book</title></bookinfo>\n";
  // Testing the size per chapter keeps each chapter complete, so the forward references inside it
  // always find their targets.
  for (long chapter = 1; doc.size() < bytes; ++chapter) {
    add(doc, "<chapter id=\"ch%ld\">\n<title>Chapter %ld</title>\n<para>Introduction.</para>\n",
        chapter, chapter);
    for (int section = 0; section < kSectionsPerChapter; ++section)
      addDocBookSection(doc, chapter, section, xml);
    doc += "</chapter>\n";
  }
  doc += "</book>\n";
  return doc;
}

void addHtmlSection(std::string& out, long n) {
  add(out, "<h2 id=\"s%ld\">Section %ld</h2>\n", n, n);
  // The link goes to the section before; section 1 links to itself, because there is no "s0".
  add(out,
      "<p>A caf&eacute; paragraph with <em>emphasis</em>, <strong>strong text</strong>, "
      "<code>code_%ld</code>, a <a href=\"#s%ld\">link back</a> and 1 &lt; 2 &amp; 3.<br>\n"
      "A second line &mdash; <abbr title=\"HyperText Markup Language\">HTML</abbr>.\n"
      "<p>Another paragraph without its end tag.\n",
      n, n > 1 ? n - 1 : n);
  add(out, "<ul>\n<li>first item\n<li>second <em>item</em>\n<li>third item\n</ul>\n");
  add(out, "<ol>\n<li>step one\n<li>step two\n</ol>\n");
  add(out, "<dl>\n<dt>term %ld\n<dd>its definition\n</dl>\n", n);
  add(out, "<table summary=\"values %ld\">\n<thead>\n<tr><th>Name<th>Value\n<tbody>\n", n);
  for (int row = 0; row < 4; ++row) add(out, "<tr><td>key%d<td>%ld\n", row, n * 10 + row);
  add(out, "</table>\n");
  add(out,
      "<pre>if (a &lt; b &amp;&amp; c) return %ld;</pre>\n"
      "<div class=\"note\"><p>A note in a division.</div>\n",
      n);
}

void addLinuxDocSection(std::string& out, long n) {
  // The text goes through add() as a format string, so a literal percent sign has to be doubled
  // here.
  add(out,
      "<sect>Section %ld<p>\n"
      "Text of section %ld with a_b underscores, 100%% sure, item #%ld, [brackets], a~tilde and x^2.\n"
      "A second line with <em>emphasis</em>, <bf>bold</bf>, <tt/code_%ld/ and &amp; too.\n"
      "\n"
      "Another paragraph after a blank line, &dquot;quoted&dquot;, in {braces} and |bars|.\n",
      n, n, n, n);
  add(out,
      "<itemize>\n<item>first item\n<item>second <it>slanted</it> item\n</itemize>\n"
      "<enum>\n<item>step one\n<item>step two of %ld\n</enum>\n"
      "<descrip>\n<tag/term %ld/its description\n<tag/term two/another one\n</descrip>\n",
      n, n);
  // In SGML a "<" before a space and an "&" before a space or another "&" are plain data, so this
  // code line needs no entities.
  add(out,
      "<tscreen><verb>\nif (a < b && c) return %ld;\n</verb></tscreen>\n"
      "<sect1>Subsection %ld.1<p>\n"
      "More text of the subsection_%ld; the end.\n",
      n, n, n);
}

}  // namespace

std::string benchDocBookXml(std::size_t bytes) {
  return docBookBody(bytes, true, kDocBookXmlProlog);
}

// The declaration has to stand ahead of the DOCTYPE, as SGML requires.
std::string benchDocBookSgml(std::size_t bytes, const std::string& declaration) {
  return docBookBody(bytes, false, declaration + kDocBookSgmlDoctype);
}

std::string benchHtml401(std::size_t bytes, const std::string& declaration) {
  std::string doc = declaration + kHtmlDoctype;
  doc += "<title>A generated page</title>\n<h1>A generated page</h1>\n";
  // Nothing is appended after the loop, as the end tags of body and html are omitted.
  for (long n = 1; doc.size() < bytes; ++n) addHtmlSection(doc, n);
  return doc;
}

std::string benchLinuxDoc(std::size_t bytes) {
  std::string doc =
      "<!doctype linuxdoc system>\n<article>\n<title>A generated article\n<author>The generator\n"
      "<date>2026\n<abstract>\nAn article that leans on short references.\n</abstract>\n<toc>\n";
  for (long n = 1; doc.size() < bytes; ++n) addLinuxDocSection(doc, n);
  doc += "</article>\n";
  return doc;
}

// Works in one pass over the input and never looks again at what it wrote, so "&amp;lt;" becomes
// "&#38;lt;" and is not replaced a second time.
std::string benchWithCharacterReferences(std::string document, bool latin1) {
  struct Replacement {
    std::string_view reference, text;
  };
  const Replacement table[] = {
      {"&eacute;", "&#233;"}, {"&copy;", "&#169;"}, {"&mdash;", latin1 ? "--" : "&#8212;"},
      {"&lt;", "&#60;"},      {"&amp;", "&#38;"},   {"&gt;", "&#62;"},
  };
  std::string out;
  // Only "&lt;" and "&gt;" grow, by one character each; the extra eighth leaves room for them, and
  // the string still reallocates if that is too little.
  out.reserve(document.size() + document.size() / 8);
  std::size_t at = 0;
  // `at` is the first input character not yet copied; each round copies the text up to the next
  // ampersand.
  for (std::size_t amp = document.find('&'); amp != std::string::npos; amp = document.find('&', at)) {
    out.append(document, at, amp - at);
    at = amp + 1;
    const std::string_view rest = std::string_view(document).substr(amp);
    const Replacement* r = std::find_if(std::begin(table), std::end(table),
                                        [&](const Replacement& e) { return rest.starts_with(e.reference); });
    // An ampersand that begins no listed reference, such as "&dquot;", is copied alone, and the
    // text after it follows with the next round.
    if (r == std::end(table)) {
      out += '&';
      continue;
    }
    out += r->text;
    at = amp + r->reference.size();
  }
  out.append(document, at, std::string::npos);
  return out;
}

// Binary mode keeps the bytes as stored. An empty file and an unreadable one give the same result.
std::string benchReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
