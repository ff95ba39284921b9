#pragma once

// Answers the real file dialogs a test provokes: records how each was set up, then either picks
// the given file or cancels.

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QTimer>

namespace veltrane::testing {

struct SeenFileDialog {
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QStringList nameFilters;
    QString defaultSuffix;
    bool confirmsOverwrite = true;
    QStringList buttons; // the texts of its buttons, without their "&"
};

class FileDialogAnswerer final : public QObject {
public:
    // An empty `path` cancels every dialog.
    explicit FileDialogAnswerer(const QString& path);

    const QList<SeenFileDialog>& seen() const { return seen_; }

private:
    void answerOpenDialog();

    QString path_;
    QTimer poll_;
    QList<SeenFileDialog> seen_;
};

} // namespace veltrane::testing
