#pragma once

#include <QValidator>

// Number entry: an optional leading minus, digits and one decimal point, whatever the locale.
// Full-width characters from a Chinese input method become their ASCII forms.
class NumberValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
