#pragma once

#include "window/form1.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A fresh calculator window built from the stored description, shown and
// active so that it takes the keyboard focus.
std::unique_ptr<TForm1> ShowNewForm();

// A fresh window, not shown.
std::unique_ptr<TForm1> NewForm();

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
    Qt::TextFormat format;
    Qt::WindowModality modality;
    QString accessibleDescription;
    QStringList accessibleNames;  // of the box and everything in it
};

// Runs `action`, closing with OK every modal message box it shows, and
// returns what the boxes said.
std::vector<SeenBox> CloseBoxesDuring(const std::function<void()>& action);

// The texts of Edit1..Edit7.
std::vector<QString> FieldTexts(const TForm1& form);

// Types any text, one character a key event as an input method delivers it;
// QTest::keyClicks takes ASCII only.
void TypeText(QWidget* widget, const QString& text);

// Sets Edit1..Edit4 to p, F(0), F(1) and n.
void SetInputs(TForm1& form, const QString& p, const QString& f0, const QString& f1, const QString& n);
