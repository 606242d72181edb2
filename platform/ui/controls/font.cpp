// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/font.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

TFont::TFont(QObject* owner, std::function<void()> onChange)
    : QObject(owner), onChange_(std::move(onChange))
{
}

void TFont::Assign(const TFont& other)
{
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    style_ = other.style_;
    onChange_();
}

void TFont::SetName(const QString& name)
{
    name_ = name;
    onChange_();
}

void TFont::SetHeight(int height)
{
    height_ = height;
    onChange_();
}

void TFont::SetColor(Graphics::TColor color)
{
    color_ = color;
    onChange_();
}

void TFont::SetStyle(Graphics::TFontStyles style)
{
    style_ = style;
    onChange_();
}

QFont TFont::ToQFont() const
{
    // By the family that stands in for the stored name: asked for a family it
    // does not have, Qt would look for fallbacks on top.
    QFont font(QFont::substitute(name_));
    // Pixel sizes, so that the window scales with the device pixel ratio as a
    // whole. Descriptions store character heights, as negative numbers.
    font.setPixelSize(std::max(1, std::abs(height_)));
    font.setBold(style_.testFlag(Graphics::fsBold));
    font.setItalic(style_.testFlag(Graphics::fsItalic));
    font.setUnderline(style_.testFlag(Graphics::fsUnderline));
    font.setStrikeOut(style_.testFlag(Graphics::fsStrikeOut));
    return font;
}
