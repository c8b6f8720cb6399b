#include "notice/second_check.h"

#include "app/model_window.h"
#include "app/platform.h"
#include "notice/update_check.h"

#include <QPointer>

void on_second_check_tick(ModelWindow& main) {
    main.set_interval("时钟2", 0);
    const QPointer<ModelWindow> alive(&main);
    const std::string base = seams().notice_base;
    check_for_update(base + std::string(SECOND_NOTICE_PATH), BUILT_IN_VERSION);
    // The message box lets other events run; the program may have ended meanwhile.
    if (!alive)
        return;
    main.set_address("超文本浏览框1", "");
    main.set_address("超文本浏览框1", base + std::string(PRODUCT_PAGE_PATH));
}
