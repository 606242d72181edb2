// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>

// The calculator's window built directly in code with stock Qt widgets, as the
// yardstick for the cost of our control layer and description reader.
struct PlainWindow {
    std::unique_ptr<QWidget> window;
    std::array<QLineEdit*, 7> edits{};
    QPushButton* calcola = nullptr;
};

[[nodiscard]] PlainWindow BuildPlainWindow();
