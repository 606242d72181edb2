// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window as its layout table gives it, written out independently of the
// stored description: the check that the description builds it, and the
// controls of the plain-Qt window that the benchmarks compare ours with.

#include <QColor>
#include <QRect>

#include <array>

// The palette colours the table names.
namespace Colours {
inline const QColor lime(0, 255, 0), silver(192, 192, 192), white(255, 255, 255);
inline const QColor red(255, 0, 0), navy(0, 0, 128), maroon(128, 0, 0), blue(0, 0, 255), black(0, 0, 0);
}  // namespace Colours

namespace WindowTable {

inline const QRect frame(203, 172, 475, 380);
inline constexpr char caption[] = "SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE";

struct ControlRow {
    const char* name;
    const char* className;
    QRect geometry;
    const char* caption;  // caption or text
    QColor background;    // invalid: the platform's
    QColor fontColor;
    int pixelHeight;
    bool bold, italic, underline;
    int tabOrder;  // -1: takes no focus
};

using namespace Colours;

// In creation order, which is also the stacking order.
// Sized by its rows.
inline const auto controls = std::to_array<ControlRow>({
    {"Label1", "TLabel", {40, 104, 21, 20}, "p=", silver, red, 16, true, false, false, -1},
    {"Label2", "TLabel", {16, 128, 44, 20}, "F(0)=", silver, red, 16, true, false, false, -1},
    {"Label3", "TLabel", {16, 160, 44, 20}, "F(1)=", silver, red, 16, true, false, false, -1},
    {"Label4", "TLabel", {240, 96, 44, 20}, "F(n)=", silver, navy, 16, true, false, false, -1},
    {"Label5", "TLabel", {216, 128, 64, 20}, "F(n+1)=", silver, navy, 16, true, false, false, -1},
    {"Label6", "TLabel", {136, 160, 147, 20}, "Mcd(F(n),F(n+1))=", silver, navy, 16, true, false, false, -1},
    {"Label7", "TLabel", {120, 0, 167, 24}, "FENTRAVOLLISK", silver, maroon, 19, true, false, false, -1},
    {"Label8", "TLabel", {32, 32, 410, 24}, "Successioni metalliche F(n)=pF(n-1)+F(n-2)", silver, navy, 19, true, false, false, -1},
    {"Label10", "TLabel", {280, 112, 6, 20}, "", lime, navy, 16, true, false, false, -1},
    {"Label11", "TLabel", {136, 72, 15, 20}, "", lime, blue, 16, true, true, false, -1},
    {"Label12", "TLabel", {80, 56, 5, 13}, "", lime, red, 11, true, false, false, -1},
    {"Label13", "TLabel", {32, 200, 21, 20}, "n=", silver, red, 16, true, false, false, -1},
    {"Label9", "TLabel", {88, 72, 206, 20}, "Numeri Interi tipo LongInt", silver, maroon, 16, true, false, false, -1},
    {"Edit1", "TEdit", {64, 96, 49, 28}, "", white, red, 16, true, false, false, 0},
    {"Edit2", "TEdit", {64, 128, 49, 28}, "", white, red, 16, true, false, false, 1},
    {"Edit3", "TEdit", {64, 160, 49, 28}, "", white, red, 16, true, false, false, 2},
    {"Edit4", "TEdit", {64, 192, 49, 28}, "", white, red, 16, true, false, false, 3},
    {"Edit5", "TEdit", {288, 96, 145, 28}, "", white, navy, 16, true, false, false, 4},
    {"Edit6", "TEdit", {288, 120, 137, 28}, "", white, navy, 16, true, false, false, 5},
    {"Button2", "TButton", {40, 304, 73, 25}, "<-- Esci", QColor(), black, 16, true, false, false, 7},
    {"Button1", "TButton", {40, 232, 73, 33}, "Calcola", QColor(), black, 19, true, false, true, 6},
    {"Edit7", "TEdit", {288, 152, 137, 28}, "", white, black, 16, true, false, false, 8},
});

}  // namespace WindowTable
