// The settings files: any bytes as "config.ini" or "global.ini", read by the settings' rules, then
// written with new values, which must read back.

#include "common/ini_file.h"

#include <cstdint>
#include <cstdlib>

using veltrane::IniFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IniFile ini = IniFile::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString form = QStringLiteral("form");
    const QString tray = QStringLiteral("tray");
    ini.readInteger(form, QStringLiteral("PositionX"), 800);
    ini.readBool(tray, QStringLiteral("StartHidden"), false);

    ini.writeInteger(form, QStringLiteral("PositionX"), -12345);
    ini.writeBool(tray, QStringLiteral("StartHidden"), true);
    const IniFile reread = IniFile::parse(ini.contents());
    if (reread.readInteger(form, QStringLiteral("PositionX"), 0) != -12345 ||
        !reread.readBool(tray, QStringLiteral("StartHidden"), false))
        std::abort(); // what was written does not read back
    return 0;
}
