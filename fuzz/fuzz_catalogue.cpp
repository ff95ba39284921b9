// The speaker catalogue: any bytes as "speakers.db", split into lines and names, every line's
// value read as a calculation would.

#include "catalogue.h"

#include "common/arithmetic.h"
#include "common/text_encoding.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const veltrane::sound_pressure::Catalogue catalogue =
        veltrane::sound_pressure::Catalogue::fromBytes(bytes);
    // The lines decoded one at a time are the lines of the whole text decoded at once.
    const qsizetype nul = bytes.indexOf('\0');
    QString text = veltrane::decodeUserText(nul < 0 ? bytes : bytes.left(nul));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList expected;
    if (!text.isEmpty()) {
        if (text.endsWith(u'\n'))
            text.chop(1);
        expected = text.split(u'\n');
    }
    if (expected.size() != catalogue.size())
        std::abort();
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const QString line = catalogue.line(i);
        if (line != expected[i])
            std::abort();
        if (!line.startsWith(catalogue.name(i))) // the drop-down shows the line's own name
            std::abort();
        try {
            catalogue.ratedSpl(i);
        } catch (const veltrane::CalculationFailure&) {
        }
    }
    return 0;
}
