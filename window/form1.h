// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/form.h"
#include "platform/ui/controls/label.h"

// The calculator's window. Its controls, their places and looks are in
// TForm1.layout; here are only the fields they are bound to and the handlers.
class TForm1 : public TForm {
    Q_OBJECT
    // The published fields, bound by name to the controls of the description.
    Q_CLASSINFO("Published", "declared")
    Q_PROPERTY(TEdit* Edit1 MEMBER Edit1)
    Q_PROPERTY(TEdit* Edit2 MEMBER Edit2)
    Q_PROPERTY(TEdit* Edit3 MEMBER Edit3)
    Q_PROPERTY(TEdit* Edit4 MEMBER Edit4)
    Q_PROPERTY(TEdit* Edit5 MEMBER Edit5)
    Q_PROPERTY(TEdit* Edit6 MEMBER Edit6)
    Q_PROPERTY(TEdit* Edit7 MEMBER Edit7)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(TLabel* Label3 MEMBER Label3)
    Q_PROPERTY(TLabel* Label4 MEMBER Label4)
    Q_PROPERTY(TLabel* Label5 MEMBER Label5)
    Q_PROPERTY(TLabel* Label6 MEMBER Label6)
    Q_PROPERTY(TLabel* Label7 MEMBER Label7)
    Q_PROPERTY(TLabel* Label8 MEMBER Label8)
    Q_PROPERTY(TLabel* Label10 MEMBER Label10)
    Q_PROPERTY(TButton* Button1 MEMBER Button1)
    Q_PROPERTY(TButton* Button2 MEMBER Button2)
    Q_PROPERTY(TLabel* Label11 MEMBER Label11)
    Q_PROPERTY(TLabel* Label12 MEMBER Label12)
    Q_PROPERTY(TLabel* Label13 MEMBER Label13)
    Q_PROPERTY(TLabel* Label9 MEMBER Label9)

public:
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label10 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label9 = nullptr;

public slots:
    // "<-- Esci": ends the program.
    void Button2Click(QObject* Sender);
    // "Calcola": p, F(0), F(1) and n from Edit1..Edit4 into Edit4..Edit7.
    void Button1Click(QObject* Sender);
};

extern TForm1* Form1;
