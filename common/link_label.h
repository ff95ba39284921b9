#pragma once

#include <QLabel>

namespace veltrane {

// A label that acts as a link: blue, bold, underlined (help links "[?]" are not), a hand
// cursor, clicked by the mouse.
class LinkLabel final : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool underlined READ underlined WRITE setUnderlined)

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    bool underlined() const { return font().underline(); }
    void setUnderlined(bool underlined);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace veltrane
