#pragma once

#include <QStringList>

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

// Reports a file that could not be written, with the system's reason.
void writeFailureBox(QWidget* parent, const QString& path, const QString& reason);

} // namespace veltrane
