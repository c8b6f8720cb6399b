#include "app/platform_fonts.h"

#include <QApplication>
#include <QFont>

void use_platform_fonts() {
    // fontconfig maps the Windows face names to Latin fonts; point them at CJK faces.
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC"),
                                                        QStringLiteral("Noto Sans CJK SC")});
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}
