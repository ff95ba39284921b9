#pragma once

#include <QToolButton>

namespace veltrane {

// A flat button that is all picture: its icon fills the whole button at the icon size, with no
// margin; the raised frame of a flat button shows over it while the pointer is on it.
class PictureButton final : public QToolButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace veltrane
