#!/usr/bin/python3
"""What the pretty-printing check compares of a document.

normalize KEEP < CANONICAL: the canonical form (xmllint --c14n) read from
standard input, with every run of white space in text collapsed to one space
outside the elements named in KEEP (and outside xml:space="preserve").

listings KEEP FILE: the elements named in KEEP as they stand in the file, one
after another, line ends as LF.
"""
import re
import sys

from lxml import etree

SPACE = re.compile(r"[ \t\r\n]+")
XML_SPACE = "{http://www.w3.org/XML/1998/namespace}space"


def collapse(element, keep, preserved):
    name = etree.QName(element).localname if isinstance(element.tag, str) else ""
    inner = preserved or name in keep or element.get(XML_SPACE) == "preserve"
    if not inner and element.text:
        element.text = SPACE.sub(" ", element.text)
    for child in element:
        collapse(child, keep, inner)
        if not inner and child.tail:
            child.tail = SPACE.sub(" ", child.tail)


def normalize(keep):
    parser = etree.XMLParser(resolve_entities=False, huge_tree=True)
    root = etree.fromstring(sys.stdin.buffer.read(), parser)
    collapse(root, keep, False)
    sys.stdout.buffer.write(etree.tostring(root, method="c14n"))


def listings(keep, path):
    with open(path, "rb") as f:
        text = f.read().replace(b"\r\n", b"\n")
    for name in sorted(keep):
        tag = re.escape(name.encode())
        for m in re.finditer(rb"<%s[ \t\n>].*?</%s>" % (tag, tag), text, re.S):
            sys.stdout.buffer.write(m.group(0) + b"\n--\n")


if __name__ == "__main__":
    keep = set(sys.argv[2].split())
    if sys.argv[1] == "normalize":
        normalize(keep)
    else:
        listings(keep, sys.argv[3])
