// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/font.h"
#include "platform/ui/controls/form.h"
#include "platform/ui/controls/graphics.h"

#include <QPalette>
#include <QWidget>

// What every control publishes, whatever Qt widget draws it: its place, font,
// colour, cursor and tab order. A control starts with its form's font.
//
// A control read from a description takes its font once, when the whole
// description is set (Loaded): a Qt widget lays its text out at each font
// change, and every face it met on the way (the form's, then each step of
// Font.Height, Font.Style...) would be loaded though no visible text uses it.
template <class Widget>
class TControl : public Widget, public TLoadable {
public:
    TControl(QWidget* parent, QPalette::ColorRole textRole, QPalette::ColorRole backgroundRole)
        : Widget(parent), font_(this, [this] { ApplyFont(); }), textRole_(textRole),
          backgroundRole_(backgroundRole)
    {
        // A control with a background of its own takes the system's colours
        // (ControlColours), not the form's: styles derive its frame from Window,
        // its face and selection from the rest.
        if (backgroundRole != QPalette::Window) {
            QPalette palette = this->palette();
            const QPalette system = Graphics::ControlColours();
            for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::ButtonText,
                                                   QPalette::Base, QPalette::Text, QPalette::Highlight,
                                                   QPalette::HighlightedText, QPalette::Light, QPalette::Midlight,
                                                   QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
                for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                    palette.setColor(group, role, system.color(group, role));
                }
            }
            this->setPalette(palette);
        }
        if (const auto* form = qobject_cast<const TForm*>(parent ? parent->window() : nullptr)) {
            font_.Assign(*form->Font());
        } else {
            ApplyFont();
        }
    }

    void Loaded() override { ApplyFont(); }

    [[nodiscard]] int Left() const { return this->x(); }
    void SetLeft(int left) { this->move(left, this->y()); }
    [[nodiscard]] int Top() const { return this->y(); }
    void SetTop(int top) { this->move(this->x(), top); }
    [[nodiscard]] int Width() const { return this->width(); }
    void SetWidth(int width) { this->resize(width, this->height()); }
    [[nodiscard]] int Height() const { return this->height(); }
    void SetHeight(int height) { this->resize(this->width(), height); }

    [[nodiscard]] TFont* Font() { return &font_; }

    // Until a colour is set the control shows its parent's (ParentColor).
    [[nodiscard]] Graphics::TColor Color() const { return color_; }
    void SetColor(Graphics::TColor color)
    {
        color_ = color;
        QPalette palette = this->palette();
        palette.setColor(backgroundRole_, Graphics::ToQColor(color));
        this->setPalette(palette);
    }

    [[nodiscard]] Graphics::TCursor Cursor() const { return cursor_; }
    void SetCursor(Graphics::TCursor cursor)
    {
        cursor_ = cursor;
        if (cursor == Graphics::crDefault) {
            this->unsetCursor();
        } else {
            this->setCursor(Graphics::ToQCursor(cursor));
        }
    }

    // Read by the form when it sets up the focus chain.
    [[nodiscard]] int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

private:
    void ApplyFont()
    {
        const auto* form = qobject_cast<const TForm*>(this->window());
        if (form && form->Loading()) {
            return;
        }
        this->setFont(font_.ToQFont());
        QPalette palette = this->palette();
        palette.setColor(textRole_, Graphics::ToQColor(font_.Color()));
        this->setPalette(palette);
    }

    TFont font_;
    QPalette::ColorRole textRole_;
    QPalette::ColorRole backgroundRole_;
    Graphics::TColor color_ = Graphics::clWindow;
    Graphics::TCursor cursor_ = Graphics::crDefault;
    int tabOrder_ = -1;
};
