#include "windows/one_number_function.h"

#include "calc/numeric.h"
#include "ui/model_window.h"

Handler apply_to_field(Control<Kind::Edit> input, double (*function)(double),
                       Control<Kind::Edit> result) {
    return [=](ModelWindow& w) {
        w.set_text(result, number_to_text(function(text_to_number(w.text(input)))));
    };
}
