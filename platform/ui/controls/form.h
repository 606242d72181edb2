// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/font.h"
#include "platform/ui/controls/graphics.h"
#include "platform/ui/native/native.h"
#include "platform/ui/streaming/streamed_root.h"

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QScrollArea;

// A top-level window built from a stored description. Its controls live on a
// client surface that scrolls when the window is smaller than they need.
// Left, Top, Width and Height are those of the outer frame, title bar included,
// whatever frame the window manager draws; they place the window when it is
// first shown, and the window manager owns its geometry from then on.
class TForm : public QWidget, public TStreamedRoot {
    Q_OBJECT
    // A stored description may set every property declared here (the reader's rule).
    Q_CLASSINFO("Published", "declared")
    // The stored names of the frame's bounds, beside QWidget's client area.
    Q_PROPERTY(int Left READ FrameLeft WRITE SetFrameLeft)
    Q_PROPERTY(int Top READ FrameTop WRITE SetFrameTop)
    Q_PROPERTY(int Width READ FrameWidth WRITE SetFrameWidth)
    Q_PROPERTY(int Height READ FrameHeight WRITE SetFrameHeight)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font)
    // The resolution and font height the description was made at.
    Q_PROPERTY(int PixelsPerInch MEMBER pixelsPerInch_)
    Q_PROPERTY(int TextHeight MEMBER textHeight_)

public:
    TForm();

    [[nodiscard]] int FrameLeft() const { return frameGeometry().x(); }
    void SetFrameLeft(int left);
    [[nodiscard]] int FrameTop() const { return frameGeometry().y(); }
    void SetFrameTop(int top);
    [[nodiscard]] int FrameWidth() const { return frameGeometry().width(); }
    void SetFrameWidth(int width);
    [[nodiscard]] int FrameHeight() const { return frameGeometry().height(); }
    void SetFrameHeight(int height);

    [[nodiscard]] QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    [[nodiscard]] Graphics::TColor Color() const { return color_; }
    void SetColor(Graphics::TColor color);
    [[nodiscard]] TFont* Font() { return &font_; }
    [[nodiscard]] const TFont* Font() const { return &font_; }

    // Set by a button with a ModalResult; without a modal loop it changes nothing else.
    [[nodiscard]] int ModalResult() const { return modalResult_; }
    void SetModalResult(int modalResult) { modalResult_ = modalResult; }

    [[nodiscard]] QWidget& RootWidget() override { return *this; }
    // The parent of the form's controls.
    [[nodiscard]] QWidget* ClientSurface() const override { return surface_; }
    [[nodiscard]] QScrollArea* Scroller() const { return scroller_; }

    // Called once the description has set the form's own properties: the
    // window made, and its frame asked for.
    void OwnPropertiesSet() override;
    // Called once the description has been applied: the controls' Loaded,
    // focus chain and scroll range.
    void Loaded() override;
    // While the description is read.
    [[nodiscard]] bool Loading() const { return loading_; }

    void setVisible(bool visible) override;

signals:
    // The window accepted a close request (close box, Alt+F4, the window manager).
    void Closed();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Where the window's geometry stands: form.cpp's table says what moves it on.
    enum class Placement { Stored, FrameAsked, ShownUnframed, Owned };

    void ApplyBounds();
    // Asks the window manager for the frame of the native window, made now, once.
    void AskFrameExtents();
    void ShowFirst();
    void NoteFrame();
    void FitOnceFramed();
    [[nodiscard]] QRect ClientArea(const QRect& frame) const;
    void PlaceWindowRectangle(const QRect& frame);
    void ApplyFont();

    QScrollArea* scroller_;
    QWidget* surface_;
    TFont font_;
    Placement placement_ = Placement::Stored;
    QRect bounds_{0, 0, 320, 240};  // the stored outer frame
    WId frameAskedFor_ = 0;  // FrameAsked: the native window whose frame was asked for,
    bool frameOffered_ = false;  // and whether the window manager tells frames before mapping
    QMargins marginsWhenShown_;  // ShownUnframed: the frame then, in device pixels,
    QSize sizeWhenShown_;  // the client area's size,
    std::unique_ptr<Native::FrameWatch> frameWatch_;  // and the window manager's word on the frame
    bool loading_ = true;
    Graphics::TColor color_ = Graphics::clWindow;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    int modalResult_ = 0;
};
