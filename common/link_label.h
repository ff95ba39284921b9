#pragma once

#include <QLabel>

namespace veltrane {

// A label that acts as a link: blue, bold, underlined, a hand cursor, clicked by the mouse.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace veltrane
