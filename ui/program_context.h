#pragma once

#include "ui/seams.h"

#include <map>
#include <memory>

// Everything the program keeps for a run beyond its windows' static definitions: the seams a
// test replaces, and one part of each type a layer keeps for the run. There is one context in
// the process; program::reset() gives the next test or scenario a fresh one.
class ProgramContext {
  public:
    Seams& seams() { return seams_; }

    // The part of that type, made with its defaults when first asked for.
    template <class Part> Part& part() {
        std::shared_ptr<void>& slot = parts_[key<Part>()];
        if (!slot)
            slot = std::make_shared<Part>();
        return *static_cast<Part*>(slot.get());
    }
    // nullptr while there is none.
    template <class Part> Part* find_part() const {
        const auto found = parts_.find(key<Part>());
        return found == parts_.end() ? nullptr : static_cast<Part*>(found->second.get());
    }
    template <class Part> void drop_part() { parts_.erase(key<Part>()); }

    // Drops every part and makes every seam real again; program::reset() first ends what the
    // parts hold.
    void clear();

  private:
    // One address per part type. Not std::type_index: MinGW's type_info::before orders a type of an
    // unnamed namespace inconsistently against other types, and a map keyed by it loses parts.
    // Writable, so that no build merges the tags of two types.
    template <class Part> static const void* key() {
        static char tag;
        return &tag;
    }

    Seams seams_ = real_seams();
    std::map<const void*, std::shared_ptr<void>> parts_;
};

ProgramContext& program_context();
