#include "tools/scenario/gbk_bytes.h"

#include <windows.h>

// Qt without ICU knows no GBK on Windows; the system's code page 936 is the same table.
std::optional<QByteArray> gbk_bytes(QStringView text) {
    constexpr UINT GBK_CODE_PAGE = 936;
    if (text.isEmpty())
        return QByteArray();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    BOOL lossy = FALSE;
    const int size =
        WideCharToMultiByte(GBK_CODE_PAGE, 0, wide, length, nullptr, 0, nullptr, &lossy);
    if (size <= 0 || lossy)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(GBK_CODE_PAGE, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}
