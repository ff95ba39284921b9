#include "file_dialog_answerer.h"

#include <QApplication>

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
    seen_.append({dialog->acceptMode(), dialog->nameFilters(), dialog->defaultSuffix(),
                  !dialog->testOption(QFileDialog::DontConfirmOverwrite)});
    if (path_.isEmpty()) {
        dialog->reject();
        return;
    }
    dialog->selectFile(path_);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the name as a click would
}

} // namespace veltrane::testing
