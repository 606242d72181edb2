// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The error report's box: the stop icon, the message as plain text and one OK
// button, modal to the application; OK, Enter, Space on OK, Escape and the
// close box answer it. However long the message, the whole box lies on the
// screen: a message wider than half the screen (or 500 px) wraps at its
// words, and one that still does not fit is shown in a text that wraps
// anywhere, even inside a word, and scrolls.
class ErrorBox : public QDialog {
    Q_OBJECT

public:
    ErrorBox(const QString& caption, const QString& message, QWidget* parent);

    [[nodiscard]] QString Text() const;
    [[nodiscard]] QLabel* Icon() const { return icon_; }
    // The label, which shows the message unless it is too large for it.
    [[nodiscard]] QLabel* Label() const { return label_; }
    // The long message's text, once it has taken the label's place; else none.
    [[nodiscard]] QPlainTextEdit* LongText() const { return longText_; }
    [[nodiscard]] QPushButton* OkButton() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fit(const QRect& available, const QSize& likelyFrame);
    void PlaceFrame(QPoint centre, const QMargins& frame, const QRect& available);

    QLabel* icon_;
    QLabel* label_;
    QDialogButtonBox* buttons_;
    QPlainTextEdit* longText_ = nullptr;
};

void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent);
