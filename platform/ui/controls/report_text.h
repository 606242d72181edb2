// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

// The text of the error box for an exception that left an event handler: its
// message with a full stop appended, unless it ends in one. The message reads
// left to right whatever the outside text it quotes holds: where that text
// could reorder it (a right-to-left letter, a direction control) the message
// begins with a left-to-right mark and the quoted text stands in an isolate of
// its own direction; elsewhere the message is exactly as the exception made it.
[[nodiscard]] QString ErrorReportText(const std::exception& error);

// The text of the "Application Error" box, for an exception raised in `module`.
[[nodiscard]] QString StartupFailureText(const std::exception& error, const QString& module);
