// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows after "Calcola", against the reference: the four texts
// typed, and whatever the result fields held before, in the window read from
// its description (offscreen). Either n written back and the three results,
// the inputs untouched; or one error report whose text is the reference's
// message, its quoted text isolated, with its full stop, and every field as it was.
#include "platform/ui/controls/application.h"
#include "platform/ui/streaming/notify_event.h"
#include "reference/reference_calculation.h"
#include "support/private_runtime_directory.h"
#include "support/shown_report.h"
#include "typed_text.h"
#include "window/form1.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QStringList reports;

std::array<TEdit*, 7> Fields()
{
    return {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6, Form1->Edit7};
}

[[noreturn]] void Differ(const std::string& what, const std::array<QString, 7>& before)
{
    std::fprintf(stderr, "%s, fields before:", what.c_str());
    for (const QString& text : before) {
        std::fprintf(stderr, " '%s'", text.toStdString().c_str());
    }
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    UsePrivateRuntimeDirectory();
    static TApplication application(*argc, *argv);  // for the whole run
    Application->CreateForm(Form1);
    // What the error box would show, without its modal loop.
    TNotifyEvent::SetErrorHandler([](const std::exception& error) { reports << ErrorReportText(error); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto fields = Fields();
    std::array<QString, 7> before;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string text = i < 4 ? typed_text::Text(data) : data.ConsumeRandomLengthString(16);
        fields[i]->SetText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        before[i] = fields[i]->Text();  // as the field holds it: valid UTF-8, no line break
    }
    std::array<std::string, 4> typed;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        typed[i] = before[i].toStdString();
    }
    const auto [expected, message] = reference::Calculate(typed[0], typed[1], typed[2], typed[3]);

    reports.clear();
    Form1->Button1->click();

    if (!expected) {
        if (reports.size() != 1 || WithoutDirectionMarks(reports[0].toStdString()) != WithoutDirectionMarks(ShownReport(message))) {
            Differ("reported " + std::to_string(reports.size()) + " '" + reports.value(0).toStdString() +
                       "', reference '" + message + ".'",
                   before);
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i]->Text() != before[i]) {
                Differ("field " + std::to_string(i + 1) + " changed after an error", before);
            }
        }
        return 0;
    }
    if (!reports.isEmpty()) {
        Differ("reported '" + reports[0].toStdString() + "', reference accepts", before);
    }
    const std::array<std::string, 7> shown{typed[0], typed[1], typed[2], expected->index,
                                           expected->term, expected->nextTerm, expected->gcd};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->Text().toStdString() != shown[i]) {
            Differ("field " + std::to_string(i + 1) + " shows '" + fields[i]->Text().toStdString() + "', reference '" +
                       shown[i] + "'",
                   before);
        }
    }
    return 0;
}
