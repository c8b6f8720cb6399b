#include "app/number_validator.h"

namespace {

QChar ascii_form(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９')
        return QChar(u'0' + (u - u'０'));
    if (u == u'．')
        return QChar(u'.');
    if (u == u'－')
        return QChar(u'-');
    return c;
}

} // namespace

QValidator::State NumberValidator::validate(QString& input, int&) const {
    for (auto& c : input)
        c = ascii_form(c);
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
