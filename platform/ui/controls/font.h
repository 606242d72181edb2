// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/graphics.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>

// A control's font. Height is in pixels at 96 pixels per inch, negative for the
// character height without internal leading, as descriptions store it.
class TFont : public QObject {
    Q_OBJECT
    // A stored description may set every property declared here (the reader's rule).
    Q_CLASSINFO("Published", "declared")
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Graphics::TFontStyles Style READ Style WRITE SetStyle)

public:
    // onChange runs after every change, so that the owner can apply it.
    TFont(QObject* owner, std::function<void()> onChange);

    void Assign(const TFont& other);

    [[nodiscard]] QString Name() const { return name_; }
    void SetName(const QString& name);
    [[nodiscard]] int Height() const { return height_; }
    void SetHeight(int height);
    [[nodiscard]] Graphics::TColor Color() const { return color_; }
    void SetColor(Graphics::TColor color);
    [[nodiscard]] Graphics::TFontStyles Style() const { return style_; }
    void SetStyle(Graphics::TFontStyles style);

    [[nodiscard]] QFont ToQFont() const;

private:
    QString name_ = QStringLiteral("MS Sans Serif");
    int height_ = -11;
    Graphics::TColor color_ = Graphics::clWindowText;
    Graphics::TFontStyles style_;
    std::function<void()> onChange_;
};
