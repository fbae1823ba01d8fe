<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:fo="http://www.w3.org/1999/XSL/Format" version="1.0">
	<xsl:param name="Time"/>
	<xsl:param name="Date"/>
	<xsl:param name="Name"/>
	<xsl:param name="Path"/>
	<xsl:param name="Modified"/>
	<xsl:template match="/">
		<fo:root xmlns:fo="http://www.w3.org/1999/XSL/Format">
			<fo:layout-master-set>
				<fo:simple-page-master master-name="Letter" page-height="11in" page-width="8.5in" margin-top="1in" margin-bottom="1in" margin-left="1.25in" margin-right="1.25in">
					<fo:region-body margin-top="0.0in" column-count="1" column-gap="0.25in" margin-bottom="0.5in"/>
					<fo:region-after extent="0.5in" region-name="Footer"/>
				</fo:simple-page-master>
			</fo:layout-master-set>
			<fo:page-sequence master-reference="Letter" initial-page-number="1">
				<fo:static-content flow-name="Footer">
					<fo:block>
						<fo:table>
							<fo:table-column column-width="0in"/>
							<fo:table-column column-width="6.00in"/>
							<fo:table-column column-width="0in"/>
							<fo:table-body>
								<fo:table-row>
									<fo:table-cell>
										<fo:block text-align="start" font-size="10pt" font-family="Arial" font-weight="normal" font-style="normal" color="black"/>
									</fo:table-cell>
									<fo:table-cell>
										<fo:block text-align="center" font-size="12pt" font-family="Arial" font-weight="normal" font-style="normal" color="black">
					<fo:page-number/>
										</fo:block>
									</fo:table-cell>
									<fo:table-cell>
										<fo:block text-align="end" font-size="10pt" font-family="Arial" font-weight="normal" font-style="normal" color="black"/>
									</fo:table-cell>
								</fo:table-row>
							</fo:table-body>
						</fo:table>
					</fo:block>
				</fo:static-content>
				<fo:flow flow-name="xsl-region-body">
					<fo:block>
						<xsl:apply-templates/>
					</fo:block>
				</fo:flow>
			</fo:page-sequence>
		</fo:root>
	</xsl:template>
</xsl:stylesheet>
