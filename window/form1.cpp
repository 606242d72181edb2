// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1.h"

#include "calculation/calculation.h"
#include "platform/ui/controls/announcement.h"
#include "platform/ui/controls/application.h"

// Passes the texts of four edit boxes to Calculate and shows the four strings it returns; the
// second button ends the application.
TForm1* Form1 = nullptr;

void TForm1::Button2Click(QObject*)
{
    Application->Terminate();
}

void TForm1::Button1Click(QObject*)
{
    // Throws before any field changes when a text is not an integer.
    const CalculationResult result = Calculate(Edit1->Text().toStdString(), Edit2->Text().toStdString(),
                                               Edit3->Text().toStdString(), Edit4->Text().toStdString());
    Edit4->SetText(QString::fromStdString(result.index));
    Edit5->SetText(QString::fromStdString(result.term));
    Edit6->SetText(QString::fromStdString(result.nextTerm));
    Edit7->SetText(QString::fromStdString(result.gcd));
    // The results lie away from the focus, which stays on Calcola.
    Announce(*this, SpokenFields({Edit5, Edit6, Edit7}));
}
