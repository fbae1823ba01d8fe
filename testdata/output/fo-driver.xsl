<?xml version="1.0" encoding="UTF-8"?>
<!-- Renders a document with the XSL-FO sheet generated beside this file
     (fo-sheet.xsl) on the fixed page of page-master.xsl. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="page-master.xsl"/>
  <xsl:import href="fo-sheet.xsl"/>
</xsl:stylesheet>
