#include "ui/number_validator.h"

#include "calc/full_width.h"

QValidator::State NumberValidator::validate(QString& input, int&) const {
    // Every full-width form lies in the Basic Multilingual Plane, so one UTF-16 unit holds it.
    for (auto& c : input)
        c = QChar(static_cast<char16_t>(ascii_form(c.unicode())));
    bool seen_point = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c == u'-' && i == 0)
            continue;
        if (c == u'.' && !seen_point) {
            seen_point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return Invalid;
    }
    return Acceptable;
}
