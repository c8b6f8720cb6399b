#include "ui/program_context.h"

void ProgramContext::clear() {
    parts_.clear();
    seams_ = real_seams();
}

ProgramContext& program_context() {
    static ProgramContext context;
    return context;
}
