#include "plain_window.h"

#include "calculation/calculation.h"
#include "platform/runtime/exceptions.h"

#include <QLabel>
#include <QMessageBox>

namespace {

QFont Font(int pixels, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

PlainWindow BuildPlainWindow()
{
    PlainWindow plain;
    plain.window = std::make_unique<QWidget>();
    QWidget* window = plain.window.get();
    window->setWindowTitle(QStringLiteral("SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE"));
    window->setGeometry(203, 172, 475, 380);
    Colour(window, QPalette::Window, Qt::green);
    window->setAutoFillBackground(true);

    struct LabelRow { QRect box; const char* caption; QColor colour; int pixels; bool silver; bool italic; };
    const QColor red(255, 0, 0), navy(0, 0, 128), maroon(128, 0, 0), blue(0, 0, 255);
    const LabelRow labels[] = {
        {{40, 104, 21, 20}, "p=", red, 16, true, false}, {{16, 128, 44, 20}, "F(0)=", red, 16, true, false},
        {{16, 160, 44, 20}, "F(1)=", red, 16, true, false}, {{240, 96, 44, 20}, "F(n)=", navy, 16, true, false},
        {{216, 128, 64, 20}, "F(n+1)=", navy, 16, true, false},
        {{136, 160, 147, 20}, "Mcd(F(n),F(n+1))=", navy, 16, true, false},
        {{120, 0, 167, 24}, "FENTRAVOLLISK", maroon, 19, true, false},
        {{32, 32, 410, 24}, "Successioni metalliche F(n)=pF(n-1)+F(n-2)", navy, 19, true, false},
        {{280, 112, 6, 20}, "", navy, 16, false, false}, {{136, 72, 15, 20}, "", blue, 16, false, true},
        {{80, 56, 5, 13}, "", red, 11, false, false}, {{32, 200, 21, 20}, "n=", red, 16, true, false},
        {{88, 72, 206, 20}, "Numeri Interi tipo LongInt", maroon, 16, true, false}};
    for (const LabelRow& row : labels) {
        auto* label = new QLabel(QString::fromLatin1(row.caption), window);
        label->setGeometry(row.box);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(Font(row.pixels, row.italic));
        Colour(label, QPalette::WindowText, row.colour);
        if (row.silver) {
            Colour(label, QPalette::Window, QColor(192, 192, 192));
            label->setAutoFillBackground(true);
        }
    }
    const QRect editBoxes[] = {{64, 96, 49, 28},   {64, 128, 49, 28},  {64, 160, 49, 28}, {64, 192, 49, 28},
                               {288, 96, 145, 28}, {288, 120, 137, 28}, {288, 152, 137, 28}};
    const QColor editColours[] = {red, red, red, red, navy, navy, Qt::black};
    for (std::size_t i = 0; i < plain.edits.size(); ++i) {
        auto* edit = new QLineEdit(window);
        edit->setGeometry(editBoxes[i]);
        edit->setFont(Font(16));
        edit->setMaxLength(std::numeric_limits<int>::max());
        Colour(edit, QPalette::Text, editColours[i]);
        plain.edits[i] = edit;
    }
    auto* esci = new QPushButton(QStringLiteral("<-- Esci"), window);
    esci->setGeometry(40, 304, 73, 25);
    esci->setFont(Font(16));
    plain.calcola = new QPushButton(QStringLiteral("Calcola"), window);
    plain.calcola->setGeometry(40, 232, 73, 33);
    plain.calcola->setFont(Font(19, false, true));
    window->setTabOrder(plain.edits[5], plain.calcola);
    window->setTabOrder(plain.calcola, esci);
    window->setTabOrder(esci, plain.edits[6]);

    const auto edits = plain.edits;
    QObject::connect(plain.calcola, &QPushButton::clicked, window, [edits, window] {
        try {
            const CalculationResult result =
                Calculate(edits[0]->text().toStdString(), edits[1]->text().toStdString(),
                          edits[2]->text().toStdString(), edits[3]->text().toStdString());
            edits[3]->setText(QString::fromStdString(result.index));
            edits[4]->setText(QString::fromStdString(result.term));
            edits[5]->setText(QString::fromStdString(result.nextTerm));
            edits[6]->setText(QString::fromStdString(result.gcd));
        } catch (const EConvertError& error) {
            QMessageBox::critical(window, QStringLiteral("plain"), QString::fromStdString(error.Message()));
        }
    });
    QObject::connect(esci, &QPushButton::clicked, window, &QWidget::close);
    return plain;
}
