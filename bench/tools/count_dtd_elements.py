#!/usr/bin/python3
"""Prints how many element types a DTD declares, as libxml2 reads it.

The peer of a document type object's elementTypes: python3-lxml hands out
libxml2's table of element declarations of the DTD file.
"""
import sys

from lxml import etree


def main(path):
    print(len(list(etree.DTD(path).elements())))


if __name__ == "__main__":
    main(sys.argv[1])
