#include "message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace veltrane {

namespace {

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QStringList& lines)
{
    QMessageBox box(icon, title, lines.join(u'\n'), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void errorBox(QWidget* parent, const QStringList& lines)
{
    showBox(parent, QMessageBox::Critical, QStringLiteral("Error"), lines);
}

void infoBox(QWidget* parent, const QStringList& lines)
{
    showBox(parent, QMessageBox::Information, QStringLiteral("Information"), lines);
}

void plainBox(QWidget* parent, const QStringList& lines)
{
    showBox(parent, QMessageBox::NoIcon, QCoreApplication::applicationName(), lines);
}

} // namespace veltrane
