#include "message_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace veltrane::testing {

MessageBoxCatcher::MessageBoxCatcher()
{
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &MessageBoxCatcher::answerOpenBox);
    poll_.start();
}

void MessageBoxCatcher::answerOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    CaughtBox caught;
    caught.title = box->windowTitle();
    caught.icon = box->icon();
    caught.text = box->text();
    for (QAbstractButton* button : box->buttons())
        caught.buttons.append(button->text().remove(u'&'));
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        caught.shownLines = label->height() / label->fontMetrics().lineSpacing();
    caught.shownIcon = box->iconPixmap();
    boxes_.append(caught);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

CaughtBox MessageBoxCatcher::single() const
{
    if (boxes_.size() != 1) {
        QTest::qFail(
            qPrintable(QStringLiteral("expected one message box, caught %1").arg(boxes_.size())),
            __FILE__, __LINE__);
        return {};
    }
    return boxes_.front();
}

} // namespace veltrane::testing
