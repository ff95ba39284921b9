#include "window_checks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace veltrane::testing {

void showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
}

QString shownText(const QWidget* control)
{
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return {};
}

void addControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
}

void addControl(const char* name, const char* parent, QRect place, const QString& text)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << place
                        << text;
}

const QWidget* verifyControlRow(const QWidget* window)
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    const QWidget* placed = window->findChild<QWidget*>(name);
    [&] {
        QVERIFY2(placed, qPrintable(name));
        QCOMPARE(placed->parentWidget()->objectName(), parent);
        QCOMPARE(placed->geometry(), place);
        QCOMPARE(shownText(placed), text);
    }();
    return QTest::currentTestFailed() ? nullptr : placed;
}

} // namespace veltrane::testing
