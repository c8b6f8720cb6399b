#include "windows/one_number_function.h"

#include "calc/numeric.h"
#include "ui/model_window.h"

Handler apply_to_field(const char* input, double (*function)(double), const char* result) {
    return [=](ModelWindow& w) {
        w.set_text(result, number_to_text(function(text_to_number(w.text(input)))));
    };
}
