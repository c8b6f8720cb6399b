#include "notice/second_check.h"

#include "app/model_window.h"
#include "notice/update_check.h"

#include <QPointer>

void on_second_check_tick(ModelWindow& main) {
    main.set_interval("时钟2", 0);
    const QPointer<ModelWindow> alive(&main);
    check_for_update(notice_address(SECOND_NOTICE_PATH), BUILT_IN_VERSION);
    // The message box lets other events run; the program may have ended meanwhile.
    if (!alive)
        return;
    main.set_address("超文本浏览框1", "");
    main.set_address("超文本浏览框1", notice_address(PRODUCT_PAGE_PATH));
}
