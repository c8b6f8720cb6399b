#include "windows/one_number_function.h"

#include "app/model_window.h"
#include "calc/numeric.h"

Handler apply_to_field(const char* input, double (*function)(double), const char* result) {
    return [=](ModelWindow& w) {
        w.set_text(result, number_to_text(function(text_to_number(w.text(input)))));
    };
}
