#include "ui/message_box.h"

#include "ui/program_context.h"

void message_box(std::string_view text, Icon icon, std::string_view title) {
    program_context().seams().message_box(std::string(text), icon, std::string(title));
}
