#!/usr/bin/env python3
"""A TLS server on 127.0.0.1 for the tests, independent of Qt's TLS: it answers every request with
the same raw bytes and closes the connection.

Usage: tls_test_server.py REPORT_PORT CERTIFICATE KEY ANSWER

Reports over a connection to 127.0.0.1:REPORT_PORT (not stdout: a Windows program under Wine
cannot read a Linux program's output), a line each: "port N" once listening, "connection" for
every TCP connection accepted (whether its handshake succeeds or not), "request METHOD PATH" for
every request. A line "end" from there, or its end, stops it once the connections already made
are counted; it then reports "ended". Failed handshakes go to stderr.
"""

import select
import socket
import ssl
import sys
import threading

# Longer than any wait of the client under test, short enough not to hold a test at its end.
PATIENCE_SECONDS = 30

reports = None
reports_lock = threading.Lock()


def report(line):
    with reports_lock:
        reports.sendall(line.encode("latin-1") + b"\n")


def serve(context, connection, answer):
    connection.settimeout(PATIENCE_SECONDS)
    try:
        with context.wrap_socket(connection, server_side=True) as tls:
            head = b""
            while b"\r\n\r\n" not in head:
                chunk = tls.recv(4096)
                if not chunk:
                    return
                head += chunk
            request_line = head.split(b"\r\n", 1)[0].split(b" ")
            report("request " + b" ".join(request_line[:2]).decode("latin-1"))
            tls.sendall(answer)
            try:
                tls.unwrap()
            except (OSError, ssl.SSLError):
                pass  # the client may leave without saying goodbye
    except (OSError, ssl.SSLError) as error:
        sys.stderr.write("tls_test_server: %s\n" % error)
    finally:
        connection.close()


def accept(listener, context, answer):
    connection, _ = listener.accept()
    report("connection")
    threading.Thread(target=serve, args=(context, connection, answer), daemon=True).start()


def main():
    global reports
    report_port, certificate, key = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    answer = sys.argv[4].encode("latin-1")
    reports = socket.create_connection(("127.0.0.1", report_port))
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    listener = socket.create_server(("127.0.0.1", 0))
    report("port %d" % listener.getsockname()[1])

    while True:
        ready, _, _ = select.select([listener, reports], [], [])
        if listener in ready:
            accept(listener, context, answer)
        if reports in ready:
            command = reports.recv(64)
            if not command or command.strip() == b"end":
                break
    # A connection the client made before the end may still wait in the backlog.
    listener.setblocking(False)
    while True:
        try:
            accept(listener, context, answer)
        except BlockingIOError:
            break
    report("ended")


if __name__ == "__main__":
    main()
