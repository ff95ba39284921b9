#pragma once

#include <QStringList>

#include <functional>

class QLoggingCategory;
class QWidget;

namespace veltrane {

// Modal boxes with one "OK" button; each entry of `lines` is one line of the message
// (an empty entry is an empty line).
void errorBox(QWidget* parent, const QStringList& lines); // titled "Error", error icon
void infoBox(QWidget* parent, const QStringList& lines);  // titled "Information", info icon
void plainBox(QWidget* parent, const QStringList& lines); // titled with the application name

// A translated message, one line an entry (a message is translated whole, lines and all).
QStringList lines(const QString& text);

// The error text of the calculators whose inputs are decimal numbers (ludvar, ambisk).
QStringList inputErrorText();

// How a calculator tells its user that a calculation failed.
enum class FailureBox { Error, Plain };

// Runs `calculation` and returns true; where it fails (CalculationFailure: a text that is no
// number, an arithmetic fault), notes the reason in `trace`, shows `explanation` in a box over
// `parent`, or the failure's own explanation where it has one, and returns false.
bool calculateOrExplain(QWidget* parent, const QLoggingCategory& trace,
                        const std::function<void()>& calculation, const QStringList& explanation,
                        FailureBox box = FailureBox::Error);

// Runs `calculation` and returns true; where it fails, notes the reason in `trace` and returns
// false, showing nothing: for results worked out before the user asked for them.
bool calculateQuietly(const QLoggingCategory& trace, const std::function<void()>& calculation);

// Reports a file that could not be written, with the system's reason.
void writeFailureBox(QWidget* parent, const QString& path, const QString& reason);

} // namespace veltrane
