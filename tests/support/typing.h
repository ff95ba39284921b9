#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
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

// Replaces what an edit or spin field holds by typing, as a user does: into the field, over its
// selected text.
inline void retype(QWidget* field, const QString& text)
{
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    typeText(field, text);
}

} // namespace veltrane::testing
