#pragma once

// Real files for the tests: written and read whole, folders listed.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace veltrane::testing {

// Writes `bytes` to `path`, flushed to the disk; fails hard when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);

// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString& path);

// The names of the files in `folder`, hidden ones included, in name order.
QStringList filesIn(const QString& folder);

// `text` as the programs write it to a file: UTF-8 on Linux; on Windows in the ANSI code page,
// which the Windows tests run with as a Russian Windows's, Windows-1251 (a letter it lacks is "?").
QByteArray systemEncoded(const QString& text);

// Leaves the owner only reading (and, for a folder, entering) it.
void makeReadOnly(const QString& path);

} // namespace veltrane::testing
