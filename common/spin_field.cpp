/*
 * Edits a whole number held as the text of a spin box, which value() parses at each call. Keys are
 * filtered before they reach the text; the range is applied by setValue(), by a step and when the
 * focus moves on. setText() passes by both, so the text may be out of range or no number.
 */
#include "spin_field.h"

#include "numbers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace veltrane {

namespace {

bool isAcceptedCharacter(QChar c, const QString& decimalSeparator)
{
    // These are control characters too, so they are refused before the last test, which lets
    // Backspace through.
    if (c == u'\r' || c == u'\n')
        return false;
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || decimalSeparator.contains(c) ||
           c.category() == QChar::Other_Control;
}

} // namespace

SpinField::SpinField(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    setValue(minimum_);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpinField::edited);
}

int SpinField::value() const
{
    return parseIntegerText(lineEdit()->text()).value_or(minimum_);
}

void SpinField::setValue(int value)
{
    setText(QString::number(clamped(value)));
}

void SpinField::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void SpinField::stepBy(int steps)
{
    // Added in 64 bits: one step up from 2147483647 gives 2147483648, which is clamped into the
    // range instead of overflowing.
    setValue(clamped(static_cast<std::int64_t>(value()) + steps));
    selectAll();
    Q_EMIT edited();
}

QValidator::State SpinField::validate(QString&, int&) const
{
    // Typing is filtered key by key; whatever text results is kept as it is.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const
{
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void SpinField::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const QString separator = QLocale().decimalPoint();
    const bool rejected = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                          (!strict_ && std::any_of(text.cbegin(), text.cend(), [&](QChar c) {
                              return !isAcceptedCharacter(c, separator);
                          }));
    if (rejected && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QApplication::beep();
        Q_EMIT inputRejected();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinField::focusOutEvent(QFocusEvent* event)
{
    // Only the focus moving on to another control of this window clamps; a message box, a menu
    // or another window taking it leaves the text as it stands.
    const QWidget* next = QApplication::focusWidget();
    // Text that does not parse, such as "12,5", reads as minimum_, which is in range, so it stays
    // as typed.
    const int current = value();
    if (!strict_ && next && next != this && next->window() == window() &&
        clamped(current) != current)
        setValue(current);
    QAbstractSpinBox::focusOutEvent(event);
}

int SpinField::clamped(std::int64_t value) const
{
    // std::clamp needs a lower bound not above the upper one: with a minimum of 5 and a maximum of
    // 3, both bounds become 5.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, minimum_, std::max(minimum_, maximum_)));
}

} // namespace veltrane
