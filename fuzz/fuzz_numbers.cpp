// The number texts: any text read as a regional decimal and as an integer text, and every value
// read shown again by every formatter. A value read must read back from what it is shown as.

#include "common/numbers.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the regional separators.
    static const veltrane::NumberFormat formats[] = {
        {QStringLiteral(","), QStringLiteral("\u00A0")},
        {QStringLiteral("."), QStringLiteral(",")},
        {QStringLiteral(","), QString()}};
    const veltrane::NumberFormat& format = formats[data[0] % 3];
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    if (const auto value = veltrane::parseRegionalDecimal(text, format)) {
        const QString general = veltrane::generalNumberText(*value, format);
        const auto again = veltrane::parseRegionalDecimal(general, format);
        if (!again)
            std::abort(); // a shown value that does not read back
        if (*value != 0 && std::fabs((*again - *value) / *value) > 1e-14L)
            std::abort(); // more than the 15 digits shown lose
        veltrane::groupedTwoDecimalText(*value, format);
        veltrane::signedFixedDecimalText(*value, 1, format);
        // Three decimals without grouping, as nodra's converter shows them, read back to within
        // half a thousandth; below 1E10 the 18 digits the rounding starts from lose far less.
        const veltrane::NumberFormat ungrouped{format.decimal, QString()};
        if (std::fabs(*value) < 1e10L) {
            const auto shown = veltrane::parseRegionalDecimal(
                veltrane::groupedFixedDecimalText(*value, 3, ungrouped), ungrouped);
            if (!shown || std::fabs(*shown - *value) > 0.000501L)
                std::abort();
        }
    }
    if (const auto integer = veltrane::parseIntegerText(text)) {
        if (veltrane::parseIntegerText(QString::number(*integer)) != integer)
            std::abort();
    }
    return 0;
}
