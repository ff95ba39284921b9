// The speaker catalogue: any bytes as "speakers.db", split into lines and names, every line's
// value read as a calculation would.

#include "catalogue.h"

#include "common/arithmetic.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ludvar::Catalogue catalogue = ludvar::Catalogue::fromBytes(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList names = catalogue.names();
    if (names.size() != catalogue.lines().size())
        std::abort(); // the drop-down and the lines must correspond one to one
    for (qsizetype i = 0; i < catalogue.lines().size(); ++i) {
        const QString& line = catalogue.lines()[i];
        if (line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0)))
            std::abort();
        try {
            catalogue.ratedSpl(i);
        } catch (const veltrane::CalculationFailure&) {
        }
    }
    return 0;
}
