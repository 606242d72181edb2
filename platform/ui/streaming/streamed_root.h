// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// An object read from a description: told once every stored property is set.
class TLoadable {
public:
    virtual void Loaded() = 0;

protected:
    ~TLoadable() = default;
};

// What a description is read into (a form): a widget whose class, name and
// published properties the description's root sets, whose published fields
// are bound to the controls made on its client surface, and which is told
// when its own properties are set (before its controls are made) and when
// the whole description is set.
class TStreamedRoot : public TLoadable {
public:
    [[nodiscard]] virtual QWidget& RootWidget() = 0;
    [[nodiscard]] virtual QWidget* ClientSurface() const = 0;
    virtual void OwnPropertiesSet() = 0;

protected:
    ~TStreamedRoot() = default;
};
