<?xml version="1.0" encoding="UTF-8"?>
<!-- An A4 page set-up as another program may have written it, lengths in
     metric units and wide margins: a centre header with the document's name, a footer
     with the page number under a rule. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:fo="http://www.w3.org/1999/XSL/Format">
  <xsl:param name="Name"/>
  <xsl:template match="/">
    <fo:root>
      <fo:layout-master-set>
        <fo:simple-page-master master-name="A4" page-height="297mm" page-width="21cm" margin-top="95mm"
                               margin-bottom="95mm" margin-left="50mm" margin-right="50mm">
          <fo:region-body column-count="1"/>
        </fo:simple-page-master>
      </fo:layout-master-set>
      <fo:page-sequence master-reference="A4">
        <fo:static-content flow-name="Header">
          <fo:block><fo:table><fo:table-body><fo:table-row>
            <fo:table-cell><fo:block text-align="center" font-size="9pt" font-family="Helvetica" font-weight="bold"
                                     font-style="normal" color="Black"><xsl:value-of select="$Name"/></fo:block></fo:table-cell>
          </fo:table-row></fo:table-body></fo:table></fo:block>
        </fo:static-content>
        <fo:static-content flow-name="Footer">
          <fo:block><fo:leader leader-pattern="rule" rule-style="Solid" rule-thickness="0.5pt" color="gray"/></fo:block>
          <fo:block><fo:table><fo:table-body><fo:table-row>
            <fo:table-cell><fo:block text-align="center" font-size="9pt" font-family="Helvetica" font-weight="normal"
                                     font-style="normal" color="black">Page <fo:page-number/></fo:block></fo:table-cell>
          </fo:table-row></fo:table-body></fo:table></fo:block>
        </fo:static-content>
        <fo:flow flow-name="xsl-region-body"><fo:block><xsl:apply-templates/></fo:block></fo:flow>
      </fo:page-sequence>
    </fo:root>
  </xsl:template>
</xsl:stylesheet>
