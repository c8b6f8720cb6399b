#pragma once

#include <functional>
#include <string>

enum class Icon { Information, Warning };

// The two things of the toolkit a test replaces, kept in the program's context: the message box
// and ending the process.
struct Seams {
    std::function<void(const std::string& text, Icon icon, const std::string& title)> message_box;
    std::function<void(int code)> end_process;
};

// Qt's modal message box and the end of the event loop.
Seams real_seams();
