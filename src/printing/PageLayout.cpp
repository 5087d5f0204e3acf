/*
 * Converts lengths to twips and places the text rectangle on the page.
 */
#include "printing/PageLayout.h"

#include <cmath>

namespace velk::print {

int twipsFromPixels(double pixels, double dpi)
{
    return dpi > 0 ? int(std::lround(pixels * TwipsPerInch / dpi)) : 0;
}

int twipsFromThousandths(int thousandths)
{
    return int(std::lround(thousandths * 1.44));
}

EdgeRect layoutRectangle(const Margins& margins, const PageMetrics& page)
{
    // With the default margins on paper 12240 twips wide and no offset: left is 1250 x 1.44 =
    // 1800, right is 12240 - 1440 = 10800.
    return {int(std::lround(margins.left * 1.44 - page.offsetX)), int(std::lround(margins.top * 1.44 - page.offsetY)),
            int(std::lround(page.pageWidth - margins.right * 1.44 - page.offsetX)),
            int(std::lround(page.pageHeight - margins.bottom * 1.44 - page.offsetY))};
}

}  // namespace velk::print
