#include "file_dialog_answerer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace veltrane::testing {

FileDialogAnswerer::FileDialogAnswerer(const QString& path)
    : path_(path)
{
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &FileDialogAnswerer::answerOpenDialog);
    poll_.start();
}

void FileDialogAnswerer::answerOpenDialog()
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    QStringList buttons;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible())
            buttons.append(button->text().remove(u'&'));
    seen_.append({dialog->acceptMode(), dialog->nameFilters(), dialog->defaultSuffix(),
                  !dialog->testOption(QFileDialog::DontConfirmOverwrite), buttons});
    if (path_.isEmpty()) {
        dialog->reject();
        return;
    }
    // From the nearest folder that exists, as a user would go there and type the rest: a whole
    // path below a missing folder would be taken relative to the dialog's current folder.
    QString folder = QFileInfo(path_).absolutePath();
    while (!QFileInfo(folder).isDir())
        folder = QFileInfo(folder).path();
    dialog->setDirectory(folder);
    dialog->selectFile(QDir(folder).relativeFilePath(path_));
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the name as a click would
}

} // namespace veltrane::testing
