/*
 * Loads pages from a local raw server into the view and watches both ends: what the view reports,
 * and which requests and connections the server sees. The tests of cancelling, replacing and
 * destroying a load use a server that never answers, so the load is still in progress when the
 * test acts on it.
 */
#include "tests/support/gui_test_main.h"
#include "tests/support/raw_http_server.h"
#include "ui/html_view.h"

#include <QTest>
#include <QWidget>

namespace {

using End = RawHttpServer::End;

QByteArray ok_head(qsizetype length) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

} // namespace

class HtmlViewTest : public QObject {
    Q_OBJECT

  private slots:
    void the_view_loads_its_page_in_the_background_unseen() {
        RawHttpServer server(ok_head(52) + "<html><script>alert(9)</script><p>Zembri</p></html>");
        QWidget window;
        auto* view = new HtmlView(&window);
        view->hide();
        window.show();
        view->set_address(server.url("/wintrel/zmbr/"));
        QCOMPARE(view->address(), server.url("/wintrel/zmbr/"));
        // Loading must be reported straight after set_address(), before the test waits for the
        // server.
        QVERIFY(view->loading());
        QTRY_COMPARE(server.requests(), QStringList{"GET /wintrel/zmbr/"});
        QTRY_VERIFY(!view->loading());
        QVERIFY(!view->isVisible());
    }

    void the_empty_address_cancels_a_load_in_progress() {
        // An empty answer on a connection kept open leaves the client waiting for a head that
        // never comes.
        RawHttpServer server({}, End::KeepOpen);
        HtmlView view;
        view.set_address(server.url("/wintrel/zmbr/"));
        // Waiting for the connection first gives the later count of 0 its meaning: it was closed,
        // not yet to be opened.
        QTRY_COMPARE(server.open_connections(), 1);
        QVERIFY(view.loading());
        view.set_address({});
        QVERIFY(!view.loading());
        QCOMPARE(view.address(), QString());
        QTRY_COMPARE(server.open_connections(), 0);
    }

    void a_new_address_replaces_the_load_in_progress() {
        RawHttpServer server({}, End::KeepOpen);
        HtmlView view;
        view.set_address(server.url("/first/"));
        QTRY_COMPARE(server.requests().size(), 1);
        view.set_address(server.url("/second/"));
        QTRY_COMPARE(server.requests(), (QStringList{"GET /first/", "GET /second/"}));
        // Two requests but one connection: the first load was dropped, not left running beside the
        // second.
        QTRY_COMPARE(server.open_connections(), 1);
    }

    void the_view_can_go_while_loading() {
        RawHttpServer server({}, End::KeepOpen);
        {
            // The inner scope destroys the view in mid-load while the server lives on to see the
            // connection close.
            HtmlView view;
            view.set_address(server.url("/wintrel/zmbr/"));
            QTRY_COMPARE(server.open_connections(), 1);
        }
        QTRY_COMPARE(server.open_connections(), 0);
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<HtmlViewTest>(argc, argv);
}

#include "html_view_test.moc"
