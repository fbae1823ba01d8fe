<?xml version="1.0" encoding="UTF-8"?>
<!-- The text of a DocBook document without the elements that docbookx.css
     hides (display: none), one word a line. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>
  <xsl:template match="indexterm|primary|secondary|tertiary|see|seealso|primaryie|secondaryie|tertiaryie|seeie|
                       seealsoie|titleabbrev|keywordset|keyword|subjectset|subject|subjectterm|beginpage|alt|
                       areaspec|area|areaset|audioobject|audiodata|videoobject|videodata|itermset|
                       mediaobject/textobject[position() &gt; 1]"/>
  <xsl:template match="text()">
    <xsl:value-of select="."/>
    <xsl:text> </xsl:text>
  </xsl:template>
</xsl:stylesheet>
