#include "notice/gbk_text.h"

#include <windows.h>

// Qt without ICU knows no GBK on Windows; the system's code page 936 is the same table.
char16_t gbk_character(QByteArrayView one_character) {
    constexpr UINT GBK_CODE_PAGE = 936;
    wchar_t wide[2] = {};
    const int count = MultiByteToWideChar(GBK_CODE_PAGE, MB_ERR_INVALID_CHARS, one_character.data(),
                                          static_cast<int>(one_character.size()), wide, 2);
    if (count != 1)
        return u'\uFFFD';
    return static_cast<char16_t>(wide[0]);
}
