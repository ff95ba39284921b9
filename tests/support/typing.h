#pragma once

#include <QTest>

namespace veltrane::testing {

// QTest::keyClicks takes ASCII only; this also types Cyrillic and other letters.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace veltrane::testing
