#include "accessibility.h"

#include "link_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSlider>

#include <algorithm>

namespace veltrane {

namespace {

const char decorativeProperty[] = "veltraneDecorative";
const char expandingToggleProperty[] = "veltraneExpandingToggle";
const char mainWindowProperty[] = "veltraneMainWindow";
const char spokenValueName[] = "veltraneSpokenValue";

// What a slider's position is read as; a child of the slider.
class SpokenValue final : public QObject {
public:
    SpokenValue(QSlider* slider, std::function<int(int)> spoken, int minimum, int maximum)
        : QObject(slider)
        , spoken(std::move(spoken))
        , minimum(minimum)
        , maximum(maximum)
    {
        setObjectName(QLatin1String(spokenValueName));
    }

    std::function<int(int)> spoken;
    int minimum;
    int maximum;
};

// A control a reader names by its shown text (where no name is set) and presses with its press
// action.
class PressableAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shownText();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            press();
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    virtual QString shownText() const = 0;
    virtual void press() = 0;
};

class LinkAccessible final : public PressableAccessible {
public:
    explicit LinkAccessible(LinkLabel* link)
        : PressableAccessible(link, QAccessible::Link)
    {}

protected:
    QString shownText() const override { return link()->text(); }
    void press() override { Q_EMIT link()->clicked(); }

private:
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

class DecorationAccessible final : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QLabel* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true; // nothing to read: screen readers pass it by
        return state;
    }
};

// A button that shows or hides part of its window, as a reader should say it: "expanded" or
// "collapsed", not "pressed".
class ExpandingToggleAccessible final : public PressableAccessible {
public:
    explicit ExpandingToggleAccessible(QAbstractButton* toggle)
        : PressableAccessible(toggle, QAccessible::Button)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = PressableAccessible::state();
        state.expandable = true;
        state.expanded = button()->isChecked();
        state.collapsed = !button()->isChecked();
        return state;
    }

protected:
    QString shownText() const override { return button()->text().remove(u'&'); }
    void press() override { button()->click(); }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

class SpokenSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SpokenSliderAccessible(QSlider* slider, const SpokenValue* spoken)
        : QAccessibleWidget(slider, QAccessible::Slider)
        , spoken_(spoken)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(currentValue().toInt());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return spoken_->spoken(slider()->value()); }
    QVariant maximumValue() const override { return spoken_->maximum; }
    QVariant minimumValue() const override { return spoken_->minimum; }
    QVariant minimumStepSize() const override { return 0; } // the steps differ in size
    void setCurrentValue(const QVariant& value) override
    {
        // The position whose value is nearest.
        int best = slider()->minimum();
        for (int position = slider()->minimum(); position <= slider()->maximum(); ++position) {
            if (std::abs(spoken_->spoken(position) - value.toInt()) <
                std::abs(spoken_->spoken(best) - value.toInt()))
                best = position;
        }
        slider()->setValue(best);
    }

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }

    const SpokenValue* spoken_;
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* link = qobject_cast<LinkLabel*>(object))
        return new LinkAccessible(link);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->property(decorativeProperty).toBool())
        return new DecorationAccessible(label);
    if (auto* button = qobject_cast<QAbstractButton*>(object);
        button && button->property(expandingToggleProperty).toBool())
        return new ExpandingToggleAccessible(button);
    if (auto* slider = qobject_cast<QSlider*>(object)) {
        if (const QObject* spoken = slider->findChild<QObject*>(QLatin1String(spokenValueName),
                                                                Qt::FindDirectChildrenOnly))
            return new SpokenSliderAccessible(slider, static_cast<const SpokenValue*>(spoken));
    }
    // A main window is read as a window with its title, not as a pane.
    if (auto* window = qobject_cast<QWidget*>(object);
        window && window->isWindow() && window->property(mainWindowProperty).toBool())
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

// Presses the focused button it watches on Return, as Space already does.
class ReturnPresses final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

// Qt keeps the interface it made for an object; one made before the object was marked (when a
// slider got its first value, say) would not know the mark. The next question makes a new one.
void forgetInterface(QObject* object)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(accessibleFor);
}

void reachableByKeyboard(QAbstractButton* button)
{
    static QPointer<ReturnPresses> returnPresses;
    if (!returnPresses)
        returnPresses = new ReturnPresses(qApp);
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(returnPresses);
}

void markExpandingToggle(QAbstractButton* toggle)
{
    toggle->setProperty(expandingToggleProperty, true);
    forgetInterface(toggle);
    // Told where the platform's bridge passes expanded and collapsed on (Qt 6.4's AT-SPI bridge
    // does not: there a reader says the state when it comes to the button).
    QObject::connect(toggle, &QAbstractButton::toggled, toggle, [toggle] {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(toggle, changed);
        QAccessible::updateAccessibility(&event);
    });
}

void markMainWindow(QWidget* window)
{
    window->setProperty(mainWindowProperty, true);
    forgetInterface(window);
}

void markDecorative(QLabel* picture)
{
    picture->setProperty(decorativeProperty, true);
    forgetInterface(picture);
}

void setSpokenValue(QSlider* slider, std::function<int(int)> spokenValue, int minimum, int maximum)
{
    new SpokenValue(slider, std::move(spokenValue), minimum, maximum);
    forgetInterface(slider);
}

} // namespace veltrane
