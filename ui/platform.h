#pragma once

#include <functional>
#include <string>
#include <string_view>

// The two things of the toolkit a test replaces: the message box and ending the process.
enum class Icon { Information = 64, Warning = 48 };

struct Seams {
    std::function<void(const std::string& text, Icon icon, const std::string& title)> message_box;
    std::function<void(int code)> end_process;
};

Seams& seams();
Seams real_seams();

void message_box(std::string_view text, Icon icon, std::string_view title);
