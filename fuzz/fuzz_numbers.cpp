// The number texts: any text read as a regional decimal, as a shown number and as an integer
// text, and every value read shown again by every formatter. A value read must read back from
// what it is shown as.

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
        // Three decimals, as nodra's converter shows them, read back: to within half a
        // thousandth in full, to three significant digits in the scientific form.
        const QString readable = veltrane::readableNumberText(*value, 3, format);
        const auto shown = veltrane::parseShownNumber(readable, format);
        if (!shown || (std::fabs(*shown - *value) > 0.000501L &&
                       std::fabs(*shown - *value) > std::fabs(*value) * 5e-3L))
            std::abort();
    }
    veltrane::parseShownNumber(text, format);
    if (const auto integer = veltrane::parseIntegerText(text)) {
        if (veltrane::parseIntegerText(QString::number(*integer)) != integer)
            std::abort();
    }
    return 0;
}
