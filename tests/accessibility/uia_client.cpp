// A UI Automation client, as a Windows screen reader is one: reads and presses the controls of
// another process's windows through IUIAutomation. One command a line on standard input, fields
// apart by tabs, in UTF-8; each is answered by one line of JSON on standard output:
//   elements TITLE    what the shown top-level window TITLE and each of its descendants announce
//   press TITLE NAME  clicks the button NAME of that window in the middle of where it is shown
//   close TITLE       asks that window to close, as its title bar's close button does
//   gone TITLE        waits until no shown window has that title
// What the automation answers with nothing is null, so that the caller can tell it from a value.

#include <uiautomation.h>
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int WAIT_STEP_MS = 50;
constexpr int WAIT_STEPS = 400; // 20 s

template <class T> class Com {
  public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() {
        if (p_)
            p_->Release();
    }
    T** out() { return &p_; }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

  private:
    T* p_ = nullptr;
};

class Bstr {
  public:
    Bstr() = default;
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(b_); }
    BSTR* out() { return &b_; }
    std::wstring text() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

  private:
    BSTR b_ = nullptr;
};

std::string utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                        nullptr, nullptr);
    return result;
}

std::wstring wide(const std::string& text) {
    if (text.empty())
        return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        size);
    return result;
}

std::string json_string(const std::wstring& text) {
    std::string result = "\"";
    for (const char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            result += escaped;
        } else {
            result += c;
        }
    }
    return result + "\"";
}

// A text property, or null when the call fails.
template <class Getter> std::string text_property(Getter getter) {
    Bstr value;
    return SUCCEEDED(getter(value.out())) ? json_string(value.text()) : "null";
}

struct ControlTypeName {
    CONTROLTYPEID id;
    const char* name;
};

constexpr ControlTypeName CONTROL_TYPES[] = {
    {UIA_ButtonControlTypeId, "Button"},       {UIA_CheckBoxControlTypeId, "CheckBox"},
    {UIA_ComboBoxControlTypeId, "ComboBox"},   {UIA_CustomControlTypeId, "Custom"},
    {UIA_DocumentControlTypeId, "Document"},   {UIA_EditControlTypeId, "Edit"},
    {UIA_GroupControlTypeId, "Group"},         {UIA_ImageControlTypeId, "Image"},
    {UIA_ListControlTypeId, "List"},           {UIA_ListItemControlTypeId, "ListItem"},
    {UIA_PaneControlTypeId, "Pane"},           {UIA_ScrollBarControlTypeId, "ScrollBar"},
    {UIA_SeparatorControlTypeId, "Separator"}, {UIA_TextControlTypeId, "Text"},
    {UIA_ThumbControlTypeId, "Thumb"},         {UIA_TitleBarControlTypeId, "TitleBar"},
    {UIA_WindowControlTypeId, "Window"},
};

std::string control_type(IUIAutomationElement* element) {
    CONTROLTYPEID id = 0;
    if (FAILED(element->get_CurrentControlType(&id)))
        return "null";
    for (const ControlTypeName& type : CONTROL_TYPES)
        if (type.id == id)
            return json_string(wide(type.name));
    return json_string(std::to_wstring(id));
}

std::string full_description(IUIAutomationElement* element) {
    VARIANT value;
    VariantInit(&value);
    std::string result = "null";
    if (SUCCEEDED(element->GetCurrentPropertyValue(UIA_FullDescriptionPropertyId, &value)) &&
        value.vt == VT_BSTR)
        result = json_string(value.bstrVal ? value.bstrVal : L"");
    VariantClear(&value);
    return result;
}

std::string is_enabled(IUIAutomationElement* element) {
    VARIANT value;
    VariantInit(&value);
    std::string result = "null";
    if (SUCCEEDED(element->GetCurrentPropertyValue(UIA_IsEnabledPropertyId, &value)) &&
        value.vt == VT_BOOL)
        result = value.boolVal ? "true" : "false";
    VariantClear(&value);
    return result;
}

bool bounding_rectangle(IUIAutomationElement* element, RECT& rect) {
    return SUCCEEDED(element->get_CurrentBoundingRectangle(&rect)) && rect.right > rect.left &&
           rect.bottom > rect.top;
}

std::string rectangle(IUIAutomationElement* element) {
    RECT rect;
    if (!bounding_rectangle(element, rect))
        return "null";
    return "[" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + "]";
}

bool has_pattern(IUIAutomationElement* element, PATTERNID pattern) {
    Com<IUnknown> object;
    return SUCCEEDED(element->GetCurrentPattern(pattern, object.out())) && object;
}

std::string value_of(IUIAutomationElement* element) {
    Com<IUIAutomationValuePattern> pattern;
    if (FAILED(element->GetCurrentPatternAs(UIA_ValuePatternId, __uuidof(IUIAutomationValuePattern),
                                            reinterpret_cast<void**>(pattern.out()))) ||
        !pattern)
        return "null";
    return text_property([&](BSTR* v) { return pattern->get_CurrentValue(v); });
}

std::string describe(IUIAutomationElement* element) {
    return "{\"name\":" + text_property([&](BSTR* v) { return element->get_CurrentName(v); }) +
           ",\"type\":" + control_type(element) + ",\"localized_type\":" +
           text_property([&](BSTR* v) { return element->get_CurrentLocalizedControlType(v); }) +
           ",\"description\":" + full_description(element) + ",\"automation_id\":" +
           text_property([&](BSTR* v) { return element->get_CurrentAutomationId(v); }) +
           ",\"enabled\":" + is_enabled(element) + ",\"rect\":" + rectangle(element) +
           ",\"invoke\":" + (has_pattern(element, UIA_InvokePatternId) ? "true" : "false") +
           ",\"value\":" + value_of(element) + "}";
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK match_title(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[512];
    const int length = GetWindowTextW(window, title, static_cast<int>(std::size(title)));
    if (std::wstring(title, static_cast<size_t>(length)) != search->title)
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND shown_window(const std::wstring& title) {
    Search search{title};
    EnumWindows(match_title, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND wait_for_window(const std::wstring& title) {
    for (int step = 0; step < WAIT_STEPS; ++step) {
        if (HWND window = shown_window(title))
            return window;
        Sleep(WAIT_STEP_MS);
    }
    return nullptr;
}

class Client {
  public:
    bool start() {
        return SUCCEEDED(CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                                          __uuidof(IUIAutomation),
                                          reinterpret_cast<void**>(automation_.out())));
    }

    std::string elements(const std::wstring& title) {
        Com<IUIAutomationElement> window;
        if (!window_element(title, window))
            return error("no window " + utf8(title));
        std::string result = "{\"window\":" + describe(window.get()) + ",\"descendants\":[";
        Com<IUIAutomationElementArray> found;
        if (!find_all(window.get(), nullptr, found))
            return error("FindAll answered nothing");
        for (int i = 0; i < length(found.get()); ++i) {
            Com<IUIAutomationElement> element;
            found->GetElement(i, element.out());
            result += (i ? "," : "") + (element ? describe(element.get()) : "null");
        }
        result += "],\"control_view\":" + control_view(window.get()) + ",\"control_view_walker\":";
        Com<IUIAutomationTreeWalker> walker;
        result += SUCCEEDED(automation_->get_ControlViewWalker(walker.out())) && walker ? "true"
                                                                                        : "false";
        return result + "}";
    }

    std::string press(const std::wstring& title, const std::wstring& name) {
        Com<IUIAutomationElement> window;
        if (!window_element(title, window))
            return error("no window " + utf8(title));
        Com<IUIAutomationElementArray> found;
        if (!find_all(window.get(), nullptr, found))
            return error("FindAll answered nothing");
        std::vector<RECT> places;
        for (int i = 0; i < length(found.get()); ++i) {
            Com<IUIAutomationElement> element;
            found->GetElement(i, element.out());
            Bstr element_name;
            CONTROLTYPEID type = 0;
            RECT rect;
            if (element && SUCCEEDED(element->get_CurrentName(element_name.out())) &&
                element_name.text() == name && SUCCEEDED(element->get_CurrentControlType(&type)) &&
                type == UIA_ButtonControlTypeId && bounding_rectangle(element.get(), rect))
                places.push_back(rect);
        }
        if (places.size() != 1)
            return error(std::to_string(places.size()) + " buttons " + utf8(name) + " in " +
                         utf8(title));
        click((places[0].left + places[0].right) / 2, (places[0].top + places[0].bottom) / 2);
        return "{\"pressed\":true}";
    }

  private:
    static std::string error(const std::string& text) {
        return "{\"error\":" + json_string(wide(text)) + "}";
    }

    // Wine answers a search that finds nothing with no array at all.
    static int length(IUIAutomationElementArray* array) {
        int count = 0;
        return array && SUCCEEDED(array->get_Length(&count)) ? count : 0;
    }

    bool window_element(const std::wstring& title, Com<IUIAutomationElement>& element) {
        HWND window = wait_for_window(title);
        return window && SUCCEEDED(automation_->ElementFromHandle(window, element.out())) &&
               element;
    }

    // Every descendant, or with a condition only those it takes.
    bool find_all(IUIAutomationElement* root, IUIAutomationCondition* condition,
                  Com<IUIAutomationElementArray>& found) {
        Com<IUIAutomationCondition> everything;
        if (!condition) {
            if (FAILED(automation_->CreateTrueCondition(everything.out())))
                return false;
            condition = everything.get();
        }
        return SUCCEEDED(root->FindAll(TreeScope_Descendants, condition, found.out()));
    }

    // The names of the descendants a screen reader's default view shows, or null.
    std::string control_view(IUIAutomationElement* window) {
        Com<IUIAutomationCondition> condition;
        Com<IUIAutomationElementArray> found;
        if (FAILED(automation_->get_ControlViewCondition(condition.out())) || !condition ||
            !find_all(window, condition.get(), found))
            return "null";
        std::string result = "[";
        for (int i = 0; i < length(found.get()); ++i) {
            Com<IUIAutomationElement> element;
            found->GetElement(i, element.out());
            result += (i ? "," : "") +
                      (element ? text_property([&](BSTR* v) { return element->get_CurrentName(v); })
                               : std::string("null"));
        }
        return result + "]";
    }

    static void click(LONG x, LONG y) {
        SetCursorPos(x, y);
        INPUT inputs[2] = {};
        inputs[0].type = inputs[1].type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, inputs, sizeof(INPUT));
    }

    Com<IUIAutomation> automation_;
};

std::string close_window(const std::wstring& title) {
    HWND window = wait_for_window(title);
    if (!window)
        return "{\"error\":" + json_string(L"no window " + title) + "}";
    PostMessageW(window, WM_CLOSE, 0, 0);
    return "{\"closed\":true}";
}

std::string wait_until_gone(const std::wstring& title) {
    for (int step = 0; step < WAIT_STEPS; ++step) {
        if (!shown_window(title))
            return "{\"gone\":true}";
        Sleep(WAIT_STEP_MS);
    }
    return "{\"error\":" + json_string(L"still shown: " + title) + "}";
}

std::vector<std::wstring> fields(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    std::vector<std::wstring> result;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        result.push_back(wide(line.substr(start, tab - start)));
    result.push_back(wide(line.substr(start)));
    return result;
}

std::string answer(Client& client, const std::vector<std::wstring>& command) {
    if (command.size() == 2 && command[0] == L"elements")
        return client.elements(command[1]);
    if (command.size() == 3 && command[0] == L"press")
        return client.press(command[1], command[2]);
    if (command.size() == 2 && command[0] == L"close")
        return close_window(command[1]);
    if (command.size() == 2 && command[0] == L"gone")
        return wait_until_gone(command[1]);
    return "{\"error\":\"unknown command\"}";
}

} // namespace

int main() {
    // UTF-8 both ways, with no line-end translation.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return 1;
    int code = 0;
    {
        Client client;
        if (client.start()) {
            char line[4096];
            while (std::fgets(line, sizeof line, stdin)) {
                const std::string reply = answer(client, fields(line)) + "\n";
                std::fwrite(reply.data(), 1, reply.size(), stdout);
                std::fflush(stdout);
            }
        } else {
            std::fputs("{\"error\":\"no IUIAutomation\"}\n", stdout);
            code = 1;
        }
    }
    CoUninitialize();
    return code;
}
